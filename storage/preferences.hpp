// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's preferences, kept in settings lines 6 and 7 as "cle=valeur"
// pairs joined by ';', in ASCII: line 6 the game's, line 7 the voice's.
// Line 8 is the daily word's (core/mot_du_jour.hpp); lines 8 to 10 are left
// as they are.

#include <array>
#include <cstdint>
#include <string>

struct preferences {
    // line 6: "indices", "repetitions" (1: a word may come back before the
    // list has gone round)
    bool indices = true;
    bool sans_repetition = true;
    // line 7: "voix_fin", "nommer_lettres", "dictee"
    bool voix_fin = false;
    bool nommer_lettres = false;
    bool dictee = false;

    bool operator==(const preferences&) const = default;
};

// Settings lines 6 to 10, as read and as to be written.
using lignes_de_preferences = std::array<std::string, 5>;

// An empty line, an unknown key or a bad value leaves that key's default.
preferences lire_preferences(const lignes_de_preferences& lignes);
// Writes back into the lines read, keeping the pairs this program does not
// know (so that a newer copy's keys survive an older one) after its own. A
// line whose values are all defaults and that had no unknown pair becomes
// empty: a file stays as it was written while nothing is changed.
void ecrire_preferences(const preferences& p, lignes_de_preferences& lignes);
