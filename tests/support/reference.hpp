// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Slow, literal versions of the text helpers and of the list reading, kept
// as plain as the rules read, to check the fast ones against. Quadratic in
// places: call them on short texts only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reference {

std::string extraire_champ(std::string s, unsigned n, char sep);
void remplacer_premier(std::string_view motif, std::string_view remplacement, std::string& s);
void reparer_utf8(std::string& s);
std::optional<std::int32_t> entier_ou_defaut(std::string_view s, std::int32_t d);
std::string sans_accents(std::string_view s);

// Lines of a word list or of the history: a NUL byte ends the text; CR LF,
// CR and LF end a line; a last line without a line end counts.
std::vector<std::string> lignes_liste(std::string_view octets);
// Lines of the settings file: Ctrl-Z ends the file, then as above.
std::vector<std::string> lignes_parametres(std::string_view octets);

struct liste_lue {
    std::vector<std::string> mots;
    std::vector<std::string> definitions;
};
// A line of more than 4096 bytes gives no word.
liste_lue lire_liste(const std::vector<std::string>& lignes, std::size_t longueur_min);

}  // namespace reference
