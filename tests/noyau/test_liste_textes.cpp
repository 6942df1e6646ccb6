#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/liste_textes.hpp"
#include "outils.hpp"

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

}  // namespace
