// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A failed check is a crash for libFuzzer, which then keeps the input.

#include <cstdio>
#include <cstdlib>

#define VERIFIER(condition)                                                                   \
    do {                                                                                      \
        if (!(condition)) {                                                                   \
            std::fprintf(stderr, "%s:%d: faux : %s\n", __FILE__, __LINE__, #condition);       \
            std::abort();                                                                     \
        }                                                                                     \
    } while (0)
