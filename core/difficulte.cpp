// SPDX-License-Identifier: GPL-3.0-or-later
#include "difficulte.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "texte.hpp"

namespace {

// The weights: a silent letter or a sound spelt in several ways costs
// about as much as three more letters of a plain word.
constexpr double par_lettre_au_dela_de_quatre = 0.5;
constexpr double lettre_muette = 1.5;
constexpr double double_consonne = 1.0;
constexpr double accent_aigu = 0.5, autre_accent = 1.0;
constexpr double separation = 1.0;  // a space, a hyphen, an apostrophe

bool voyelle(char c) { return std::string_view("aeiouy\xE0\xE2\xE9\xE8\xEA\xEB\xEE\xEF\xF4\xFB\xF9\xFC").find(c) != std::string_view::npos; }
bool lettre(char c) { return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0xC0 || c == '\x9C'; }

// Sounds that French spells in more than one way, longest first so that
// "eau" is not counted as "au" too, each with its cost.
struct graphie {
    std::string_view lettres;
    double cout;
};
constexpr std::array<graphie, 20> graphies = {{
    {"eau", 1.5}, {"ill", 1.5}, {"ph", 1.5}, {"th", 1.5}, {"au", 1.0}, {"ai", 1.0}, {"ei", 1.0},
    {"gn", 1.0}, {"sc", 1.0}, {"tion", 1.0}, {"oeu", 1.0}, {"\x9C", 1.0}, {"oi", 0.5}, {"qu", 0.5},
    {"ch", 0.5}, {"ou", 0.25}, {"y", 1.0}, {"k", 1.0}, {"w", 1.0}, {"z", 0.5},
}};

double cout_des_graphies(const std::string& m) {
    double total = 0;
    for (std::size_t i = 0; i < m.size();) {
        const auto g = std::find_if(graphies.begin(), graphies.end(),
                                    [&](const graphie& x) { return m.compare(i, x.lettres.size(), x.lettres) == 0; });
        if (g == graphies.end()) {
            ++i;
            continue;
        }
        total += g->cout;
        i += g->lettres.size();
    }
    return total;
}

// A vowel then n or m, not before a vowel nor another n or m: a nasal
// sound, spelt an, en, am, em, in, ain, on...
double cout_des_nasales(const std::string& m) {
    double total = 0;
    for (std::size_t i = 1; i < m.size(); ++i) {
        if ((m[i] != 'n' && m[i] != 'm') || !voyelle(m[i - 1])) continue;
        const char suite = i + 1 < m.size() ? m[i + 1] : ' ';
        if (!voyelle(suite) && suite != 'n' && suite != 'm') total += 0.5;
    }
    return total;
}

double cout_des_accents(const std::string& m) {
    double total = 0;
    for (char c : m) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\xE9') total += accent_aigu;
        else if (u >= 0xE0 && c != '\x9C') total += autre_accent;  // è ê à â î ô û ù ë ï ü ç
    }
    return total;
}

double cout_des_doubles(const std::string& m) {
    double total = 0;
    for (std::size_t i = 1; i < m.size(); ++i)
        if (m[i] == m[i - 1] && lettre(m[i]) && !voyelle(m[i])) total += double_consonne;
    return total;
}

// The letters that are not heard: an h in front, a consonant at the end
// of each word part (chat, temps, nez), an e after a vowel (vie, journée).
double cout_des_muettes(const std::string& m) {
    double total = 0;
    std::size_t debut = 0;
    while (debut < m.size()) {
        std::size_t fin = debut;
        while (fin < m.size() && lettre(m[fin])) ++fin;
        const std::string_view partie(m.data() + debut, fin - debut);
        if (partie.size() >= 2) {
            if (partie.front() == 'h') total += lettre_muette;
            const char derniere = partie.back(), avant = partie[partie.size() - 2];
            if (std::string_view("stdxzpg").find(derniere) != std::string_view::npos) {
                total += lettre_muette;
                // Two silent letters: temps, poids.
                if (std::string_view("pdt").find(avant) != std::string_view::npos && derniere == 's') total += lettre_muette;
            }
            if (derniere == 'e' && voyelle(avant)) total += lettre_muette;
            if (derniere == 'h') total += lettre_muette;
        }
        debut = fin + 1;
    }
    return total;
}

}  // namespace

double difficulte_du_mot(std::string_view mot, familiarite f) {
    std::string m;
    for (char c : mot) m += en_minuscule_1252(c);
    const auto lettres = static_cast<double>(std::count_if(m.begin(), m.end(), lettre));
    const auto separations = static_cast<double>(std::count_if(m.begin(), m.end(), [](char c) { return c == ' ' || c == '-' || c == '\''; }));
    double score = std::max(0.0, lettres - 4) * par_lettre_au_dela_de_quatre + separations * separation +
                   cout_des_graphies(m) + cout_des_nasales(m) + cout_des_accents(m) + cout_des_doubles(m) +
                   cout_des_muettes(m);
    if (f == familiarite::tres_courante) score -= 1.0;
    if (f == familiarite::rare) score += 3.0;
    return std::max(0.0, score);
}
