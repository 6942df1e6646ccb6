// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "core/codage.hpp"

namespace {

// Each pair holds the same text in both encodings, and the suite checks it in both directions, so
// a pair fits only where the mapping is one to one.
struct paire {
    std::string cp1252, utf8;
};

// GoogleTest finds this PrintTo through the argument's type when it reports a failing parameter;
// printing the UTF-8 side with PrintToString shows escaped text rather than raw single-byte
// characters.
void PrintTo(const paire& p, std::ostream* o) { *o << testing::PrintToString(p.utf8); }

class Codage : public testing::TestWithParam<paire> {};

TEST_P(Codage, ConvertitDansLesDeuxSens) {
    EXPECT_EQ(cp1252_vers_utf8(GetParam().cp1252), GetParam().utf8);
    EXPECT_EQ(utf8_vers_cp1252(GetParam().utf8), GetParam().cp1252);
}

// The last pair is built with an explicit length of 3 because the constructor from a bare literal
// would stop at the embedded NUL and test only "a".
INSTANTIATE_TEST_SUITE_P(
    Cas, Codage,
    testing::Values(paire{"", ""}, paire{"chat", "chat"}, paire{"\xE9t\xE9", "\xC3\xA9t\xC3\xA9"},
                    paire{"\x80", "\xE2\x82\xAC"},      // euro sign
                    paire{"\x8C\x9C", "\xC5\x92\xC5\x93"},  // Œ œ
                    paire{"\x96\x97", "\xE2\x80\x93\xE2\x80\x94"},
                    paire{"\x9F", "\xC5\xB8"}, paire{"\x99", "\xE2\x84\xA2"},
                    // the five undefined bytes keep their value as C1 controls
                    paire{"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
                    paire{"\xA0\xFF", "\xC2\xA0\xC3\xBF"}, paire{std::string("a\0b", 3), std::string("a\0b", 3)}));

// The round trip holds for all 256 bytes only because the five undefined bytes are carried as
// their own C1 controls rather than turned into '?'.
TEST(Codage, ToutOctetFaitLAllerRetour) {
    std::string tous;
    // The counter is an int so that the loop can reach 256, which a char never would.
    for (int b = 0; b < 256; ++b) tous += static_cast<char>(b);
    EXPECT_EQ(utf8_vers_cp1252(cp1252_vers_utf8(tous)), tous);
}

TEST(Codage, LeMalFormeEtLHorsPageDeviennentPointDInterrogation) {
    struct cas {
        std::string utf8, cp1252;
    };
    // Ill-formed input yields one '?' per byte, as in the overlong and surrogate cases, except a
    // sequence cut in the middle: its valid prefix gives a single '?' and the byte that broke it
    // is read again.
    for (const auto& c : {
             cas{"\x80", "?"},                      // a lone continuation byte
             cas{"a\xC3", "a?"},                    // cut at the end
             cas{"\xE2\x82z", "?z"},                // cut in the middle: one '?'
             cas{"\xC0\xAF", "??"},                 // overlong
             cas{"\xE0\x80\x80", "???"},            // overlong
             cas{"\xED\xA0\x80", "???"},            // surrogate
             cas{"\xF4\x90\x80\x80", "????"},       // beyond U+10FFFF
             cas{"\xFF", "?"},
             cas{"\xE4\xB8\xAD", "?"},              // U+4E2D
             cas{"\xF0\x9F\x98\x80", "?"},          // U+1F600
             cas{"\xC2\x80", "?"},                  // U+0080, not one of the five
             cas{"\xC5\x93\xE2\x80", "\x9C?"},
         }) {
        // The streamed input names the failing case, since a plain loop gives no parameter name.
        EXPECT_EQ(utf8_vers_cp1252(c.utf8), c.cp1252) << testing::PrintToString(c.utf8);
    }
}

// What the '?' hid, named: the first character only, whole.
TEST(Codage, LaSaisieNommeLePremierCaractereQuiManque) {
    // The out-of-page field names only the first character that had to be dropped, whole, even
    // when several were. A C1 control from an undefined byte is still named although it encodes
    // back to its byte. Malformed input is named by one fixed three-byte sequence, not by its own
    // bytes.
    struct cas {
        std::string utf8, octets, hors;
    };
    for (const auto& c : {
             cas{"", "", ""},
             cas{"l'\xC3\xAEle \xC5\x93uvre \xE2\x82\xAC", "l'\xEEle \x9Cuvre \x80", ""},
             cas{"\xD0\xBA\xD0\xBE\xD1\x82", "???", "\xD0\xBA"},                 // кот
             cas{"\xE7\x8C\xAB", "?", "\xE7\x8C\xAB"},                           // 猫
             cas{"chat\xF0\x9F\x98\x80!\xD0\xBA", "chat?!?", "\xF0\x9F\x98\x80"},  // chat😀!к
             cas{"a\xC2\x81", "a\x81", "\xC2\x81"},                               // an undefined byte's control
             cas{"e\xCC\x81", "e?", "\xCC\x81"},                                  // an accent apart
             cas{"\xFF" "a", "?a", "\xEF\xBF\xBD"},                               // malformed
         }) {
        const texte_saisi t = saisie_de_utf8(c.utf8);
        EXPECT_EQ(t.octets, c.octets) << testing::PrintToString(c.utf8);
        EXPECT_EQ(t.hors_cp1252, c.hors) << testing::PrintToString(c.utf8);
    }
}

}  // namespace
