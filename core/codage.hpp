// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows-1252 <-> UTF-8. The five bytes that Windows-1252 leaves undefined
// map to the C1 controls of the same value, so every byte sequence
// round-trips; a character outside Windows-1252 becomes '?'.

#include <cstddef>
#include <string>
#include <string_view>

std::string cp1252_vers_utf8(std::string_view s);
// The UTF-8 bytes of a code point, appended.
void ajouter_utf8(std::string& sortie, char32_t cp);
std::string utf8_vers_cp1252(std::string_view s);
// A text typed by the player, in Windows-1252, that keeps what the silent
// '?' would lose: the first character Windows-1252 lacks.
struct texte_saisi {
    std::string octets;       // as utf8_vers_cp1252 gives them
    std::string hors_cp1252;  // that character in UTF-8 (U+FFFD for a malformed one); empty when none
};
texte_saisi saisie_de_utf8(std::string_view utf8);
// The byte of a character of Windows-1252, or -1 for any other, the code
// points of the five undefined bytes included.
int octet_cp1252_strict(char32_t cp);
// The length of the well-formed UTF-8 character at s[i] and its code
// point; 0 when it is malformed (overlong, surrogate, cut short, ...).
std::size_t caractere_utf8(std::string_view s, std::size_t i, char32_t& cp);
bool utf8_valide(std::string_view s);
