// SPDX-License-Identifier: GPL-3.0-or-later
// The fast UTF-8 repair against the literal loop, and what must hold on any
// text: it ends, never lengthens, and only ever replaces a sequence by one byte.

#include <cstdint>
#include <string>

#include "core/reparation.hpp"
#include "support/reference.hpp"
#include "verifier.hpp"

namespace {

// The literal loop is quadratic; beyond this it would slow the fuzzing down.
constexpr std::size_t longueur_reference = 1024;

std::string ascii(const std::string& s) {
    std::string r;
    for (char c : s) {
        if (static_cast<unsigned char>(c) < 0x80) r += c;
    }
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string avant(reinterpret_cast<const char*>(data), size);
    std::string rapide = avant;
    reparer_utf8(rapide);
    VERIFIER(rapide.size() <= avant.size());
    // Every sequence and every replacement lies above ASCII: the ASCII bytes
    // come out as they went in, in the same order.
    VERIFIER(ascii(rapide) == ascii(avant));
    if (size <= longueur_reference) {
        std::string lent = avant;
        reference::reparer_utf8(lent);
        VERIFIER(rapide == lent);
    }
    return 0;
}
