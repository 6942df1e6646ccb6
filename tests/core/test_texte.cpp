// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/texte.hpp"
#include "support/reference.hpp"

namespace {

// --- extraire_champ -------------------------------------------------------

struct cas_champ {
    std::string texte;
    // One-based index of the field wanted: in "a;b;c" field 3 is "c", and both 0 and any index
    // past the last field give an empty string.
    unsigned n;
    char sep;
    std::string attendu;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to name a failing row by
// its text, index and separator rather than by a raw byte dump of the struct.
void PrintTo(const cas_champ& c, std::ostream* o) {
    *o << testing::PrintToString(c.texte) << " champ " << c.n << " sep " << c.sep;
}

class ExtraireChamp : public testing::TestWithParam<cas_champ> {};

// The rows pin the splitting rules: a separator at the very start is skipped (";mot;def" gives
// "mot" then "def"), yet an empty field between two separators still counts ("a;;b" gives "" for
// field 2 and "b" for field 3), and only spaces are trimmed around a field.
TEST_P(ExtraireChamp, DonneLeChampAttendu) {
    const auto& c = GetParam();
    EXPECT_EQ(extraire_champ(c.texte, c.n, c.sep), c.attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ExtraireChamp,
    testing::Values(cas_champ{"chat;animal domestique", 1, ';', "chat"},
                    cas_champ{"chat;animal domestique", 2, ';', "animal domestique"},
                    cas_champ{"chat", 1, ';', "chat"},
                    cas_champ{"chat", 2, ';', ""},
                    cas_champ{" chat ; f\xE9lin ", 1, ';', "chat"},
                    cas_champ{" chat ; f\xE9lin ", 2, ';', "f\xE9lin"},
                    cas_champ{"mot", 0, ';', ""},
                    cas_champ{";mot;def", 1, ';', "mot"},
                    cas_champ{";mot;def", 2, ';', "def"},
                    cas_champ{"a;b;c", 3, ';', "c"},
                    cas_champ{"a;b;c", 4, ';', ""},
                    cas_champ{"a;b;", 3, ';', ""},
                    cas_champ{"maison>=6", 1, '>', "maison"},
                    cas_champ{"", 1, ';', ""},
                    cas_champ{";", 1, ';', ""},
                    cas_champ{"a;;b", 2, ';', ""},
                    cas_champ{"a;;b", 3, ';', "b"},
                    cas_champ{"\tchat\t;x", 1, ';', "\tchat\t"},  // only spaces are trimmed
                    cas_champ{"a\"b\"c", 1, '"', ""}));

// Compares against reference::extraire_champ on 20000 random strings of 0 to 9 characters drawn
// from an alphabet that mixes separators, spaces, tabs and quotes; the fixed seed replays the same
// inputs on every run, so a failure printed in brackets can be reproduced.
TEST(ExtraireChampHasard, SuitLeParcoursLitteral) {
    std::mt19937 alea(12345);
    const std::string alphabet = "ab ;;\"\t";
    for (int k = 0; k < 20000; ++k) {
        std::string s(alea() % 10, ' ');
        for (char& c : s) c = alphabet[alea() % alphabet.size()];
        // Indices from 0 to 5 cover index 0 and indices past the last field of strings this short.
        const unsigned n = alea() % 6;
        // One draw in eight uses the quote as separator, so the same alphabet also tests a
        // separator other than ';'.
        const char sep = alea() % 8 == 0 ? '"' : ';';
        ASSERT_EQ(extraire_champ(s, n, sep), reference::extraire_champ(s, n, sep))
            << '[' << s << "] n=" << n << " sep=" << sep;
    }
}

// --- remplacer_premier ----------------------------------------------------

TEST(RemplacerPremier, RemplaceLaSeulePremiereOccurrence) {
    // The motif, then the replacement, then the text that remplacer_premier edits in place.
    struct cas {
        std::string motif, remplacement, texte, attendu;
    };
    // A 1000-character tail after the match checks that nothing after the first occurrence is
    // lost; only the first 20 characters are printed on failure to keep the message short.
    const std::string longue_queue(1000, 'x');
    for (const auto& c : {
             cas{",", ";", "a,b,c", "a;b,c"},
             cas{",", ";", "abc", "abc"},
             cas{"", ";", "abc", "abc"},
             cas{"bc", "", "abcbc", "abc"},
             cas{"a", "xyz", "a", "xyz"},
             cas{",", ";", "mot," + longue_queue, "mot;" + longue_queue},  // the whole tail stays
         }) {
        std::string s = c.texte;
        remplacer_premier(c.motif, c.remplacement, s);
        EXPECT_EQ(s, c.attendu) << c.texte.substr(0, 20);
    }
}

// --- entier_ou_defaut -----------------------------------------------------

struct cas_entier {
    std::string texte;
    std::optional<std::int32_t> attendu;
};

void PrintTo(const cas_entier& c, std::ostream* o) { *o << testing::PrintToString(c.texte); }

class EntierOuDefaut : public testing::TestWithParam<cas_entier> {};

// The default 77 comes back only for empty text, while malformed text gives nullopt. Leading
// spaces are allowed but not a tab or a trailing space. A '$' or "0x" prefix reads up to 32 bits
// as two's complement ("$FFFFFFFF" gives -1), and leading zeros do not count toward that width
// ("$000000010" is 16). Decimal values outside the int32 range are rejected.
TEST_P(EntierOuDefaut, LitLesEntiersDuCadriciel) {
    EXPECT_EQ(entier_ou_defaut(GetParam().texte, 77), GetParam().attendu) << '[' << GetParam().texte << ']';
}

INSTANTIATE_TEST_SUITE_P(
    Cas, EntierOuDefaut,
    testing::Values(cas_entier{"", 77}, cas_entier{"12", 12}, cas_entier{"0", 0}, cas_entier{"007", 7},
                    cas_entier{"  12", 12}, cas_entier{"+12", 12}, cas_entier{"-12", -12},
                    cas_entier{"2147483647", 2147483647}, cas_entier{"-2147483648", INT32_MIN},
                    cas_entier{"2147483648", std::nullopt}, cas_entier{"-2147483649", std::nullopt},
                    cas_entier{"99999999999999999999", std::nullopt},
                    cas_entier{"$FF", 255}, cas_entier{"$ff", 255}, cas_entier{"0x1A", 26}, cas_entier{"0X1a", 26},
                    cas_entier{"$FFFFFFFF", -1}, cas_entier{"$80000000", INT32_MIN},
                    cas_entier{"$000000010", 16}, cas_entier{"$100000000", std::nullopt},
                    cas_entier{"  $10", 16}, cas_entier{"12 ", std::nullopt}, cas_entier{" ", std::nullopt},
                    cas_entier{"abc", std::nullopt}, cas_entier{"1.5", std::nullopt},
                    cas_entier{"-", std::nullopt}, cas_entier{"+", std::nullopt}, cas_entier{"$", std::nullopt},
                    cas_entier{"0x", std::nullopt}, cas_entier{"-$10", std::nullopt},
                    cas_entier{"$1G", std::nullopt}, cas_entier{"\t12", std::nullopt},
                    cas_entier{"1 2", std::nullopt}, cas_entier{"--1", std::nullopt}));

// --- the small helpers ----------------------------------------------------

TEST(SansAccents, ReplieLesLettresDeLaTableSeulement) {
    struct cas {
        std::string texte, attendu;
    };
    // Only bytes in sans_accents' own table are folded; every other byte is returned unchanged.
    for (const auto& c : {
             cas{"No\xEBl", "Noel"},
             cas{"\xC9T\xC9", "ETE"},
             cas{"\xC1ngel", "\xC1ngel"},
             cas{"\xC0\xC2\xC4\xC7\xC8\xC9\xCA\xCB\xCE\xCF\xD4\xD6\xD9\xDB\xDC"
                 "\xE0\xE2\xE4\xE7\xE8\xE9\xEA\xEB\xEE\xEF\xF4\xF6\xF9\xFB\xFC\xFF\xF1\xD1",
                 "AAACEEEEIIOOUUUaaaceeeeiioouuuynN"},
             cas{"\xE1\xED\xF3\xFA\x8C\xE6\xDF", "\xE1\xED\xF3\xFA\x8C\xE6\xDF"},
             cas{std::string("a\0b", 3), std::string("a\0b", 3)},
         }) {
        EXPECT_EQ(sans_accents(c.texte), c.attendu);
    }
}

// The result is padded to largeur + 1 characters: "abc" at 3 gains one space, "" at 3 gains four,
// and text already that long is returned as is.
TEST(CompleterADroite, RemplitJusquALargeurPlusUn) {
    struct cas {
        std::string texte;
        std::size_t largeur;
        std::string attendu;
    };
    for (const auto& c : {
             cas{"<chat>=4", 15, "<chat>=4        "},
             cas{"", 3, "    "},
             cas{"abc", 3, "abc "},
             cas{"abcd", 3, "abcd"},
             cas{"0123456789abcdef", 15, "0123456789abcdef"},
         }) {
        EXPECT_EQ(completer_a_droite(c.texte, c.largeur, ' '), c.attendu);
    }
    // The fill character is a parameter: "a" at width 2 gains two '*'.
    EXPECT_EQ(completer_a_droite("a", 2, '*'), "a**");
}

// The punctuation just outside 'A'-'Z' and 'a'-'z' ('@', '[', '`', '{') must stay unchanged, which
// catches off-by-one range bounds, and bytes above 127 are never changed.
TEST(Casse, NeToucheQueLesLettresAscii) {
    EXPECT_EQ(majuscules("az\xE9\xC9 AZ-09{`@["), "AZ\xE9\xC9 AZ-09{`@[");
    EXPECT_EQ(minuscules("AZ\xC9\xE9 az-09{`@["), "az\xC9\xE9 az-09{`@[");
}

TEST(SansBlancs, RetireLesOctetsJusquA32AuxDeuxBouts) {
    // Stripping stops at the first byte above 32 from each end, so the tabs and control bytes
    // inside the text stay.
    EXPECT_EQ(sans_blancs(" \t\r\n\x01 chat\t ;\x1F f\xE9lin \x1F\x20"), "chat\t ;\x1F f\xE9lin");
    EXPECT_EQ(sans_blancs(" \t "), "");
    EXPECT_EQ(sans_blancs("\xA0x\xA0"), "\xA0x\xA0");  // a no-break space is not a blank
}

TEST(CompterCaractere, CompteAuDelaDe255) {
    EXPECT_EQ(compter_caractere('a', ""), 0u);
    EXPECT_EQ(compter_caractere('a', "banane"), 2u);
    // A byte above 127 is counted like any other character.
    EXPECT_EQ(compter_caractere('\xE9', "\xE9t\xE9"), 2u);
    // A count of 1000, split by a 'y', checks that the result goes past 255 and that counting
    // continues after a different character.
    EXPECT_EQ(compter_caractere('x', std::string(300, 'x') + "y" + std::string(700, 'x')), 1000u);
}

}  // namespace
