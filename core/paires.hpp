// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "cle=valeur" pairs joined by ';' that settings lines 6 to 10 hold.
// One splitting for every such line; each reader decides what it accepts.

#include <string_view>
#include <vector>

struct paire_cle_valeur {
    std::string_view morceau;  // between two ';', as the line has it
    std::string_view cle;      // before its first '=', spaces around it taken off
    std::string_view valeur;   // after that '=', likewise; empty with no '='
    bool avec_egal = false;
};

// Every piece, the empty ones too: "" gives one, "a;" two.
std::vector<paire_cle_valeur> paires_cle_valeur(std::string_view ligne);
