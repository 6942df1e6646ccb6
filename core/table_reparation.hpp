// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sequences that the UTF-8 repair replaces, in the order its loop applies
// them, and the bytes they start with. A row added here is found by the
// repair and by the list's scan alike.

#include <array>
#include <cstddef>
#include <string_view>

struct sequence_reparee {
    std::string_view octets;  // UTF-8 bytes, as read in Windows-1252
    char remplacement;
};

// Rows 8 and 14 are the same C3 B4.
inline constexpr std::array<sequence_reparee, 20> sequences_reparees = {{
    {"\xC3\xA9", '\xE9'},          //  1 "é"
    {"\xE2\x80\x9A", '\xE9'},      //  2 "é"
    {"\xC3\x83\xC2\xA9", '\xE9'},  //  3 "é"
    {"\xC3\xAA", '\xEA'},          //  4 "ê"
    {"\xC3\xA8", '\xE8'},          //  5 "è"
    {"\xC3\xAB", '\xEB'},          //  6 "ë"
    {"\xC2\xB0", '\xB0'},          //  7 "°"
    {"\xC3\xB4", '\xF4'},          //  8 "ô"
    {"\xC3\xA7", '\xE7'},          //  9 "ç"
    {"\xC3\xA0", '\xE0'},          // 10 "à"
    {"\xC3\xA2", '\xE2'},          // 11 "â"
    {"\xC3\xAE", '\xEE'},          // 12 "î"
    {"\xC3\xAF", '\xEF'},          // 13 "ï"
    {"\xC3\xB4", '\xF4'},          // 14 "ô"
    {"\xC3\xBB", '\xFB'},          // 15 "û"
    {"\xC3\xB9", '\xF9'},          // 16 "ù"
    {"\xC3\xBC", '\xFC'},          // 17 "ü"
    {"\xC3\xB8", '\xF8'},          // 18 "ø" (the old table gave "°")
    {"\xC5\x93", '\x9C'},          // 19 "œ"
    {"\xE2\x80\x93", '\x96'},      // 20 "–"
}};

namespace table_reparation_detail {

constexpr bool tete_deja_vue(std::size_t ligne) {
    for (std::size_t l = 0; l < ligne; ++l) {
        if (sequences_reparees[l].octets.front() == sequences_reparees[ligne].octets.front()) return true;
    }
    return false;
}

// The list's scan looks for a lead byte followed by a continuation byte.
constexpr bool commence_par_tete_et_suite(const sequence_reparee& r) {
    if (r.octets.size() < 2) return false;
    const auto suite = static_cast<unsigned char>(r.octets[1]);
    return suite >= 0x80 && suite <= 0xBF;
}

constexpr bool toutes_commencent_par_tete_et_suite() {
    for (const sequence_reparee& r : sequences_reparees) {
        if (!commence_par_tete_et_suite(r)) return false;
    }
    return true;
}
static_assert(toutes_commencent_par_tete_et_suite());

constexpr std::size_t nombre_de_tetes() {
    std::size_t n = 0;
    for (std::size_t l = 0; l < sequences_reparees.size(); ++l) n += tete_deja_vue(l) ? 0 : 1;
    return n;
}

}  // namespace table_reparation_detail

// Every sequence to repair starts with one of these, followed by a
// continuation byte: a text with neither has nothing to repair.
inline constexpr std::array<unsigned char, table_reparation_detail::nombre_de_tetes()> octets_de_tete = [] {
    std::array<unsigned char, table_reparation_detail::nombre_de_tetes()> t{};
    std::size_t n = 0;
    for (std::size_t l = 0; l < sequences_reparees.size(); ++l) {
        if (!table_reparation_detail::tete_deja_vue(l))
            t[n++] = static_cast<unsigned char>(sequences_reparees[l].octets.front());
    }
    return t;
}();
