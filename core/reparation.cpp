// SPDX-License-Identifier: GPL-3.0-or-later
#include "reparation.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

// The repair loop runs passes; each pass replaces, row after row, the first
// occurrence of each row's sequence. Run literally it is quadratic (a line
// with a million "é" takes a million passes over the whole line). Here the
// passes are simulated on the occurrences found in one scan: the sequences
// never overlap, so each one is replaced independently, in the order of
// its position, except for two cascades where a replacement creates a new
// occurrence (see below). The output is then built in one walk.

namespace {

struct ligne_reparation {
    unsigned char longueur;
    unsigned char retires;  // bytes C2, C3 or E2 that the replacement removes
    char remplacement;
};

// In the order the loop applies them. Rows 8 and 14 are the same C3 B4.
constexpr std::array<ligne_reparation, 20> lignes = {{
    {2, 1, '\xE9'},  //  1 C3 A9       "é"
    {3, 1, '\xE9'},  //  2 E2 80 9A    "é"
    {4, 2, '\xE9'},  //  3 C3 83 C2 A9 "é"
    {2, 1, '\xEA'},  //  4 C3 AA       "ê"
    {2, 1, '\xE8'},  //  5 C3 A8       "è"
    {2, 1, '\xEB'},  //  6 C3 AB       "ë"
    {2, 1, '\xB0'},  //  7 C2 B0       "°"
    {2, 1, '\xF4'},  //  8 C3 B4       "ô"
    {2, 1, '\xE7'},  //  9 C3 A7       "ç"
    {2, 1, '\xE0'},  // 10 C3 A0       "à"
    {2, 0, '\xE2'},  // 11 C3 A2       "â" (removes a C3, leaves an E2)
    {2, 1, '\xEE'},  // 12 C3 AE       "î"
    {2, 1, '\xEF'},  // 13 C3 AF       "ï"
    {2, 1, '\xF4'},  // 14 C3 B4       "ô"
    {2, 1, '\xFB'},  // 15 C3 BB       "û"
    {2, 1, '\xF9'},  // 16 C3 B9       "ù"
    {2, 1, '\xFC'},  // 17 C3 BC       "ü"
    {2, 1, '\xF8'},  // 18 C3 B8       "ø" (the old table gave "°")
    {2, 0, '\x9C'},  // 19 C5 93       "œ"
    {3, 1, '\x96'},  // 20 E2 80 93    "–"
}};

constexpr int ligne_e_aigu_e2 = 1;       // row 2
constexpr int ligne_degre = 6;           // row 7
constexpr int ligne_c3_b4 = 7;           // row 8, also row 14
constexpr int ligne_a_circonflexe = 10;  // row 11
constexpr int ligne_tiret = 19;          // row 20
constexpr int nb_lignes = 20;

// The occurrences of rows 8 and 14 share one queue.
constexpr int file_de(int ligne) { return ligne == 13 ? ligne_c3_b4 : ligne; }

// Row (from 0) of the sequence that begins with C3 and this byte, or -1.
constexpr std::array<signed char, 256> lignes_c3 = [] {
    std::array<signed char, 256> t{};
    t.fill(-1);
    t[0xA9] = 0;
    t[0x83] = 2;  // C3 83 C2 A9, checked further
    t[0xAA] = 3;
    t[0xA8] = 4;
    t[0xAB] = 5;
    t[0xB4] = 7;
    t[0xA7] = 8;
    t[0xA0] = 9;
    t[0xA2] = 10;
    t[0xAE] = 11;
    t[0xAF] = 12;
    t[0xBB] = 14;
    t[0xB9] = 15;
    t[0xBC] = 16;
    t[0xB8] = 17;
    return t;
}();

unsigned char octet(std::string_view s, std::size_t i) {
    return i < s.size() ? static_cast<unsigned char>(s[i]) : 0;
}

// Row (from 0) of the sequence that starts at s[p], or -1.
int ligne_en(std::string_view s, std::size_t p) {
    switch (static_cast<unsigned char>(s[p])) {
        case 0xC3: {
            const int l = lignes_c3[octet(s, p + 1)];
            if (l == 2 && !(octet(s, p + 2) == 0xC2 && octet(s, p + 3) == 0xA9)) return -1;
            return l;
        }
        case 0xC2:
            return octet(s, p + 1) == 0xB0 ? ligne_degre : -1;
        case 0xC5:
            return octet(s, p + 1) == 0x93 ? 18 : -1;
        case 0xE2:
            if (octet(s, p + 1) != 0x80) return -1;
            if (octet(s, p + 2) == 0x9A) return ligne_e_aigu_e2;
            if (octet(s, p + 2) == 0x93) return ligne_tiret;
            return -1;
        default:
            return -1;
    }
}

bool octet_de_tete(char c) { return c == '\xC2' || c == '\xC3' || c == '\xC5' || c == '\xE2'; }

template <class Fonction>
void pour_chaque_occurrence(std::string_view s, Fonction&& f) {
    for (std::size_t p = 0; p < s.size(); ++p) {
        if (!octet_de_tete(s[p])) continue;
        if (const int l = ligne_en(s, p); l >= 0) f(p, l);
    }
}

// Two replacements create a new occurrence: C3 A2 becomes E2, which starts
// E2 80 9A or E2 80 93 when those bytes follow; C2 B0 becomes B0, which
// makes C2 B0 again with a C2 in front.
bool cascade_possible(std::string_view s, std::size_t p, int l) {
    if (l == ligne_a_circonflexe) {
        return octet(s, p + 2) == 0x80 && (octet(s, p + 3) == 0x9A || octet(s, p + 3) == 0x93);
    }
    return l == ligne_degre && p > 0 && s[p - 1] == '\xC2';
}

struct remplacement {
    std::size_t debut;
    std::size_t longueur;  // bytes of the original text it covers
    char octet;
};

// Rewrites s in place, front to back: spans given in order, each by one
// byte. Writing never passes reading.
class reecriture {
public:
    explicit reecriture(std::string& s) : s_(s), d_(s.data()) {}
    void remplacer(std::size_t debut, std::size_t longueur, char octet) {
        if (ecrit_ != lu_) std::memmove(d_ + ecrit_, d_ + lu_, debut - lu_);
        ecrit_ += debut - lu_;
        d_[ecrit_++] = octet;
        lu_ = debut + longueur;
    }
    void finir() {
        std::memmove(d_ + ecrit_, d_ + lu_, s_.size() - lu_);
        s_.resize(ecrit_ + (s_.size() - lu_));
    }

private:
    std::string& s_;
    char* d_;
    std::size_t lu_ = 0, ecrit_ = 0;
};

// The usual case: no replacement creates an occurrence, so the k-th
// occurrence of a row is replaced in pass k (C3 B4, taken by two rows, two
// per pass), and only the number of passes the loop runs has to be found.
struct trouvee {
    std::size_t position;
    int ligne;
    std::size_t passe;
};

struct effet_passe {
    std::size_t retires;
    std::size_t raccourci;
};

// For a few occurrences: small counters, quick to clear.
class rangs_par_ligne {
public:
    std::size_t passe(int l) {
        const int f = file_de(l);
        const std::size_t r = rangs_[static_cast<std::size_t>(f)]++;
        return f == ligne_c3_b4 ? r / 2 + 1 : r + 1;
    }

private:
    std::array<std::uint8_t, nb_lignes> rangs_{};
};

// Replaces in place the occurrences of the first passes.
void remplacer_toutes(std::string& s, const trouvee* t, std::size_t n, std::size_t passes = 1) {
    reecriture r(s);
    for (std::size_t k = 0; k < n; ++k) {
        if (t[k].passe > passes) continue;
        const auto& ligne = lignes[static_cast<std::size_t>(t[k].ligne)];
        r.remplacer(t[k].position, ligne.longueur, ligne.remplacement);
    }
    r.finir();
}

// t: the occurrences in order; effets: room for one entry per pass and one.
void reparer_trouvees(std::string& s, std::size_t compte, const trouvee* t, std::size_t n, effet_passe* effets) {
    std::size_t passe_max = 0;
    for (std::size_t k = 0; k < n; ++k) passe_max = std::max(passe_max, t[k].passe);
    std::fill(effets, effets + passe_max + 1, effet_passe{0, 0});
    for (std::size_t k = 0; k < n; ++k) {
        const auto& ligne = lignes[static_cast<std::size_t>(t[k].ligne)];
        effets[t[k].passe].retires += ligne.retires;
        effets[t[k].passe].raccourci += ligne.longueur - 1u;
    }

    // The loop's own test, before each pass.
    std::size_t longueur = s.size();
    std::size_t faites = 0;
    while (faites < passe_max && compte > 0 && faites < longueur) {
        ++faites;
        compte -= effets[faites].retires;
        longueur -= effets[faites].raccourci;
    }

    remplacer_toutes(s, t, n, faites);
}

// The same for a long text, without memory of its occurrences: the passes
// run on the counts of each row, then a second scan replaces in each row
// as many occurrences as the passes took.
void reparer_long(std::string& s, std::size_t compte) {
    std::array<std::size_t, nb_lignes> presentes{};
    pour_chaque_occurrence(s, [&](std::size_t, int l) { ++presentes[static_cast<std::size_t>(file_de(l))]; });

    std::array<int, nb_lignes> actives{};
    std::size_t nb_actives = 0;
    for (int l = 0; l < nb_lignes; ++l) {
        if (presentes[static_cast<std::size_t>(file_de(l))] > 0) actives[nb_actives++] = l;
    }

    // Each pass but the last takes one occurrence or more: linear in all.
    std::array<std::size_t, nb_lignes> prises{};
    std::size_t longueur = s.size();
    for (std::size_t i = 0; compte > 0 && i < longueur; ++i) {
        bool change = false;
        for (std::size_t k = 0; k < nb_actives; ++k) {
            const int l = actives[k];
            const auto f = static_cast<std::size_t>(file_de(l));
            if (prises[f] == presentes[f]) continue;
            ++prises[f];
            compte -= lignes[static_cast<std::size_t>(l)].retires;
            longueur -= lignes[static_cast<std::size_t>(l)].longueur - 1u;
            change = true;
        }
        if (!change) break;
    }

    // Writing stays behind the scan, which reads the original bytes only.
    std::array<std::size_t, nb_lignes> rang{};
    reecriture r(s);
    pour_chaque_occurrence(s, [&](std::size_t p, int l) {
        const auto f = static_cast<std::size_t>(file_de(l));
        if (rang[f]++ >= prises[f]) return;
        const auto& ligne = lignes[static_cast<std::size_t>(l)];
        r.remplacer(p, ligne.longueur, ligne.remplacement);
    });
    r.finir();
}

// When a cascade can happen: the passes run for real, each row taking the
// first of its occurrences from a min-queue of positions in the original
// text (replacements keep the order of what is left).
constexpr std::size_t aucun = static_cast<std::size_t>(-1);

struct occurrence {
    std::size_t position;
    std::size_t remplacement;  // index in faits when created by a cascade
    bool operator>(const occurrence& o) const { return position > o.position; }
};

// The occurrences of the scan come sorted; only those that cascades create
// need a heap.
class file_occurrences {
public:
    void reserver(std::size_t n) { triees_.reserve(n); }
    void ajouter_trouvee(occurrence o) { triees_.push_back(o); }
    void ajouter_creee(occurrence o) {
        tas_.push_back(o);
        std::push_heap(tas_.begin(), tas_.end(), std::greater<>{});
    }
    bool vide() const { return tete_ == triees_.size() && tas_.empty(); }
    occurrence extraire() {
        const bool du_tas = !tas_.empty() && (tete_ == triees_.size() || triees_[tete_] > tas_.front());
        if (du_tas) {
            std::pop_heap(tas_.begin(), tas_.end(), std::greater<>{});
            const occurrence o = tas_.back();
            tas_.pop_back();
            return o;
        }
        return triees_[tete_++];
    }

private:
    std::vector<occurrence> triees_;
    std::size_t tete_ = 0;
    std::vector<occurrence> tas_;
};

void reparer_avec_cascades(std::string& s, std::size_t compte) {
    std::array<std::size_t, nb_lignes> presentes{};
    std::size_t total = 0;
    pour_chaque_occurrence(s, [&](std::size_t, int l) {
        ++presentes[static_cast<std::size_t>(file_de(l))];
        ++total;
    });
    std::array<file_occurrences, nb_lignes> files;
    for (std::size_t f = 0; f < files.size(); ++f) files[f].reserver(presentes[f]);
    pour_chaque_occurrence(s, [&](std::size_t p, int l) {
        files[static_cast<std::size_t>(file_de(l))].ajouter_trouvee({p, aucun});
    });

    std::vector<remplacement> faits;
    faits.reserve(total);  // a cascade extends a replacement, never adds one
    std::size_t longueur = s.size();
    for (std::size_t i = 0; compte > 0 && i < longueur; ++i) {
        bool change = false;
        for (int l = 0; l < nb_lignes; ++l) {
            auto& f = files[static_cast<std::size_t>(file_de(l))];
            if (f.vide()) continue;
            const occurrence o = f.extraire();
            const auto& ligne = lignes[static_cast<std::size_t>(l)];
            std::size_t r = o.remplacement;
            if (r == aucun) {
                r = faits.size();
                faits.push_back({o.position, ligne.longueur, ligne.remplacement});
            } else if (l == ligne_degre) {
                // A C2 in front of a B0 made by an earlier replacement.
                faits[r].debut = o.position;
                faits[r].longueur += 1;
            } else {
                // An E2 made from C3 A2, with the original 80 9A or 80 93.
                faits[r].longueur = 4;
                faits[r].octet = ligne.remplacement;
            }
            compte -= ligne.retires;
            longueur -= ligne.longueur - 1u;
            change = true;

            const std::size_t debut = faits[r].debut;
            if (l == ligne_a_circonflexe && cascade_possible(s, debut, l)) {
                const int suivante = octet(s, debut + 3) == 0x9A ? ligne_e_aigu_e2 : ligne_tiret;
                files[static_cast<std::size_t>(suivante)].ajouter_creee({debut, r});
            } else if (l == ligne_degre && debut > 0 && s[debut - 1] == '\xC2') {
                files[static_cast<std::size_t>(ligne_degre)].ajouter_creee({debut - 1, r});
            }
        }
        if (!change) break;
    }

    std::sort(faits.begin(), faits.end(),
              [](const remplacement& a, const remplacement& b) { return a.debut < b.debut; });
    reecriture r(s);
    for (const auto& x : faits) r.remplacer(x.debut, x.longueur, x.octet);
    r.finir();
}

}  // namespace

void reparer_utf8(std::string& s) {
    // One walk counts the bytes C2, C3 and E2 and notes the occurrences; a
    // word or a definition holds a few, kept on the stack.
    constexpr std::size_t capacite = 32;
    std::array<trouvee, capacite> trouvees;
    std::size_t nb = 0, compte = 0, passe_max = 0;
    bool cascade = false;
    rangs_par_ligne rangs;
    for (std::size_t p = 0; p < s.size(); ++p) {
        const auto c = static_cast<unsigned char>(s[p]);
        if (c < 0xC2) continue;
        if (c == 0xC2 || c == 0xC3 || c == 0xE2) {
            ++compte;
        } else if (c != 0xC5) {
            continue;
        }
        const int l = ligne_en(s, p);
        if (l < 0) continue;
        cascade = cascade || cascade_possible(s, p, l);
        if (nb < capacite) {
            trouvees[nb] = {p, l, rangs.passe(l)};
            passe_max = std::max(passe_max, trouvees[nb].passe);
        }
        ++nb;
    }
    if (compte == 0 || nb == 0) return;

    if (cascade) {
        reparer_avec_cascades(s, compte);
    } else if (nb <= capacite) {
        // The first pass always runs: with one occurrence per row, it is all.
        if (passe_max == 1) {
            remplacer_toutes(s, trouvees.data(), nb);
        } else {
            std::array<effet_passe, capacite + 1> effets;
            reparer_trouvees(s, compte, trouvees.data(), nb, effets.data());
        }
    } else {
        reparer_long(s, compte);
    }
}
