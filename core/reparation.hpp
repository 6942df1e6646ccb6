// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Repairs the common French letters of UTF-8 text read as Windows-1252.
void reparer_utf8(std::string& s);
