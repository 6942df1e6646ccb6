// SPDX-License-Identifier: GPL-3.0-or-later
// The game over the program state: the texts the window shows of it, and
// the play on an extract as the window drives it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/regles.hpp"

namespace {

// Sets the list's case before starting the game, in that order, as every test here does.
void commencer(etat_programme& e, const std::string& mot, bool minuscule, regle_essais regle) {
    e.partie.changer_de_liste(mot, minuscule);
    e.partie.commencer(mot, regle);
}

TEST(Textes, FinDePartie) {
    etat_programme e;
    e.definition = "f\xE9lin";
    // Under cinq_vies the four letters of "chat" win. Below, five misses on the same state lose.
    commencer(e, "chat", true, regle_essais::cinq_vies);
    for (char c : std::string("chat")) e.partie.jouer(c);
    EXPECT_EQ(bandeau_fin_partie(e.partie), " Partie gagn\xE9" "e avec <chat> ");
    EXPECT_EQ(message_fin_partie(e), "\n  Partie gagn\xE9" "e __________________\n\navec : <chat>\n\nf\xE9lin\n");

    commencer(e, "chat", true, regle_essais::cinq_vies);
    for (char c : std::string("zyxwv")) e.partie.jouer(c);
    EXPECT_EQ(bandeau_fin_partie(e.partie), " Partie perdue avec <chat> ");
    EXPECT_EQ(message_fin_partie(e), "\n  Partie perdue __________________\n\navec : <chat>\n\nf\xE9lin\n");
}

TEST(Textes, CoupRefuseEtTirageVide) {
    // The name stays apart, in the system's bytes: here UTF-8 for "été".
    auto en_entier = [](const message_nommant& m) { return m.avant + "[" + m.nom + "]" + m.apres; };
    etat_programme e;
    e.nom_liste = "liste \xC3\xA9t\xC3\xA9.txt";
    // The doubled backslash in the path comes out unchanged in the message.
    e.chemin_liste = "C:\\listes\\\\liste \xC3\xA9t\xC3\xA9.txt";
    EXPECT_EQ(en_entier(message_coup_refuse(e, resultat_coup::refuse_liste_majuscule)),
              "  Il semble que le dictionnaire [liste \xC3\xA9t\xC3\xA9.txt]\n\n  soit en MAJUSCULE \n\n"
              "  Veuillez passer en majuscule ...\n");
    EXPECT_EQ(en_entier(message_coup_refuse(e, resultat_coup::refuse_liste_minuscule)),
              "  Il semble que le dictionnaire [liste \xC3\xA9t\xC3\xA9.txt]\n\n  soit en MINUSCULE \n\n"
              "   Veuillez passer en minuscule ...\n");
    // With one word in the list, the message still reports the list's count, "nb mots = 1".
    e.liste_mots.ajouter("chat");
    EXPECT_EQ(en_entier(message_aucun_mot(e)),
              "Erreur :\n\npas de mots ou fichier inexistant \n\n<[C:\\listes\\\\liste \xC3\xA9t\xC3\xA9.txt]>\n\n nb mots = 1");
}

TEST(Textes, EtiquettesDeJeu) {
    struct cas {
        std::string mot;
        regle_essais regle;
        std::string lettres;
        std::string essais, incorrectes, nombre;
    };
    // The letter count skips hyphens, apostrophes and spaces. "porte-monnaie" has 13 characters
    // and 12 letters, and "pomme de terre" has 14 and 12. "lettre" and "incorrecte" stay singular
    // for 0 or 1. Tries count down from 5, and sans_limite shows "---".
    for (const auto& c : {
             cas{"chat", regle_essais::cinq_vies, "", "5", " lettre incorrecte : ", "4 lettres"},
             cas{"chat", regle_essais::cinq_vies, "z", "4", " lettre incorrecte : z", "4 lettres"},
             cas{"chat", regle_essais::cinq_vies, "zy", "3", " lettres incorrectes : z ,y", "4 lettres"},
             cas{"chat", regle_essais::sans_limite, "z", "---", " lettre incorrecte : z", "4 lettres"},
             cas{"porte-monnaie", regle_essais::cinq_vies, "", "5", " lettre incorrecte : ", "12 lettres"},
             cas{"l'eau", regle_essais::cinq_vies, "", "5", " lettre incorrecte : ", "4 lettres"},
             cas{"pomme de terre", regle_essais::cinq_vies, "", "5", " lettre incorrecte : ", "12 lettres"},
             cas{"a", regle_essais::cinq_vies, "", "5", " lettre incorrecte : ", "1 lettre"},
             cas{"", regle_essais::cinq_vies, "", "5", " lettre incorrecte : ", "0 lettre"},
         }) {
        etat_programme e;
        commencer(e, c.mot, true, c.regle);
        for (char l : c.lettres) e.partie.jouer(l);
        EXPECT_EQ(texte_essais_restants(e.partie), c.essais) << c.mot;
        EXPECT_EQ(texte_lettres_incorrectes(e.partie), c.incorrectes) << c.mot;
        EXPECT_EQ(texte_nombre_lettres(e.partie), c.nombre) << c.mot;
    }
}

TEST(Textes, LectureDuMasque) {
    struct cas {
        std::string mot;
        bool minuscule;
        std::string lettres;
        std::string lecture;
    };
    for (const auto& c : {
             // Unfound letters read "blanc" and punctuation is named. The miss 'Z' never shows.
             // Found letters read as they are in the word, so 'e' gives "é".
             cas{"chat", true, "ct", "mot \xE0 deviner : c, blanc, blanc, t ; 4 lettres"},
             cas{"chat", true, "", "mot \xE0 deviner : blanc, blanc, blanc, blanc ; 4 lettres"},
             cas{"CHAT", false, "HZ", "mot \xE0 deviner : blanc, H, blanc, blanc ; 4 lettres"},
             cas{"\xE9t\xE9", true, "e", "mot \xE0 deviner : \xE9, blanc, \xE9 ; 3 lettres"},
             cas{"l'eau-de vie", true, "", "mot \xE0 deviner : blanc, apostrophe, blanc, blanc, blanc, trait d'union, "
                                      "blanc, blanc, espace, blanc, blanc, blanc ; 9 lettres"},
             cas{"a", true, "a", "mot \xE0 deviner : a ; 1 lettre"},
             cas{"", true, "", "mot \xE0 deviner : aucune lettre"},
         }) {
        etat_programme e;
        commencer(e, c.mot, c.minuscule, regle_essais::sans_limite);
        for (char l : c.lettres) e.partie.jouer(l);
        EXPECT_EQ(lecture_du_masque(e.partie), c.lecture) << c.mot;
    }
}

TEST(Textes, LectureDeLaFinDePartie) {
    etat_programme e;
    e.definition = "f\xE9lin";
    commencer(e, "chat", true, regle_essais::cinq_vies);
    for (char c : std::string("chat")) e.partie.jouer(c);
    EXPECT_EQ(lecture_fin_partie(e), "Partie gagn\xE9" "e, mot : chat, d\xE9" "finition : f\xE9lin");
    e.definition.clear();
    commencer(e, "chat", true, regle_essais::cinq_vies);
    for (char c : std::string("zyxwv")) e.partie.jouer(c);
    // With an empty definition, the spoken end of game stops after the word.
    EXPECT_EQ(lecture_fin_partie(e), "Partie perdue, mot : chat");
}

// The window's part in a reveal: the tile of each letter is played, and a
// game that ends is recorded and followed by the next one, which reveals
// the extract again before the first reveal goes on.
class Revelation : public testing::Test {
protected:
    // Each game in the fixture uses a lowercase list.
    void SetUp() override { e.partie.changer_de_liste("", true); }

    // Revealing happens inside each new game, so a game ended by a revealed letter starts the next
    // one from within the reveal.
    void nouvelle_partie() {
        e.partie.commencer(mot, regle_essais::cinq_vies);
        ++parties;
        reveler_extrait(e, jouer);
    }

    etat_programme e;
    std::string mot;
    int parties = 0;
    std::vector<std::string> historique;
    // Characters with no tile are ignored. A tile plays its letter in the list's case. An ended
    // game is logged, then a new one is started at once, before the calling reveal resumes.
    jouer_lettre_t jouer = [this](char c) {
        const int t = tuile_de_lettre(c);
        if (t < 0) return;
        const resultat_coup r = e.partie.jouer(lettre_de_tuile(t, e.partie.liste_minuscule()));
        if (r != resultat_coup::gagne && r != resultat_coup::perdu) return;
        historique.push_back(e.partie.ligne_historique());
        nouvelle_partie();
    };
};

TEST_F(Revelation, LesLettresDeLExtraitDeuxFoisDansLaPremierePartie) {
    mot = "mouton";
    // Surrounding spaces and the tab are trimmed from the pattern.
    commencer_mode_extrait(e, "  ou\t");
    EXPECT_TRUE(e.mode_extrait);
    EXPECT_EQ(e.motif_extrait, "ou");
    nouvelle_partie();
    // 26 letters less the two revealed, 'o' and 'u'.
    EXPECT_EQ(e.partie.lettres_restantes(), 24);
    EXPECT_EQ(e.partie.nb_reussis(), 2);
    EXPECT_EQ(e.partie.masque(), " _ o u _ o _");

    reveler_extrait_encore(e, jouer);
    // Each letter played again still uses one of the remaining letters: 24 becomes 22.
    EXPECT_EQ(e.partie.lettres_restantes(), 22);
    EXPECT_EQ(e.partie.nb_reussis(), 2);  // counted from 0 again
    EXPECT_EQ(e.partie.lettres_trouvees(), "ouou");
    EXPECT_TRUE(historique.empty());

    // The next games reveal the letters once.
    nouvelle_partie();
    // A fresh game goes back to 24, so only the first game gets the second reveal.
    EXPECT_EQ(e.partie.lettres_restantes(), 24);
    EXPECT_TRUE(e.partie.lettre_jouee('u'));
    EXPECT_FALSE(e.partie.lettre_jouee('m'));
}

TEST_F(Revelation, LesRatesComptentAussiDeuxFois) {
    mot = "chat";
    commencer_mode_extrait(e, "oz");
    nouvelle_partie();
    reveler_extrait_encore(e, jouer);
    // Each of 'o' and 'z' misses twice, which leaves one of five tries.
    EXPECT_EQ(e.partie.nb_rates(), 4);
    EXPECT_EQ(e.partie.essais_restants(), 1);
    EXPECT_EQ(e.partie.lettres_fausses(), "o ,z ,o ,z");
    EXPECT_EQ(e.partie.nb_reussis(), 0);
}

TEST_F(Revelation, PartieFiniePendantLaRevelation) {
    mot = "abcdefghijklmnz";
    commencer_mode_extrait(e, "abcdefghijklmn");
    nouvelle_partie();
    reveler_extrait_encore(e, jouer);
    // Lost on the twelfth replayed letter (the 26th tile); the next game
    // reveals its own letters, then takes the two left over.
    EXPECT_EQ(historique, std::vector<std::string>{"<abcdefghijklmnz>=15\tperdu\t12 ok\t0 faux"});
    EXPECT_EQ(parties, 2);
    // The new game revealed a to n (14), then the outer replay played m and n: 12 becomes 10, and
    // 14 plus 2 gives 16 found.
    EXPECT_EQ(e.partie.lettres_restantes(), 10);
    EXPECT_EQ(e.partie.lettres_trouvees(), "abcdefghijklmnmn");
    EXPECT_EQ(e.partie.nb_reussis(), 16);
    EXPECT_EQ(e.partie.issue(), issue_partie::en_cours);
}

TEST_F(Revelation, HorsDuModeExtraitRienNEstJoue) {
    mot = "mouton";
    commencer_mode_extrait(e, "ou");
    quitter_mode_extrait(e);
    EXPECT_FALSE(e.mode_extrait);
    nouvelle_partie();
    // Out of extract mode a new game reveals nothing, so all 26 letters remain.
    EXPECT_EQ(e.partie.lettres_restantes(), 26);
}

TEST(ModeExtrait, CommencerOuQuitterOublieLIssue) {
    etat_programme e;
    commencer(e, "ou", true, regle_essais::cinq_vies);
    for (char c : std::string("ou")) e.partie.jouer(c);
    ASSERT_EQ(e.partie.issue(), issue_partie::gagnee);
    // Only the outcome is reset. The letters already played stay, so one more 'o' wins again.
    commencer_mode_extrait(e, "ou");
    EXPECT_EQ(e.partie.issue(), issue_partie::en_cours);
    e.partie.jouer('o');
    ASSERT_EQ(e.partie.issue(), issue_partie::gagnee);
    quitter_mode_extrait(e);
    EXPECT_EQ(e.partie.issue(), issue_partie::en_cours);
}

}  // namespace
