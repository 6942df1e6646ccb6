// SPDX-License-Identifier: GPL-3.0-or-later
// Hints: which comes next, what it costs, and that it never ends a game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/partie.hpp"
#include "core/texte.hpp"
#include "support/parties.hpp"

namespace {

using enum regle_essais;

struct cas_echelle {
    const char* nom;
    std::string mot;
    bool minuscule;
    regle_essais regle;
    std::string lettres;  // played before the hint
    bool definition_connue, definition_montree;
    sorte_indice attendu;
};

void PrintTo(const cas_echelle& c, std::ostream* o) { *o << c.nom; }

class EchelleDesIndices : public testing::TestWithParam<cas_echelle> {};

// The ladder's answer, then what taking that hint does: a try less (none
// under sans_limite), no miss, no hit; a letter also plays its tile.
TEST_P(EchelleDesIndices, DonneLIndiceSuivantEtLeFaitPayer) {
    const auto& c = GetParam();
    auto p = une_partie(c.mot, c.minuscule, c.regle);
    for (char l : c.lettres) p.jouer(l);
    EXPECT_EQ(p.prochain_indice(c.definition_connue, c.definition_montree), c.attendu);

    const partie avant = p;
    const indice_donne donne = p.indice(c.definition_connue, c.definition_montree);
    ASSERT_EQ(donne.sorte, c.attendu);
    const bool paye = c.attendu != sorte_indice::aucun && c.regle != sans_limite;
    EXPECT_EQ(p.essais_restants(), avant.essais_restants() - (paye ? 1 : 0));
    EXPECT_EQ(p.nb_rates(), avant.nb_rates());
    EXPECT_EQ(p.nb_reussis(), avant.nb_reussis());
    EXPECT_EQ(p.lettres_trouvees(), avant.lettres_trouvees());
    EXPECT_EQ(p.issue(), avant.issue());
    EXPECT_EQ(p.nb_indices(), avant.nb_indices() + (c.attendu != sorte_indice::aucun ? 1 : 0));
    const bool lettre = c.attendu == sorte_indice::lettre;
    EXPECT_EQ(p.lettres_restantes(), avant.lettres_restantes() - (lettre ? 1 : 0));
    EXPECT_EQ(p.lettres_cachees().size(), avant.lettres_cachees().size() - (lettre ? 1 : 0));
    EXPECT_EQ(p.masque() != avant.masque(), lettre);
    if (lettre) {
        EXPECT_TRUE(p.lettre_jouee(donne.lettre));
        EXPECT_TRUE(p.lettre_par_indice(donne.lettre));
        EXPECT_EQ(donne.lettre, c.minuscule ? en_minuscule(donne.lettre) : en_majuscule(donne.lettre));
    }
}

constexpr auto aucun = sorte_indice::aucun;
constexpr auto definition = sorte_indice::definition;
constexpr auto lettre = sorte_indice::lettre;

INSTANTIATE_TEST_SUITE_P(
    Cas, EchelleDesIndices,
    testing::Values(
        cas_echelle{"definition_d_abord", "chat", true, cinq_vies, "", true, false, definition},
        cas_echelle{"puis_une_lettre", "chat", true, cinq_vies, "", true, true, lettre},
        cas_echelle{"sans_definition_une_lettre", "chat", true, cinq_vies, "", false, false, lettre},
        cas_echelle{"definition_deja_vue_sans_texte", "chat", true, cinq_vies, "", false, true, lettre},
        cas_echelle{"deux_essais_restants", "chat", true, cinq_vies, "zyx", false, false, lettre},
        cas_echelle{"deux_essais_definition", "chat", true, cinq_vies, "zyx", true, false, definition},
        cas_echelle{"un_essai_restant", "chat", true, cinq_vies, "zyxw", false, false, aucun},
        cas_echelle{"un_essai_pas_de_definition", "chat", true, cinq_vies, "zyxw", true, false, aucun},
        cas_echelle{"beaucoup_d_essais", "anticonstitution", true, lettres_et_demie, "zyxwv", false, false, lettre},
        cas_echelle{"sans_limite_gratuit", "chat", true, sans_limite, "zyxwvuqp", false, false, lettre},
        cas_echelle{"sans_limite_definition", "chat", true, sans_limite, "", true, false, definition},
        // The last letter hidden is the player's; its definition may still help.
        cas_echelle{"une_seule_lettre_cachee", "chat", true, cinq_vies, "cha", false, false, aucun},
        cas_echelle{"une_lettre_cachee_definition", "chat", true, cinq_vies, "cha", true, false, definition},
        cas_echelle{"lettre_repetee_compte_une", "tata", true, cinq_vies, "", false, false, lettre},
        cas_echelle{"une_lettre_distincte", "aaa", true, cinq_vies, "", false, false, aucun},
        cas_echelle{"deux_lettres_une_tuile", "yz", true, sans_limite, std::string(25, 'a'), false, false, aucun},
        cas_echelle{"deux_lettres_deux_tuiles", "yz", true, sans_limite, std::string(24, 'a'), false, false, lettre},
        cas_echelle{"liste_en_majuscules", "CHAT", false, cinq_vies, "", false, false, lettre},
        cas_echelle{"mot_refuse_par_la_liste", "CHAT", true, cinq_vies, "", true, false, aucun},
        cas_echelle{"sans_lettre", "123", true, cinq_vies, "", true, false, aucun},
        cas_echelle{"partie_gagnee", "chat", true, cinq_vies, "chat", true, false, aucun},
        cas_echelle{"partie_perdue", "chat", true, sept_vies, "zyxwvuq", true, false, aucun}),
    [](const auto& info) { return std::string(info.param.nom); });

// A tries count of 2 leaves room for one hint only.
TEST(Indice, DeuxEssaisUnSeulIndice) {
    auto p = une_partie("ab", true, nombre_de_lettres);
    ASSERT_EQ(p.nb_essais(), 2);
    EXPECT_EQ(p.indice(true, false).sorte, definition);
    EXPECT_EQ(p.essais_restants(), 1);
    EXPECT_EQ(p.indice(true, true).sorte, aucun);
    EXPECT_EQ(p.essais_restants(), 1);
}

// The letter drawn is the generator's choice among the hidden ones, in
// alphabet order, and shows at every place.
TEST(Indice, LaLettreEstTireeParmiLesCachees) {
    struct cas {
        std::size_t tire;
        std::string masque;
    };
    for (const auto& c : {cas{0, " _ _ _ _ e - _ _ _ _ a _ e"}, cas{1, " _ _ _ _ _ - _ _ _ _ a i _"},
                          cas{7, " _ _ _ t _ - _ _ _ _ a _ _"}}) {
        auto p = une_partie("porte-monnaie", true, sept_vies);
        p.jouer('a');
        std::vector<std::size_t> bornes;
        p.choisir_tirage([&](std::size_t n) {
            bornes.push_back(n);
            return c.tire;
        });
        ASSERT_EQ(p.lettres_cachees(), "EIMNOPRT");
        const auto donne = p.indice(false, false);
        EXPECT_EQ(bornes, std::vector<std::size_t>{8});
        EXPECT_EQ(donne.lettre, "eimnoprt"[c.tire]);
        EXPECT_EQ(p.masque(), c.masque);
    }
}

TEST(Indice, LesLettresDIndiceSeDistinguentDesLettresJouees) {
    auto p = une_partie("\xE9t\xE9s", true, cinq_vies);  // √©t√©s
    p.choisir_tirage([](std::size_t) { return 0; });
    p.jouer('s');
    const auto donne = p.indice(false, false);
    EXPECT_EQ(donne.lettre, 'e');
    EXPECT_EQ(p.masque(), " \xE9 _ \xE9 s");  // shown with its accents
    EXPECT_EQ(p.lettres_indices(), "e");
    EXPECT_TRUE(p.lettre_par_indice('E'));
    EXPECT_FALSE(p.lettre_par_indice('s'));
    EXPECT_TRUE(p.lettre_jouee('s'));
    EXPECT_FALSE(p.lettre_par_indice('t'));
    EXPECT_EQ(p.lettres_trouvees(), "s");

    // The player ends the game; the record counts the player's letters only.
    EXPECT_EQ(p.jouer('t'), resultat_coup::gagne);
    EXPECT_EQ(p.ligne_historique(), "<\xE9t\xE9s>=4        \tgagn\xE9\t2 ok\t0 faux");
    EXPECT_EQ(p.essais_restants(), 4);

    p.commencer("chat", cinq_vies);
    EXPECT_EQ(p.lettres_indices(), "");
    EXPECT_FALSE(p.lettre_par_indice('e'));
}

// However the letters are drawn and the game was played, hints stop while
// the game is in play, one letter at least hidden and one try left.
TEST(Indice, NeFinitJamaisLaPartie) {
    const std::vector<std::string> mots = {"chat", "porte-monnaie", "l'\xEEle aux tr\xE9sors", "ab", "anticonstitution"};
    for (const auto regle : {cinq_vies, nombre_de_lettres, lettres_et_demie, sans_limite}) {
        for (const auto& mot : mots) {
            for (std::uint64_t graine = 0; graine < 20; ++graine) {
                auto p = une_partie(mot, true, regle);
                p.choisir_tirage(tirage_seme(graine));
                // Some misses first, leaving the game in play.
                for (std::uint64_t i = 0; i < graine % 4 && p.essais_restants() > 1; ++i) p.jouer("zqwk"[i]);
                bool definition_montree = false;
                while (true) {
                    const auto donne = p.indice(true, definition_montree);
                    if (donne.sorte == aucun) break;
                    definition_montree = true;
                    ASSERT_EQ(p.issue(), issue_partie::en_cours) << mot;
                }
                EXPECT_EQ(p.issue(), issue_partie::en_cours) << mot;
                EXPECT_GE(p.lettres_cachees().size(), 1u) << mot;
                EXPECT_GE(p.essais_restants(), 1) << mot;
                EXPECT_NE(p.masque().find('_'), std::string::npos) << mot;
            }
        }
    }
}

TEST(Indice, ListeEnMajusculesLettreEnMajuscule) {
    auto p = une_partie("\xC9T\xC9S", false, cinq_vies);  // √âT√âS
    p.choisir_tirage([](std::size_t) { return 0; });
    EXPECT_EQ(p.indice(false, false).lettre, 'E');
    EXPECT_EQ(p.masque(), " E _ E _");
    EXPECT_TRUE(p.lettre_jouee('E'));
}

// A tile played while the list's case refused the word, then a list load
// that accepts it: the hint shows that letter without counting its tile again.
TEST(Indice, UneTuileDejaJoueeNeCompteQuUneFois) {
    auto p = une_partie("CHAT", true, cinq_vies);
    ASSERT_TRUE(coup_refuse(p.jouer('c')));
    p.changer_de_liste("CHIEN", false);
    p.choisir_tirage([](std::size_t) { return 1; });  // A C H T: the C
    ASSERT_EQ(p.lettres_cachees(), "ACHT");
    EXPECT_EQ(p.indice(false, false).lettre, 'C');
    EXPECT_EQ(p.lettres_restantes(), 25);
    EXPECT_EQ(p.masque(), " C _ _ _");
}

// Which tiles are in the word, as the tiles play: accents folded, case
// ignored, no tile for a space, an apostrophe or a hyphen.
TEST(Tuile, DansLeMot) {
    const auto p = une_partie("l'\xE9t\xE9-l\xE0", true, cinq_vies);  // l'ÈtÈ-l‡
    std::string dedans;
    for (int t = 0; t < nombre_de_tuiles; ++t)
        if (p.tuile_dans_le_mot(t)) dedans += lettre_de_tuile(t, false);
    EXPECT_EQ(dedans, "AELT");
    EXPECT_FALSE(p.tuile_dans_le_mot(-1));
}

}  // namespace
