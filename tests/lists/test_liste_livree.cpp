// SPDX-License-Identifier: GPL-3.0-or-later
// Guards the shape of the list shipped with the game: a broken edit of the
// file shows here before a player sees it.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/reparation.hpp"
#include "core/texte.hpp"
#include "lists/liste_mots.hpp"
#include "support/textes.hpp"

namespace {

const std::string chemin_liste = std::string(TRILVANE_DICTIONNAIRES) + "/mini liste 1461 mots.txt";

class ListeLivree : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(lire_liste(etat, chemin_liste, longueur_minimale(0)).etat, etat_lecture::lu) << chemin_liste;
    }
    listes_de_mots etat;
};

TEST_F(ListeLivree, ChaqueMotASaDefinition) {
    ASSERT_EQ(etat.liste_mots.count(), 1461u);
    ASSERT_EQ(etat.liste_definitions.count(), 1461u);
    for (std::size_t i = 0; i < etat.liste_mots.count(); ++i) {
        EXPECT_FALSE(etat.liste_definitions[i].empty()) << etat.liste_mots[i];
    }
}

TEST_F(ListeLivree, AucunMotEnDouble) {
    std::set<std::string> vus;
    for (const std::string& mot : textes(etat.liste_mots)) EXPECT_TRUE(vus.insert(mot).second) << mot;
}

// A word and its definition, then at most a sentence and a variant: no
// comma, which the reading would take for a separator.
TEST_F(ListeLivree, ChaqueLigneASesSeulsSeparateursEtEstDejaEnWindows1252) {
    ASSERT_EQ(etat.liste_travail.count(), 1461u);
    for (const std::string& ligne : textes(etat.liste_travail)) {
        EXPECT_EQ(std::count(ligne.begin(), ligne.end(), ','), 0) << ligne;
        const auto points_virgules = std::count(ligne.begin(), ligne.end(), ';');
        EXPECT_GE(points_virgules, 1) << ligne;
        EXPECT_LE(points_virgules, 3) << ligne;
        std::string reparee = ligne;
        reparer_utf8(reparee);
        EXPECT_EQ(reparee, ligne);
    }
}

TEST_F(ListeLivree, LegendeDuNombreDeMots) {
    EXPECT_EQ(texte_nombre_mots(etat), "1 461 mots ou expressions");
}

}  // namespace
