// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game set up on a word, as a list's load and a draw would.

#include <string>

#include "core/partie.hpp"

inline partie une_partie(const std::string& mot, bool minuscule, regle_essais regle = regle_essais::cinq_vies) {
    partie p;
    p.changer_de_liste(mot, minuscule);
    p.commencer(mot, regle);
    return p;
}
