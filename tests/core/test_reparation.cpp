// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "core/reparation.hpp"
#include "support/reference.hpp"

namespace {

// One row: a name, the bytes before reparer_utf8, and the bytes it must leave behind.
struct cas_reparation {
    const char* nom;
    std::string texte;
    std::string attendu;
};

// A failing row prints its input bytes escaped, which nom alone would not show.
void PrintTo(const cas_reparation& c, std::ostream* o) { *o << testing::PrintToString(c.texte); }

class ReparerUtf8 : public testing::TestWithParam<cas_reparation> {};

TEST_P(ReparerUtf8, DonneLeTexteAttendu) {
    std::string s = GetParam().texte;
    // The repair works in place on the string.
    reparer_utf8(s);
    EXPECT_EQ(s, GetParam().attendu);
}

// The table also holds the reference to the results worked out by hand.
TEST_P(ReparerUtf8, LaReferenceEstDAccord) {
    // reference::reparer_utf8 comes from support/reference.hpp; running it over the same rows
    // checks the expected bytes as well as the code under test.
    std::string s = GetParam().texte;
    reference::reparer_utf8(s);
    EXPECT_EQ(s, GetParam().attendu);
}

// Two-byte sequences led by C2 or C3 and three-byte ones led by E2 collapse to one byte, while
// other bytes stay, including a C3 with nothing after it. The output of one step can start
// another, and repeated C2 bytes are bounded, as the rows' own notes tell.
INSTANTIATE_TEST_SUITE_P(
    Cas, ReparerUtf8,
    testing::Values(
        cas_reparation{"ete", "\xC3\xA9t\xC3\xA9", "\xE9t\xE9"},
        cas_reparation{"ascii", "chat", "chat"},
        cas_reparation{"vide", "", ""},
        cas_reparation{"pate", "p\xC3\xA2te", "p\xE2te"},                     // the E2 left stays
        cas_reparation{"cp1252_a_circonflexe", "p\xE2te", "p\xE2te"},
        cas_reparation{"o_barre", "\xC3\xB8", "\xF8"},
        cas_reparation{"coeur_seul", "c\xC5\x93ur", "c\xC5\x93ur"},          // no C2, C3 or E2: untouched
        cas_reparation{"coeur_avec_e", "c\xC5\x93ur \xC3\xA9", "c\x9Cur \xE9"},
        cas_reparation{"quatre_octets", "\xC3\x83\xC2\xA9t\xC3\x83\xC2\xA9", "\xE9t\xE9"},
        cas_reparation{"e_aigu_e2", "\xE2\x80\x9A", "\xE9"},
        cas_reparation{"tiret", "a \xE2\x80\x93 b", "a \x96 b"},
        cas_reparation{"degre", "20\xC2\xB0", "20\xB0"},
        cas_reparation{"o_trois_fois", "\xC3\xB4\xC3\xB4\xC3\xB4", "\xF4\xF4\xF4"},
        cas_reparation{"toutes_les_lettres",
                       "\xC3\xAA\xC3\xA8\xC3\xAB\xC3\xA7\xC3\xA0\xC3\xAE\xC3\xAF\xC3\xBB\xC3\xB9\xC3\xBC",
                       "\xEA\xE8\xEB\xE7\xE0\xEE\xEF\xFB\xF9\xFC"},
        // C3 A2 becomes E2, which starts a row-2 sequence with what follows.
        cas_reparation{"cascade_e_aigu", "\xC3\xA2\x80\x9A", "\xE9"},
        // ... or a row-20 one, taken in the same pass.
        cas_reparation{"cascade_tiret", "\xC3\xA2\x80\x93", "\x96"},
        cas_reparation{"cascade_degre", "\xC2\xC2\xB0", "\xB0"},
        // Each pass removes one C2; the bound on the counter stops it.
        cas_reparation{"degre_borne", "\xC2\xC2\xC2\xB0", "\xC2\xB0"},
        cas_reparation{"degre_borne_plus_loin", "\xC2\xC2\xC2\xC2\xB0", "\xC2\xB0"},
        cas_reparation{"c3_seul", "\xC3\xC3\xA9", "\xC3\xE9"},
        cas_reparation{"fin_tronquee", "a\xC3", "a\xC3"}),
    [](const testing::TestParamInfo<cas_reparation>& i) { return std::string(i.param.nom); });

TEST(ReparerUtf8Hasard, CommeLaBoucleLitterale) {
    // The lead and continuation bytes the sequences use, plus a plain letter, so random strings
    // hit them often.
    const std::string octets = "\xC2\xC3\xC5\xE2\x80\x83\x93\x9A\xA2\xA9\xB0\xB4\xB8"
                               "a";
    // A fixed seed gives the same 50000 strings on every run.
    std::mt19937 alea(20240611);
    for (int k = 0; k < 50000; ++k) {
        // Lengths from 0 to 23 bytes.
        std::string s(alea() % 24, ' ');
        for (char& c : s) c = octets[alea() % octets.size()];
        std::string attendu = s, obtenu = s;
        reference::reparer_utf8(attendu);
        reparer_utf8(obtenu);
        // The first mismatch stops the test and prints the string that caused it.
        ASSERT_EQ(obtenu, attendu) << testing::PrintToString(s);
    }
}

// Texts where the sequences are dense, so the cascades and the bound on
// the counter meet more often than in uniform bytes.
TEST(ReparerUtf8Hasard, CommeLaBoucleLitteraleSurDesSequences) {
    // Whole sequences, halves of them, and lone lead bytes, so the joins between pieces form new
    // sequences.
    const std::array<std::string, 12> morceaux = {"\xC3\xA2", "\x80\x9A", "\x80\x93", "\xC2", "\xC2\xB0", "\xC3\xA9",
                                                  "\xC3\xB4", "\xC3\x83\xC2\xA9", "\xE2\x80\x9A", "\xC5\x93", "a",
                                                  "\xE2"};
    std::mt19937 alea(77);
    for (int k = 0; k < 50000; ++k) {
        std::string s;
        // Zero to eleven pieces per string.
        for (unsigned n = alea() % 12; n > 0; --n) s += morceaux[alea() % morceaux.size()];
        std::string attendu = s, obtenu = s;
        reference::reparer_utf8(attendu);
        reparer_utf8(obtenu);
        ASSERT_EQ(obtenu, attendu) << testing::PrintToString(s);
    }
}

TEST(ReparerUtf8Long, UnMillionDeLettresEnUneFois) {
    struct cas {
        std::string motif;
        std::string remplacement;
    };
    // Two million bytes in which every pair repairs must give exactly one million replacement
    // bytes, so no pair is missed or merged with its neighbour, and the E2 bytes produced side by
    // side start nothing further.
    for (const auto& c : {cas{"\xC3\xA9", "\xE9"}, cas{"\xC3\xA2", "\xE2"}, cas{"\xC2\xB0", "\xB0"}}) {
        std::string s;
        for (int k = 0; k < 1'000'000; ++k) s += c.motif;
        reparer_utf8(s);
        std::string attendu;
        for (int k = 0; k < 1'000'000; ++k) attendu += c.remplacement;
        EXPECT_EQ(s, attendu);
    }
}

}  // namespace
