// SPDX-License-Identifier: GPL-3.0-or-later
// Review: which words come back, in which order, and how soon.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/revision.hpp"
#include "core/sac_de_tirage.hpp"

namespace {

// One game as revision sees it: the word, whether it was won, and whether a hint was used.
struct jeu {
    const char* mot;
    bool gagnee;
    bool indice;
};

TEST(Revision, QuandUnMotRevientEtQuandIlSort) {
    struct cas {
        const char* nom;
        std::vector<jeu> parties;
        std::vector<std::string> a_revoir;
    };
    // A word returns after a loss or a win with a hint, and leaves after two hintless wins in a
    // row; a hint between the wins breaks the run. The order is fewest games first, then the
    // oldest last game: in "le moins revu d'abord" a has two games, b and c one each, and b's game
    // comes before c's, giving b, c, a.
    const cas table[] = {
        {"gagné sans aide", {{"a", true, false}}, {}},
        {"perdu", {{"a", false, false}}, {"a"}},
        {"gagné avec un indice", {{"a", true, true}}, {"a"}},
        {"une fois gagné ensuite", {{"a", false, false}, {"a", true, false}}, {"a"}},
        {"deux fois de suite", {{"a", false, false}, {"a", true, false}, {"a", true, false}}, {}},
        {"pas de suite",
         {{"a", false, false}, {"a", true, false}, {"a", true, true}, {"a", true, false}},
         {"a"}},
        {"le moins revu d'abord",
         {{"a", false, false}, {"b", false, false}, {"a", false, false}, {"c", false, false}},
         {"b", "c", "a"}},
        {"puis le plus ancien",
         {{"a", false, false}, {"b", false, false}, {"b", false, false}, {"a", false, false}},
         {"b", "a"}},
    };
    for (const cas& c : table) {
        // A fresh revision for each row, so the rows share nothing.
        revision r;
        for (const jeu& j : c.parties) r.noter(j.mot, j.gagnee, j.indice);
        EXPECT_EQ(r.a_revoir(), c.a_revoir) << c.nom;
    }
}

TEST(Revision, UnTirageSurTroisPourUnMotNouveau) {
    revision r;
    EXPECT_FALSE(r.tour_de_revision());  // nothing to review yet
    r.noter("a", false, false);
    std::vector<bool> tours;
    for (int i = 0; i < 9; ++i) tours.push_back(r.tour_de_revision());
    // After one missed word, two turns in three are review turns: true, true, false, repeating.
    EXPECT_EQ(tours, (std::vector<bool>{true, true, false, true, true, false, true, true, false}));
}

// A pupil who loses 20 words of a 300-word list every time and wins the
// others: each of the 20, once missed, comes back within 10 games.
TEST(Revision, VingtMotsToujoursPerdusReviennent) {
    constexpr std::size_t taille = 300;
    std::vector<std::string> mots;
    for (std::size_t i = 0; i < taille; ++i) mots.push_back("mot" + std::to_string(i));
    std::set<std::string> perdus;
    // Every fifteenth word, 20 of the 300, is always lost.
    for (std::size_t i = 0; i < taille; i += 15) perdus.insert(mots[i]);
    ASSERT_EQ(perdus.size(), 20u);

    revision r;
    // A seeded bag, so the 2000 games are the same on every run.
    sac_de_tirage sac(taille, tirage_seme(20261218));
    std::map<std::string, int> premiere_perte, premier_retour;
    for (int partie = 1; partie <= 2000; ++partie) {
        std::string mot;
        if (r.tour_de_revision()) {
            // On a review turn the first word to review is played; otherwise the bag draws one.
            mot = r.a_revoir().front();
        } else {
            mot = mots[*sac.tirer()];
        }
        const bool perdu = perdus.contains(mot);
        // This is checked before the first loss is recorded, so the losing game itself is never
        // taken for a return.
        if (perdu && premiere_perte.contains(mot) && !premier_retour.contains(mot)) premier_retour[mot] = partie;
        if (perdu && !premiere_perte.contains(mot)) premiere_perte[mot] = partie;
        r.noter(mot, !perdu, false);
    }
    ASSERT_EQ(premiere_perte.size(), 20u);
    int revenus = 0;
    for (const auto& [mot, partie] : premiere_perte)
        revenus += premier_retour.contains(mot) && premier_retour[mot] - partie <= 10;
    // At least 19 of the 20 must come back within 10 games of their first loss.
    EXPECT_GE(revenus * 100, 95 * 20) << revenus << " sur 20";
    // And they keep coming back: none is dropped for good.
    for (const std::string& m : perdus) EXPECT_TRUE(premier_retour.contains(m)) << m;
}

// Mastery counts only a word's last five games, hintless wins alone.
TEST(Revision, MaitriseSurLesCinqDernieresParties) {
    struct cas {
        const char* nom;
        std::vector<jeu> parties;
        std::vector<maitrise_mot> maitrises;
        std::vector<std::string> a_revoir;
    };
    // Six games of a: the oldest, a loss, falls out of the last five, which hold three hintless
    // wins, a loss, and a win with a hint.
    const std::vector<jeu> six_de_a = {{"a", false, false}, {"a", true, false}, {"a", true, false},
                                       {"a", false, false}, {"a", true, true},  {"a", true, false}};
    // A maitrise_mot reads as the word, its hintless wins, and its games counted: {"a", 3, 5} for
    // the six above.
    const cas table[] = {
        {"aucune partie", {}, {}, {}},
        {"une gagnée", {{"a", true, false}}, {{"a", 1, 1}}, {}},
        {"l'indice ne compte pas", {{"a", true, true}}, {{"a", 0, 1}}, {"a"}},
        {"la sixième plus ancienne oubliée", six_de_a, {{"a", 3, 5}}, {"a"}},
        {"chaque mot les siennes",
         {{"b", false, false}, {"a", true, false}, {"b", true, false}, {"b", true, false}},
         {{"a", 1, 1}, {"b", 2, 3}},
         {}},
        {"accent en octets", {{"\xE9t\xE9", false, false}, {"z", false, false}}, {{"z", 0, 1}, {"\xE9t\xE9", 0, 1}},
         {"\xE9t\xE9", "z"}},
    };
    for (const cas& c : table) {
        std::vector<jeu_revise> jeux;
        for (const jeu& j : c.parties) jeux.push_back({j.mot, j.gagnee, j.indice});
        const bilan_revision b = bilan_de_revision(jeux);
        // The mastery list puts the word with the accented byte after z, while the review list
        // keeps the older loss first.
        EXPECT_EQ(b.maitrises, c.maitrises) << c.nom;
        EXPECT_EQ(b.a_revoir, c.a_revoir) << c.nom;
    }
}

}  // namespace
