// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws without repeats: every index of 0 to n - 1 comes out once per round,
// in random order, before any comes back.

#include <cstddef>
#include <optional>
#include <vector>

#include "hasard.hpp"

class sac_de_tirage {
public:
    explicit sac_de_tirage(std::size_t n = 0, tirage t = tirage_du_systeme());

    // A new bag of n, for a new list, a new minimum length or a new extract:
    // the round under way is dropped.
    void recommencer(std::size_t n);
    // Uniform among the indices the round has left; once all n are out, a
    // new round starts with every index back (so the last of one round may
    // be the first of the next). Nothing from an empty bag.
    std::optional<std::size_t> tirer();

    std::size_t taille() const { return taille_; }
    // Still to come in this round: n right after a round is complete.
    std::size_t restants() const { return restants_.empty() ? taille_ : restants_.size(); }

private:
    void remplir();

    std::size_t taille_ = 0;
    std::vector<std::size_t> restants_;
    tirage tirage_;
};
