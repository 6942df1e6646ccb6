// SPDX-License-Identifier: GPL-3.0-or-later
// The rubric that grades the levelled lists: each cause of difficulty
// costs, and a word that has more of them scores higher.
#include <gtest/gtest.h>

#include <string>

#include "core/difficulte.hpp"

namespace {

// Pairs that differ by one cause: the second is harder.
TEST(DifficulteDuMot, ChaqueCauseCoute) {
    const struct {
        const char* cause;
        std::string plus_facile, plus_difficile;
    } cas[] = {
        {"longueur", "moto", "tomate"},
        {"lettre finale muette", "sac", "riz"},
        {"deux lettres muettes", "lit", "temps"},
        {"h muet", "ami", "homme"},
        {"e muet apr\xE8s voyelle", "vi", "vie"},
        {"eau", "pou", "seau"},
        {"ph", "fil", "phare"},
        {"gn", "nid", "agneau"},
        {"ill", "file", "fille"},
        {"consonne double", "pomme", "pome"},
        {"accent aigu", "ete", "\xE9t\xE9"},
        {"accent grave", "pere", "p\xE8re"},
        {"nasale", "papa", "pain"},
        {"trait d'union", "portemanteau", "porte-manteau"},
        {"\x9C", "neuf", "b\x9C" "uf"},
    };
    for (const auto& c : cas) {
        if (std::string(c.cause) == "consonne double") {
            EXPECT_GT(difficulte_du_mot(c.plus_facile), difficulte_du_mot(c.plus_difficile)) << c.cause;
            continue;
        }
        EXPECT_LT(difficulte_du_mot(c.plus_facile), difficulte_du_mot(c.plus_difficile)) << c.cause;
    }
}

TEST(DifficulteDuMot, ValeursDeReference) {
    const struct {
        std::string mot;
        double attendue;
    } cas[] = {
        {"ami", 0},
        {"moto", 0},
        {"", 0},
        {"chat", 0.5 + 1.5},                // ch, silent t
        {"temps", 0.5 + 0.5 + 1.5 + 1.5},   // one letter over four, em, p and s
        {"oignon", 1 + 0.5 + 1 + 0.5},      // two over four, oi, gn, on
        {"CHAT", 2},                        // any case
        {"pomme de terre", 4 + 2 + 1 + 1},  // eight over four, spaces, mm, rr
    };
    for (const auto& c : cas) EXPECT_DOUBLE_EQ(difficulte_du_mot(c.mot), c.attendue) << c.mot;
}

TEST(DifficulteDuMot, LaFamiliariteCompteSansRendreNegatif) {
    EXPECT_LT(difficulte_du_mot("temps", familiarite::tres_courante), difficulte_du_mot("temps"));
    EXPECT_GT(difficulte_du_mot("temps", familiarite::rare), difficulte_du_mot("temps"));
    EXPECT_EQ(difficulte_du_mot("ami", familiarite::tres_courante), 0);
}

}  // namespace
