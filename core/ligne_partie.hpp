// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history's line for one game: "<mot>=longueur" filled with spaces to 16
// bytes (a longer head stays whole), a tab, "gagné" or "perdu", a tab, "N ok",
// a tab, "M faux". Written and read here only, so that both agree.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr char debut_mot_partie = '<';
inline constexpr std::string_view fin_mot_partie = ">=";
inline constexpr std::size_t largeur_tete_partie = 16;
inline constexpr char separateur_champs_partie = '\t';
inline constexpr std::string_view unite_reussis = " ok";
inline constexpr std::string_view unite_rates = " faux";

struct partie_jouee {
    std::string mot;
    bool gagnee = false;
    std::int32_t reussis = 0;
    std::int32_t rates = 0;

    bool operator==(const partie_jouee&) const = default;
};

// resultat is the game's outcome text, empty while it is being played.
std::string ligne_de_partie(std::string_view mot, std::string_view resultat, std::int32_t reussis,
                            std::int32_t rates);

// Only a line as the game writes it, with a finished game, gives one.
std::optional<partie_jouee> lire_ligne_de_partie(std::string_view ligne);
