// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hanged man the window draws as a game goes: how far it has got.

#include <cstdint>
#include <string>

#include "partie.hpp"

// Base, post, beam, rope, head, body, two arms, two legs.
inline constexpr int etapes_du_pendu = 10;
// The first four pieces make the gallows.
inline constexpr int pieces_de_la_potence = 4;

enum class aspect_pendu {
    en_cours,  // the pieces of the stage reached
    libere,    // won: the rope cut, the figure standing beside
    pendu,     // lost: every piece
};

struct dessin_pendu {
    aspect_pendu aspect = aspect_pendu::en_cours;
    // Unlimited tries: the gallows alone, with the misses counted beside.
    bool sans_limite = false;
    int etapes = 0;
    std::int32_t rates = 0;

    bool operator==(const dessin_pendu&) const = default;
};

// ceil(10 × misses / tries granted), so that each miss adds a piece (two
// with 5 lives); the figure is complete exactly when no try is left.
int etape_du_pendu(std::int32_t rates, std::int32_t nb_essais);
dessin_pendu dessin_de_la_partie(const partie& p);
// For screen readers: "pendu : 4 étapes sur 10".
std::string description_du_pendu(const dessin_pendu& d);
