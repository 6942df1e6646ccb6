// SPDX-License-Identifier: GPL-3.0-or-later
#include "mot_ami.hpp"

#include <algorithm>

#include "partie.hpp"
#include "texte.hpp"

namespace {

// Windows-1252 pairs its accented capitals and small letters 0x20 apart, from
// 0xC0 and 0xE0 (the multiplication and division signs aside); ÿ has its
// capital elsewhere, and the game folds only the small one: it stays.
bool capitale_accentuee(unsigned char c) { return c >= 0xC0 && c <= 0xDE && c != 0xD7; }
bool minuscule_accentuee(unsigned char c) { return c >= 0xE0 && c <= 0xFE && c != 0xF7; }

char en_capitale(char c) {
    const auto u = static_cast<unsigned char>(c);
    return minuscule_accentuee(u) ? static_cast<char>(u - 0x20) : en_majuscule(c);
}

char en_petite(char c) {
    const auto u = static_cast<unsigned char>(c);
    return capitale_accentuee(u) ? static_cast<char>(u + 0x20) : en_minuscule(c);
}

std::string transforme(std::string_view mot, char (*f)(char)) {
    std::string r(mot);
    std::transform(r.begin(), r.end(), r.begin(), f);
    return r;
}

}  // namespace

std::string_view mot_ami_nettoye(std::string_view saisi) { return sans_blancs(saisi); }

std::optional<std::string> refus_mot_ami(std::string_view mot) {
    const std::string replie = sans_accents(mot);
    const bool une_lettre =
        std::any_of(replie.begin(), replie.end(), [](char c) { return tuile_de_lettre(c) >= 0; });
    if (une_lettre) return std::nullopt;
    return "Le mot doit contenir au moins une lettre.";
}

std::string mot_ami_dans_la_casse(std::string_view mot, bool liste_minuscule) {
    if (!liste_minuscule) return transforme(mot, en_capitale);
    const std::string replie = sans_accents(mot);
    return replie == majuscules(replie) ? transforme(mot, en_petite) : std::string(mot);
}
