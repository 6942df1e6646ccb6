// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference.hpp"

#include <utility>

namespace reference {

namespace {

// Positions from 1, 0 when absent, as the rules count them (npos + 1 is 0).
std::size_t position(std::string_view s, char c) { return s.find(c) + 1; }

// An empty pattern gives 0, as if absent: find would match it at index 0, which would read as
// position 1, and remplacer_premier would then insert at the front.
std::size_t position(std::string_view s, std::string_view motif) {
    if (motif.empty()) return 0;
    return s.find(motif) + 1;
}

// Only the space character is trimmed, from both ends; tabs and other control bytes stay.
std::string sans_espaces(std::string s) {
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string sans_blancs(std::string s) {
    // Every byte from 0 to 32 counts as blank, NUL and control bytes included; the cast keeps
    // bytes of 128 and above, negative as plain char, from counting as blank.
    auto blanc = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!s.empty() && blanc(s.front())) s.erase(0, 1);
    while (!s.empty() && blanc(s.back())) s.pop_back();
    return s;
}

// Each CR, LF or CR LF closes the current line, even an empty one: "a", LF, LF, "b" gives the
// three lines "a", "" and "b".
std::vector<std::string> couper_lignes(std::string_view texte) {
    std::vector<std::string> lignes;
    std::string courante;
    // Set while characters follow the last line end, so a text ending on a line end adds no empty
    // last line and an empty text gives no line.
    bool en_cours = false;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c == '\r' || c == '\n') {
            lignes.push_back(std::exchange(courante, {}));
            en_cours = false;
            // A CR directly followed by LF is one line end; the LF is skipped rather than taken as
            // a second, empty line.
            if (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
        } else {
            courante += c;
            en_cours = true;
        }
    }
    if (en_cours) lignes.push_back(courante);
    return lignes;
}

}  // namespace

// An empty text has no field at all, not even an empty first one.
std::string extraire_champ(std::string s, unsigned n, char sep) {
    if (s.empty()) return {};
    // Framed by separators at both ends, so field n lies between separators n and n + 1.
    if (s.front() != sep) s.insert(s.begin(), sep);
    if (s.back() != sep) s.push_back(sep);
    std::size_t p = 0, q = 0;
    // Each pass overwrites the separator just found with a quote, so the next search finds the
    // following one. For "a;b" and n = 2: framed ";a;b;", pass one gives p = 1, q = 3, pass two p
    // = 3, q = 5, and substr(3, 1) is "b".
    for (unsigned k = 0; k < n; ++k) {
        p = position(s, sep);
        if (p != 0) s[p - 1] = '"';
        q = position(s, sep);
    }
    // No closing separator, as with n = 0 or n past the last field, gives an empty field.
    if (q == 0 || q <= p) return {};
    // Spaces around the field are dropped; other blank bytes are kept.
    return sans_espaces(s.substr(p, q - p - 1));
}

void remplacer_premier(std::string_view motif, std::string_view remplacement, std::string& s) {
    // p counts from 1, so the match starts at index p - 1; an empty pattern or no match leaves s
    // as it is.
    const std::size_t p = position(s, motif);
    if (p == 0) return;
    // The whole tail is kept: cutting it at 255 bytes lost the ends of long lines.
    s = s.substr(0, p - 1) + std::string(remplacement) + s.substr(p - 1 + motif.size());
}

void reparer_utf8(std::string& s) {
    static const std::pair<const char*, const char*> table[] = {
        {"\xC3\xA9", "\xE9"},         {"\xE2\x80\x9A", "\xE9"}, {"\xC3\x83\xC2\xA9", "\xE9"},
        {"\xC3\xAA", "\xEA"},         {"\xC3\xA8", "\xE8"},     {"\xC3\xAB", "\xEB"},
        {"\xC2\xB0", "\xB0"},         {"\xC3\xB4", "\xF4"},     {"\xC3\xA7", "\xE7"},
        {"\xC3\xA0", "\xE0"},         {"\xC3\xA2", "\xE2"},     {"\xC3\xAE", "\xEE"},
        {"\xC3\xAF", "\xEF"},         {"\xC3\xB4", "\xF4"},     {"\xC3\xBB", "\xFB"},
        {"\xC3\xB9", "\xF9"},         {"\xC3\xBC", "\xFC"},
        {"\xC3\xB8", "\xF8"},  // "ø", not the degree sign of the old table
        {"\xC5\x93", "\x9C"},         {"\xE2\x80\x93", "\x96"},
    };
    // Any of these three bytes left in s means a pass may still find something to replace.
    auto a_reparer = [&] {
        return position(s, '\xC2') != 0 || position(s, '\xC3') != 0 || position(s, '\xE2') != 0;
    };
    // Counts passes: when lead bytes remain that no entry matches, no pass shortens s, and the
    // loop ends once i reaches its length.
    std::size_t i = 0;
    while (a_reparer() && i < s.size()) {
        ++i;
        // Each pass replaces only the first occurrence of each entry, in table order, so a text
        // holding one sequence k times needs k passes.
        for (const auto& [sequence, lettre] : table) remplacer_premier(sequence, lettre, s);
    }
}

// An empty text gives d; a text of spaces only is not empty here, is trimmed to nothing below and
// gives nullopt.
std::optional<std::int32_t> entier_ou_defaut(std::string_view s, std::int32_t d) {
    if (s.empty()) return d;
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);

    auto que_des = [](std::string_view t, std::string_view chiffres) {
        return !t.empty() && t.find_first_not_of(chiffres) == std::string_view::npos;
    };
    // Keeps at least one digit, so "000" becomes "0".
    auto sans_zeros = [](std::string_view t) {
        while (t.size() > 1 && t.front() == '0') t.remove_prefix(1);
        return t;
    };

    // Hexadecimal takes no sign: "-0x1" goes to the decimal path and fails its digit test.
    const std::size_t prefixe = s.starts_with("$") ? 1 : s.starts_with("0x") || s.starts_with("0X") ? 2 : 0;
    if (prefixe != 0) {
        std::string_view hexa = s.substr(prefixe);
        // A prefix with no digits after it gives nullopt.
        if (!que_des(hexa, "0123456789abcdefABCDEF")) return std::nullopt;
        hexa = sans_zeros(hexa);
        // Once leading zeros are gone, more than 8 hex digits cannot fit in 32 bits.
        if (hexa.size() > 8) return std::nullopt;
        std::uint32_t v = 0;
        for (char c : hexa) {
            // OR with 0x20 lowercases letters and leaves digits unchanged; the digit test above
            // means k is always found.
            const auto k = std::string_view("0123456789abcdef").find(static_cast<char>(c | 0x20));
            v = v * 16 + static_cast<std::uint32_t>(k);
        }
        // Values from 0x80000000 up wrap to negatives: "$FFFFFFFF" gives -1.
        return static_cast<std::int32_t>(v);
    }

    bool negatif = false;
    if (s.starts_with("+") || s.starts_with("-")) {
        negatif = s.front() == '-';
        s.remove_prefix(1);
    }
    if (!que_des(s, "0123456789")) return std::nullopt;
    s = sans_zeros(s);
    // Compared as texts of digits: no arithmetic to overflow.
    const std::string_view limite = negatif ? "2147483648" : "2147483647";
    // With leading zeros gone, a longer text is a larger number and equal lengths compare digit by
    // digit: "2147483648" fails without a sign but passes with a minus, and the 64-bit v then
    // gives the lowest 32-bit value.
    if (s.size() > limite.size() || (s.size() == limite.size() && s > limite)) return std::nullopt;
    std::int64_t v = 0;
    for (char c : s) v = v * 10 + (c - '0');
    return static_cast<std::int32_t>(negatif ? -v : v);
}

// Works byte by byte, so the length never changes: a byte found in de becomes the character at the
// same index in vers; both strings hold 33 bytes.
std::string sans_accents(std::string_view s) {
    static constexpr std::string_view de =
        "\xC0\xC2\xC4\xC7\xC8\xC9\xCA\xCB\xCE\xCF\xD4\xD6\xD9\xDB\xDC"
        "\xE0\xE2\xE4\xE7\xE8\xE9\xEA\xEB\xEE\xEF\xF4\xF6\xF9\xFB\xFC\xFF\xF1\xD1";
    static constexpr std::string_view vers = "AAACEEEEIIOOUUUaaaceeeeiioouuuynN";
    std::string r(s);
    for (char& c : r) {
        const std::size_t k = position(de, c);
        if (k != 0) c = vers[k - 1];
    }
    return r;
}

std::vector<std::string> lignes_liste(std::string_view octets) {
    // position counts from 1, so the text is cut just before the first NUL; with none it is kept
    // whole.
    const std::size_t nul = position(octets, '\0');
    return couper_lignes(nul == 0 ? octets : octets.substr(0, nul - 1));
}

std::vector<std::string> lignes_parametres(std::string_view octets) {
    const std::size_t fin = position(octets, '\x1A');
    return couper_lignes(fin == 0 ? octets : octets.substr(0, fin - 1));
}

liste_lue lire_liste(const std::vector<std::string>& lignes, std::size_t longueur_min) {
    liste_lue r;
    for (const std::string& brute : lignes) {
        if (brute.size() > 4096) continue;  // no word
        // Bytes up to 32 are trimmed first, then the first comma, if any, becomes a semicolon, so
        // "chat, animal" gives the fields "chat" and "animal".
        std::string ligne = sans_blancs(brute);
        remplacer_premier(",", ";", ligne);
        std::string mot = extraire_champ(ligne, 1, ';');
        reparer_utf8(mot);
        // The length is counted in bytes after repair, which shortens each replaced sequence; a
        // word too short drops the whole line, definition included.
        if (mot.size() < longueur_min) continue;
        std::string definition = extraire_champ(ligne, 2, ';');
        reparer_utf8(definition);
        // Both vectors grow together, so index i of each comes from the same line.
        r.mots.push_back(std::move(mot));
        r.definitions.push_back(std::move(definition));
    }
    return r;
}

}  // namespace reference
