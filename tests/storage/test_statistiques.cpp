// SPDX-License-Identifier: GPL-3.0-or-later
// The history's game lines read back, and what they add up to. Texts are
// Windows-1252 bytes: "\xE9" is é.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/partie.hpp"
#include "storage/statistiques.hpp"

namespace {

// The outcome word a won game's line carries, joined into most well-formed lines below so every
// winning case spells it the same way.
const std::string g = "gagn\xE9";

// One parametrized case: the label printed for it, the raw history line, and the game it must read
// as, or nullopt when the line must be skipped.
struct cas_ligne {
    const char* nom;
    std::string ligne;
    std::optional<partie_jouee> attendu;
};

// Googletest prints a parameter through this, so a failing case is reported by its label rather
// than by the raw bytes of its line.
void PrintTo(const cas_ligne& c, std::ostream* o) { *o << c.nom; }

class LigneDePartie : public testing::TestWithParam<cas_ligne> {};

// The parser's result must equal the expected value exactly: every field of a game, or nullopt for
// a line that is not one.
TEST_P(LigneDePartie, SeLitOuEstIgnoree) {
    EXPECT_EQ(lire_ligne_de_partie(GetParam().ligne), GetParam().attendu);
}

// Each well-formed line is a head "<word>=length", padded with spaces up to 16 bytes when shorter,
// then tab, outcome, "N ok", tab, "N faux". For example, "<chat>=4" is 8 bytes plus 8 spaces,
// "<abcdefghij>=10" is 15 plus one, and "<abcdefghijk>=11" or "<pomme de terre>=14" take none. The
// word may hold ">=" or a tab: "<a>=1>=4" reads as "a>=1", whose 4 bytes match its length.
INSTANTIATE_TEST_SUITE_P(
    LignesDuJeu, LigneDePartie,
    testing::Values(
        cas_ligne{"gagnee", "<chat>=4        \t" + g + "\t4 ok\t0 faux", partie_jouee{"chat", true, 4, 0}},
        cas_ligne{"perdue", "<chat>=4        \tperdu\t1 ok\t5 faux", partie_jouee{"chat", false, 1, 5}},
        cas_ligne{"expression", "<pomme de terre>=14\t" + g + "\t7 ok\t2 faux",
                  partie_jouee{"pomme de terre", true, 7, 2}},
        cas_ligne{"tete de 15 octets completee d un espace", "<abcdefghij>=10 \tperdu\t3 ok\t7 faux",
                  partie_jouee{"abcdefghij", false, 3, 7}},
        cas_ligne{"tete de 16 octets sans remplissage", "<abcdefghijk>=11\tperdu\t3 ok\t7 faux",
                  partie_jouee{"abcdefghijk", false, 3, 7}},
        cas_ligne{"mot long", "<anticonstitutionnellement>=25\tperdu\t10 ok\t12 faux",
                  partie_jouee{"anticonstitutionnellement", false, 10, 12}},
        cas_ligne{"accents", "<\xE9t\xE9>=3         \t" + g + "\t2 ok\t0 faux", partie_jouee{"\xE9t\xE9", true, 2, 0}},
        cas_ligne{"majuscules accentuees", "<\xC9T\xC9>=3         \tperdu\t1 ok\t25 faux",
                  partie_jouee{"\xC9T\xC9", false, 1, 25}},
        cas_ligne{"mot contenant >=", "<a>=1>=4        \t" + g + "\t1 ok\t0 faux", partie_jouee{"a>=1", true, 1, 0}},
        cas_ligne{"mot contenant une tabulation", "<a\tb>=3         \t" + g + "\t2 ok\t0 faux",
                  partie_jouee{"a\tb", true, 2, 0}}));

// Lines that must read as nothing: notes, lines cut short, an extra tab anywhere, and a length
// that differs from the word's bytes. Padding must bring a short head to exactly 16 bytes, so none
// or one space too many is refused. The outcome must be spelled exactly, not without its accent or
// in UTF-8. Counts that are negative, led by a zero, empty, glued to "ok" or too large to hold are
// refused as well.
INSTANTIATE_TEST_SUITE_P(
    LignesQuiNenSontPas, LigneDePartie,
    testing::Values(
        cas_ligne{"vide", "", std::nullopt}, cas_ligne{"note", "revoir les verbes", std::nullopt},
        cas_ligne{"note commencant par un chevron", "<chat> a revoir", std::nullopt},
        cas_ligne{"note au format presque juste", "<chat>=4        \t" + g + " de peu\t4 ok\t0 faux", std::nullopt},
        cas_ligne{"tete seule", "<chat>=4        ", std::nullopt},
        cas_ligne{"coupee apres l issue", "<chat>=4        \t" + g, std::nullopt},
        cas_ligne{"coupee apres ok", "<chat>=4        \t" + g + "\t4 ok", std::nullopt},
        cas_ligne{"coupee dans faux", "<chat>=4        \t" + g + "\t4 ok\t0 fau", std::nullopt},
        cas_ligne{"tabulation de trop a la fin", "<chat>=4        \t" + g + "\t4 ok\t0 faux\t", std::nullopt},
        cas_ligne{"tabulation de trop apres la tete", "<chat>=4        \t\t" + g + "\t4 ok\t0 faux", std::nullopt},
        cas_ligne{"tabulation de trop entre les comptes", "<chat>=4        \t" + g + "\t4 ok\t\t0 faux", std::nullopt},
        cas_ligne{"longueur fausse", "<chat>=5        \t" + g + "\t4 ok\t0 faux", std::nullopt},
        cas_ligne{"sans remplissage", "<chat>=4\t" + g + "\t4 ok\t0 faux", std::nullopt},
        cas_ligne{"remplissage de trop", "<chat>=4         \t" + g + "\t4 ok\t0 faux", std::nullopt},
        cas_ligne{"espace devant", " <chat>=4       \t" + g + "\t4 ok\t0 faux", std::nullopt},
        cas_ligne{"sans chevron", "chat>=4         \t" + g + "\t4 ok\t0 faux", std::nullopt},
        cas_ligne{"sans longueur", "<chat>=         \t" + g + "\t4 ok\t0 faux", std::nullopt},
        cas_ligne{"gagne sans accent", "<chat>=4        \tgagne\t4 ok\t0 faux", std::nullopt},
        cas_ligne{"gagne en UTF-8", "<chat>=4        \tgagn\xC3\xA9\t4 ok\t0 faux", std::nullopt},
        cas_ligne{"compte negatif", "<chat>=4        \tperdu\t-1 ok\t5 faux", std::nullopt},
        cas_ligne{"compte avec un zero devant", "<chat>=4        \tperdu\t01 ok\t5 faux", std::nullopt},
        cas_ligne{"compte absent", "<chat>=4        \tperdu\t ok\t5 faux", std::nullopt},
        cas_ligne{"compte colle", "<chat>=4        \tperdu\t1ok\t5 faux", std::nullopt},
        cas_ligne{"compte demesure", "<chat>=4        \tperdu\t1 ok\t99999999999 faux", std::nullopt},
        cas_ligne{"longueur demesuree", "<chat>=99999999999999999999999\tperdu\t1 ok\t5 faux", std::nullopt}));

// The lines the game itself writes read back as the game that wrote them.
TEST(LigneDePartie, RelitLesLignesQueLeJeuEcrit) {
    // None of these words holds z, y, x, w or v, so each of the five letters is a miss and the
    // game ends lost with 0 found and 5 wrong.
    for (const std::string mot : {"a", "chat", "abcdefghij", "abcdefghijk", "porte-monnaie", "\xE9l\xE9phant"}) {
        partie p;
        p.changer_de_liste(mot, true);
        p.commencer(mot, regle_essais::cinq_vies);
        for (char c : std::string("zyxwv")) p.jouer(c);
        // ASSERT rather than EXPECT: if the game were not lost, the expected line would not apply
        // and the parse check would be meaningless.
        ASSERT_EQ(p.issue(), issue_partie::perdue) << mot;
        EXPECT_EQ(lire_ligne_de_partie(p.ligne_historique()), (partie_jouee{mot, false, 0, 5})) << mot;
    }
}

// Builds the history list in the given order, as calculer_statistiques will walk it.
liste_textes historique(const std::vector<std::string>& lignes) {
    liste_textes l;
    for (const std::string& ligne : lignes) l.ajouter(ligne);
    return l;
}

// The line of a game won after missing 'z', 'y'... as many times as asked.
std::string gagnee(const std::string& mot, int rates) {
    partie p;
    p.changer_de_liste(mot, true);
    // No limit on tries, so any number of misses leaves the game running until the word is found.
    p.commencer(mot, regle_essais::sans_limite);
    // Misses go down from 'z' by one letter each, so a word must lack those letters. For example,
    // 4 misses on "lapin" play z, y, x and w.
    for (int i = 0; i < rates; ++i) p.jouer(static_cast<char>('z' - i));
    // Plays the word's letters in order and stops once the game is won, so no letter is played
    // after the end.
    for (char c : p.mot_cible())
        if (p.issue() == issue_partie::en_cours) p.jouer(c);
    EXPECT_EQ(p.issue(), issue_partie::gagnee) << mot;
    return p.ligne_historique();
}

// Five misses under five lives, as in the test above. Every word used with it lacks z, y, x, w and
// v.
std::string perdue(const std::string& mot) {
    partie p;
    p.changer_de_liste(mot, true);
    p.commencer(mot, regle_essais::cinq_vies);
    for (char c : std::string("zyxwv")) p.jouer(c);
    EXPECT_EQ(p.issue(), issue_partie::perdue) << mot;
    return p.ligne_historique();
}

// With no game at all, the win share is 0.0 rather than a division by zero, and there is no
// average to give.
TEST(Statistiques, HistoriqueVide) {
    const statistiques s = calculer_statistiques(historique({}));
    EXPECT_EQ(s.jouees, 0);
    EXPECT_EQ(s.part_gagnee(), 0.0);
    EXPECT_EQ(s.rates_moyens_des_gagnees(), std::nullopt);
    EXPECT_TRUE(s.derniers_perdus.empty());
    EXPECT_TRUE(s.par_longueur.empty());
}

TEST(Statistiques, CompteLesPartiesEtIgnoreLesNotes) {
    const statistiques s = calculer_statistiques(historique({
        gagnee("chat", 1),
        "mes notes : revoir <chien>",
        perdue("chien"),
        gagnee("rat", 0),
        gagnee("loup", 3),
        "",
        gagnee("chat", 2),
        perdue("ours"),
        "<chat>=4        \tgagn\xE9\t4 ok",  // truncated
        gagnee("souris", 0),
        gagnee("lapin", 4),
    }));
    // Trace of the eight games in order: W chat(1), L chien, W rat(0), W loup(3), W chat(2), L
    // ours, W souris(0), W lapin(4). The note, the empty line and the cut-short line count for
    // nothing. 6 of 8 gives 0.75. The final streak is souris and lapin (2), and the best is rat,
    // loup, chat (3). Misses sum to 1+0+3+2+0+4 = 10. By length: 3 is rat; 4 is chat twice, loup
    // and ours lost; 5 is lapin and chien lost; 6 is souris.
    EXPECT_EQ(s.jouees, 8);
    EXPECT_EQ(s.gagnees, 6);
    EXPECT_EQ(s.perdues, 2);
    EXPECT_DOUBLE_EQ(s.part_gagnee(), 0.75);
    EXPECT_EQ(s.serie_en_cours, 2);
    EXPECT_EQ(s.meilleure_serie, 3);
    EXPECT_EQ(s.rates_des_gagnees, 10);
    ASSERT_TRUE(s.rates_moyens_des_gagnees());
    EXPECT_DOUBLE_EQ(*s.rates_moyens_des_gagnees(), 10.0 / 6);
    EXPECT_EQ(s.derniers_perdus, (std::vector<std::string>{"ours", "chien"}));
    const std::map<std::size_t, resultats_par_longueur> par_longueur{
        {3, {1, 0}}, {4, {3, 1}}, {5, {1, 1}}, {6, {1, 0}}};
    EXPECT_EQ(s.par_longueur, par_longueur);
}

// A loss as the last game sets the current streak back to 0 while the best streak stays 2.
TEST(Statistiques, UnePartiePerdueALaFinRompLaSerie) {
    const statistiques s = calculer_statistiques(historique({gagnee("chat", 0), gagnee("rat", 0), perdue("ours")}));
    EXPECT_EQ(s.serie_en_cours, 0);
    EXPECT_EQ(s.meilleure_serie, 2);
    EXPECT_EQ(s.derniers_perdus, (std::vector<std::string>{"ours"}));
}

// Fourteen losses: the newest comes first, and since the back is "mot4", ten are kept, from mot13
// down to mot4. With no win there is no average and the share is 0.0.
TEST(Statistiques, SeulesLesDernieresPartiesPerduesSontGardees) {
    std::vector<std::string> lignes;
    for (int i = 0; i < 14; ++i) lignes.push_back(perdue("mot" + std::to_string(i)));
    const statistiques s = calculer_statistiques(historique(lignes));
    ASSERT_EQ(s.derniers_perdus.size(), nombre_de_derniers_perdus);
    EXPECT_EQ(s.derniers_perdus.front(), "mot13");
    EXPECT_EQ(s.derniers_perdus.back(), "mot4");
    EXPECT_EQ(s.rates_moyens_des_gagnees(), std::nullopt);
    EXPECT_EQ(s.part_gagnee(), 0.0);
}

// Lengths are byte counts of the Windows-1252 words: 3 for "été" and 8 for "éléphant".
TEST(Statistiques, LesMotsAccentuesComptentEnOctets) {
    const statistiques s = calculer_statistiques(historique({gagnee("\xE9t\xE9", 0), perdue("\xE9l\xE9phant")}));
    const std::map<std::size_t, resultats_par_longueur> par_longueur{{3, {1, 0}}, {8, {0, 1}}};
    EXPECT_EQ(s.par_longueur, par_longueur);
    EXPECT_EQ(s.derniers_perdus, (std::vector<std::string>{"\xE9l\xE9phant"}));
}

}  // namespace
