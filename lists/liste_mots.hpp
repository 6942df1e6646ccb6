// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Word list files: reading with the length filter, count text, draw, extracts.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/etat.hpp"
#include "core/fichier.hpp"

// Minimum length for the selected index of the length option.
std::size_t longueur_minimale(int index_longueur);

// A line longer than this is no word: it is left out, before any repair,
// and counted in etat.bilan_lecture. Real lines are far shorter (27 bytes at
// most in Debian's French word list, 91 in the shipped one, a word with a
// long definition a few hundred); a whole text on one line is megabytes,
// and as a word it would freeze the window at each letter.
inline constexpr std::size_t longueur_maximale_ligne = 4096;

// absent: nothing changes. illisible: nothing changes, raison says why
// (also when memory runs out). lu: the lists are refilled, extract mode ends.
// A file in Unicode is decoded first (lists/unicode.hpp).
resultat_lecture lire_liste(etat_programme& etat, const std::string& chemin, std::size_t longueur_min);
// The reading of lire_liste on bytes already in memory, which the raw lines
// keep; it fills etat.bilan_lecture. With marques, the byte hors_cp1252
// stands for a character outside Windows-1252. lignes, when not 0: the
// bytes hold no NUL and lignes - 1 LF.
void analyser_liste(etat_programme& etat, std::string octets, std::size_t longueur_min, bool marques = false,
                    std::size_t lignes = 0);

std::string texte_nombre_mots(const etat_programme& etat);
std::string tirer_mot(etat_programme& etat);
// A list is lower-case when its drawn word differs from its upper-casing.
bool mot_en_minuscules(std::string_view mot);
// After a load: draws a word, whose case becomes the list's.
void juger_casse_de_la_liste(etat_programme& etat);

// Fills liste_travail with the words of liste_mots that begin with debut,
// or, when debut is empty, that contain contenu. Returns their count; none
// when memory ran out, and the extract is then empty.
std::optional<std::size_t> extraire_mots(etat_programme& etat, std::string_view debut, std::string_view contenu);
