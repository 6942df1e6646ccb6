// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list's texts as strings, to compare with a table of expected ones.

#include <string>
#include <vector>

#include "core/liste_textes.hpp"

inline std::vector<std::string> textes(const liste_textes& l) { return {l.begin(), l.end()}; }
