// SPDX-License-Identifier: GPL-3.0-or-later
// The daily word: the draw from the date, the text shared, the days played and
// their series, the settings line, and the plays of the day's game.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/mot_du_jour.hpp"
#include "core/partie.hpp"
#include "support/parties.hpp"

namespace {

using namespace std::chrono;

// Builds the date without checking that it exists, so jour(2026, 2, 30) gives a day no calendar
// has; several tests feed it in as bad input.
constexpr jour_calendaire jour(int a, unsigned m, unsigned j) { return {year(a), month(m), day(j)}; }

// ------------------------------------------------------------------ draw

TEST(NumeroDuJour, CompteDepuisLePremierJour) {
    // Numbering starts at 1 on the first day, and these expectations put that day on 2026-11-06.
    // So 2026-12-17 is 25 days of November (the 6th through the 30th) plus 17, giving 42, and one
    // 365-day year later gives 366.
    EXPECT_EQ(numero_du_jour(premier_jour_du_mot), 1);
    EXPECT_EQ(numero_du_jour(jour(2026, 11, 7)), 2);
    EXPECT_EQ(numero_du_jour(jour(2026, 12, 17)), 42);
    EXPECT_EQ(numero_du_jour(jour(2027, 11, 6)), 366);
    EXPECT_EQ(numero_du_jour(jour(9999, 12, 31)), 2912134);
    // A day before the first and a date that does not exist both give no number.
    EXPECT_EQ(numero_du_jour(jour(2026, 11, 5)), std::nullopt);
    EXPECT_EQ(numero_du_jour(jour(2026, 2, 30)), std::nullopt);
}

// One word a day in the list's order, each once before any comes back.
TEST(MotDuJour, ChaqueMotUneFoisParTour) {
    // For each list size n, the first n days must give n distinct indices whose largest is n - 1,
    // so every index from 0 to n - 1 comes exactly once. Day n then starts the round again at 0.
    for (std::size_t n : {1u, 2u, 7u, 391u}) {
        SCOPED_TRACE(n);
        std::set<std::size_t> vus;
        const sys_days premier(premier_jour_du_mot);
        // Adding days on sys_days and converting back gives a valid calendar day across month and
        // year ends.
        for (std::size_t d = 0; d < n; ++d) vus.insert(*indice_du_mot_du_jour(n, jour_calendaire(premier + days(d))));
        EXPECT_EQ(vus.size(), n);
        EXPECT_EQ(*vus.rbegin(), n - 1);
        EXPECT_EQ(indice_du_mot_du_jour(n, jour_calendaire(premier + days(n))), 0u);
    }
    // The index is the day's number minus one, modulo the word count: day 42 gives 41 % 3 = 2.
    EXPECT_EQ(indice_du_mot_du_jour(3, jour(2026, 12, 17)), 41u % 3);
}

// An empty list and a day before the first give no index rather than a value, so no modulo by zero
// is reached.
TEST(MotDuJour, AucunSansMotOuAvantLePremierJour) {
    EXPECT_EQ(indice_du_mot_du_jour(0, jour(2026, 12, 17)), std::nullopt);
    EXPECT_EQ(indice_du_mot_du_jour(5, jour(2026, 11, 5)), std::nullopt);
}

// ------------------------------------------------------------------ share

// The text as a friend's program reads it back.
struct partage_lu {
    int numero = 0;
    bool gagne = false;
    int rates = 0;
    // The tries as written after the count, or the words sans limite when the text has the
    // unlimited form, so both compare as strings.
    std::string essais;
    std::string marques;
};

std::optional<partage_lu> lire_le_partage(const std::string& texte) {
    // The first line holds the number, one of two outcome words, the miss count with an optional
    // plural s, then either a tries count or the unlimited form. The second line holds only O and
    // X marks; anything else makes regex_match fail.
    static const std::regex forme("Trilvane n\xB0\xA0([0-9]+) \x97 (trouv\xE9|perdu), ([0-9]+) rat\xE9(s?)"
                                  "(?: sur ([0-9]+)|, essais sans limite)\n([OX]*)");
    std::smatch m;
    if (!std::regex_match(texte, m, forme)) return std::nullopt;
    const int rates = std::stoi(m[3]);
    // The plural from 2 on.
    if ((rates >= 2) != (m[4].length() == 1)) return std::nullopt;
    // The game counts as won unless the outcome word is perdu; group 5 matched only when a tries
    // count was written.
    return partage_lu{std::stoi(m[1]), m[2] != "perdu", rates, m[5].matched ? m[5].str() : "sans limite", m[6]};
}

TEST(TexteAPartager, SeRelitSansLeMot) {
    using enum coup_du_jour;
    const struct {
        std::int32_t numero;
        resultat_du_jour r;
        std::string premiere_ligne;
        std::string marques;
    } cas[] = {
        {42, {true, 2, 7, {reussi, rate, rate, reussi, reussi, reussi}},
         "Trilvane n\xB0\xA0" "42 \x97 trouv\xE9, 2 rat\xE9s sur 7", "OXXOOO"},
        {1, {false, 7, 7, {rate, rate, reussi, rate, rate, rate, rate, rate}},
         "Trilvane n\xB0\xA0" "1 \x97 perdu, 7 rat\xE9s sur 7", "XXOXXXXX"},
        {365, {true, 1, 7, {rate, reussi}}, "Trilvane n\xB0\xA0" "365 \x97 trouv\xE9, 1 rat\xE9 sur 7", "XO"},
        {9, {true, 0, 7, {reussi}}, "Trilvane n\xB0\xA0" "9 \x97 trouv\xE9, 0 rat\xE9 sur 7", "O"},
        // A day played before the tries were the same for all.
        {3, {true, 0, 0, {}}, "Trilvane n\xB0\xA0" "3 \x97 trouv\xE9, 0 rat\xE9, essais sans limite", ""},
        {5, {false, 0, 7, {}}, "Trilvane n\xB0\xA0" "5 \x97 perdu, 0 rat\xE9 sur 7", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.premiere_ligne);
        // The text is checked byte for byte, then read back independently, showing it carries the
        // number, outcome, misses and marks but not the word.
        const std::string texte = texte_a_partager(c.numero, c.r);
        EXPECT_EQ(texte, c.premiere_ligne + "\n" + c.marques);
        const auto lu = lire_le_partage(texte);
        ASSERT_TRUE(lu);
        EXPECT_EQ(lu->numero, c.numero);
        EXPECT_EQ(lu->gagne, c.r.gagne);
        EXPECT_EQ(lu->rates, c.r.rates);
        // A result with 0 tries writes the unlimited form, which reads back as sans limite.
        EXPECT_EQ(lu->essais, c.r.essais ? std::to_string(c.r.essais) : "sans limite");
        // Each miss writes one marque_rate character and each play one mark; the last case shows a
        // loss with no plays gives an empty second line.
        EXPECT_EQ(std::count(lu->marques.begin(), lu->marques.end(), marque_rate), c.r.rates);
        EXPECT_EQ(lu->marques.size(), c.r.coups.size());
    }
}

// ------------------------------------------------------------------ dates

TEST(TexteDeJour, SEcritEtSeRelit) {
    // Round trip from year 1 to year 9999 and through the leap day 2028-02-29.
    for (const auto d : {jour(2026, 12, 17), jour(2027, 1, 1), jour(2028, 2, 29), jour(1, 1, 1), jour(9999, 12, 31)}) {
        EXPECT_EQ(lire_jour(texte_de_jour(d)), d) << texte_de_jour(d);
    }
    // Years are padded to four digits and months and days to two, as 987 becoming 0987 shows.
    EXPECT_EQ(texte_de_jour(jour(2026, 3, 5)), "2026-03-05");
    EXPECT_EQ(texte_de_jour(jour(987, 10, 20)), "0987-10-20");
}

TEST(LireJour, RefuseCeQuiNEstPasUneDate) {
    // Each is refused: days that do not exist, month 0 or 13, day 0, year 0, unpadded fields,
    // other separators, a trailing space, signs and letters.
    for (const char* t : {"", "2026-02-29", "2027-02-29", "2026-13-01", "2026-00-10", "2026-04-31", "2026-12-00",
                          "0000-01-01", "2026-1-01", "2026/12/17", "2026-12-17 ", "+026-12-17", "2026-+1-17",
                          "abcd-ef-gh", "20261217xx", "2026-12-1x"}) {
        EXPECT_EQ(lire_jour(t), std::nullopt) << t;
    }
}

// ---------------------------------------------------------------- series

const resultat_du_jour gagne{true, 1, 7, {coup_du_jour::reussi, coup_du_jour::rate, coup_du_jour::reussi}};
// The series tests alternate these two results, so each noted day replaces the stored result with
// a different one that the check of e.resultat can tell apart.
const resultat_du_jour perdu{false, 5, 5, {}};

struct jour_joue {
    jour_calendaire jour;
    bool note;  // what noter_le_jour says
    // The series and best series expected in the state after the call.
    std::int32_t serie;
    std::int32_t meilleure;
};

struct cas_series {
    const char* nom;
    std::vector<jour_joue> jours;
};

void PrintTo(const cas_series& c, std::ostream* o) { *o << c.nom; }

class SerieDeJours : public testing::TestWithParam<cas_series> {};

TEST_P(SerieDeJours, CompteLesJoursJouesDeSuite) {
    etat_mot_du_jour e;
    // Flips before each use, so the first day gets gagne, the second perdu, and so on.
    bool alterne = false;
    for (const jour_joue& j : GetParam().jours) {
        SCOPED_TRACE(texte_de_jour(j.jour));
        const etat_mot_du_jour avant = e;
        const resultat_du_jour& r = (alterne = !alterne) ? gagne : perdu;
        // noter_le_jour says whether it noted the day. serie_du_jour on that same day then reads
        // the stored series, and deja_joue holds even for a day refused as earlier than the last
        // one played.
        EXPECT_EQ(noter_le_jour(e, j.jour, r), j.note);
        EXPECT_EQ(e.serie, j.serie);
        EXPECT_EQ(e.meilleure_serie, j.meilleure);
        EXPECT_EQ(serie_du_jour(e, j.jour), j.serie);
        EXPECT_TRUE(deja_joue(e, j.jour));
        if (j.note) {
            EXPECT_EQ(e.resultat, r);
        } else {
            // A refused day leaves every field as it was, the result included.
            EXPECT_EQ(e, avant);
        }
    }
}

// In un jour manque, the 17th and 18th make a series of 2. Skipping the 19th resets it to 1 on the
// 20th while the best stays 2, and the 22nd brings both to 3. Skipping 29 February in 2028 breaks
// a series the same way.
INSTANTIATE_TEST_SUITE_P(
    Jours, SerieDeJours,
    testing::Values(
        cas_series{"premier jour", {{jour(2026, 12, 17), true, 1, 1}}},
        cas_series{"meme jour deux fois", {{jour(2026, 12, 17), true, 1, 1}, {jour(2026, 12, 17), false, 1, 1}}},
        cas_series{"jours qui se suivent",
                   {{jour(2026, 12, 17), true, 1, 1}, {jour(2026, 12, 18), true, 2, 2}, {jour(2026, 12, 19), true, 3, 3}}},
        cas_series{"un jour manque",
                   {{jour(2026, 12, 17), true, 1, 1}, {jour(2026, 12, 18), true, 2, 2}, {jour(2026, 12, 20), true, 1, 2},
                    {jour(2026, 12, 21), true, 2, 2}, {jour(2026, 12, 22), true, 3, 3}}},
        cas_series{"fin d annee", {{jour(2026, 12, 31), true, 1, 1}, {jour(2027, 1, 1), true, 2, 2}}},
        cas_series{"fin de mois", {{jour(2026, 4, 30), true, 1, 1}, {jour(2026, 5, 1), true, 2, 2}}},
        cas_series{"29 fevrier",
                   {{jour(2028, 2, 28), true, 1, 1}, {jour(2028, 2, 29), true, 2, 2}, {jour(2028, 3, 1), true, 3, 3}}},
        cas_series{"pas de 29 fevrier", {{jour(2027, 2, 28), true, 1, 1}, {jour(2027, 3, 1), true, 2, 2}}},
        cas_series{"annee bissextile sautee", {{jour(2028, 2, 28), true, 1, 1}, {jour(2028, 3, 1), true, 1, 1}}},
        cas_series{"un an plus tard le meme jour", {{jour(2026, 12, 17), true, 1, 1}, {jour(2027, 12, 17), true, 1, 1}}},
        // A day set back on the clock is the last day played again; the
        // next real day carries the series on.
        cas_series{"horloge reculee",
                   {{jour(2026, 12, 17), true, 1, 1}, {jour(2026, 12, 18), true, 2, 2}, {jour(2026, 12, 15), false, 2, 2},
                    {jour(2026, 12, 16), false, 2, 2}, {jour(2026, 12, 19), true, 3, 3}}},
        cas_series{"horloge reculee d un an",
                   {{jour(2026, 12, 17), true, 1, 1}, {jour(2025, 12, 18), false, 1, 1}, {jour(2026, 12, 18), true, 2, 2}}}));

// Played on 17 December with a series of 4 (best 6), then asked on another
// day of the clock.
struct cas_aujourd_hui {
    jour_calendaire aujourd_hui;
    bool deja;              // deja_joue
    std::int32_t serie;     // serie_du_jour before the game
    std::int32_t ensuite;   // the series once the day's game is noted
};

void PrintTo(const cas_aujourd_hui& c, std::ostream* o) { *o << texte_de_jour(c.aujourd_hui); }

class JourDeLHorloge : public testing::TestWithParam<cas_aujourd_hui> {};

TEST_P(JourDeLHorloge, DecideDuJourJoueEtDeLaSerie) {
    const cas_aujourd_hui& c = GetParam();
    // Fields in order: last day played, its result, series 4, best 6.
    etat_mot_du_jour e{jour(2026, 12, 17), gagne, 4, 6};
    const etat_mot_du_jour avant = e;
    EXPECT_EQ(deja_joue(e, c.aujourd_hui), c.deja);
    // serie_du_jour reports the series the day can still carry on: 4 on the same day or the next,
    // 0 once a day has been missed.
    EXPECT_EQ(serie_du_jour(e, c.aujourd_hui), c.serie);
    // The day is noted exactly when it was not already played.
    EXPECT_EQ(noter_le_jour(e, c.aujourd_hui, perdu), !c.deja);
    if (c.deja) {
        EXPECT_EQ(e, avant);
    } else {
        EXPECT_EQ(e.dernier_jour, c.aujourd_hui);
        EXPECT_EQ(e.resultat, perdu);
    }
    EXPECT_EQ(e.serie, c.ensuite);
    // The best only moves when the new series passes 6, which none of these cases reach; the next
    // day gives 5.
    EXPECT_EQ(e.meilleure_serie, std::max(6, c.ensuite));
}

// Any day on or before 2026-12-17, back to year 1, counts as played and keeps the series at 4; any
// later day but the next starts again at 1.
INSTANTIATE_TEST_SUITE_P(
    Dates, JourDeLHorloge,
    testing::Values(cas_aujourd_hui{jour(2026, 12, 17), true, 4, 4},   // the same day
                    cas_aujourd_hui{jour(2026, 12, 18), false, 4, 5},  // the next day
                    cas_aujourd_hui{jour(2026, 12, 19), false, 0, 1},  // a day missed
                    cas_aujourd_hui{jour(2027, 12, 17), false, 0, 1},
                    cas_aujourd_hui{jour(2026, 12, 16), true, 4, 4},   // the clock set back a day
                    cas_aujourd_hui{jour(2026, 11, 30), true, 4, 4},
                    cas_aujourd_hui{jour(2025, 12, 18), true, 4, 4},   // a year back
                    cas_aujourd_hui{jour(1970, 1, 1), true, 4, 4},     // a clock reset
                    cas_aujourd_hui{jour(1, 1, 1), true, 4, 4}));

TEST(SerieDuJour, ZeroSansJourJoue) {
    // With no day played the series is 0, and no day, however early, counts as played.
    EXPECT_EQ(serie_du_jour(etat_mot_du_jour{}, jour(2026, 12, 17)), 0);
    EXPECT_FALSE(deja_joue(etat_mot_du_jour{}, jour(2026, 12, 17)));
    EXPECT_FALSE(deja_joue(etat_mot_du_jour{}, jour(1, 1, 1)));
}

// ------------------------------------------------------------ the line

etat_mot_du_jour etat(jour_calendaire d, resultat_du_jour r, std::int32_t serie, std::int32_t meilleure) {
    // Fields in order: last day, result, series, best series.
    return {d, std::move(r), serie, meilleure};
}

TEST(LigneMotDuJour, SEcritEtSeRelit) {
    const std::vector<etat_mot_du_jour> etats = {
        etat_mot_du_jour{},
        etat(jour(2026, 12, 17), gagne, 3, 5),
        etat(jour(2028, 2, 29), perdu, 1, 1),
        etat(jour(2026, 12, 17), {true, 0, 0, {coup_du_jour::reussi}}, 12, 12),
        etat(jour(2026, 12, 17), {false, rates_maximum_du_jour, essais_maximum_du_jour,
                                  std::vector<coup_du_jour>(coups_maximum_du_jour, coup_du_jour::rate)}, 1, 400),
        etat(jour(2026, 12, 17), gagne, serie_maximale(jour(2026, 12, 17)), serie_maximale(jour(2026, 12, 17))),
        etat(jour(1, 1, 1), perdu, 1, 1),
        etat(jour(9999, 12, 31), perdu, serie_maximale(jour(9999, 12, 31)), serie_maximale(jour(9999, 12, 31))),
    };
    for (const etat_mot_du_jour& e : etats) {
        const std::string ligne = ligne_mot_du_jour(e);
        SCOPED_TRACE(ligne);
        // The written line uses only ASCII letters, digits, '=', ';' and '-'.
        EXPECT_EQ(ligne.find_first_not_of(
                      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789=;-"), std::string::npos);
        EXPECT_EQ(lire_mot_du_jour(ligne), e);
    }
    // The never-played state writes an empty line.
    EXPECT_EQ(ligne_mot_du_jour(etat_mot_du_jour{}), "");
    // Keys come in a fixed order. Plays are written as letters, o for reussi and f for rate, so
    // reussi, rate, reussi writes ofo.
    EXPECT_EQ(ligne_mot_du_jour(etat(jour(2026, 12, 17), gagne, 3, 5)),
              "jour=2026-12-17;fin=gagne;rates=1;essais=7;coups=ofo;serie=3;meilleure=5");
}

// serie_maximale counts the days from 0001-01-01 through the given day, so 31 December of year 1
// gives 365; a series read back never goes past it.
TEST(SerieMaximale, CompteLesJoursDepuisLAnUn) {
    EXPECT_EQ(serie_maximale(jour(1, 1, 1)), 1);
    EXPECT_EQ(serie_maximale(jour(1, 12, 31)), 365);
    EXPECT_EQ(serie_maximale(jour(9999, 12, 31)), 3652059);
}

// Whatever the state holds, what is written reads back as the state within
// its bounds, and writes again the same line: nothing written is refused on
// reading.
TEST(LigneMotDuJour, LesValeursExtremesSeRelisentDansLeursBornes) {
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    const std::int32_t plafond = serie_maximale(jour(2026, 12, 17));
    // Each number comes with its neighbours: the int32 limits, -1 to 2, 24 to 26, 9998 to 10000,
    // the day's series ceiling, and 999999999 beside 1000000000.
    const std::vector<std::int32_t> nombres = {min, -1, 0, 1, 2, 24, 25, 26, 9998, 9999, 10000,
                                               plafond - 1, plafond, plafond + 1, 999999999, 1000000000, max};
    // The days include dates that cannot be written, such as year 0, year 10000, 30 February and a
    // negative year.
    const std::vector<jour_calendaire> jours = {jour(2026, 12, 17), jour(1, 1, 1), jour(9999, 12, 31), jour(0, 12, 31),
                                                jour(10000, 1, 1), jour(2026, 2, 30), jour(-5, 1, 1)};
    const std::vector<std::size_t> longueurs = {0, 1, coups_maximum_du_jour, coups_maximum_du_jour + 1, 20000};
    int lignes_ecrites = 0;
    auto verifier = [&](const etat_mot_du_jour& e) {
        const std::string ligne = ligne_mot_du_jour(e);
        const etat_mot_du_jour lu = lire_mot_du_jour(ligne);
        SCOPED_TRACE(ligne.substr(0, 120));
        // Reading gives what dans_les_bornes makes of the state, and writing that again reproduces
        // the same line, so a second write-read cycle changes nothing.
        EXPECT_EQ(lu, dans_les_bornes(e));
        EXPECT_EQ(ligne_mot_du_jour(lu), ligne);
        // The line is empty exactly when the read state has no day; the bound checks below apply
        // only to written lines.
        EXPECT_EQ(ligne.empty(), !lu.dernier_jour);
        if (!lu.dernier_jour) return;
        ++lignes_ecrites;
        // A read state keeps the series at least 1 and not above the best, the best not above the
        // days since year 1, and the result's counts within their maxima.
        EXPECT_GE(lu.serie, 1);
        EXPECT_LE(lu.serie, lu.meilleure_serie);
        EXPECT_LE(lu.meilleure_serie, serie_maximale(*lu.dernier_jour));
        EXPECT_LE(lu.resultat.rates, rates_maximum_du_jour);
        EXPECT_LE(lu.resultat.essais, essais_maximum_du_jour);
        EXPECT_LE(lu.resultat.coups.size(), coups_maximum_du_jour);
    };
    // Each number goes into each counted field in turn: misses, tries, series, best, and series
    // with best together.
    for (const jour_calendaire d : jours)
        for (const std::int32_t n : nombres) {
            verifier(etat(d, {true, n, 7, {coup_du_jour::reussi}}, 2, 3));
            verifier(etat(d, {false, 3, n, {}}, 2, 3));
            verifier(etat(d, gagne, n, 5));
            verifier(etat(d, gagne, 3, n));
            verifier(etat(d, perdu, n, n));
        }
    for (const std::size_t n : longueurs)
        verifier(etat(jour(2026, 12, 17), {false, 1, 1, std::vector<coup_du_jour>(n, coup_du_jour::rate)}, 1, 1));
    // Without at least one written line, the checks in verifier would be skipped for every case
    // and pass without proving anything.
    EXPECT_GT(lignes_ecrites, 0);
}

// Past its bound, a number reads as its bound: the day played stays played,
// and the next day's series, written, reads back.
TEST(LigneMotDuJour, UneSerieImmenseResteUneSerie) {
    // A number that fits but passes its bound is lowered to that bound. The series drops to the
    // days since year 1 up to 2026-12-16, the best is set equal to it, and misses and tries drop
    // to their maxima.
    const etat_mot_du_jour lu =
        lire_mot_du_jour("jour=2026-12-16;fin=gagne;rates=99999;essais=999;coups=o;serie=999999999;meilleure=999999999");
    ASSERT_EQ(lu.dernier_jour, jour(2026, 12, 16));
    EXPECT_EQ(lu.serie, serie_maximale(jour(2026, 12, 16)));
    EXPECT_EQ(lu.meilleure_serie, lu.serie);
    EXPECT_EQ(lu.resultat.rates, rates_maximum_du_jour);
    EXPECT_EQ(lu.resultat.essais, essais_maximum_du_jour);
    etat_mot_du_jour e = lu;
    // Noting the next day adds one to the lowered series, and the line then written reads back
    // equal, the series fitting that day's ceiling.
    ASSERT_TRUE(noter_le_jour(e, jour(2026, 12, 17), gagne));
    const etat_mot_du_jour relu = lire_mot_du_jour(ligne_mot_du_jour(e));
    EXPECT_EQ(relu, e);
    EXPECT_EQ(relu.serie, lu.serie + 1);
    // A state set by hand past every bound still notes a day.
    etat_mot_du_jour a_la_main = etat(jour(2026, 12, 16), gagne, std::numeric_limits<std::int32_t>::max(), 0);
    ASSERT_TRUE(noter_le_jour(a_la_main, jour(2026, 12, 17), gagne));
    EXPECT_EQ(a_la_main.serie, serie_maximale(jour(2026, 12, 17)));
}

TEST(LigneMotDuJour, SeLitDansNImporteQuelOrdreEtPasseLesClesInconnues) {
    const etat_mot_du_jour attendu = etat(jour(2026, 12, 17), gagne, 3, 5);
    // Keys may come in any order, an unknown key is skipped, and a trailing CR LF is ignored.
    EXPECT_EQ(lire_mot_du_jour("meilleure=5;serie=3;coups=ofo;essais=7;rates=1;fin=gagne;jour=2026-12-17"), attendu);
    EXPECT_EQ(lire_mot_du_jour("jour=2026-12-17;fin=gagne;rates=1;essais=7;coups=ofo;serie=3;meilleure=5;indices=2"),
              attendu);
    EXPECT_EQ(lire_mot_du_jour("jour=2026-12-17;fin=gagne;rates=1;essais=7;coups=ofo;serie=3;meilleure=5\r\n"),
              attendu);
}

// The well-formed line for etat(2026-12-17, gagne, 3, 5); most damaged lines below change one
// thing in it.
const std::string bonne = "jour=2026-12-17;fin=gagne;rates=1;essais=7;coups=ofo;serie=3;meilleure=5";

// Replaces only the first occurrence, or returns the text unchanged when it is absent; replacing
// "o" thus touches the o of jour.
std::string remplacer(std::string s, const std::string& ancien, const std::string& nouveau) {
    const std::size_t i = s.find(ancien);
    return i == std::string::npos ? s : s.replace(i, ancien.size(), nouveau);
}

class LigneAbimee : public testing::TestWithParam<std::string> {};

// Any damage rejects the whole line, giving the never-played state rather than part of it.
TEST_P(LigneAbimee, SeLitCommeJamaisJoue) { EXPECT_EQ(lire_mot_du_jour(GetParam()), etat_mot_du_jour{}); }

INSTANTIATE_TEST_SUITE_P(
    Lignes, LigneAbimee,
    testing::Values("n'importe quoi", ";", "=", ";;;;", "=;=;=", "jour=2026-12-17", bonne + ";", ";" + bonne,
                    bonne + ";jour=2026-12-18", bonne + ";serie=3", remplacer(bonne, "jour=", "jour=="),
                    remplacer(bonne, "2026-12-17", "2026-02-30"), remplacer(bonne, "2026-12-17", ""),
                    remplacer(bonne, "gagne", "gagn\xE9"), remplacer(bonne, "gagne", "GAGNE"),
                    remplacer(bonne, "rates=1", "rates=-1"), remplacer(bonne, "rates=1", "rates=1x"),
                    remplacer(bonne, "rates=1", "rates="), remplacer(bonne, "rates=1", "rates=99999999999"),
                    remplacer(bonne, "rates=1", "rates=+1"), remplacer(bonne, "essais=7", "essais= 7"),
                    remplacer(bonne, "coups=ofo", "coups=oxo"), remplacer(bonne, "serie=3", "serie=0"),
                    remplacer(bonne, "meilleure=5", "meilleure=2"), remplacer(bonne, "coups=ofo;", ""),
                    remplacer(bonne, "fin=", "Fin="), remplacer(bonne, ";", "; "), remplacer(bonne, "o", "\xF4"),
                    std::string("jour=2026-12-17\0;", 17) + bonne.substr(16), std::string(4096, ';'),
                    std::string(100000, 'a')));

// Whatever the bytes, a line reads without fault, and what it reads writes
// back to a line that reads the same.
TEST(LigneMotDuJour, LesOctetsAuHasardNeFontRienDePire) {
    // A fixed seed makes the 5000 damaged lines the same on every run.
    std::mt19937 g(1234);
    for (int essai = 0; essai < 5000; ++essai) {
        std::string s = bonne;
        const int retouches = 1 + static_cast<int>(g() % 4);
        for (int k = 0; k < retouches; ++k) {
            const std::size_t i = g() % s.size();
            switch (g() % 3) {
                case 0: s[i] = static_cast<char>(g() % 256); break;
                case 1: s.erase(i, 1 + g() % 8); break;
                // Inserts one of seven bytes from the line's own syntax, so many results stay
                // close to valid lines.
                default: s.insert(i, 1, "=;-0f9o"[g() % 7]); break;
            }
            // Keeps the line non-empty, so the modulo by s.size() is never by zero.
            if (s.empty()) s = "x";
        }
        const etat_mot_du_jour e = lire_mot_du_jour(s);
        // Whatever is read, writing it and reading it again gives the same state.
        EXPECT_EQ(lire_mot_du_jour(ligne_mot_du_jour(e)), e) << s;
        if (e.dernier_jour) {
            EXPECT_GE(e.meilleure_serie, e.serie);
        }
    }
}

// ------------------------------------------------------- the day's game

TEST(SuiviDuJour, NoteChaqueCoupDansLOrdre) {
    using enum coup_du_jour;
    // The word in capitals under cinq_vies, which gives the five tries seen in the result.
    partie p = une_partie("CHAT", false, regle_essais::cinq_vies);
    suivi_du_jour s;
    s.commencer(p);
    // No result while the game is under way.
    EXPECT_EQ(s.resultat(), std::nullopt);
    for (char c : std::string("CXH")) {
        p.jouer(c);
        s.apres_un_coup(p);
    }
    // C and H are in the word, X is not.
    EXPECT_EQ(s.coups(), (std::vector{reussi, rate, reussi}));
    EXPECT_EQ(s.resultat(), std::nullopt);
    for (char c : std::string("YAT")) {
        p.jouer(c);
        s.apres_un_coup(p);
    }
    ASSERT_EQ(p.issue(), issue_partie::gagnee);
    p.jouer('Z');  // a game that has ended can still be played on
    s.apres_un_coup(p);
    // Six plays, since the play after the win adds none: 2 misses out of the rule's 5 tries.
    const resultat_du_jour attendu{true, 2, 5, {reussi, rate, reussi, rate, reussi, reussi}};
    EXPECT_EQ(s.resultat(), attendu);
}

TEST(SuiviDuJour, UnCoupRefuseNEstPasNote) {
    partie p;
    p.changer_de_liste("chat", true);  // a lower-case list refuses the plays on a word in capitals
    p.commencer("CHAT", regle_essais::cinq_vies);
    suivi_du_jour s;
    s.commencer(p);
    for (char c : std::string("cxC")) {
        // Each of c, x and C is refused, the capital included, and none gets into the plays.
        ASSERT_TRUE(coup_refuse(p.jouer(c)));
        s.apres_un_coup(p);
    }
    EXPECT_TRUE(s.coups().empty());
}

TEST(SuiviDuJour, UnMotProposeEstUnCoupEtUnIndiceNEnEstPas) {
    using enum coup_du_jour;
    partie p = une_partie("CHAT", false, regle_essais::sans_limite);
    suivi_du_jour s;
    s.commencer(p);
    p.proposer_mot("CHIEN");
    s.apres_un_coup(p);
    // A hint is taken, but the next apres_un_coup adds no play.
    ASSERT_EQ(p.indice(false, false).sorte, sorte_indice::lettre);
    s.apres_un_coup(p);
    // The word in small letters still wins against CHAT.
    p.proposer_mot("chat");
    s.apres_un_coup(p);
    // Under sans_limite the tries are written as 0, matching the shared text's unlimited form.
    const resultat_du_jour attendu{true, 1, 0, {rate, reussi}};
    EXPECT_EQ(s.resultat(), attendu);
}

// The longest game a rule allows fits in the settings line as it was played.
TEST(SuiviDuJour, LaPlusLonguePartieTientDansLaLigne) {
    // A word of 4097 letters under lettres_et_demie, for which the test expects the tries to reach
    // essais_maximum_du_jour.
    partie p = une_partie(std::string(4096, 'A') + "B", false, regle_essais::lettres_et_demie);
    suivi_du_jour s;
    s.commencer(p);
    // Only B is in the word among these letters, so the other 24 miss.
    for (char c : std::string("BCDEFGHIJKLMNOPQRSTUVWXYZ")) {
        p.jouer(c);
        s.apres_un_coup(p);
    }
    // Wrong words then spend any tries left; the bound of 100 stops the loop if the game never
    // ends.
    for (int i = 0; p.issue() == issue_partie::en_cours; ++i) {
        ASSERT_LT(i, 100);
        p.proposer_mot("FAUX" + std::to_string(i));
        s.apres_un_coup(p);
    }
    ASSERT_TRUE(s.resultat());
    EXPECT_EQ(s.resultat()->essais, essais_maximum_du_jour);
    // Every try ends as a miss, so the misses equal the tries.
    EXPECT_EQ(s.resultat()->rates, essais_maximum_du_jour);
    const etat_mot_du_jour e{jour(2026, 12, 17), *s.resultat(), 1, 1};
    // Even this longest game writes a line that reads back equal.
    EXPECT_EQ(lire_mot_du_jour(ligne_mot_du_jour(e)), e);
}

TEST(SuiviDuJour, UnePartiePerdueAvecSesEssais) {
    partie p = une_partie("OURS", false, regle_essais::cinq_vies);
    suivi_du_jour s;
    s.commencer(p);
    for (char c : std::string("ABCDE")) {
        p.jouer(c);
        s.apres_un_coup(p);
    }
    // A through E are not in OURS, so five misses spend the five tries.
    const resultat_du_jour attendu{false, 5, 5, std::vector<coup_du_jour>(5, coup_du_jour::rate)};
    EXPECT_EQ(s.resultat(), attendu);
    // A new game forgets the plays of the last.
    p.commencer("OURS", regle_essais::cinq_vies);
    // Starting the tracker again drops the last game's plays and result.
    s.commencer(p);
    EXPECT_TRUE(s.coups().empty());
    EXPECT_EQ(s.resultat(), std::nullopt);
}

}  // namespace
