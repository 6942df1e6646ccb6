// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers over Windows-1252 texts. Case folding touches ASCII letters only.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

std::size_t compter_caractere(char c, std::string_view s);

// Field n (from 1) of s, trimmed of spaces; a leading separator opens no
// empty first field. Field 0, or a field past the last separator, is empty.
std::string extraire_champ(std::string_view s, unsigned n, char sep);
// The same field as a view into s.
std::string_view champ_vue(std::string_view s, unsigned n, char sep);

void remplacer_premier(std::string_view motif, std::string_view remplacement, std::string& s);

// Empty text gives d; a text that is not a whole number gives nullopt.
std::optional<std::int32_t> entier_ou_defaut(std::string_view s, std::int32_t d);

std::string sans_accents(std::string_view s);
std::string completer_a_droite(std::string_view s, std::size_t w, char c);

constexpr char en_majuscule(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char en_minuscule(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
// The same with Windows-1252's accented letters, which pair their capitals
// and small letters 0x20 apart from 0xC0 and 0xE0, the multiplication and
// division signs aside; ÿ, whose capital is elsewhere, and œ stay.
constexpr char en_majuscule_1252(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0xE0 && u <= 0xFE && u != 0xF7 ? static_cast<char>(u - 0x20) : en_majuscule(c);
}
constexpr char en_minuscule_1252(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0xC0 && u <= 0xDE && u != 0xD7 ? static_cast<char>(u + 0x20) : en_minuscule(c);
}
std::string majuscules(std::string_view s);
std::string minuscules(std::string_view s);
// Drops bytes up to 32 at both ends.
std::string_view sans_blancs(std::string_view s);
