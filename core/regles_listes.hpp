// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's rules over the word lists: the length filter, the count text,
// the draw, the list's case and the extract.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "listes.hpp"
#include "sac_de_tirage.hpp"

// Minimum length for the selected index of the length option.
std::size_t longueur_minimale(int index_longueur);

// "1 461 mots ou expressions", " 128 mots ou expressions".
std::string texte_nombre_mots(const listes_de_mots& l);

// A word at random from the extract (liste_travail) or from the whole list,
// or empty when that one is empty; definition then becomes the word's (an
// extract has none), and stays as it was after an empty draw.
// complement, when given, becomes the word's (none for an extract's).
std::string tirer_mot(const listes_de_mots& l, bool mode_extrait, std::string& definition,
                      complement_de_mot* complement = nullptr);
// The same from a bag over the same source, which must hold as many
// indices as the source has entries: no word comes back before the round
// has given them all.
std::string tirer_mot_du_sac(const listes_de_mots& l, bool mode_extrait, sac_de_tirage& sac, std::string& definition,
                             complement_de_mot* complement = nullptr);
// Review's draw: the first of the candidates, in their order, that the
// source holds, with its definition; nothing when it holds none.
std::optional<std::string> tirer_mot_a_revoir(const listes_de_mots& l, bool mode_extrait,
                                              const std::vector<std::string>& candidats, std::string& definition);
// How many entries the draw chooses among: the extract's or the list's.
std::size_t nombre_a_tirer(const listes_de_mots& l, bool mode_extrait);

// Word i of the list as the player reads it: in its 1990 spelling, when
// rectifiee and its line gives one.
std::string_view mot_dans_l_orthographe(const listes_de_mots& l, std::size_t i, bool rectifiee);

// A list is lower-case when its drawn word differs from its upper-casing.
bool mot_en_minuscules(std::string_view mot);

// Fills liste_travail with the words of liste_mots that begin with debut,
// or, when debut is empty, that contain contenu. Returns their count; none
// when memory ran out, and the extract is then empty.
std::optional<std::size_t> extraire_mots(listes_de_mots& l, std::string_view debut, std::string_view contenu);
