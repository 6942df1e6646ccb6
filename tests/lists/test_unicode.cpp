// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/codage.hpp"
#include "lists/liste_mots.hpp"
#include "lists/unicode.hpp"
#include "support/dossier_temporaire.hpp"
#include "support/textes.hpp"

namespace {

// The same lines in UTF-16, from UTF-8 text without surrogates or with them.
std::string utf16(std::string_view utf8, bool gros_boutiste) {
    std::string s = gros_boutiste ? "\xFE\xFF" : "\xFF\xFE";
    auto unite = [&](char32_t u) {
        const char fort = static_cast<char>(u >> 8), faible = static_cast<char>(u & 0xFF);
        s += gros_boutiste ? fort : faible;
        s += gros_boutiste ? faible : fort;
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const auto o = static_cast<unsigned char>(utf8[i]);
        const std::size_t n = o < 0x80 ? 1 : o < 0xE0 ? 2 : o < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? o : n == 2 ? o & 0x1F : n == 3 ? o & 0x0F : o & 0x07;
        for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        if (cp > 0xFFFF) {
            unite(0xD800 + ((cp - 0x10000) >> 10));
            unite(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            unite(cp);
        }
        i += n;
    }
    return s;
}

// Words and definitions that the French lists hold, capitals, typographic
// apostrophe, guillemets and a lone "œ" included, and what they read as.
const std::string francais_utf8 =
    "chat;f\xC3\xA9lin\r\n\xC3\x89" "cole\r\naujourd\xE2\x80\x99hui\r\nc\xC5\x93ur;\xC2\xAB vital \xC2\xBB\r\n";
const std::vector<std::string> francais_mots = {"chat", "\xC9" "cole", "aujourd\x92hui", "c\x9Cur"};
const std::vector<std::string> francais_definitions = {"f\xE9lin", "", "", "\xAB vital \xBB"};

// Characters beyond Windows-1252: the words are left out, a definition shows "?".
const std::string hors_page_utf8 =
    "\xC5\x81\xC3\xB3" "d\xC5\xBA;ville\r\nville;\xC5\x81\xC3\xB3" "d\xC5\xBA\r\nchat \xF0\x9F\x90\x88\r\n"
    "rat;\xF0\x9F\x90\x80 rongeur\r\nsouris\r\n\xC2\x81" "cart\r\n";
const std::vector<std::string> hors_page_mots = {"ville", "rat", "souris"};
const std::vector<std::string> hors_page_definitions = {"?\xF3" "d?", "? rongeur", ""};

struct cas_unicode {
    const char* nom;
    std::string octets;
    std::vector<std::string> mots, definitions;
};

void PrintTo(const cas_unicode& c, std::ostream* o) { *o << c.nom; }

class ListeUnicode : public testing::TestWithParam<cas_unicode> {};

TEST_P(ListeUnicode, DonneSesMotsEtSesDefinitions) {
    const auto& c = GetParam();
    dossier_temporaire d;
    ecrire_brut(d.chemin("liste.txt"), c.octets);
    listes_de_mots e;
    ASSERT_EQ(lire_liste(e, d.chemin("liste.txt"), 1).etat, etat_lecture::lu);
    EXPECT_EQ(textes(e.liste_mots), c.mots);
    EXPECT_EQ(textes(e.liste_definitions), c.definitions);
    // The marker never leaves the reading, not even in the raw lines.
    for (const std::string_view brute : e.liste_travail) EXPECT_EQ(brute.find('\x81'), std::string_view::npos) << brute;
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ListeUnicode,
    testing::Values(
        cas_unicode{"utf8", francais_utf8, francais_mots, francais_definitions},
        cas_unicode{"utf8_bom", "\xEF\xBB\xBF" + francais_utf8, francais_mots, francais_definitions},
        cas_unicode{"utf16_le", utf16(francais_utf8, false), francais_mots, francais_definitions},
        cas_unicode{"utf16_be", utf16(francais_utf8, true), francais_mots, francais_definitions},
        cas_unicode{"utf8_bom_seul_ascii", "\xEF\xBB\xBF" "chat\r\n", {"chat"}, {""}},
        // Written twice in UTF-8: decoded once, then repaired.
        cas_unicode{"utf8_double", "\xC3\x83\xC2\xA9t\xC3\x83\xC2\xA9;\xC3\x83\xC2\xA0 c\xC3\x83\xC2\xB4t\xC3\x83\xC2\xA9\n",
                    {"\xE9t\xE9"}, {"\xE0 c\xF4t\xE9"}},
        cas_unicode{"utf8_hors_page", hors_page_utf8, hors_page_mots, hors_page_definitions},
        cas_unicode{"utf16_hors_page", utf16(hors_page_utf8, false), hors_page_mots, hors_page_definitions},
        // Without a byte-order mark: known by its NUL bytes.
        cas_unicode{"utf16_le_sans_bom", utf16(francais_utf8, false).substr(2), francais_mots, francais_definitions},
        cas_unicode{"utf16_be_sans_bom", utf16(francais_utf8, true).substr(2), francais_mots, francais_definitions},
        // Its last line, a C1 control, would make it binary.
        cas_unicode{"utf16_le_sans_bom_hors_page",
                    utf16(hors_page_utf8.substr(0, hors_page_utf8.rfind("\xC2\x81")), false).substr(2), hors_page_mots,
                    hors_page_definitions},
        // A NUL ends the text before it is judged: what follows cannot spoil it.
        cas_unicode{"utf8_puis_nul", std::string("\xC3\x89t\xC3\xA9\n\0\xFF", 9), {"\xC9t\xE9"}, {""}}),
    [](const testing::TestParamInfo<cas_unicode>& i) { return std::string(i.param.nom); });

std::string fois(std::string_view motif, int n) {
    std::string s;
    for (int k = 0; k < n; ++k) s += motif;
    return s;
}

// The decoding goes sixteen bytes at a time and packs whole blocks of
// accented letters: characters astride two blocks, characters it leaves
// to the slow way, and files found not to be UTF-8 only after many blocks
// were decoded in place, which must then come back byte for byte.
TEST(DecodageUnicode, DecodeOuRendLeFichierTelQuel) {
    const std::string e = "\xC3\xA9", guillemet = "\xC2\xAB", euro = "\xE2\x82\xAC", l_barre = "\xC5\x81";
    struct cas {
        const char* nom;
        std::string octets;
        bool unicode;
    };
    const cas table[] = {
        {"tete_en_fin_de_bloc", fois("abcdefghijklmno" + e, 9) + "\n", true},
        {"accents_a_la_suite", fois(e, 40) + fois(guillemet, 17) + "\n", true},
        {"trois_octets_parmi_les_accents", fois("ab" + e + euro + "cd\xC2\xBB", 12), true},
        {"c1_dans_un_bloc", "abc\xC2\x85" + fois("d" + e, 10), true},
        {"marque_puis_accents", l_barre + fois(e, 30), true},
        {"cp1252_apres_des_blocs_decodes", fois(e + "x", 40) + "\xE9t\xE9\n", false},
        {"cp1252_apres_une_marque", l_barre + fois(e, 30) + "\xFF", false},
        {"tete_coupee_en_fin_de_bloc", fois("a", 15) + "\xC3(" + fois(e, 20), false},
        {"suite_isolee_en_debut_de_bloc", fois(e, 20) + "\xA9" + fois("b", 20), false},
        {"deux_octets_trop_longs", fois(e, 20) + "\xC1\xA9" + fois("b", 20), false},
        {"bom_et_ascii", "\xEF\xBB\xBF" + fois("chat\n", 10), true},
        {"fins_de_ligne_partout", fois("\n\n" + e + "\nab\xE2\x80\x99\n", 300) + fois("\n", 600), true},
        {"ascii_puis_nul", fois("chat\n", 10) + std::string("\0\xE9", 2), false},
    };
    for (const auto& [nom, octets, unicode] : table) {
        SCOPED_TRACE(nom);
        std::string lu = octets;
        const texte_decode decode = decoder_unicode_et_compter(lu);
        const bool marques = decode.marques;
        EXPECT_EQ(decode.decode, unicode);
        if (!unicode) {
            EXPECT_EQ(lu, octets);
            EXPECT_FALSE(marques);
            continue;
        }
        EXPECT_EQ(decode.fins_de_ligne, static_cast<std::size_t>(std::count(lu.begin(), lu.end(), '\n')));
        // None of these texts holds "?": the conversion's "?" is the marker.
        std::string attendu = utf8_vers_cp1252(std::string_view(octets).substr(octets.starts_with("\xEF\xBB\xBF") ? 3 : 0));
        std::replace(attendu.begin(), attendu.end(), '?', hors_cp1252);
        EXPECT_EQ(lu, attendu);
        EXPECT_EQ(marques, attendu.find(hors_cp1252) != std::string::npos);
    }
}

TEST(DecodageUnicode, UnNulArreteLeTexteDecode) {
    std::string lu = fois("\xC3\xA9t\xC3\xA9\n", 10) + std::string("\0\xFF\xC3", 3);
    decoder_unicode(lu);
    EXPECT_EQ(lu, fois("\xE9t\xE9\n", 10));
}

// Windows-1252 text holds no NUL: a strong pattern of them, one byte in
// two, is UTF-16. Binary data, text with a few NULs, and UTF-16 holding
// control characters are not taken for it.
TEST(Utf16SansBom, ReconnuParSesNulsSeulement) {
    std::string binaire;
    for (std::uint32_t k = 0; k < 512; ++k) binaire.append(reinterpret_cast<const char*>(&k), 4);  // small integers
    std::string alea;
    for (int k = 0; k < 4096; ++k) alea += static_cast<char>((k * 7919 + k / 13) % 256);
    std::string nuls_impairs = "chat;f\xE9lin\r\nchien\r\n";
    for (std::size_t i = 1; i < nuls_impairs.size(); i += 6) nuls_impairs[i] = '\0';
    const std::string le = utf16(francais_utf8, false).substr(2), be = utf16(francais_utf8, true).substr(2);
    std::string long_le = utf16(fois("mot;d\xC3\xA9" "finition\n", 400), false).substr(2);
    const std::optional<bool> non;
    const struct {
        const char* nom;
        std::string octets;
        std::optional<bool> gros_boutiste;
    } cas[] = {
        {"le", le, false},
        {"be", be, true},
        {"une_lettre", std::string("a\0", 2), false},
        // Judged on its start only: what lies past 4 KiB does not count.
        {"long_puis_binaire", long_le + binaire, false},
        {"vide", "", non},
        {"cp1252", "chat;f\xE9lin\r\n\xC9" "cole\r\n", non},
        {"utf8", francais_utf8, non},
        {"entiers", binaire, non},
        {"octets_quelconques", alea, non},
        {"nuls_impairs", nuls_impairs, non},
        {"un_nul_dans_du_texte", std::string("chat\nc\0ien\n", 11), non},
        {"controles", le + std::string("\x01\0\x02\0", 4), non},
        {"caractere_nul", le + std::string("\0\0", 2) + le, non},
        {"utf32", std::string("c\0\0\0h\0\0\0a\0\0\0t\0\0\0", 16), non},
        {"le_impair", le.substr(0, 9), false},  // judged as it is; its decoding then fails
    };
    for (const auto& [nom, octets, attendu] : cas) EXPECT_EQ(utf16_sans_bom(octets), attendu) << nom;
}

// Anything that is not Unicode reads exactly as before: the reading of the
// raw bytes, which also keeps the byte 0x81 of a Windows-1252 file.
TEST(ListeNonUnicode, SeLitOctetPourOctetCommeAvant) {
    const std::pair<const char*, std::string> cas[] = {
        {"cp1252", "chat;f\xE9lin\r\n\xC9" "cole\r\nc\x9Cur;\xAB vital \xBB\r\n"},
        {"ascii", "chat;felin\r\nchien\r\n"},
        {"octet_81", "\x81mot;d\xE9" "f \x81\r\n"},
        {"utf8_invalide", "\xC3\xA9t\xC3\xA9\r\n\xC3\r\n"},
        {"melange", "f\xE9lin\r\nch\xC3\xA2teau\r\n\xC3\x89" "cole\r\n"},
        {"bom_puis_cp1252", "\xEF\xBB\xBF" "chat;f\xE9lin\r\n"},
        {"bom_utf16_impair", std::string("\xFF\xFE" "c\0h\0a", 7)},
        {"bom_utf16_demi_paire", std::string("\xFF\xFE" "c\0\x3D\xD8\n\0", 8)},
        {"utf16_sans_bom_impair", std::string("c\0h\0a\0t\0\n", 9)},
        {"utf16_sans_bom_demi_paire", std::string("c\0h\0\x3D\xD8\n\0", 8)},
        {"nuls_impairs", std::string("c\0at\nc\0ien\n", 12)},
    };
    dossier_temporaire d;
    for (const auto& [nom, octets] : cas) {
        SCOPED_TRACE(nom);
        ecrire_brut(d.chemin(nom), octets);
        listes_de_mots lu, attendu;
        ASSERT_EQ(lire_liste(lu, d.chemin(nom), 1).etat, etat_lecture::lu);
        analyser_liste(attendu, octets, 1);
        EXPECT_EQ(textes(lu.liste_mots), textes(attendu.liste_mots));
        EXPECT_EQ(textes(lu.liste_definitions), textes(attendu.liste_definitions));
        EXPECT_EQ(textes(lu.liste_travail), textes(attendu.liste_travail));
    }
}

}  // namespace
