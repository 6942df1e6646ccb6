// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Settings lines 6 to 10 and what they hold, read and written whole here:
// the preferences in lines 6 and 7 (storage/preferences.hpp), the day's
// word in line 8 (core/mot_du_jour.hpp); lines 9 and 10 have no owner yet.
// A line goes back byte for byte unless its owner changed what it holds, so
// that the file of a player who changed nothing stays as it was, its odd
// spacing and the keys of a newer copy included.

#include <array>
#include <string>

#include "core/mot_du_jour.hpp"
#include "core/preferences.hpp"

// Lines 6 to 10 as the file has them; element 0 is line 6.
using lignes_reservees = std::array<std::string, 5>;

inline constexpr int premiere_ligne_reservee = 6;
// Each owner's settings line.
inline constexpr int ligne_preferences_de_partie = 6;
inline constexpr int ligne_preferences_de_voix = 7;
inline constexpr int ligne_du_jour = 8;

// Line numero (6 to 10) among them.
std::string& ligne_reservee(lignes_reservees& lignes, int numero);
const std::string& ligne_reservee(const lignes_reservees& lignes, int numero);

struct contenu_reserve {
    preferences choisies;
    etat_mot_du_jour jour;
    bool operator==(const contenu_reserve&) const = default;
};

contenu_reserve lire_lignes_reservees(const lignes_reservees& lues);
// The lines to write for c over the lines read.
lignes_reservees lignes_a_ecrire(const contenu_reserve& c, const lignes_reservees& lues);
