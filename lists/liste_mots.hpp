// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Word list files: reading with the length filter into the lists.

#include <cstddef>
#include <string>

#include "system/fichier.hpp"
#include "core/listes.hpp"
#include "core/regles_listes.hpp"

// A line longer than longueur_maximale_ligne (core/listes.hpp) is no word:
// it is left out, before any repair, and counted in bilan_lecture.

// absent: nothing changes. illisible: nothing changes, raison says why
// (also when memory runs out). lu: the lists are refilled.
// A file in Unicode is decoded first (lists/unicode.hpp).
resultat_lecture lire_liste(listes_de_mots& l, const std::string& chemin, std::size_t longueur_min);
// The reading of lire_liste on bytes already in memory, which the raw lines
// keep; it fills bilan_lecture. With marques, the byte hors_cp1252
// stands for a character outside Windows-1252. lignes, when not 0: the
// bytes hold no NUL and lignes - 1 LF.
void analyser_liste(listes_de_mots& l, std::string octets, std::size_t longueur_min, bool marques = false,
                    std::size_t lignes = 0);
