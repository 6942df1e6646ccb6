// SPDX-License-Identifier: GPL-3.0-or-later
#include "texte.hpp"

#include <algorithm>
#include <array>

// Counts every byte equal to c, anywhere in s.
std::size_t compter_caractere(char c, std::string_view s) {
    return static_cast<std::size_t>(std::count(s.begin(), s.end(), c));
}

namespace {

// Trims spaces only, not tabs or other blanks. A view of nothing but spaces comes back empty.
std::string_view sans_espaces(std::string_view s) {
    const auto debut = s.find_first_not_of(' ');
    if (debut == std::string_view::npos) return {};
    return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

}  // namespace

// The text is read as if a separator stood in front of it and after it,
// unless it already begins or ends with one.
std::string_view champ_vue(std::string_view s, unsigned n, char sep) {
    // Field 0 and an empty text both give an empty view, so the loop below can count fields from
    // 1.
    if (s.empty() || n == 0) return {};
    // The field search marks each separator it passes with a double quote,
    // so with '"' as separator it finds the same one again: always empty.
    if (sep == '"') return {};
    // For s = "a;b;c", n = 2, sep = ';': s does not start with ';', so a_passer drops to 1. One
    // ';' is found at 1, debut becomes 2, the next ';' is at 3, and the field is "b". For ";a;b",
    // n = 1, the leading ';' is passed, so the field is "a".
    std::size_t debut = 0;
    unsigned a_passer = n;
    if (s.front() != sep) --a_passer;  // the separator put in front
    for (std::size_t depuis = 0; a_passer > 0; --a_passer) {
        const auto p = s.find(sep, depuis);
        // Fewer separators than the fields to pass means the field does not exist.
        if (p == std::string_view::npos) return {};
        debut = depuis = p + 1;
    }
    auto fin = s.find(sep, debut);
    if (fin == std::string_view::npos) fin = s.size();  // the separator put after
    return sans_espaces(s.substr(debut, fin - debut));
}

std::string extraire_champ(std::string_view s, unsigned n, char sep) {
    return std::string(champ_vue(s, n, sep));
}

void remplacer_premier(std::string_view motif, std::string_view remplacement, std::string& s) {
    // An empty pattern would be found at position 0 and would put the replacement in front of the
    // text, so it leaves s unchanged.
    if (motif.empty()) return;
    const auto p = s.find(motif);
    if (p != std::string::npos) s.replace(p, motif.size(), remplacement);
}

std::optional<std::int32_t> entier_ou_defaut(std::string_view s, std::int32_t d) {
    if (s.empty()) return d;
    std::size_t i = s.find_first_not_of(' ');
    // Only leading spaces are skipped. A text of nothing but spaces, or a trailing space, is not a
    // number.
    if (i == std::string_view::npos) return std::nullopt;

    // A hexadecimal value is marked by '$' or by 0x / 0X. It takes no sign.
    const bool hexa = s[i] == '$' || (s[i] == '0' && i + 1 < s.size() && (s[i + 1] == 'x' || s[i + 1] == 'X'));
    if (hexa) {
        i += s[i] == '$' ? 1 : 2;
        if (i == s.size()) return std::nullopt;
        std::uint64_t v = 0;
        for (; i < s.size(); ++i) {
            const char c = s[i];
            int chiffre;
            if (c >= '0' && c <= '9') chiffre = c - '0';
            else if (c >= 'a' && c <= 'f') chiffre = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') chiffre = c - 'A' + 10;
            else return std::nullopt;
            v = v * 16 + static_cast<std::uint64_t>(chiffre);
            // Up to eight hex digits' worth is accepted. The value is then read as a
            // two's-complement int32, so "$FFFFFFFF" gives -1 and "0x80000000" gives INT32_MIN.
            if (v > 0xFFFFFFFFu) return std::nullopt;
        }
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    }

    bool negatif = false;
    if (s[i] == '+' || s[i] == '-') {
        negatif = s[i] == '-';
        ++i;
    }
    if (i == s.size()) return std::nullopt;
    // A negative number may reach 2^31, so "-2147483648" is accepted, while the positive bound is
    // 2147483647. The 64-bit accumulator cannot overflow, because it stops as soon as it passes
    // the bound.
    const std::int64_t limite = negatif ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        v = v * 10 + (s[i] - '0');
        if (v > limite) return std::nullopt;
    }
    return static_cast<std::int32_t>(negatif ? -v : v);
}

namespace {

constexpr std::string_view accentuees =
    "\xC0\xC2\xC4\xC7\xC8\xC9\xCA\xCB\xCE\xCF\xD4\xD6\xD9\xDB\xDC"
    "\xE0\xE2\xE4\xE7\xE8\xE9\xEA\xEB\xEE\xEF\xF4\xF6\xF9\xFB\xFC\xFF\xF1\xD1";
constexpr std::string_view sans_accent = "AAACEEEEIIOOUUUaaaceeeeiioouuuynN";
static_assert(accentuees.size() == 33 && sans_accent.size() == 33);

// Each byte maps to itself, except the 33 bytes of accentuees, which map to the character at the
// same position in sans_accent. The static_assert keeps the two strings in step.
constexpr std::array<char, 256> table_sans_accents = [] {
    std::array<char, 256> t{};
    for (std::size_t i = 0; i < 256; ++i) t[i] = static_cast<char>(i);
    for (std::size_t i = 0; i < accentuees.size(); ++i) {
        t[static_cast<unsigned char>(accentuees[i])] = sans_accent[i];
    }
    return t;
}();

template <class Fonction>
std::string transformer(std::string_view s, Fonction f) {
    // Works on a copy and maps each byte on its own, so the result always has the length of s.
    std::string r(s);
    for (char& c : r) c = f(c);
    return r;
}

}  // namespace

std::string sans_accents(std::string_view s) {
    return transformer(s, [](char c) { return table_sans_accents[static_cast<unsigned char>(c)]; });
}

std::string completer_a_droite(std::string_view s, std::size_t w, char c) {
    std::string r(s);
    // Pads a text of length w or less to w + 1 bytes, so at least one fill character follows it.
    // "ab" with w = 3 gives "ab" and two c. A longer text is returned as it is.
    if (r.size() <= w) r.append(w - r.size() + 1, c);
    return r;
}

std::string majuscules(std::string_view s) { return transformer(s, en_majuscule); }
std::string minuscules(std::string_view s) { return transformer(s, en_minuscule); }

std::string_view sans_blancs(std::string_view s) {
    auto blanc = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!s.empty() && blanc(s.front())) s.remove_prefix(1);
    while (!s.empty() && blanc(s.back())) s.remove_suffix(1);
    return s;
}
