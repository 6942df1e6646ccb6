// SPDX-License-Identifier: GPL-3.0-or-later
// The conversions at the window's edge: every Windows-1252 text survives the
// trip through UTF-8, and any bytes given as UTF-8 (file names, typed text)
// come out as one byte per character.

#include <cstdint>
#include <string>

#include "core/codage.hpp"
#include "verifier.hpp"

namespace {

// Well-formed UTF-8, written from the standard's table of byte ranges.
bool bien_forme(const std::string& s) {
    auto octet = [&](std::size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u; };
    auto dans = [](unsigned v, unsigned bas, unsigned haut) { return v >= bas && v <= haut; };
    for (std::size_t i = 0; i < s.size();) {
        const unsigned a = octet(i), b = octet(i + 1), c = octet(i + 2), d = octet(i + 3);
        if (a < 0x80) i += 1;
        else if (dans(a, 0xC2, 0xDF) && dans(b, 0x80, 0xBF)) i += 2;
        else if (a == 0xE0 && dans(b, 0xA0, 0xBF) && dans(c, 0x80, 0xBF)) i += 3;
        else if ((dans(a, 0xE1, 0xEC) || dans(a, 0xEE, 0xEF)) && dans(b, 0x80, 0xBF) && dans(c, 0x80, 0xBF)) i += 3;
        else if (a == 0xED && dans(b, 0x80, 0x9F) && dans(c, 0x80, 0xBF)) i += 3;
        else if (a == 0xF0 && dans(b, 0x90, 0xBF) && dans(c, 0x80, 0xBF) && dans(d, 0x80, 0xBF)) i += 4;
        else if (dans(a, 0xF1, 0xF3) && dans(b, 0x80, 0xBF) && dans(c, 0x80, 0xBF) && dans(d, 0x80, 0xBF)) i += 4;
        else if (a == 0xF4 && dans(b, 0x80, 0x8F) && dans(c, 0x80, 0xBF) && dans(d, 0x80, 0xBF)) i += 4;
        else return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string octets(reinterpret_cast<const char*>(data), size);

    const std::string utf8 = cp1252_vers_utf8(octets);
    VERIFIER(bien_forme(utf8));
    VERIFIER(utf8_vers_cp1252(utf8) == octets);

    const std::string lu = utf8_vers_cp1252(octets);
    VERIFIER(lu.size() <= octets.size());
    VERIFIER(utf8_valide(octets) == bien_forme(octets));
    if (bien_forme(octets)) {
        // Valid text: one byte per character, ASCII kept in place.
        std::size_t caracteres = 0;
        for (char c : octets) caracteres += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        VERIFIER(lu.size() == caracteres);
        // Characters within Windows-1252 come back exactly.
        const std::string retour = cp1252_vers_utf8(lu);
        VERIFIER(lu.find('?') != std::string::npos || retour == octets);
    }
    return 0;
}
