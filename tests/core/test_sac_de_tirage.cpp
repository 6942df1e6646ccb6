// SPDX-License-Identifier: GPL-3.0-or-later
// Draws without repeats: rounds, new bags, and uniform draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "core/sac_de_tirage.hpp"

namespace {

std::vector<std::size_t> un_tour(sac_de_tirage& sac) {
    std::vector<std::size_t> sortis;
    for (std::size_t i = 0; i < sac.taille(); ++i) sortis.push_back(sac.tirer().value());
    return sortis;
}

bool chaque_indice_une_fois(std::vector<std::size_t> sortis, std::size_t n) {
    std::sort(sortis.begin(), sortis.end());
    std::vector<std::size_t> attendus(n);
    for (std::size_t i = 0; i < n; ++i) attendus[i] = i;
    return sortis == attendus;
}

// Powers of two and their neighbours: where the halves of the permutation
// change width and where the walk has most to skip.
TEST(SacDeTirage, ChaqueIndiceUneFoisParTour) {
    for (const std::size_t n : {1u, 2u, 3u, 4u, 5u, 7u, 8u, 9u, 16u, 17u, 31u, 32u, 33u, 100u, 255u, 256u, 257u, 1000u,
                                1024u, 1025u, 4095u, 4096u, 4097u}) {
        sac_de_tirage sac(n, tirage_seme(n));
        for (int tour = 0; tour < 5; ++tour) {
            EXPECT_EQ(sac.restants(), n);
            EXPECT_TRUE(chaque_indice_une_fois(un_tour(sac), n)) << "n " << n << " tour " << tour;
        }
    }
}

TEST(SacDeTirage, SacVideNeDonneRien) {
    sac_de_tirage sac(0, tirage_seme(1));
    EXPECT_FALSE(sac.tirer());
    sac.recommencer(3);
    EXPECT_TRUE(chaque_indice_une_fois(un_tour(sac), 3));
    sac.recommencer(0);
    EXPECT_FALSE(sac.tirer());
}

// Half a round of the old list must not leave its indices out of the new
// one, nor bring an index beyond the new size.
TEST(SacDeTirage, RecommencerOuvreUnSacNeuf) {
    for (const std::size_t nouvelle : {3u, 10u, 40u}) {
        sac_de_tirage sac(10, tirage_seme(7));
        for (int i = 0; i < 6; ++i) sac.tirer();
        sac.recommencer(nouvelle);
        EXPECT_EQ(sac.taille(), nouvelle);
        EXPECT_EQ(sac.restants(), nouvelle);
        EXPECT_TRUE(chaque_indice_une_fois(un_tour(sac), nouvelle)) << nouvelle;
    }
}

// The generator is asked once a round, at its first draw, over its whole
// range: a key drawn below n would leave a small bag only n orders.
TEST(SacDeTirage, LeGenerateurChoisitLOrdreDeChaqueTour) {
    std::vector<std::pair<int, std::size_t>> appels;
    int tirage_en_cours = 0;
    sac_de_tirage sac(4, [&](std::size_t n) {
        appels.emplace_back(tirage_en_cours, n);
        return n - 1;
    });
    for (; tirage_en_cours < 8; ++tirage_en_cours) sac.tirer();
    const std::size_t tout = std::numeric_limits<std::size_t>::max();
    EXPECT_EQ(appels, (std::vector<std::pair<int, std::size_t>>{{0, tout}, {4, tout}}));
}

// A generator that counts: each round has its own key, so its own order,
// and each order is still a full round.
TEST(SacDeTirage, ChaqueTourSonOrdre) {
    for (const std::size_t n : {10u, 1000u}) {
        std::size_t appels = 0;
        sac_de_tirage sac(n, [&](std::size_t) { return appels++; });
        const auto premier = un_tour(sac), second = un_tour(sac);
        EXPECT_NE(premier, second) << n;
        EXPECT_TRUE(chaque_indice_une_fois(second, n)) << n;
        EXPECT_EQ(appels, 2u) << n;
    }
}

// Bags no memory could hold as a table: a sample of a round is below n,
// without a repeat, spread over the range, and counted down.
TEST(SacDeTirage, UnTresGrandSacSansTableau) {
    const std::size_t maximum = std::numeric_limits<std::size_t>::max();
    for (const std::size_t n : {std::size_t{1} << 40, (std::size_t{1} << 40) + 1, (std::size_t{1} << 63) + 1, maximum}) {
        sac_de_tirage sac(n, tirage_seme(n));
        std::vector<std::size_t> sortis;
        for (std::size_t i = 0; i < 20000; ++i) {
            sortis.push_back(sac.tirer().value());
            ASSERT_LT(sortis.back(), n);
            ASSERT_EQ(sac.restants(), n - i - 1);
        }
        EXPECT_GT(*std::max_element(sortis.begin(), sortis.end()), n / 2) << n;
        std::sort(sortis.begin(), sortis.end());
        EXPECT_EQ(std::adjacent_find(sortis.begin(), sortis.end()), sortis.end()) << n;
    }
}

TEST(SacDeTirage, LaMemeGraineLesMemesTirages) {
    sac_de_tirage a(50, tirage_seme(42)), b(50, tirage_seme(42)), c(50, tirage_seme(43));
    const auto tour_a = un_tour(a);
    EXPECT_EQ(tour_a, un_tour(b));
    EXPECT_NE(tour_a, un_tour(c));
}

// Pearson's statistic of observed counts against an even spread.
double khi_deux(const std::vector<int>& observes) {
    int total = 0;
    for (int o : observes) total += o;
    const double attendu = static_cast<double>(total) / static_cast<double>(observes.size());
    double khi = 0;
    for (int o : observes) khi += (o - attendu) * (o - attendu) / attendu;
    return khi;
}

constexpr std::size_t taille_sac = 10;
constexpr int tours = 20000;
// The chi-squared table at p = 0.001 for taille_sac - 1 = 9 degrees of freedom.
constexpr double seuil_9_degres = 27.877;

TEST(SacDeTirage, PremierTirageDUnTourUniforme) {
    sac_de_tirage sac(taille_sac, tirage_seme(20261217));
    std::vector<int> premiers(taille_sac);
    for (int t = 0; t < tours; ++t) ++premiers[un_tour(sac).front()];
    EXPECT_LT(khi_deux(premiers), seuil_9_degres);
}

// Small bags, where a weak permutation shows most: the first draw of a
// round, and its first two as an ordered pair, spread evenly. The
// thresholds are the chi-squared table's at p = 0.001 for n - 1 and for
// n (n - 1) - 1 degrees of freedom.
TEST(SacDeTirage, PremiersTiragesEtales) {
    struct cas {
        std::size_t taille;
        double seuil_premier, seuil_paire;
    };
    for (const auto& c : {cas{2, 10.828, 10.828}, cas{3, 13.816, 20.515}, cas{4, 16.266, 31.264},
                          cas{5, 18.467, 43.820}, cas{8, 24.322, 93.168}, cas{17, 39.252, 348.675}}) {
        sac_de_tirage sac(c.taille, tirage_seme(c.taille));
        std::vector<int> premiers(c.taille), paires(c.taille * c.taille);
        for (int t = 0; t < tours; ++t) {
            const auto tour = un_tour(sac);
            ++premiers[tour[0]];
            ++paires[tour[0] * c.taille + tour[1]];
        }
        // A pair never repeats an index: its diagonal stays out of the count.
        std::vector<int> paires_possibles;
        for (std::size_t i = 0; i < paires.size(); ++i)
            if (i / c.taille != i % c.taille) paires_possibles.push_back(paires[i]);
        EXPECT_LT(khi_deux(premiers), c.seuil_premier) << c.taille;
        EXPECT_LT(khi_deux(paires_possibles), c.seuil_paire) << c.taille;
    }
}

TEST(SacDeTirage, PlaceDUnIndiceDansLeTourUniforme) {
    for (const std::size_t suivi : {0u, 4u, 9u}) {
        sac_de_tirage sac(taille_sac, tirage_seme(1000 + suivi));
        std::vector<int> places(taille_sac);
        for (int t = 0; t < tours; ++t) {
            const auto tour = un_tour(sac);
            ++places[static_cast<std::size_t>(std::find(tour.begin(), tour.end(), suivi) - tour.begin())];
        }
        EXPECT_LT(khi_deux(places), seuil_9_degres) << "indice " << suivi;
    }
}

}  // namespace
