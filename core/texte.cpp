#include "texte.hpp"

#include <algorithm>
#include <cstring>
#include <array>
#include <functional>
#include <vector>

std::size_t compter_caractere(char c, std::string_view s) {
    return static_cast<std::size_t>(std::count(s.begin(), s.end(), c));
}

namespace {

std::string_view sans_espaces(std::string_view s) {
    const auto debut = s.find_first_not_of(' ');
    if (debut == std::string_view::npos) return {};
    return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

}  // namespace

// The text is read as if a separator stood in front of it and after it,
// unless it already begins or ends with one.
std::string_view champ_vue(std::string_view s, unsigned n, char sep) {
    if (s.empty() || n == 0) return {};
    // The field search marks each separator it passes with a double quote,
    // so with '"' as separator it finds the same one again: always empty.
    if (sep == '"') return {};
    std::size_t debut = 0;
    unsigned a_passer = n;
    if (s.front() != sep) --a_passer;  // the separator put in front
    for (std::size_t depuis = 0; a_passer > 0; --a_passer) {
        const auto p = s.find(sep, depuis);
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
    if (motif.empty()) return;
    const auto p = s.find(motif);
    if (p != std::string::npos) s.replace(p, motif.size(), remplacement);
}

// ---------------------------------------------------------------------------
// reparer_utf8
//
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

// ---------------------------------------------------------------------------

std::optional<std::int32_t> entier_ou_defaut(std::string_view s, std::int32_t d) {
    if (s.empty()) return d;
    std::size_t i = s.find_first_not_of(' ');
    if (i == std::string_view::npos) return std::nullopt;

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

constexpr std::array<char, 256> table_sans_accents = [] {
    std::array<char, 256> t{};
    for (std::size_t i = 0; i < 256; ++i) t[i] = static_cast<char>(i);
    for (std::size_t i = 0; i < accentuees.size(); ++i) {
        t[static_cast<unsigned char>(accentuees[i])] = sans_accent[i];
    }
    return t;
}();

char en_majuscule(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char en_minuscule(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

template <class Fonction>
std::string transformer(std::string_view s, Fonction f) {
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
