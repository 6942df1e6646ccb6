// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A word typed by one player for another to find, in Windows-1252 bytes.

#include <optional>
#include <string>
#include <string_view>

// The typed text as a list line gives its word: bytes up to 32 around it
// dropped.
std::string_view mot_ami_nettoye(std::string_view saisi);
// Why the word cannot be played, in French; nothing when it can: it needs
// one ASCII letter at least once its accents are folded.
std::optional<std::string> refus_mot_ami(std::string_view mot);
// The word in the case of the loaded list, so that the list's case accepts
// its plays: capitals for an upper-case list, accented ones included, and
// for a lower-case list a word typed all in capitals lowered, any other kept
// as typed.
std::string mot_ami_dans_la_casse(std::string_view mot, bool liste_minuscule);
