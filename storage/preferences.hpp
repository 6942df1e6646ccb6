// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's preferences in settings lines 6 and 7 as "cle=valeur" pairs
// joined by ';', in ASCII: line 6 the game's ("indices", "repetitions": 1
// when a word may come back before the list has gone round, "rectifiee":
// the 1990 spelling; "classe": class mode, "revision": review) and the
// look's ("contraste", "grands"), each key added since written only when on, line 7 the
// voice's ("voix_fin", "nommer_lettres", "dictee"). The other lines are
// left as they are (storage/lignes_reservees.hpp).

#include "core/preferences.hpp"
#include "lignes_reservees.hpp"

// An empty line, an unknown key or a bad value leaves that key's default.
preferences lire_preferences(const lignes_reservees& lignes);
// Writes back into the lines read, keeping the pairs this program does not
// know (so that a newer copy's keys survive an older one) after its own. A
// line whose values are all defaults and that had no unknown pair becomes
// empty: a file stays as it was written while nothing is changed.
void ecrire_preferences(const preferences& p, lignes_reservees& lignes);
