// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the list chooser says of each shipped list: its short name, its
// group (a theme, or a level with its audience and its place among the
// levels), its number of words and a few of them. Names are Windows-1252
// texts, as shown.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "listes.hpp"

enum class groupe_de_liste { themes, niveaux };

// A level list: its place among the levels and whom it is for.
struct niveau_de_liste {
    int rang = 0;
    std::string_view public_vise;
};

// The levels by file name, the older graded names and the school cycles'.
std::optional<niveau_de_liste> niveau_de(std::string_view nom_de_fichier);

struct description_de_liste {
    std::string nom;  // "animaux", "CP-CE1"
    groupe_de_liste groupe = groupe_de_liste::themes;
    std::optional<niveau_de_liste> niveau;
    std::size_t nombre_mots = 0;
    std::vector<std::string> exemples;  // up to three, spread through the list
};

// "liste animaux.txt" gives "liste animaux".
std::string nom_sans_extension(std::string_view nom_de_fichier);
// "liste animaux.txt" gives "animaux"; a name without either stays.
std::string nom_court(std::string_view nom_de_fichier);
// "0 mot", "1 mot", "1 461 mots".
std::string texte_nombre_de_mots(std::size_t n);

description_de_liste decrire_liste(std::string_view nom_de_fichier, const listes_de_mots& l);
// Themes first, by name with the accents set aside; then the levels, in
// their order.
bool se_range_avant(const description_de_liste& a, const description_de_liste& b);
// "Thèmes", "Niveaux".
std::string_view titre_du_groupe(groupe_de_liste g);
// What a reader says of an entry, and the entry's second line:
// "CP-CE1, cycle 2, 6-8 ans, 312 mots : chat, lune, vélo".
std::string texte_de_la_liste(const description_de_liste& d);
std::string ligne_des_exemples(const description_de_liste& d);
