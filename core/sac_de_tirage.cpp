// SPDX-License-Identifier: GPL-3.0-or-later
#include "sac_de_tirage.hpp"

#include <bit>
#include <limits>
#include <utility>

static_assert(sizeof(std::size_t) <= sizeof(std::uint64_t));

namespace {

// The finaliser of SplitMix64: every input bit reaches every output bit.
std::uint64_t brasser(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
}

std::uint64_t masque(int bits) { return bits == 0 ? 0 : ~std::uint64_t{0} >> (64 - bits); }

}  // namespace

sac_de_tirage::sac_de_tirage(std::size_t n, tirage t) : tirage_(std::move(t)) { recommencer(n); }

void sac_de_tirage::recommencer(std::size_t n) {
    taille_ = n;
    sortis_ = 0;
    const int bits = n < 2 ? 0 : std::bit_width(std::uint64_t{n} - 1);
    bits_hauts_ = bits / 2;
    bits_bas_ = bits - bits_hauts_;
}

void sac_de_tirage::choisir_l_ordre() {
    // The whole range, so that a small bag still has many orders to choose from.
    std::uint64_t graine = tirage_(std::numeric_limits<std::size_t>::max());
    for (auto& cle : cles_) cle = brasser(graine += 0x9e3779b97f4a7c15u);
}

std::uint64_t sac_de_tirage::melanger(int tour, std::uint64_t moitie) const {
    return brasser(cles_[static_cast<std::size_t>(tour)] ^ (moitie * 0x9e3779b97f4a7c15u));
}

// A Feistel network over the next power of two: each round changes one half
// by a keyed mix of the other, so it is a bijection whatever the mix.
std::uint64_t sac_de_tirage::permuter(std::uint64_t x) const {
    std::uint64_t haut = x >> bits_bas_, bas = x & masque(bits_bas_);
    for (int tour = 0; tour < tours_de_feistel; tour += 2) {
        haut ^= melanger(tour, bas) & masque(bits_hauts_);
        bas ^= melanger(tour + 1, haut) & masque(bits_bas_);
    }
    return (haut << bits_bas_) | bas;
}

std::optional<std::size_t> sac_de_tirage::tirer() {
    if (taille_ == 0) return std::nullopt;
    if (sortis_ == 0) choisir_l_ordre();
    // Cycle-walking: the power of two is less than 2n, so fewer than two
    // steps on average, and the walk ends since the cycle it follows holds
    // the index it started from.
    std::uint64_t indice = permuter(sortis_);
    while (indice >= taille_) indice = permuter(indice);
    if (++sortis_ == taille_) sortis_ = 0;
    return static_cast<std::size_t>(indice);
}
