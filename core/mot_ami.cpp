// SPDX-License-Identifier: GPL-3.0-or-later
#include "mot_ami.hpp"

#include <algorithm>

#include "partie.hpp"
#include "texte.hpp"

namespace {

// Copies the word and maps each byte through f, which takes and gives one byte, so the result
// always has the word's length.
std::string transforme(std::string_view mot, char (*f)(char)) {
    std::string r(mot);
    std::transform(r.begin(), r.end(), r.begin(), f);
    return r;
}

}  // namespace

std::string_view mot_ami_nettoye(std::string_view saisi) { return sans_blancs(saisi); }

std::optional<message_citant> refus_mot_ami(const texte_saisi& saisi) {
    if (auto refus = refus_mot_saisi(saisi)) return refus;
    const std::string replie = sans_accents(mot_ami_nettoye(saisi.octets));
    // A byte counts as a letter when tuile_de_lettre gives it a non-negative tile; the word is
    // folded first, so an accented letter counts too.
    const bool une_lettre =
        std::any_of(replie.begin(), replie.end(), [](char c) { return tuile_de_lettre(c) >= 0; });
    if (une_lettre) return std::nullopt;
    return message_citant{"Le mot doit contenir au moins une lettre.", {}, {}};
}

std::string mot_ami_dans_la_casse(std::string_view mot, bool liste_minuscule) {
    if (!liste_minuscule) return transforme(mot, en_majuscule_1252);
    const std::string replie = sans_accents(mot);
    // The folded word equals its own capitals only when it has no lower-case letter: "ETE" is then
    // lowered to "ete", while "Ete" stays as typed.
    return replie == majuscules(replie) ? transforme(mot, en_minuscule_1252) : std::string(mot);
}
