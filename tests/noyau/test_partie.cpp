// Whole games on a word read from a list file, as the window plays them.
#include <gtest/gtest.h>

#include "core/regles.hpp"
#include "lists/liste_mots.hpp"
#include "support/dossier_temporaire.hpp"

namespace {

// Writes the contents to liste.txt, reads them with a minimum length of 0, draws a word and takes
// the list's case from that word. The read check is an EXPECT, so a failed read still returns a
// state and the test goes on.
etat_programme charger(const dossier_temporaire& d, std::string_view contenu) {
    ecrire_brut(d.chemin("liste.txt"), contenu);
    etat_programme e;
    EXPECT_EQ(lire_liste(e, d.chemin("liste.txt"), longueur_minimale(0)).etat, etat_lecture::lu);
    e.mot_tire = tirer_mot(e);
    e.liste_minuscule = mot_en_minuscules(e.mot_tire);
    return e;
}

TEST(Partie, GagneeSurUnMotEnUtf8) {
    dossier_temporaire d;
    // The UTF-8 "été" in the file comes back as one byte per letter, and the text after the comma
    // becomes the definition without its CR LF.
    auto e = charger(d, "\xC3\xA9t\xC3\xA9, saison chaude\r\n");
    ASSERT_EQ(e.mot_tire, "\xE9t\xE9");
    EXPECT_EQ(e.definition, "saison chaude");
    EXPECT_TRUE(e.liste_minuscule);

    preparer_partie(e, 3);
    EXPECT_EQ(e.nb_essais, 4);  // 3 × 3 / 2
    EXPECT_EQ(e.masque, " _ _ _");
    // 'S' misses, and the uppercase 'E' reveals both é of the lowercase word.
    EXPECT_EQ(jouer_coup(e, 'S', 3), resultat_coup::continue_partie);
    EXPECT_EQ(jouer_coup(e, 'E', 3), resultat_coup::continue_partie);
    EXPECT_EQ(e.masque, " \xE9 _ \xE9");
    EXPECT_EQ(jouer_coup(e, 'T', 3), resultat_coup::gagne);
    EXPECT_EQ(e.masque, " \xE9 t \xE9");
    EXPECT_EQ(e.essais_restants, 3);
    // The "<word>=length" head is padded with spaces to 16 characters: "<été>=3" is 7 characters
    // plus 9 spaces. "<CHAT>=4" is 8 plus 8.
    EXPECT_EQ(ligne_historique(e), "<\xE9t\xE9>=3         \tgagn\xE9\t2 ok\t1 faux");
}

TEST(Partie, PerdueSurUneListeEnMajuscules) {
    dossier_temporaire d;
    auto e = charger(d, "CHAT;FELIN\n");
    ASSERT_EQ(e.mot_tire, "CHAT");
    EXPECT_FALSE(e.liste_minuscule);

    // With rule 0 the fifth wrong letter, 'V', loses the game. Wrong letters are joined with " ,".
    preparer_partie(e, 0);
    EXPECT_EQ(jouer_coup(e, 'C', 0), resultat_coup::continue_partie);
    for (char c : std::string("ZYXW")) EXPECT_EQ(jouer_coup(e, c, 0), resultat_coup::continue_partie);
    EXPECT_EQ(e.masque, " C _ _ _");
    EXPECT_EQ(jouer_coup(e, 'V', 0), resultat_coup::perdu);
    EXPECT_EQ(e.lettres_fausses, "Z ,Y ,X ,W ,V");
    EXPECT_EQ(ligne_historique(e), "<CHAT>=4        \tperdu\t1 ok\t5 faux");
}

}  // namespace
