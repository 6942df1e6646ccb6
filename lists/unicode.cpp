// SPDX-License-Identifier: GPL-3.0-or-later
#include "unicode.hpp"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/codage.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

char octet_pour(char32_t cp) {
    const int o = octet_cp1252_strict(cp);
    return o < 0 ? hors_cp1252 : static_cast<char>(o);
}

constexpr std::string_view bom_utf8 = "\xEF\xBB\xBF";

constexpr std::uint64_t hauts = 0x8080808080808080u;

// The first of eight bytes, in memory order, whose bit is set in bits.
std::size_t premier(std::uint64_t bits) {
    if constexpr (std::endian::native == std::endian::little) {
        return static_cast<std::size_t>(std::countr_zero(bits)) / 8;
    } else {
        return static_cast<std::size_t>(std::countl_zero(bits)) / 8;
    }
}

// From i, the end of the run of ASCII bytes, sixteen or eight at a time.
std::size_t fin_ascii(std::string_view s, std::size_t i) {
#if defined(__SSE2__)
    for (; s.size() - i >= 16; i += 16) {
        const __m128i seize = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + i));
        if (const auto h = static_cast<unsigned>(_mm_movemask_epi8(seize))) {
            return i + static_cast<std::size_t>(std::countr_zero(h));
        }
    }
#endif
    for (std::uint64_t huit; s.size() - i >= 8; i += 8) {
        std::memcpy(&huit, s.data() + i, 8);
        if (const std::uint64_t h = huit & hauts) return i + premier(h);
    }
    while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) ++i;
    return i;
}

// Moves the bytes from i to fin down to ecrit, eight at a time; ecrit is
// never past i, so a load is done before its bytes are written over.
void deplacer(char* d, std::size_t& ecrit, std::size_t& i, std::size_t fin) {
    if (ecrit == i) {
        ecrit = i = fin;
        return;
    }
    for (std::uint64_t huit; fin - i >= 8; i += 8, ecrit += 8) {
        std::memcpy(&huit, d + i, 8);
        std::memcpy(d + ecrit, &huit, 8);
    }
    while (i < fin) d[ecrit++] = d[i++];
}

// A well-formed character of two bytes: U+0080 to U+07FF.
bool deux_octets(char a, char b) {
    const auto o0 = static_cast<unsigned char>(a), o1 = static_cast<unsigned char>(b);
    return o0 >= 0xC2 && o0 <= 0xDF && (o1 & 0xC0) == 0x80;
}

// U+00A0 to U+00FF, most accented letters, are their own byte; -1 for
// any other pair.
int octet_latin1(char a, char b) {
    const auto o1 = static_cast<unsigned char>(b);
    if (a == '\xC3' && (o1 & 0xC0) == 0x80) return o1 + 0x40;
    if (a == '\xC2' && o1 >= 0xA0 && o1 <= 0xBF) return o1;
    return -1;
}

// The text before the first NUL is valid UTF-8; non_ascii tells whether it
// holds anything beyond ASCII.
bool valide_et_non_ascii(std::string_view s, bool& non_ascii) {
    non_ascii = false;
    for (std::size_t i = fin_ascii(s, 0); i < s.size(); i = fin_ascii(s, i)) {
        non_ascii = true;
        // Accented letters, most of what is not ASCII, checked here at once.
        while (i + 1 < s.size() && deux_octets(s[i], s[i + 1])) i += 2;
        if (i == s.size() || static_cast<unsigned char>(s[i]) < 0x80) continue;
        char32_t cp;
        const std::size_t n = caractere_utf8(s, i, cp);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

bool decoder_utf8(std::string& octets) {
    const std::string_view texte = std::string_view(octets).substr(0, octets.find('\0'));
    const bool bom = texte.starts_with(bom_utf8);
    bool non_ascii = false;
    if (!valide_et_non_ascii(texte.substr(bom ? bom_utf8.size() : 0), non_ascii) || !(bom || non_ascii)) return false;

    // The output never outgrows what it has read; ASCII runs move as they are.
    bool marques = false;
    std::size_t i = bom ? bom_utf8.size() : 0, ecrit = 0;
    while (i < texte.size()) {
        deplacer(octets.data(), ecrit, i, fin_ascii(texte, i));
        if (i == texte.size()) break;
        for (int o; i + 1 < texte.size() && (o = octet_latin1(texte[i], texte[i + 1])) >= 0; i += 2) {
            octets[ecrit++] = static_cast<char>(o);
        }
        if (i == texte.size() || static_cast<unsigned char>(texte[i]) < 0x80) continue;
        char32_t cp = 0;
        i += caractere_utf8(texte, i, cp);
        const char o = octet_pour(cp);
        marques = marques || o == hors_cp1252;
        octets[ecrit++] = o;
    }
    octets.resize(ecrit);
    return marques;
}

char32_t unite(std::string_view s, std::size_t i, bool gros_boutiste) {
    const auto a = static_cast<unsigned char>(s[i]), b = static_cast<unsigned char>(s[i + 1]);
    return gros_boutiste ? char32_t(a << 8 | b) : char32_t(b << 8 | a);
}

// From i, the length in bytes of the UTF-16 character and its code point;
// 0 for a surrogate out of its pair or a byte left over.
std::size_t caractere_utf16(std::string_view s, std::size_t i, bool gros_boutiste, char32_t& cp) {
    if (s.size() - i < 2) return 0;
    cp = unite(s, i, gros_boutiste);
    if (cp < 0xD800 || cp > 0xDFFF) return 2;
    if (cp > 0xDBFF || s.size() - i < 4) return 0;
    const char32_t bas = unite(s, i + 2, gros_boutiste);
    if (bas < 0xDC00 || bas > 0xDFFF) return 0;
    cp = 0x10000 + ((cp - 0xD800) << 10) + (bas - 0xDC00);
    return 4;
}

bool decoder_utf16(std::string& octets, bool gros_boutiste) {
    const std::string_view texte = octets;
    // Judged up to the first NUL character, where the reading stops.
    std::size_t fin = 2;
    while (fin < texte.size()) {
        char32_t cp = 0;
        const std::size_t n = caractere_utf16(texte, fin, gros_boutiste, cp);
        if (n == 0) return false;
        if (cp == 0) break;
        fin += n;
    }
    bool marques = false;
    std::size_t ecrit = 0;
    for (std::size_t i = 2; i < fin;) {
        char32_t cp = 0;
        i += caractere_utf16(texte, i, gros_boutiste, cp);
        const char o = octet_pour(cp);
        marques = marques || o == hors_cp1252;
        octets[ecrit++] = o;
    }
    octets.resize(ecrit);
    return marques;
}

}  // namespace

bool decoder_unicode(std::string& octets) {
    if (octets.starts_with("\xFF\xFE")) return decoder_utf16(octets, false);
    if (octets.starts_with("\xFE\xFF")) return decoder_utf16(octets, true);
    return decoder_utf8(octets);
}
