// SPDX-License-Identifier: GPL-3.0-or-later
#include "sac_de_tirage.hpp"

#include <algorithm>
#include <numeric>
#include <utility>

sac_de_tirage::sac_de_tirage(std::size_t n, tirage t) : tirage_(std::move(t)) { recommencer(n); }

void sac_de_tirage::recommencer(std::size_t n) {
    taille_ = n;
    restants_.clear();
}

void sac_de_tirage::remplir() {
    restants_.resize(taille_);
    std::iota(restants_.begin(), restants_.end(), std::size_t{0});
}

std::optional<std::size_t> sac_de_tirage::tirer() {
    if (taille_ == 0) return std::nullopt;
    if (restants_.empty()) remplir();
    // Guards against a generator that ignores its bound.
    const std::size_t k = std::min(tirage_(restants_.size()), restants_.size() - 1);
    const std::size_t indice = restants_[k];
    // The order of those left does not matter: each draw picks uniformly.
    restants_[k] = restants_.back();
    restants_.pop_back();
    return indice;
}
