// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws without repeats: every index of 0 to n - 1 comes out once per round,
// in random order, before any comes back. The order is a keyed permutation
// computed draw by draw, so a bag of millions of words weighs what a bag of
// ten does: a few hundred bytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "hasard.hpp"

class sac_de_tirage {
public:
    explicit sac_de_tirage(std::size_t n = 0, tirage t = tirage_du_systeme());

    // A new bag of n, for a new list, a new minimum length or a new extract:
    // the round under way is dropped.
    void recommencer(std::size_t n);
    // The next index in the round's order, a permutation keyed afresh from
    // the generator at the round's first draw; once all n are out, a new
    // round starts with every index back (so the last of one round may be
    // the first of the next). Nothing from an empty bag.
    std::optional<std::size_t> tirer();

    std::size_t taille() const { return taille_; }
    // Still to come in this round: n right after a round is complete.
    std::size_t restants() const { return taille_ - sortis_; }

private:
    // Far more than large bags need: with halves of one or two bits, a round
    // moves little, and a few-word bag showed its bias in the order of its
    // first two draws up to 24 rounds.
    static constexpr int tours_de_feistel = 32;
    static_assert(tours_de_feistel % 2 == 0, "each pair of rounds changes both halves");

    void choisir_l_ordre();
    std::uint64_t permuter(std::uint64_t x) const;
    std::uint64_t melanger(int tour, std::uint64_t moitie) const;

    std::size_t taille_ = 0;
    std::size_t sortis_ = 0;
    // The halves of the next power of two at or above n.
    int bits_hauts_ = 0;
    int bits_bas_ = 0;
    std::array<std::uint64_t, tours_de_feistel> cles_{};
    tirage tirage_;
};
