// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A word the player types to be played whole: a friend's word, or the word
// guessed at once.

#include <optional>
#include <string>
#include <string_view>

#include "codage.hpp"

// A message that quotes a character Windows-1252 lacks: the character, in
// UTF-8, goes between two Windows-1252 texts.
struct message_citant {
    std::string avant, cite, apres;
};

// Why the typed text cannot be played as a word, or nothing when it can.
// Its ends are dropped as a list line's (bytes up to 32); what is left may
// hold no control character (a line end would split the game's history
// line), no character outside Windows-1252 (no tile plays it) and no more
// bytes than a list line.
std::optional<message_citant> refus_mot_saisi(const texte_saisi& saisi);
// The same, for bytes already in Windows-1252.
std::optional<message_citant> refus_mot_saisi(std::string_view cp1252);
