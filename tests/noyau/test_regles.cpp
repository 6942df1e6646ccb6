#include <gtest/gtest.h>

#include <string>

#include "core/regles.hpp"

namespace {

etat_programme partie(const std::string& mot, bool minuscule, int mode = 0) {
    etat_programme e;
    e.mot_tire = mot;
    e.liste_minuscule = minuscule;
    preparer_partie(e, mode);
    return e;
}

struct cas_essais {
    int mode;
    std::size_t longueur;
    std::int32_t avant;  // nb_essais left by the previous game
    std::int32_t attendu;
};

void PrintTo(const cas_essais& c, std::ostream* o) {
    *o << "mode " << c.mode << " longueur " << c.longueur << " avant " << c.avant;
}

class NombreDEssais : public testing::TestWithParam<cas_essais> {};

TEST_P(NombreDEssais, SuitLeModeEtSesBornes) {
    const auto& c = GetParam();
    etat_programme e;
    e.mot_tire = std::string(c.longueur, 'a');
    e.nb_essais = c.avant;
    preparer_partie(e, c.mode);
    EXPECT_EQ(e.nb_essais, c.attendu);
    EXPECT_EQ(e.essais_restants, c.attendu);
}

INSTANTIATE_TEST_SUITE_P(Cas, NombreDEssais,
                         testing::Values(cas_essais{0, 4, 0, 5}, cas_essais{1, 4, 0, 7}, cas_essais{2, 4, 0, 4},
                                         cas_essais{2, 1, 0, 3},    // below 2 becomes 3
                                         cas_essais{2, 2, 0, 2},    // the only way to 2
                                         cas_essais{2, 0, 0, 3}, cas_essais{2, 25, 0, 25},
                                         cas_essais{2, 30, 0, 25}, cas_essais{3, 1, 0, 3},
                                         cas_essais{3, 2, 0, 3}, cas_essais{3, 5, 0, 7},
                                         cas_essais{3, 17, 0, 25}, cas_essais{3, 18, 0, 25},
                                         cas_essais{4, 4, 0, 9999}, cas_essais{4, 100, 0, 9999},
                                         cas_essais{5, 4, 7, 7},     // no option: kept...
                                         cas_essais{-1, 4, 40, 25},  // ...but still bounded
                                         cas_essais{5, 4, 1, 3}, cas_essais{5, 4, 9999, 9999}));

TEST(PreparerPartie, RemetLaPartieAZero) {
    etat_programme e;
    e.mot_tire = "porte-monnaie";
    e.lettres_trouvees = "po";
    e.lettres_fausses = "Z";
    e.nb_reussis = 3;
    e.nb_rates = 2;
    e.lettres_restantes = 4;
    preparer_partie(e, 0);
    EXPECT_EQ(e.mot_cible, "porte-monnaie");
    EXPECT_EQ(e.masque, " _ _ _ _ _ - _ _ _ _ _ _ _");
    EXPECT_EQ(e.lettres_trouvees, "");
    EXPECT_EQ(e.lettres_fausses, "");
    EXPECT_EQ(e.nb_reussis, 0);
    EXPECT_EQ(e.nb_rates, 0);
    EXPECT_EQ(e.lettres_restantes, 26);
}

TEST(PreparerPartie, MotCibleGardeLaLongueur) {
    for (const std::string mot : {"\xE9t\xE9", "\xC9T\xC9", "No\xEBl", "\xC1ngel", "l'\xEEle aux c\x9Curs"}) {
        const auto e = partie(mot, true);
        EXPECT_EQ(e.mot_cible.size(), mot.size());
        EXPECT_EQ(e.masque.size(), 2 * mot.size());
    }
}

struct cas_masque {
    std::string mot;
    bool minuscule;
    std::string lettres;
    std::string attendu;
};

void PrintTo(const cas_masque& c, std::ostream* o) {
    *o << testing::PrintToString(c.mot) << (c.minuscule ? " minuscules " : " majuscules ")
       << testing::PrintToString(c.lettres);
}

class ConstruireMasque : public testing::TestWithParam<cas_masque> {};

TEST_P(ConstruireMasque, MontreLesLettresTrouvees) {
    auto e = partie(GetParam().mot, GetParam().minuscule);
    e.lettres_trouvees = GetParam().lettres;
    EXPECT_EQ(construire_masque(e), GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ConstruireMasque,
    testing::Values(cas_masque{"\xE9t\xE9", true, "", " _ _ _"},
                    cas_masque{"\xE9t\xE9", true, "e", " \xE9 _ \xE9"},
                    cas_masque{"\xE9t\xE9", true, "et", " \xE9 t \xE9"},
                    cas_masque{"\xE9t\xE9", true, "E", " \xE9 _ \xE9"},  // found letters compare folded
                    cas_masque{"\xC9T\xC9", false, "E", " E _ E"},
                    cas_masque{"\xE9t\xE9", false, "e", " E _ E"},      // upper-case list: no accent
                    cas_masque{"l'\xE2ne 2", true, "", " _ ' _ _ _   2"},  // all but letters show
                    cas_masque{"\xC1ngel", true, "", " \xC1 _ _ _ _"},
                    cas_masque{"", true, "a", ""}));

TEST(JouerCoup, CoupRefuseSelonLaCasseDeLaListe) {
    struct cas {
        std::string mot;
        bool minuscule;
        resultat_coup attendu;
    };
    for (const auto& c : {cas{"CHAT", true, resultat_coup::refuse_liste_majuscule},
                          cas{"chat", false, resultat_coup::refuse_liste_minuscule},
                          cas{"123", true, resultat_coup::refuse_liste_majuscule},
                          cas{"123", false, resultat_coup::refuse_liste_minuscule},
                          cas{"", true, resultat_coup::refuse_liste_majuscule}}) {
        auto e = partie(c.mot, c.minuscule);
        e.resultat_partie = resultat_gagne;
        const std::string masque = e.masque;
        EXPECT_EQ(jouer_coup(e, 'A', 0), c.attendu) << c.mot;
        EXPECT_EQ(e.lettres_restantes, 25);  // the tile still counts
        EXPECT_EQ(e.masque, masque);
        EXPECT_EQ(e.nb_rates, 0);
        EXPECT_EQ(e.essais_restants, 5);
        EXPECT_EQ(e.resultat_partie, resultat_gagne);  // a refused play leaves the outcome
    }
}

TEST(JouerCoup, TouchesEtRates) {
    auto e = partie("\xE9t\xE9", true, 0);
    EXPECT_EQ(jouer_coup(e, 'A', 0), resultat_coup::continue_partie);
    EXPECT_EQ(jouer_coup(e, 'B', 0), resultat_coup::continue_partie);
    EXPECT_EQ(e.lettres_fausses, "A ,B");
    EXPECT_EQ(e.nb_rates, 2);
    EXPECT_EQ(e.essais_restants, 3);

    EXPECT_EQ(jouer_coup(e, 'E', 0), resultat_coup::continue_partie);
    EXPECT_EQ(e.masque, " \xE9 _ \xE9");
    EXPECT_EQ(e.lettres_trouvees, "e");  // in the case of the list
    EXPECT_EQ(jouer_coup(e, 'T', 0), resultat_coup::gagne);
    EXPECT_EQ(e.masque, " \xE9 t \xE9");
    EXPECT_EQ(e.resultat_partie, "gagn\xE9");
    EXPECT_EQ(e.nb_reussis, 2);
    EXPECT_EQ(e.lettres_restantes, 22);
}

TEST(JouerCoup, PerdQuandLesEssaisSontEpuises) {
    auto e = partie("chat", true, 0);
    for (char c : std::string("ZYXW")) EXPECT_EQ(jouer_coup(e, c, 0), resultat_coup::continue_partie);
    EXPECT_EQ(jouer_coup(e, 'V', 0), resultat_coup::perdu);
    EXPECT_EQ(e.resultat_partie, "perdu");
    EXPECT_EQ(e.essais_restants, 0);
    EXPECT_EQ(e.lettres_fausses, "Z ,Y ,X ,W ,V");

    // The next play clears the outcome, whatever it gives.
    jouer_coup(e, 'C', 0);
    EXPECT_EQ(e.resultat_partie, "perdu");  // lost again: tries are still 0
    auto f = partie("chat", true, 0);
    f.resultat_partie = resultat_perdu;
    jouer_coup(f, 'C', 0);
    EXPECT_EQ(f.resultat_partie, "");
}

TEST(JouerCoup, SansLimiteLaVingtSixiemeTuilePerd) {
    for (const bool derniere_gagne : {false, true}) {
        auto e = partie("wxyz", true, 4);
        // 22 misses, then w, x, y; z is the 25th or the 26th tile.
        for (char c = 'A'; c <= 'V'; ++c) {
            if (derniere_gagne && c == 'V') continue;
            ASSERT_EQ(jouer_coup(e, c, 4), resultat_coup::continue_partie);
        }
        EXPECT_EQ(e.essais_restants, 9999);
        for (char c : std::string("WXY")) ASSERT_EQ(jouer_coup(e, c, 4), resultat_coup::continue_partie);
        EXPECT_EQ(jouer_coup(e, 'Z', 4), derniere_gagne ? resultat_coup::gagne : resultat_coup::perdu);
        EXPECT_EQ(e.lettres_restantes, derniere_gagne ? 1 : 0);
    }
}

TEST(LigneHistorique, CompleteLeMotA16Octets) {
    struct cas {
        std::string mot, resultat;
        std::int32_t reussis, rates;
        std::string attendu;
    };
    for (const auto& c : {
             cas{"chat", "perdu", 1, 5, "<chat>=4        \tperdu\t1 ok\t5 faux"},
             cas{"\xE9t\xE9", "gagn\xE9", 2, 0, "<\xE9t\xE9>=3         \tgagn\xE9\t2 ok\t0 faux"},
             cas{"anticonstitution", "gagn\xE9", 10, 3, "<anticonstitution>=16\tgagn\xE9\t10 ok\t3 faux"},
             cas{"abcdefghij", "perdu", 0, 7, "<abcdefghij>=10 \tperdu\t0 ok\t7 faux"},
         }) {
        etat_programme e;
        e.mot_tire = c.mot;
        e.resultat_partie = c.resultat;
        e.nb_reussis = c.reussis;
        e.nb_rates = c.rates;
        EXPECT_EQ(ligne_historique(e), c.attendu);
    }
}

}  // namespace
