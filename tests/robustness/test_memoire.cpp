// SPDX-License-Identifier: GPL-3.0-or-later
// Memory running out while a list is read or an extract is built: the
// reading says so and keeps the previous list, the extract comes out empty,
// and the process goes on. In a child, under an address-space limit.

#include <sys/resource.h>

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "enfant.hpp"
#include "lists/liste_mots.hpp"
#include "support/dossier_temporaire.hpp"
#include "support/observateur_enregistreur.hpp"

namespace {

// Words long enough to live on the heap: each copy costs memory. Made one
// at a time, so that no large block freed beforehand serves them later.
std::string mot_long(std::size_t i) { return "mot tres long numero " + std::to_string(1000000 + i); }

#ifdef __SANITIZE_ADDRESS__
constexpr bool sous_asan = true;
#else
constexpr bool sous_asan = false;
#endif

TEST(MemoireEpuisee, LaListePrecedenteResteEtLExtraitEstVide) {
    if (sous_asan) GTEST_SKIP() << "AddressSanitizer stops at the first allocation that fails";
    dossier_temporaire dossier;
    const std::string grande = (dossier.racine() / "grande.txt").string();
    {
        std::ofstream f(grande, std::ios::binary);
        for (std::size_t i = 0; i < 3'000'000; ++i) f << mot_long(i) << '\n';  // about 90 MB, far more once read
    }

    const issue_enfant issue = dans_un_enfant([&] {
        // The lists in a session in extract mode, read again as the window does.
        observateur_enregistreur o;
        seance s(o);
        listes_de_mots lues;
        analyser_liste(lues, "chat;f\xE9lin\nchien;f\xE9lin\n", 1);  // either draw gives its definition
        s.charger_liste(std::move(lues));
        s.commencer_extrait("ch");
        listes_de_mots pleine;
        for (std::size_t i = 0; i < 1'000'000; ++i) pleine.liste_mots.ajouter(mot_long(i));

        // Memory freed stays mapped to the process: the tighter limit first.
        limiter_la_memoire(16u << 20);
        const auto n = extraire_mots(pleine, "", "mot");
        limiter_la_memoire(160u << 20);
        listes_de_mots l = s.listes_a_remplir();
        const resultat_lecture r = lire_liste(l, grande, 1);
        const std::string definition = s.definition();
        s.charger_liste(r.etat == etat_lecture::lu ? std::optional(std::move(l)) : std::nullopt);
        const listes_de_mots& e = s.listes();
        paquet p;
        p << (r.etat == etat_lecture::illisible ? "illisible" : "lu") << r.raison;
        p << e.liste_mots[0] << e.liste_mots[1] << std::to_string(e.liste_mots.count())
          << e.liste_definitions[0] << (s.mode_extrait() ? "extrait" : "liste") << definition;
        p << (n ? "extrait fait" : "pas d'extrait") << std::to_string(pleine.liste_travail.count());
        return p.texte();
    });
    if (issue.impossible) GTEST_SKIP() << issue.donnees;
    ASSERT_TRUE(issue.fait) << issue.donnees;
    EXPECT_EQ(deballer(issue.donnees),
              (std::vector<std::string>{"illisible", "m\xE9moire insuffisante", "chat", "chien", "2", "f\xE9lin", "extrait",
                                        "f\xE9lin", "pas d'extrait", "0"}));
}

}  // namespace
