// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the history's game lines say about the player's games. The history
// also holds whatever the player typed in it: only the lines the game
// writes count.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ligne_partie.hpp"
#include "core/liste_textes.hpp"

struct resultats_par_longueur {
    int gagnees = 0;
    int perdues = 0;

    bool operator==(const resultats_par_longueur&) const = default;
};

inline constexpr std::size_t nombre_de_derniers_perdus = 10;

struct statistiques {
    int jouees = 0;
    int gagnees = 0;
    int perdues = 0;
    // Won games in a row at the end of the history, and the longest such run.
    int serie_en_cours = 0;
    int meilleure_serie = 0;
    std::int64_t rates_des_gagnees = 0;
    // The most recent first, at most nombre_de_derniers_perdus.
    std::vector<std::string> derniers_perdus;
    // By the length in bytes of the word as listed.
    std::map<std::size_t, resultats_par_longueur> par_longueur;

    // From 0 to 1; 0 with no game.
    double part_gagnee() const;
    // None with no won game.
    std::optional<double> rates_moyens_des_gagnees() const;
};

// The history's lines in order, the oldest first.
statistiques calculer_statistiques(const liste_textes& lignes);
