// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "core/typographie.hpp"

namespace {

struct cas_typo {
    const char* nom;
    std::string texte;
    std::string attendu;
};

void PrintTo(const cas_typo& c, std::ostream* o) { *o << c.nom; }

class Typographie : public testing::TestWithParam<cas_typo> {};

// Each case is checked three ways: the 8-bit text must give attendu, attendu must come back
// unchanged, and the UTF-16 form must give the UTF-16 attendu.
TEST_P(Typographie, EspaceInsecableOuIlFaut) {
    const auto& c = GetParam();
    EXPECT_EQ(typographie_francaise(c.texte), c.attendu);
}

// Whatever comes out is already typeset: a text built from typeset pieces
// keeps its bytes through the helper.
TEST_P(Typographie, UnTexteDejaComposeResteTelQuel) {
    const auto& c = GetParam();
    EXPECT_EQ(typographie_francaise(c.attendu), c.attendu);
}

// The window's UTF-16 texts follow the same rule: the signs have the same
// codes in both.
std::u16string en_utf16(const std::string& latin) {
    std::u16string u;
    // Going through unsigned char keeps a byte such as 0xA0 as code 0x00A0; a signed char would
    // widen to 0xFFA0. Each byte becomes the UTF-16 unit of the same value, so 0xAB stays 0xAB.
    for (const char c : latin) u += static_cast<char16_t>(static_cast<unsigned char>(c));
    return u;
}

TEST_P(Typographie, MemeRegleEnUtf16) {
    const auto& c = GetParam();
    EXPECT_EQ(typographie_francaise(en_utf16(c.texte)), en_utf16(c.attendu));
}

// Here 0xA0 is the no-break space of Windows-1252. A colon with no blank before it gets one only
// before a blank or the end ("indice:"), not inside "12:30" or "https:". A sign at the start of
// the text or of a line gets none, and a run of blanks becomes one no-break space.
INSTANTIATE_TEST_SUITE_P(
    Cas, Typographie,
    testing::Values(
        cas_typo{"espace_avant_deux_points", "Licence : GPL", "Licence\xA0: GPL"},
        cas_typo{"chaque_signe_double", "a ; b ! c ? d : e", "a\xA0; b\xA0! c\xA0? d\xA0: e"},
        cas_typo{"signe_colle_au_mot", "Bravo! Encore?", "Bravo\xA0! Encore\xA0?"},
        cas_typo{"deux_points_colles_en_fin", "indice:", "indice\xA0:"},
        cas_typo{"plusieurs_espaces_une_seule", "oui   !", "oui\xA0!"},
        cas_typo{"guillemets_sans_espace", "\xABoui\xBB", "\xAB\xA0oui\xA0\xBB"},
        cas_typo{"guillemets_avec_espaces", "le \xAB mot \xBB ici", "le \xAB\xA0mot\xA0\xBB ici"},
        cas_typo{"guillemet_puis_signe", "dit \xABoui\xBB ?", "dit \xAB\xA0oui\xA0\xBB\xA0?"},
        cas_typo{"signes_qui_se_suivent", "Quoi ?!", "Quoi\xA0?!"},
        cas_typo{"adresse_intacte", "https://fr.wiktionary.org", "https://fr.wiktionary.org"},
        cas_typo{"heure_intacte", "\xE0 12:30 h", "\xE0 12:30 h"},
        cas_typo{"signe_en_tete_intact", ": rien", ": rien"},
        cas_typo{"signe_en_debut_de_ligne_intact", "a\n: b", "a\n: b"},
        cas_typo{"ligne_suivante", "Erreur :\nfichier", "Erreur\xA0:\nfichier"},
        cas_typo{"texte_vide", "", ""},
        cas_typo{"sans_signe", "mot du jour n\xB0 42", "mot du jour n\xB0 42"}));

}  // namespace
