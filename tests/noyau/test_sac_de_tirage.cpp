// SPDX-License-Identifier: GPL-3.0-or-later
// Draws without repeats: rounds, new bags, and uniform draws.
#include <gtest/gtest.h>

#include <algorithm>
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

TEST(SacDeTirage, ChaqueIndiceUneFoisParTour) {
    for (const std::size_t n : {1u, 2u, 7u, 100u}) {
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

// Each draw asks the generator for a choice among exactly those left.
TEST(SacDeTirage, ChaqueTirageParmiCeuxQuiRestent) {
    std::vector<std::size_t> bornes;
    sac_de_tirage sac(4, [&](std::size_t n) {
        bornes.push_back(n);
        return n - 1;
    });
    for (int i = 0; i < 8; ++i) sac.tirer();
    EXPECT_EQ(bornes, (std::vector<std::size_t>{4, 3, 2, 1, 4, 3, 2, 1}));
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
