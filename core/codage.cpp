// SPDX-License-Identifier: GPL-3.0-or-later
#include "codage.hpp"

#include <array>
#include <cstdint>

namespace {

// Code points of the bytes 0x80 to 0x9F; the undefined ones keep their value.
constexpr std::array<char32_t, 32> table_80_9f = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Only the bytes 0x80 to 0x9F differ from their own code point, so the table needs just those 32
// entries and every other byte passes through.
char32_t point_de_code(unsigned char octet) {
    if (octet >= 0x80 && octet <= 0x9F) return table_80_9f[octet - 0x80];
    return octet;
}

// A code point below 0x80 or from 0xA0 to 0xFF is its own byte. Any other is searched in the
// table, so an undefined byte, whose entry holds its own value, comes back as itself and every
// byte round-trips.
char octet_cp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < table_80_9f.size(); ++i) {
        if (table_80_9f[i] == cp) return static_cast<char>(0x80 + i);
    }
    return '?';
}

bool suite(unsigned char octet) { return (octet & 0xC0) == 0x80; }

// Decodes one UTF-8 character at s[i]. On success returns its length and
// sets cp; on a malformed sequence returns 0 and sets *ignorer to the length
// of its longest valid start, which stands for one replaced character.
std::size_t decoder(std::string_view s, std::size_t i, char32_t& cp, std::size_t& ignorer) {
    const auto o0 = static_cast<unsigned char>(s[i]);
    std::size_t longueur;
    char32_t min;
    if (o0 < 0x80) {
        cp = o0;
        return 1;
    } else if (o0 >= 0xC2 && o0 <= 0xDF) {
        // Leads 0xC0 and 0xC1 fall to the last branch: they could only start overlong two-byte
        // forms.
        longueur = 2, cp = o0 & 0x1F, min = 0x80;
    } else if (o0 >= 0xE0 && o0 <= 0xEF) {
        longueur = 3, cp = o0 & 0x0F, min = 0x800;
    } else if (o0 >= 0xF0 && o0 <= 0xF4) {
        longueur = 4, cp = o0 & 0x07, min = 0x10000;
    } else {
        ignorer = 1;
        return 0;
    }
    for (std::size_t k = 1; k < longueur; ++k) {
        // A sequence cut short by the end of s or by a byte that is not a continuation is replaced
        // as the k bytes seen so far: E2 82 at the end of s gives ignorer 2, so one '?'.
        if (i + k >= s.size() || !suite(static_cast<unsigned char>(s[i + k]))) {
            ignorer = k;
            return 0;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        // Overlong, surrogate and out-of-range forms show at the second byte.
        if (k == 1) {
            // These are the smallest and largest code points the remaining bytes could still give.
            // For ED A0, cp is 0x360 and plus_petit is 0xD800, a surrogate. For E0 80, plus_grand
            // is 0x3F, below 0x800. For F4 90, plus_petit is 0x110000. Each is rejected with
            // ignorer 1.
            const char32_t plus_petit = cp << (6 * (longueur - 2));
            const char32_t plus_grand = plus_petit | ((char32_t{1} << (6 * (longueur - 2))) - 1);
            if (plus_grand < min || (plus_petit >= 0xD800 && plus_petit <= 0xDFFF) ||
                plus_petit > 0x10FFFF) {
                ignorer = 1;
                return 0;
            }
        }
    }
    return longueur;
}

}  // namespace

void ajouter_utf8(std::string& sortie, char32_t cp) {
    if (cp < 0x80) {
        sortie += static_cast<char>(cp);
        return;
    }
    const int suites = cp < 0x800 ? 1 : cp < 0x10000 ? 2 : 3;
    // The lead's marker bits: 0xFF00 shifted by suites + 1 and masked leaves 0xC0, 0xE0 or 0xF0.
    // For 0xE9, suites is 1 and the lead is 0xC0 | 3 = 0xC3, then the continuation is 0x80 | 0x29
    // = 0xA9.
    sortie += static_cast<char>(((0xFF00u >> (suites + 1)) & 0xFFu) | (cp >> (6 * suites)));
    for (int k = suites - 1; k >= 0; --k) sortie += static_cast<char>(0x80 | ((cp >> (6 * k)) & 0x3F));
}

std::string cp1252_vers_utf8(std::string_view s) {
    std::string sortie;
    // Each byte gives one to three UTF-8 bytes, so this is only a guess; the string grows past it
    // when needed.
    sortie.reserve(s.size() + s.size() / 4);
    for (char c : s) ajouter_utf8(sortie, point_de_code(static_cast<unsigned char>(c)));
    return sortie;
}

std::string utf8_vers_cp1252(std::string_view s) {
    std::string sortie;
    sortie.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        char32_t cp = 0;
        std::size_t ignorer = 0;
        const std::size_t longueur = decoder(s, i, cp, ignorer);
        // A malformed stretch gives one '?' for its longest valid start, then decoding resumes
        // after it. E0 80 gives two '?', since the leftover 0x80 is rejected as a lead of its own.
        if (longueur == 0) {
            sortie += '?';
            i += ignorer;
        } else {
            sortie += octet_cp1252(cp);
            i += longueur;
        }
    }
    return sortie;
}

texte_saisi saisie_de_utf8(std::string_view utf8) {
    texte_saisi t{utf8_vers_cp1252(utf8), {}};
    // This is a second pass over the same bytes. It stops at the first character that is malformed
    // or has no strict Windows-1252 byte; the conversion above already made it '?'.
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        std::size_t ignorer = 0;
        const std::size_t longueur = decoder(utf8, i, cp, ignorer);
        if (longueur == 0 || octet_cp1252_strict(cp) < 0) {
            ajouter_utf8(t.hors_cp1252, longueur == 0 ? char32_t{0xFFFD} : cp);
            break;
        }
        i += longueur;
    }
    return t;
}

// The undefined bytes are the table entries that hold their own value.
int octet_cp1252_strict(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (std::size_t i = 0; i < table_80_9f.size(); ++i) {
        if (table_80_9f[i] == cp && cp != 0x80 + i) return static_cast<int>(0x80 + i);
    }
    return -1;
}

std::size_t caractere_utf8(std::string_view s, std::size_t i, char32_t& cp) {
    std::size_t ignorer = 0;
    return decoder(s, i, cp, ignorer);
}

bool utf8_valide(std::string_view s) {
    char32_t cp = 0;
    for (std::size_t i = 0, n = 0; i < s.size(); i += n) {
        // ASCII bytes skip the decoder; any other byte must start a well-formed character, or the
        // whole text is invalid.
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            n = 1;
        } else if ((n = caractere_utf8(s, i, cp)) == 0) {
            return false;
        }
    }
    return true;
}
