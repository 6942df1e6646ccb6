// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How hard a word is to spell and to find: what grades the levelled lists.
// A hangman player finds the letters that sound; what costs him is what
// does not: silent letters, letters that spell a sound in more than one
// way, doubled consonants, accents to know, and length.

#include <string_view>

// How often a player of that age meets the word: a common word is easier
// to guess from few letters than a rare one of the same spelling.
enum class familiarite { tres_courante, courante, rare };

// The word in Windows-1252, any case; 0 for the plainest words ("ami",
// "moto"), higher as it gets harder, never negative. Only comparisons
// and means of it carry meaning.
double difficulte_du_mot(std::string_view mot, familiarite f = familiarite::courante);
