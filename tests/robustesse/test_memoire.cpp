// SPDX-License-Identifier: GPL-3.0-or-later
// Memory running out while a list is read or an extract is built: the
// reading says so and keeps the previous list, the extract comes out empty,
// and the process goes on. In a child, under an address-space limit.

#include <sys/resource.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "enfant.hpp"
#include "lists/liste_mots.hpp"
#include "support/dossier_temporaire.hpp"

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
        etat_programme e;
        analyser_liste(e, "chat;f\xE9lin\nchien\n", 1);
        e.mode_extrait = true;
        e.definition = "f\xE9lin";
        etat_programme pleine;
        for (std::size_t i = 0; i < 1'000'000; ++i) pleine.liste_mots.ajouter(mot_long(i));

        // Memory freed stays mapped to the process: the tighter limit first.
        limiter_la_memoire(16u << 20);
        const auto n = extraire_mots(pleine, "", "mot");
        limiter_la_memoire(160u << 20);
        const resultat_lecture r = lire_liste(e, grande, 1);
        paquet p;
        p << (r.etat == etat_lecture::illisible ? "illisible" : "lu") << r.raison;
        p << e.liste_mots[0] << e.liste_mots[1] << std::to_string(e.liste_mots.count())
          << e.liste_definitions[0] << (e.mode_extrait ? "extrait" : "liste") << e.definition;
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
