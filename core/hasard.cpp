// SPDX-License-Identifier: GPL-3.0-or-later
#include "hasard.hpp"

#include <memory>
#include <random>

tirage tirage_seme(std::uint64_t graine) {
    // Shared, so that copies of the draw go on with one sequence instead of
    // repeating it.
    auto generateur = std::make_shared<std::mt19937_64>(graine);
    return [generateur](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(*generateur); };
}

tirage tirage_du_systeme() {
    std::random_device source;
    const std::uint64_t graine = (std::uint64_t{source()} << 32) ^ source();
    return tirage_seme(graine);
}
