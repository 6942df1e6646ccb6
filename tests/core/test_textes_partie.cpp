// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the window shows and says of the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/textes_partie.hpp"
#include "support/parties.hpp"

namespace {

// Playing every letter of the word wins. The banner is one line, while the message spans several
// lines and ends with the definition passed in.
TEST(Textes, FinDePartie) {
    partie p = une_partie("chat", true);
    const std::string definition = "f\xE9lin";
    for (char c : std::string("chat")) p.jouer(c);
    EXPECT_EQ(bandeau_fin_partie(p), " Partie gagn\xE9" "e avec <chat> ");
    EXPECT_EQ(message_fin_partie(p, definition), "\n  Partie gagn\xE9" "e __________________\n\navec : <chat>\n\nf\xE9lin\n");

    // The next game on the same list.
    p.commencer("chat", regle_essais::cinq_vies);
    // Five wrong letters under cinq_vies lose the game. Reusing the same partie after commencer
    // shows that both texts follow only the current game.
    for (char c : std::string("zyxwv")) p.jouer(c);
    EXPECT_EQ(bandeau_fin_partie(p), " Partie perdue avec <chat> ");
    EXPECT_EQ(message_fin_partie(p, definition), "\n  Partie perdue __________________\n\navec : <chat>\n\nf\xE9lin\n");
}

TEST(Textes, CoupRefuseEtTirageVide) {
    // The name stays apart, in the system's bytes: here UTF-8 for "été".
    auto en_entier = [](const message_nommant& m) { return m.avant + "[" + m.nom + "]" + m.apres; };
    const std::string nom_liste = "liste \xC3\xA9t\xC3\xA9.txt";
    const std::string chemin_liste = "C:\\listes\\\\liste \xC3\xA9t\xC3\xA9.txt";
    // The two refusal messages differ in more than the word case: the lowercase one has three
    // leading spaces on its last line, and the expected strings pin that spacing exactly.
    EXPECT_EQ(en_entier(message_coup_refuse(nom_liste, resultat_coup::refuse_liste_majuscule)),
              "  Il semble que le dictionnaire [liste \xC3\xA9t\xC3\xA9.txt]\n\n  soit en MAJUSCULE \n\n"
              "  Veuillez passer en majuscule ...\n");
    EXPECT_EQ(en_entier(message_coup_refuse(nom_liste, resultat_coup::refuse_liste_minuscule)),
              "  Il semble que le dictionnaire [liste \xC3\xA9t\xC3\xA9.txt]\n\n  soit en MINUSCULE \n\n"
              "   Veuillez passer en minuscule ...\n");
    // The path, with its doubled backslash, is named unchanged, and the word count passed in is
    // appended at the very end.
    EXPECT_EQ(en_entier(message_aucun_mot(chemin_liste, 1)),
              "Erreur :\n\npas de mots ou fichier inexistant \n\n<[C:\\listes\\\\liste \xC3\xA9t\xC3\xA9.txt]>\n\n nb mots = 1");
}

// Tries start at 5 and drop by one per wrong letter; sans_limite shows "---" instead. Wrong
// letters are joined by " ,", and the label turns plural at two letters.
TEST(Textes, EtiquettesDeJeu) {
    struct cas {
        std::string mot;
        regle_essais regle;
        std::string lettres;
        std::string essais, incorrectes, nombre;
    };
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
        partie p = une_partie(c.mot, true, c.regle);
        for (char l : c.lettres) p.jouer(l);
        EXPECT_EQ(texte_essais_restants(p), c.essais) << c.mot;
        EXPECT_EQ(texte_lettres_incorrectes(p), c.incorrectes) << c.mot;
        EXPECT_EQ(texte_nombre_lettres(p), c.nombre) << c.mot;
    }
}

// The wrong words follow the wrong letters only once there is one.
TEST(Textes, MotsFauxApresLesLettres) {
    struct cas {
        std::string lettres;
        std::vector<std::string> mots;
        std::string incorrectes;
    };
    // Wrong words follow the wrong letters after a no-break-space semicolon and are joined by ",
    // ". They are trimmed (" Le Rat " becomes "Le Rat") and keep their case. A word differing from
    // an earlier one only in case is listed once, and with no wrong letter the letter part is
    // dropped entirely.
    for (const auto& c : {
             cas{"z", {"chien"}, " lettre incorrecte : z\xA0; mot incorrect\xA0: chien"},
             cas{"zy", {"chien", " Le Rat "}, " lettres incorrectes : z ,y\xA0; mots incorrects\xA0: chien, Le Rat"},
             cas{"", {"chien"}, " mot incorrect\xA0: chien"},
             cas{"", {"chien", "rat"}, " mots incorrects\xA0: chien, rat"},
             cas{"z", {"chien", "CHIEN"}, " lettre incorrecte : z\xA0; mot incorrect\xA0: chien"},
         }) {
        partie p = une_partie("chat", true, regle_essais::sans_limite);
        for (char l : c.lettres) p.jouer(l);
        for (const auto& m : c.mots) p.proposer_mot(m);
        EXPECT_EQ(texte_lettres_incorrectes(p), c.incorrectes) << c.incorrectes;
    }
}

TEST(Textes, LesIndicesLus) {
    // A definition hint is read with its text; a letter hint names only the letter.
    EXPECT_EQ(lecture_de_l_indice({sorte_indice::definition}, "f\xE9lin"), "Indice, d\xE9" "finition\xA0: f\xE9lin");
    EXPECT_EQ(lecture_de_l_indice({sorte_indice::lettre, 'T'}, "f\xE9lin"), "Indice, la lettre T");
}

// What the hints taken cost, counted over a new game.
TEST(Textes, CoutDesIndices) {
    struct cas {
        regle_essais regle;
        int indices;
        std::string attendu;
    };
    for (const auto& c : {
             // The cost sentence follows the rule: one try less under cinq_vies, none under
             // sans_limite. The hint count after it turns plural from 2.
             cas{regle_essais::cinq_vies, 1, "indice\xA0: un essai de moins\xA0; 1 indice pris"},
             cas{regle_essais::cinq_vies, 3, "indice\xA0: un essai de moins\xA0; 3 indices pris"},
             cas{regle_essais::sans_limite, 2, "indice\xA0: aucun essai de moins (sans limite)\xA0; 2 indices pris"},
         }) {
        auto p = une_partie("chameau", true, c.regle);
        for (int i = 0; i < c.indices; ++i) p.indice(true, i > 0);
        EXPECT_EQ(texte_cout_de_l_indice(p), c.attendu);
        // Starting a new game resets nb_indices to 0, so the count never carries over from one
        // game to the next.
        p.commencer("chameau", c.regle);
        EXPECT_EQ(p.nb_indices(), 0);
    }
    // The next-hint label depends only on the kind of hint, not on any game.
    EXPECT_EQ(texte_prochain_indice(sorte_indice::definition), "prochain indice\xA0: la d\xE9" "finition du mot");
    EXPECT_EQ(texte_prochain_indice(sorte_indice::lettre), "prochain indice\xA0: une lettre du mot");
}

TEST(Textes, LectureDuMasque) {
    struct cas {
        std::string mot;
        bool minuscule;
        std::string lettres;
        std::string lecture;
    };
    for (const auto& c : {
             // Hidden letters read as "blanc", and apostrophe, hyphen and space are named aloud
             // but not counted: "l'eau-de vie" has 12 characters and 9 letters. A missed letter
             // ('Z') never appears in the mask, and an empty word reads as "aucune lettre".
             cas{"chat", true, "ct", "mot \xE0 deviner : c, blanc, blanc, t ; 4 lettres"},
             cas{"chat", true, "", "mot \xE0 deviner : blanc, blanc, blanc, blanc ; 4 lettres"},
             cas{"CHAT", false, "HZ", "mot \xE0 deviner : blanc, H, blanc, blanc ; 4 lettres"},
             cas{"\xE9t\xE9", true, "e", "mot \xE0 deviner : \xE9, blanc, \xE9 ; 3 lettres"},
             cas{"l'eau-de vie", true, "", "mot \xE0 deviner : blanc, apostrophe, blanc, blanc, blanc, trait d'union, "
                                      "blanc, blanc, espace, blanc, blanc, blanc ; 9 lettres"},
             cas{"a", true, "a", "mot \xE0 deviner : a ; 1 lettre"},
             cas{"", true, "", "mot \xE0 deviner : aucune lettre"},
         }) {
        partie p = une_partie(c.mot, c.minuscule, regle_essais::sans_limite);
        for (char l : c.lettres) p.jouer(l);
        EXPECT_EQ(lecture_du_masque(p), c.lecture) << c.mot;
    }
}

// F2: where the game stands, in one sentence, "\xA0" before each colon and
// semicolon as French writes them.
TEST(Textes, LectureDeLEtat) {
    struct cas {
        std::string mot;
        regle_essais regle;
        std::string coups;  // letters, or a word after "="
        std::size_t indices;
        std::string liste;
        std::string lecture;
    };
    // The state reads the mask, tries left, missed letters, missed word, hints, then the list name
    // without ".txt". With "cesa" on "chat", 'e' and 's' miss, so 5 - 2 = 3 tries remain. The hint
    // count comes from the argument and is left out when it is 0.
    for (const auto& c : {
             cas{"chat", regle_essais::cinq_vies, "cesa", 0, "liste animaux.txt",
                 "c, blanc, a, blanc\xA0; 3 essais\xA0; rat\xE9" "es\xA0: e, s\xA0; liste animaux"},
             cas{"chat", regle_essais::cinq_vies, "", 0, "mini liste 1461 mots.txt",
                 "blanc, blanc, blanc, blanc\xA0; 5 essais\xA0; aucune lettre rat\xE9" "e\xA0; liste mini liste 1461 mots"},
             cas{"chat", regle_essais::cinq_vies, "zyx", 2, "chat.txt",
                 "blanc, blanc, blanc, blanc\xA0; 2 essais\xA0; rat\xE9" "es\xA0: z, y, x\xA0; 2 indices\xA0; liste chat"},
             cas{"chat", regle_essais::sans_limite, "c=chien", 1, "liste animaux.txt",
                 "c, blanc, blanc, blanc\xA0; essais sans limite\xA0; aucune lettre rat\xE9" "e\xA0; mot rat\xE9\xA0: chien"
                 "\xA0; 1 indice\xA0; liste animaux"},
             cas{"l'eau", regle_essais::cinq_vies, "ezyxw", 0, "liste eau.txt", "blanc, apostrophe, e, blanc, blanc\xA0; 1 essai"
                 "\xA0; rat\xE9" "es\xA0: z, y, x, w\xA0; liste eau"},
             // Once it ends, its outcome and word.
             cas{"chat", regle_essais::cinq_vies, "chat", 1, "liste animaux.txt",
                 "Partie gagn\xE9" "e, mot\xA0: chat\xA0; 1 indice\xA0; liste animaux"},
         }) {
        partie p = une_partie(c.mot, true, c.regle);
        // Letters come before '=' and a proposed word after it; when there is no '=', substr takes
        // the whole string and no word is proposed.
        const std::size_t egal = c.coups.find('=');
        for (char l : c.coups.substr(0, egal)) p.jouer(l);
        if (egal != std::string::npos) p.proposer_mot(c.coups.substr(egal + 1));
        EXPECT_EQ(lecture_de_l_etat(p, c.indices, c.liste), c.lecture) << c.mot << " " << c.coups;
    }
    // A default-constructed partie reads as no game in progress, yet the list is still named.
    EXPECT_EQ(lecture_de_l_etat(partie{}, 0, "liste animaux.txt"), "aucune partie en cours\xA0; liste animaux");
}

TEST(Textes, LectureDeLaFinDePartie) {
    partie p = une_partie("chat", true);
    for (char c : std::string("chat")) p.jouer(c);
    // The spoken end of a game adds the definition only when one is given; an empty definition
    // leaves just the outcome and the word.
    EXPECT_EQ(lecture_fin_partie(p, "f\xE9lin"), "Partie gagn\xE9" "e, mot : chat, d\xE9" "finition : f\xE9lin");
    // The next game on the same list.
    p.commencer("chat", regle_essais::cinq_vies);
    for (char c : std::string("zyxwv")) p.jouer(c);
    EXPECT_EQ(lecture_fin_partie(p, ""), "Partie perdue, mot : chat");
}

}  // namespace
