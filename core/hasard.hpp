// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Uniform draws of an index, from a generator that tests can seed.

#include <cstddef>
#include <cstdint>
#include <functional>

// Given n > 0, an index from 0 to n - 1, each equally likely.
using tirage = std::function<std::size_t(std::size_t)>;

// The same seed gives the same draws, run after run.
tirage tirage_seme(std::uint64_t graine);
// Seeded once from the system's entropy source.
tirage tirage_du_systeme();
