// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game says aloud, and what it gives a screen reader after each
// play. Windows-1252 texts, like everything the core writes.

#include <string>
#include <string_view>

#include "partie.hpp"

// A letter as French spells it aloud: "bé", "double vé", "e accent aigu",
// "o e collés"; either case. A byte that is no letter is said as itself.
std::string nom_de_lettre(char c);

// The letter just played on p (a tile's letter, in the list's case): for a
// hit, the name of each form it shows in the word, in the word's order
// ("e accent aigu, e" for "été" shown in lower case); for a miss, its name
// then "raté".
std::string parole_du_coup(const partie& p, char lettre);
// Whether lettre's tile is in p's word.
bool lettre_trouvee(const partie& p, char lettre);
// A game that has ended: the word, then its definition when it has one.
std::string parole_fin_partie(const partie& p, const std::string& definition);

// The reader's sentence after the letter just played on p: the letter and
// "trouvé" with the letters of the word, or "raté" with the tries left
// (none said when they are unlimited); once the game has ended, its outcome
// and the word instead.
std::string lecture_du_coup(const partie& p, char lettre);
// The reader's sentence after the player's guess of the whole word on p:
// the guess and "raté" with the tries left, or once the guess has ended the
// game, its outcome and the word.
std::string lecture_de_la_proposition(const partie& p, std::string_view proposition);
