// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A word typed by one player for another to find, in Windows-1252 bytes.

#include <optional>
#include <string>
#include <string_view>

#include "mot_saisi.hpp"

// The typed text as a list line gives its word: bytes up to 32 around it
// dropped.
std::string_view mot_ami_nettoye(std::string_view saisi);
// Why the typed word cannot be played, in French; nothing when it can: a
// typed word's rule (mot_saisi.hpp), then one ASCII letter at least once
// its accents are folded.
std::optional<message_citant> refus_mot_ami(const texte_saisi& saisi);
// The word in the case of the loaded list, so that the list's case accepts
// its plays: capitals for an upper-case list, accented ones included, and
// for a lower-case list a word typed all in capitals lowered, any other kept
// as typed.
std::string mot_ami_dans_la_casse(std::string_view mot, bool liste_minuscule);
