// SPDX-License-Identifier: GPL-3.0-or-later
// What the game says aloud, and the reader's sentence after each play.
#include <gtest/gtest.h>

#include <string>

#include "core/paroles.hpp"
#include "support/parties.hpp"

namespace {

TEST(Paroles, NomsDesLettres) {
    const struct {
        char lettre;
        const char* nom;
    } cas[] = {
        {'a', "a"}, {'b', "b\xE9"}, {'c', "c\xE9"}, {'d', "d\xE9"}, {'e', "e"}, {'f', "effe"}, {'g', "g\xE9"},
        {'h', "ache"}, {'i', "i"}, {'j', "ji"}, {'k', "ka"}, {'l', "elle"}, {'m', "emme"}, {'n', "enne"},
        {'o', "o"}, {'p', "p\xE9"}, {'q', "cu"}, {'r', "erre"}, {'s', "esse"}, {'t', "t\xE9"}, {'u', "u"},
        {'v', "v\xE9"}, {'w', "double v\xE9"}, {'x', "iks"}, {'y', "i grec"}, {'z', "z\xE8" "de"},
        {'\xE9', "e accent aigu"}, {'\xE8', "e accent grave"}, {'\xEA', "e accent circonflexe"},
        {'\xEB', "e tr\xE9ma"}, {'\xE0', "a accent grave"}, {'\xE2', "a accent circonflexe"},
        {'\xE7', "c\xE9 c\xE9" "dille"}, {'\xEE', "i accent circonflexe"}, {'\xEF', "i tr\xE9ma"},
        {'\xF4', "o accent circonflexe"}, {'\xF9', "u accent grave"}, {'\xFB', "u accent circonflexe"},
        {'\xFC', "u tr\xE9ma"}, {'\x9C', "o e coll\xE9s"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(nom_de_lettre(c.lettre), c.nom) << "0x" << std::hex << +static_cast<unsigned char>(c.lettre);
    }
    // Capitals are named as their small letters; Windows-1252 puts them 32
    // below, and Œ apart.
    const struct {
        char capitale, minuscule;
    } capitales[] = {{'B', 'b'}, {'W', 'w'}, {'Z', 'z'}, {'\xC9', '\xE9'}, {'\xC0', '\xE0'},
                     {'\xC7', '\xE7'}, {'\xDC', '\xFC'}, {'\x8C', '\x9C'}};
    for (const auto& c : capitales) EXPECT_EQ(nom_de_lettre(c.capitale), nom_de_lettre(c.minuscule));
    // No letter: said as it is, and the multiplication sign between the
    // capitals is no letter.
    for (char c : std::string("-' 7\xD7")) EXPECT_EQ(nom_de_lettre(c), std::string(1, c));
}

struct cas_coup {
    std::string mot;
    bool minuscule;
    regle_essais regle;
    std::string avant;  // letters played first
    char lettre;
    std::string parole, lecture;
};

void PrintTo(const cas_coup& c, std::ostream* os) { *os << c.mot << " +" << c.avant << " " << c.lettre; }

class ParolesDuCoup : public testing::TestWithParam<cas_coup> {};

TEST_P(ParolesDuCoup, VoixEtLecteur) {
    const cas_coup& c = GetParam();
    partie p = une_partie(c.mot, c.minuscule, c.regle);
    for (char l : c.avant) p.jouer(l);
    p.jouer(c.lettre);
    EXPECT_EQ(parole_du_coup(p, c.lettre), c.parole);
    EXPECT_EQ(lecture_du_coup(p, c.lettre), c.lecture);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, ParolesDuCoup,
    testing::Values(
        cas_coup{"chat", true, regle_essais::cinq_vies, "", 'c', "c\xE9",
                 "c : trouv\xE9, mot \xE0 deviner : c, blanc, blanc, blanc"},
        cas_coup{"chat", true, regle_essais::cinq_vies, "", 'z', "z\xE8" "de, rat\xE9",
                 "z : rat\xE9, 4 essais restants"},
        // The last try left is said in the singular.
        cas_coup{"chat", true, regle_essais::cinq_vies, "xyv", 'w', "double v\xE9, rat\xE9",
                 "w : rat\xE9, 1 essai restant"},
        cas_coup{"chat", true, regle_essais::sans_limite, "", 'z', "z\xE8" "de, rat\xE9", "z : rat\xE9"},
        // A letter shown with its accents names each of its forms once, in
        // the word's order; capitals show none.
        cas_coup{"\xE9l\xE8ve", true, regle_essais::cinq_vies, "", 'e',
                 "e accent aigu, e accent grave, e",
                 "e : trouv\xE9, mot \xE0 deviner : \xE9, blanc, \xE8, blanc, e"},
        cas_coup{"\xE9t\xE9", true, regle_essais::cinq_vies, "", 'e', "e accent aigu",
                 "e : trouv\xE9, mot \xE0 deviner : \xE9, blanc, \xE9"},
        cas_coup{"\xC9T\xC9", false, regle_essais::cinq_vies, "", 'E', "e",
                 "E : trouv\xE9, mot \xE0 deviner : E, blanc, E"},
        cas_coup{"gar\xE7on", true, regle_essais::cinq_vies, "", 'c', "c\xE9 c\xE9" "dille",
                 "c : trouv\xE9, mot \xE0 deviner : blanc, blanc, blanc, \xE7, blanc, blanc"},
        cas_coup{"l'eau", true, regle_essais::cinq_vies, "", 'a', "a",
                 "a : trouv\xE9, mot \xE0 deviner : blanc, apostrophe, blanc, a, blanc"},
        // The play that ends the game: its outcome and the word instead.
        cas_coup{"chat", true, regle_essais::cinq_vies, "cha", 't', "t\xE9",
                 "t : trouv\xE9, Partie gagn\xE9" "e, mot : chat"},
        cas_coup{"chat", true, regle_essais::cinq_vies, "zyxw", 'v', "v\xE9, rat\xE9",
                 "v : rat\xE9, Partie perdue, mot : chat"}));

TEST(Paroles, FinDePartie) {
    partie p = une_partie("chat", true);
    for (char c : std::string("chat")) p.jouer(c);
    EXPECT_EQ(parole_fin_partie(p, "f\xE9lin domestique"), "chat. f\xE9lin domestique");
    EXPECT_EQ(parole_fin_partie(p, ""), "chat");
    EXPECT_EQ(parole_fin_partie(p, " \t"), "chat");
}

// The guess of the whole word: a miss with the tries left, or the end.
TEST(Paroles, LectureDeLaProposition) {
    const struct {
        regle_essais regle;
        std::string ratees;  // letters missed first
        std::string proposition, lecture;
    } cas[] = {
        {regle_essais::cinq_vies, "", "chien", "chien : rat\xE9, 4 essais restants"},
        {regle_essais::cinq_vies, "zyx", "chien", "chien : rat\xE9, 1 essai restant"},
        {regle_essais::sans_limite, "", "chien", "chien : rat\xE9"},
        {regle_essais::cinq_vies, "", "CHAT", "Partie gagn\xE9" "e, mot : chat"},
        {regle_essais::cinq_vies, "zyxw", "chien", "Partie perdue, mot : chat"},
    };
    for (const auto& c : cas) {
        partie p = une_partie("chat", true, c.regle);
        for (char l : c.ratees) p.jouer(l);
        ASSERT_TRUE(p.proposer_mot(c.proposition)) << c.proposition;
        EXPECT_EQ(lecture_de_la_proposition(p, c.proposition), c.lecture) << c.proposition << " +" << c.ratees;
    }
}

}  // namespace
