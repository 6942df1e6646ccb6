// SPDX-License-Identifier: GPL-3.0-or-later
#include "reparation.hpp"
#include "table_reparation.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

// The repair loop runs passes; each pass replaces, row after row, the first
// occurrence of each row's sequence. Run literally it is quadratic (a line
// with a million "é" takes a million passes over the whole line). Here the
// passes are simulated on the occurrences found in one scan: the sequences
// never overlap, so each one is replaced independently, in the order of
// its position, except where a replacement creates a new occurrence (the
// cascades, below). The output is then built in one walk.

namespace {

// The loop runs while the text holds one of these bytes.
constexpr std::string_view octets_comptes = "\xC2\xC3\xE2";

struct ligne_reparation {
    unsigned char longueur;
    unsigned char retires;  // counted bytes that the replacement removes
    char remplacement;
};

constexpr unsigned char retires_par(const sequence_reparee& r) {
    int n = 0;
    for (char c : r.octets) n += octets_comptes.find(c) != std::string_view::npos ? 1 : 0;
    if (octets_comptes.find(r.remplacement) != std::string_view::npos) --n;
    return static_cast<unsigned char>(n);
}

constexpr int nb_lignes = static_cast<int>(sequences_reparees.size());

constexpr std::array<ligne_reparation, sequences_reparees.size()> lignes = [] {
    std::array<ligne_reparation, sequences_reparees.size()> t{};
    for (std::size_t l = 0; l < t.size(); ++l) {
        const sequence_reparee& r = sequences_reparees[l];
        t[l] = {static_cast<unsigned char>(r.octets.size()), retires_par(r), r.remplacement};
    }
    return t;
}();

// A row whose sequence an earlier row already has shares that row's queue.
constexpr std::array<signed char, sequences_reparees.size()> files = [] {
    std::array<signed char, sequences_reparees.size()> t{};
    for (std::size_t l = 0; l < t.size(); ++l) {
        std::size_t premiere = 0;
        while (sequences_reparees[premiere].octets != sequences_reparees[l].octets) ++premiere;
        t[l] = static_cast<signed char>(premiere);
    }
    return t;
}();
constexpr int file_de(int ligne) { return files[static_cast<std::size_t>(ligne)]; }

// Each pass takes one occurrence for each row of a queue.
constexpr std::array<unsigned char, sequences_reparees.size()> lignes_par_file = [] {
    std::array<unsigned char, sequences_reparees.size()> t{};
    for (int l = 0; l < nb_lignes; ++l) ++t[static_cast<std::size_t>(file_de(l))];
    return t;
}();

// A replacement byte that is itself a byte of a row can make a new
// occurrence of that row with the text around it: at the row's start, when
// the rest of the row follows (C3 A2 becomes E2, then E2 80 9A), or as the
// last byte of a two-byte row, when its first byte is in front (C2 B0
// becomes B0, which makes C2 B0 again with a C2 in front).
enum class place_cascade { en_tete, en_fin };

struct cascade {
    int remplacee;
    int creee;
    place_cascade place;
};

constexpr bool octet_de_suite(char c) {
    const auto o = static_cast<unsigned char>(c);
    return o >= 0x80 && o <= 0xBF;
}

constexpr bool finit_une_ligne(char c) {
    for (const sequence_reparee& r : sequences_reparees) {
        if (r.octets.back() == c) return true;
    }
    return false;
}

// The bytes around the new one stay as the text had them: a row's rest is
// made of continuation bytes, which start no row, and the byte in front
// ends none.
constexpr bool cascade_prise_en_charge(const sequence_reparee& creee, std::size_t i) {
    if (i == 0) {
        for (char c : creee.octets.substr(1)) {
            if (!octet_de_suite(c)) return false;
        }
        return true;
    }
    return i == 1 && creee.octets.size() == 2 && !finit_une_ligne(creee.octets[0]);
}

constexpr std::size_t nombre_de_cascades() {
    std::size_t n = 0;
    for (const sequence_reparee& r : sequences_reparees) {
        for (const sequence_reparee& c : sequences_reparees)
            n += static_cast<std::size_t>(std::count(c.octets.begin(), c.octets.end(), r.remplacement));
    }
    return n;
}

constexpr bool cascades_prises_en_charge() {
    for (const sequence_reparee& r : sequences_reparees) {
        for (const sequence_reparee& c : sequences_reparees) {
            for (std::size_t i = 0; i < c.octets.size(); ++i) {
                if (c.octets[i] == r.remplacement && !cascade_prise_en_charge(c, i)) return false;
            }
        }
    }
    return true;
}
static_assert(cascades_prises_en_charge(), "a row makes a new occurrence in a way the passes cannot follow");

constexpr std::array<cascade, nombre_de_cascades()> cascades = [] {
    std::array<cascade, nombre_de_cascades()> t{};
    std::size_t n = 0;
    for (int l = 0; l < nb_lignes; ++l) {
        for (int m = 0; m < nb_lignes; ++m) {
            const std::string_view o = sequences_reparees[static_cast<std::size_t>(m)].octets;
            for (std::size_t i = 0; i < o.size(); ++i) {
                if (o[i] == sequences_reparees[static_cast<std::size_t>(l)].remplacement)
                    t[n++] = {l, m, i == 0 ? place_cascade::en_tete : place_cascade::en_fin};
            }
        }
    }
    return t;
}();

constexpr std::array<bool, sequences_reparees.size()> peut_cascader = [] {
    std::array<bool, sequences_reparees.size()> t{};
    for (const cascade& c : cascades) t[static_cast<std::size_t>(c.remplacee)] = true;
    return t;
}();

// What a byte of the text is to the repair's scan.
constexpr unsigned char genre_tete = 1, genre_compte = 2;

constexpr std::array<unsigned char, 256> genres_octets = [] {
    std::array<unsigned char, 256> t{};
    for (unsigned char o : octets_de_tete) t[o] |= genre_tete;
    for (char o : octets_comptes) t[static_cast<unsigned char>(o)] |= genre_compte;
    return t;
}();

// A lead byte's place in octets_de_tete, or -1.
constexpr std::array<signed char, 256> rangs_de_tete = [] {
    std::array<signed char, 256> t{};
    t.fill(-1);
    for (std::size_t k = 0; k < octets_de_tete.size(); ++k) t[octets_de_tete[k]] = static_cast<signed char>(k);
    return t;
}();

// By lead byte and the byte after it, the first row that starts with both,
// or -1; each row then names the next one that starts the same, or -1.
struct debuts_de_lignes {
    std::array<std::array<signed char, 256>, octets_de_tete.size()> premiere{};
    std::array<signed char, sequences_reparees.size()> suivante{};
};

constexpr debuts_de_lignes debuts = [] {
    debuts_de_lignes d;
    for (auto& t : d.premiere) t.fill(-1);
    for (int l = nb_lignes - 1; l >= 0; --l) {
        const std::string_view o = sequences_reparees[static_cast<std::size_t>(l)].octets;
        const auto k = static_cast<std::size_t>(rangs_de_tete[static_cast<unsigned char>(o[0])]);
        signed char& premiere = d.premiere[k][static_cast<unsigned char>(o[1])];
        d.suivante[static_cast<std::size_t>(l)] = premiere;
        premiere = static_cast<signed char>(l);
    }
    return d;
}();

unsigned char octet(std::string_view s, std::size_t i) {
    return i < s.size() ? static_cast<unsigned char>(s[i]) : 0;
}

// The bytes of the row past its first two, as they stand at s[p].
bool fin_de_ligne_en(std::string_view s, std::size_t p, int l) {
    const std::string_view o = sequences_reparees[static_cast<std::size_t>(l)].octets;
    for (std::size_t i = 2; i < o.size(); ++i) {
        if (octet(s, p + i) != static_cast<unsigned char>(o[i])) return false;
    }
    return true;
}

// Row (from 0) of the sequence that starts at s[p], or -1.
int ligne_en(std::string_view s, std::size_t p) {
    const int k = rangs_de_tete[static_cast<unsigned char>(s[p])];
    if (k < 0) return -1;
    for (int l = debuts.premiere[static_cast<std::size_t>(k)][octet(s, p + 1)]; l >= 0;
         l = debuts.suivante[static_cast<std::size_t>(l)]) {
        if (fin_de_ligne_en(s, p, l)) return l;
    }
    return -1;
}

bool octet_de_tete(char c) { return genres_octets[static_cast<unsigned char>(c)] & genre_tete; }

template <class Fonction>
void pour_chaque_occurrence(std::string_view s, Fonction&& f) {
    for (std::size_t p = 0; p < s.size(); ++p) {
        if (!octet_de_tete(s[p])) continue;
        if (const int l = ligne_en(s, p); l >= 0) f(p, l);
    }
}

// The occurrence that replacing row l over s[debut, debut + longueur) makes
// with the original text around it: its row (-1 for none) and its start.
struct occurrence_creee {
    int ligne = -1;
    std::size_t debut = 0;
};

occurrence_creee cascade_de(std::string_view s, std::size_t debut, std::size_t longueur, int l) {
    if (!peut_cascader[static_cast<std::size_t>(l)]) return {};
    for (const cascade& c : cascades) {
        if (c.remplacee != l) continue;
        const std::string_view o = sequences_reparees[static_cast<std::size_t>(c.creee)].octets;
        if (c.place == place_cascade::en_tete) {
            if (s.substr(debut + longueur).starts_with(o.substr(1))) return {c.creee, debut};
        } else if (debut > 0 && s[debut - 1] == o[0]) {
            return {c.creee, debut - 1};
        }
    }
    return {};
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
// occurrence of a row is replaced in pass k (a queue of two rows, such as
// C3 B4's, two per pass), and only the number of passes the loop runs has to be found.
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
        return r / lignes_par_file[static_cast<std::size_t>(f)] + 1;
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
            } else {
                // The replacement that made it joins it: the byte in front,
                // or the rest of the row after it.
                if (o.position < faits[r].debut) {
                    faits[r].longueur += faits[r].debut - o.position;
                    faits[r].debut = o.position;
                } else {
                    faits[r].longueur += ligne.longueur - 1u;
                }
                faits[r].octet = ligne.remplacement;
            }
            compte -= ligne.retires;
            longueur -= ligne.longueur - 1u;
            change = true;

            const occurrence_creee c = cascade_de(s, faits[r].debut, faits[r].longueur, l);
            if (c.ligne >= 0) files[static_cast<std::size_t>(file_de(c.ligne))].ajouter_creee({c.debut, r});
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
        const unsigned char genre = genres_octets[static_cast<unsigned char>(s[p])];
        if (genre & genre_compte) ++compte;
        if (!(genre & genre_tete)) continue;
        const int l = ligne_en(s, p);
        if (l < 0) continue;
        cascade = cascade || cascade_de(s, p, lignes[static_cast<std::size_t>(l)].longueur, l).ligne >= 0;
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
