// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/liste_textes.hpp"
#include "support/textes.hpp"

namespace {

using lignes = std::vector<std::string>;

struct cas_chargement {
    std::string texte;
    lignes attendu;
};

void PrintTo(const cas_chargement& c, std::ostream* o) { *o << testing::PrintToString(c.texte); }

class ChargerTexte : public testing::TestWithParam<cas_chargement> {};

TEST_P(ChargerTexte, CoupeAuxFinsDeLigne) {
    liste_textes l;
    l.ajouter("ancienne");
    l.charger_texte(GetParam().texte);
    EXPECT_EQ(textes(l), GetParam().attendu) << testing::PrintToString(GetParam().texte);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ChargerTexte,
    testing::Values(cas_chargement{"", {}}, cas_chargement{"a", {"a"}}, cas_chargement{"a\r\n", {"a"}},
                    cas_chargement{"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
                    cas_chargement{"a\n\nb\r\r\n", {"a", "", "b", ""}},
                    cas_chargement{"\n", {""}}, cas_chargement{"\n\r", {"", ""}},
                    cas_chargement{"a\n\r\nb", {"a", "", "b"}},
                    cas_chargement{std::string("a\nb\0c\nd", 7), {"a", "b"}},  // NUL ends the text
                    cas_chargement{std::string("\0a", 2), {}},
                    cas_chargement{"a\tb \x1A\n", {"a\tb \x1A"}}));

TEST(ListeTextes, TexteMetCrLfApresChaqueEntree) {
    liste_textes l;
    EXPECT_EQ(l.texte(), "");
    l.ajouter("a");
    l.ajouter("");
    l.ajouter("\xE9t\xE9");
    EXPECT_EQ(l.texte(), "a\r\n\r\n\xE9t\xE9\r\n");

    liste_textes relue;
    relue.charger_texte(l.texte());
    EXPECT_EQ(relue, l);
}

// Texts added after a load, or holding a CR, keep their bytes: each text's
// line end only tells where the next one begins.
TEST(ListeTextes, AjoutsApresUnChargement) {
    const std::pair<std::string, lignes> cas[] = {
        {"a\r\nb", {"a", "b", "x\r", "", "\ny"}},
        {"a\r", {"a", "x\r", "", "\ny"}},
        {"", {"x\r", "", "\ny"}},
        {std::string("a\0b", 3), {"a", "x\r", "", "\ny"}},
    };
    for (const auto& [texte, attendu] : cas) {
        liste_textes l;
        l.charger_texte(texte);
        for (const char* t : {"x\r", "", "\ny"}) l.ajouter(t);
        EXPECT_EQ(textes(l), attendu) << testing::PrintToString(texte);
    }
}

// The index keeps short offsets within a block and full ones past 64 KiB:
// texts of every size, across the block boundaries and back to short ones.
TEST(ListeTextes, IndexDeToutesLesTailles) {
    lignes attendu;
    for (std::size_t i = 0; i < 2000; ++i) {
        const std::size_t taille = i % 97 == 0 ? 70000 + i : i % 300 < 5 ? 0 : i % 13;
        attendu.push_back(std::string(taille, static_cast<char>('a' + i % 26)));
    }
    liste_textes ajoutee;
    std::string texte;
    for (std::size_t i = 0; i < attendu.size(); ++i) {
        ajoutee.ajouter(attendu[i]);
        // After a CR comes a CR LF: an empty text there stays a line of its own.
        texte += attendu[i] + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
    }
    liste_textes chargee;
    chargee.charger_texte(std::move(texte));
    EXPECT_EQ(textes(ajoutee), attendu);
    EXPECT_EQ(textes(chargee), attendu);
    EXPECT_EQ(chargee, ajoutee);
}

}  // namespace
