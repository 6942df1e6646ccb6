// SPDX-License-Identifier: GPL-3.0-or-later
// The game's flow as the session runs it: what the window is told, in
// which order, for each thing the player does.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/codage.hpp"
#include "core/mot_ami.hpp"
#include "core/sac_de_tirage.hpp"
#include "core/seance.hpp"
#include "core/texte.hpp"
#include "lists/liste_mots.hpp"
#include "support/observateur_enregistreur.hpp"
#include "support/textes.hpp"

namespace {

using evenements = std::vector<std::string>;

listes_de_mots lire(const std::string& texte) {
    listes_de_mots l;
    analyser_liste(l, texte, 1);
    return l;
}

class Seance : public testing::Test {
protected:
    void SetUp() override { s.choisir_liste("/listes/", "liste.txt"); }

    // A list, its case judged, and a first game on it; nothing told so far.
    void jouer_sur(const std::string& texte) {
        s.charger_liste(lire(texte));
        s.nouvelle_partie(demande_de_partie::demarrage);
        o.evenements.clear();
    }
    void jouer(const std::string& lettres) {
        for (char c : lettres) s.jouer_lettre(c);
    }

    observateur_enregistreur o;
    seance s{o};
};

TEST_F(Seance, LeCheminDeLaListeEstBatiUneFois) {
    EXPECT_EQ(s.dossier_liste(), "/listes/");
    EXPECT_EQ(s.nom_liste(), "liste.txt");
    // The folder as given, one separator, the name.
    EXPECT_EQ(s.chemin_liste(), "/listes/" + std::string(1, separateur_chemin) + "liste.txt");
}

TEST_F(Seance, PartieGagnee) {
    jouer_sur("chat;f\xE9lin\n");
    jouer("cha");
    o.evenements.clear();
    jouer("t");
    EXPECT_EQ(o.evenements, (evenements{
                                "tuile T",
                                "montre c h a t",
                                "gagnee Partie gagn\xE9" "e avec <chat> | <chat>=4        \tgagn\xE9\t4 ok\t0 faux",
                                "tuiles",
                                "dialogue Partie gagn\xE9" "e",
                                "tire [f\xE9lin]",
                                "option",
                                "commencee chat",
                                "montre _ _ _ _",
                            }));
    EXPECT_EQ(s.partie().lettres_restantes(), 26);
    EXPECT_EQ(s.mot_recherche(), "chat");
}

TEST_F(Seance, PartiePerdueSelonLOptionDesEssais) {
    o.option_essais = 0;  // 5 vies
    jouer_sur("chat\n");
    o.detail = false;
    jouer("zyxwv");
    EXPECT_EQ(o.evenements, (evenements{
                                "perdue Partie perdue avec <chat> | <chat>=4        \tperdu\t0 ok\t5 faux",
                                "dialogue Partie perdue",
                                "tire []",
                                "option",
                                "commencee chat",
                            }));
    EXPECT_EQ(s.partie().nb_essais(), 5);
}

TEST_F(Seance, LePanneauPendantUnePartieNeDitNiNEnregistreRien) {
    jouer_sur("chat\n");
    jouer("c");
    o.evenements.clear();
    s.nouvelle_partie(demande_de_partie::panneau);
    EXPECT_EQ(o.evenements, (evenements{"panneau", "tuiles", "tire []", "option", "commencee chat", "montre _ _ _ _"}));
}

TEST_F(Seance, SansMotsRienNArrive) {
    for (const auto d : {demande_de_partie::panneau, demande_de_partie::fin_de_partie, demande_de_partie::option,
                         demande_de_partie::liste, demande_de_partie::extrait, demande_de_partie::demarrage}) {
        s.nouvelle_partie(d);
        EXPECT_TRUE(o.evenements.empty()) << static_cast<int>(d);
    }
    s.charger_liste(lire("\n  \n"));  // lines, but no word
    s.nouvelle_partie(demande_de_partie::panneau);
    EXPECT_TRUE(o.evenements.empty());
}

// A game won while the list had no words is left unreported; who asks for
// the next game decides whether its dialog comes first.
TEST_F(Seance, QuiDemandeDecideDuDialogue) {
    struct cas {
        demande_de_partie demande;
        bool dialogue, panneau;
    };
    for (const auto& c : {
             cas{demande_de_partie::panneau, false, true},
             cas{demande_de_partie::fin_de_partie, true, false},
             cas{demande_de_partie::option, false, false},
             cas{demande_de_partie::liste, false, false},
             cas{demande_de_partie::extrait, false, false},
             cas{demande_de_partie::demarrage, true, false},
         }) {
        // In capitals, as an empty list is judged.
        jouer_sur("OU\n");
        s.charger_liste(lire(""));
        jouer("ou");  // won; the next game stops at once
        ASSERT_EQ(s.partie().issue(), issue_partie::gagnee);
        s.charger_liste(lire("OU\n"));
        o.evenements.clear();
        o.detail = false;
        s.nouvelle_partie(c.demande);
        evenements attendus;
        if (c.panneau) attendus.push_back("panneau");
        if (c.dialogue) attendus.push_back("dialogue Partie gagn\xE9" "e");
        for (const char* e : {"tire []", "option", "commencee OU"}) attendus.push_back(e);
        EXPECT_EQ(o.evenements, attendus) << static_cast<int>(c.demande);
        o.detail = true;
    }
}

TEST_F(Seance, LesReponsesDuDialogue) {
    struct cas {
        choix_fin_de_partie reponse;
        std::vector<std::string> apres;
    };
    for (const auto& c : {
             cas{choix_fin_de_partie::continuer, {}},
             cas{choix_fin_de_partie::recherche_web, {"web chat"}},
             cas{choix_fin_de_partie::quitter, {"quitter ?"}},
         }) {
        jouer_sur("chat\n");
        o.lue = &s;
        o.detail = false;
        o.reponses = {c.reponse};
        jouer("chat");
        evenements attendus{"gagnee Partie gagn\xE9" "e avec <chat> | <chat>=4        \tgagn\xE9\t4 ok\t0 faux",
                            "dialogue Partie gagn\xE9" "e"};
        attendus.insert(attendus.end(), c.apres.begin(), c.apres.end());
        for (const char* e : {"tire []", "option", "commencee chat"}) attendus.push_back(e);
        EXPECT_EQ(o.evenements, attendus) << static_cast<int>(c.reponse);
        o.detail = true;
    }
}

TEST_F(Seance, LaRechercheWebPrendLeMotChoisiPendantLaPartie) {
    jouer_sur("chat\n");
    o.lue = &s;
    o.detail = false;
    o.reponses = {choix_fin_de_partie::recherche_web};
    s.changer_mot_recherche("chaton");
    jouer("chat");
    ASSERT_GE(o.evenements.size(), 3u);
    EXPECT_EQ(o.evenements[2], "web chaton");
    EXPECT_EQ(s.mot_recherche(), "chat");  // the next game's word
}

TEST_F(Seance, CoupsRefuses) {
    struct cas {
        std::string liste_de_la_partie, liste_chargee;
        std::string refus;
    };
    for (const auto& c : {
             // The game goes on against its own word; the list's case is the new one's.
             cas{"chat\n", "CHAT\n", "refus liste.txt en minuscule"},
             cas{"CHAT\n", "chat\n", "refus liste.txt en majuscule"},
         }) {
        jouer_sur(c.liste_de_la_partie);
        s.charger_liste(lire(c.liste_chargee));
        o.evenements.clear();
        s.jouer_lettre('c');
        EXPECT_EQ(o.evenements, (evenements{"tuile C", c.refus})) << c.liste_chargee;
        EXPECT_EQ(s.partie().lettres_restantes(), 25);
        EXPECT_TRUE(s.partie().lettre_jouee('c'));
    }
    // Not a letter: no tile.
    o.evenements.clear();
    s.jouer_lettre('1');
    EXPECT_TRUE(o.evenements.empty());
}

// Everything the first game on an empty extract says: the empty draw, then
// the refusal of each letter, twice.
TEST_F(Seance, ExtraitSansMots) {
    jouer_sur("chat\n");
    s.extraire("zz", "");
    s.commencer_extrait("ab");
    o.evenements.clear();
    s.premiere_partie_sur_l_extrait();
    EXPECT_EQ(o.evenements, (evenements{
                                "tuiles",
                                "tire []",
                                "aucun mot " + s.chemin_liste(),
                                "option",
                                "commencee ",
                                "tuile A",
                                "refus liste.txt en majuscule",
                                "tuile B",
                                "refus liste.txt en majuscule",
                                "montre",
                                "tuile A",
                                "refus liste.txt en majuscule",
                                "tuile B",
                                "refus liste.txt en majuscule",
                            }));
}

TEST_F(Seance, LesLettresDeLExtraitDeuxFoisDansLaPremierePartie) {
    jouer_sur("mouton\nchat\n");
    s.extraire("", "ou");
    s.commencer_extrait("  ou\t");
    EXPECT_TRUE(s.mode_extrait());
    EXPECT_EQ(s.motif_extrait(), "ou");
    s.premiere_partie_sur_l_extrait();
    EXPECT_EQ(s.partie().mot_tire(), "mouton");
    EXPECT_EQ(s.partie().lettres_restantes(), 22);
    EXPECT_EQ(s.partie().nb_reussis(), 2);  // counted from 0 again
    EXPECT_EQ(s.partie().lettres_trouvees(), "ouou");
    EXPECT_EQ(s.partie().masque(), " _ o u _ o _");

    // The next games reveal the letters once.
    s.nouvelle_partie(demande_de_partie::panneau);
    EXPECT_EQ(s.partie().lettres_restantes(), 24);
    EXPECT_TRUE(s.partie().lettre_jouee('u'));
    EXPECT_FALSE(s.partie().lettre_jouee('m'));

    s.annuler_extrait();
    EXPECT_FALSE(s.mode_extrait());
    EXPECT_EQ(s.partie().lettres_restantes(), 26);
}

TEST_F(Seance, LesRatesDeLExtraitComptentAussiDeuxFois) {
    o.option_essais = 0;
    jouer_sur("chat\n");
    s.extraire("ch", "");
    s.commencer_extrait("oz");
    s.premiere_partie_sur_l_extrait();
    EXPECT_EQ(s.partie().nb_rates(), 4);
    EXPECT_EQ(s.partie().essais_restants(), 1);
    EXPECT_EQ(s.partie().lettres_fausses(), "o ,z ,o ,z");
    EXPECT_EQ(s.partie().nb_reussis(), 0);
}

// A game that the reveal ends runs its own dialog and next game inside the
// first start, before that start's own refresh; the letters left over are
// then played on the new game, where they count again. The tries option is
// read at each start: the second game has no limit.
TEST_F(Seance, PartieFiniePendantLaRevelation) {
    jouer_sur("chat\n");
    s.extraire("ch", "");
    s.commencer_extrait("zyxwvu");
    o.options = {0, 4};
    o.evenements.clear();
    s.nouvelle_partie(demande_de_partie::extrait);
    EXPECT_EQ(o.evenements, (evenements{
                                "tuiles", "tire []", "option", "commencee chat",
                                "tuile Z", "montre _ _ _ _", "tuile Y", "montre _ _ _ _", "tuile X", "montre _ _ _ _",
                                "tuile W", "montre _ _ _ _", "tuile V", "montre _ _ _ _",
                                "perdue Partie perdue avec <chat> | <chat>=4        \tperdu\t0 ok\t5 faux",
                                // the game inside
                                "tuiles", "dialogue Partie perdue", "tire []", "option", "commencee chat",
                                "tuile Z", "montre _ _ _ _", "tuile Y", "montre _ _ _ _", "tuile X", "montre _ _ _ _",
                                "tuile W", "montre _ _ _ _", "tuile V", "montre _ _ _ _", "tuile U", "montre _ _ _ _",
                                "montre _ _ _ _",
                                // the first start goes on with its last letter
                                "tuile U", "montre _ _ _ _",
                                "montre _ _ _ _",
                            }));
    EXPECT_EQ(s.partie().nb_rates(), 7);
    EXPECT_EQ(s.partie().lettres_restantes(), 19);
    EXPECT_EQ(s.partie().nb_essais(), 9999);
}

TEST_F(Seance, PartieFinieAuVingtSixiemeCoupDeLaDoubleRevelation) {
    o.detail = false;
    jouer_sur("abcdefghijklmnz\n");
    s.extraire("ab", "");
    s.commencer_extrait("abcdefghijklmn");
    o.evenements.clear();
    s.premiere_partie_sur_l_extrait();
    // Lost on the twelfth replayed letter (the 26th tile); the next game
    // reveals its own letters, then takes the two left over.
    EXPECT_EQ(o.evenements, (evenements{"tire []", "option", "commencee abcdefghijklmnz",
                                        "perdue Partie perdue avec <abcdefghijklmnz> | "
                                        "<abcdefghijklmnz>=15\tperdu\t12 ok\t0 faux",
                                        "dialogue Partie perdue", "tire []", "option", "commencee abcdefghijklmnz"}));
    EXPECT_EQ(s.partie().lettres_restantes(), 10);
    EXPECT_EQ(s.partie().lettres_trouvees(), "abcdefghijklmnmn");
    EXPECT_EQ(s.partie().nb_reussis(), 16);
    EXPECT_EQ(s.partie().issue(), issue_partie::en_cours);
}

TEST_F(Seance, UneListeLueFinitLExtraitEtSaCasseEstJugee) {
    jouer_sur("chat;f\xE9lin\n");
    s.extraire("ch", "");
    s.commencer_extrait("ch");
    ASSERT_EQ(s.definition(), "f\xE9lin");
    o.evenements.clear();

    // Nothing read: the lists, the extract and its text stay.
    s.charger_liste(std::nullopt);
    EXPECT_TRUE(s.mode_extrait());
    EXPECT_EQ(s.motif_extrait(), "ch");
    EXPECT_EQ(s.listes().liste_mots.count(), 1u);
    EXPECT_EQ(s.definition(), "");  // the judging draw came from the extract

    s.charger_liste(lire("CHIEN;canid\xE9\n"));
    EXPECT_FALSE(s.mode_extrait());
    EXPECT_EQ(s.motif_extrait(), "");
    EXPECT_EQ(s.definition(), "canid\xE9");
    EXPECT_EQ(s.partie().mot_tire(), "CHIEN");
    EXPECT_FALSE(s.partie().liste_minuscule());
    EXPECT_EQ(s.octet_saisi('a'), 'A');
    EXPECT_EQ(s.octet_saisi('\xE9'), '\xE9');

    s.charger_liste(lire("chien\n"));
    EXPECT_TRUE(s.partie().liste_minuscule());
    EXPECT_EQ(s.octet_saisi('a'), 'a');
    EXPECT_TRUE(o.evenements.empty());  // loading tells nothing
}

// A reading takes the room of the lists the one before replaced.
TEST_F(Seance, LaRechangeVaALaLectureSuivante) {
    jouer_sur("chat\nchien\nrat\n");
    s.charger_liste(lire("ours\n"));
    listes_de_mots l = s.listes_a_remplir();
    EXPECT_GT(l.rechange.mots.capacite_octets() + l.rechange.travail.capacite_octets(), 0u);
    EXPECT_EQ(l.liste_mots.count(), 0u);
    EXPECT_EQ(textes(s.listes().liste_mots), std::vector<std::string>{"ours"});
}

TEST_F(Seance, Extraction) {
    jouer_sur("chat\nchaton\nniche\n");
    s.extraire(" \t", "  ");
    EXPECT_TRUE(o.evenements.empty());
    s.extraire("  ch ", "");
    s.extraire("", " ch");
    EXPECT_EQ(o.evenements, (evenements{"extraction", "extrait 2", "extraction", "extrait 3"}));
    EXPECT_EQ(s.listes().liste_travail.count(), 3u);
    s.oublier_extrait();
    EXPECT_EQ(s.listes().liste_travail.count(), 0u);
}

// ------------------------------------------------------------------ hints

// Always the first of those left: the hidden letters come in alphabet
// order, and every round of a bag of n has the same order.
tirage toujours_le_premier() {
    return [](std::size_t) { return std::size_t{0}; };
}

// Each hint asked: what it gave (or why none), then the game shown again.
TEST_F(Seance, LEchelleDesIndices) {
    const std::string aucun = "pas d'indice Pas d'indice\xA0: ";
    struct cas {
        const char* nom;
        std::string liste;
        int option;
        int demandes;
        evenements attendus;
        int essais_restants;
    };
    for (const auto& c : {
             cas{"la d\xE9" "finition, puis une lettre par essai, jamais au dernier", "chat;f\xE9lin\n", 0, 5,
                 {"indice definition", "montre _ _ _ _", "indice a", "montre _ _ a _", "indice c",
                  "montre c _ a _", "indice h", "montre c h a _", aucun + "il ne reste qu'un essai."},
                 1},
             cas{"sans limite : gratuits, jamais la derni\xE8re lettre", "chat\n", 4, 4,
                 {"indice a", "montre _ _ a _", "indice c", "montre c _ a _", "indice h", "montre c h a _",
                  aucun + "la derni\xE8re lettre reste \xE0 trouver."},
                 9999},
             cas{"une lettre en double compte une fois", "papa\n", 0, 2,
                 {"indice a", "montre _ a _ a", aucun + "la derni\xE8re lettre reste \xE0 trouver."}, 4},
         }) {
        o.option_essais = c.option;
        jouer_sur(c.liste);
        s.choisir_tirage(toujours_le_premier());
        for (int i = 0; i < c.demandes; ++i) s.donner_indice();
        EXPECT_EQ(o.evenements, c.attendus) << c.nom;
        EXPECT_EQ(s.partie().essais_restants(), c.essais_restants) << c.nom;
        EXPECT_EQ(s.partie().issue(), issue_partie::en_cours) << c.nom;
        EXPECT_EQ(s.partie().nb_reussis(), 0) << c.nom;
    }
}

// A new game forgets the hints of the last: the definition comes first
// again, and no letter given shows in its mask.
TEST_F(Seance, LesIndicesNeSurviventPasALaPartie) {
    jouer_sur("chat;f\xE9lin\n");
    s.donner_indice();
    s.donner_indice();
    ASSERT_EQ(s.partie().lettres_indices().size(), 1u);
    s.nouvelle_partie(demande_de_partie::panneau);
    EXPECT_EQ(s.partie().masque(), " _ _ _ _");
    EXPECT_EQ(s.partie().lettres_indices(), "");
    o.evenements.clear();
    s.donner_indice();
    EXPECT_EQ(o.evenements, (evenements{"indice definition", "montre _ _ _ _"}));
}

TEST_F(Seance, SansIndiceRienNeChange) {
    struct cas {
        const char* nom;
        std::string liste, liste_chargee;
        bool indices;
        std::string raison;
    };
    for (const auto& c : {
             cas{"d\xE9sactiv\xE9s", "chat;f\xE9lin\n", "", false,
                 "les indices sont d\xE9sactiv\xE9s dans les pr\xE9" "f\xE9rences."},
             cas{"mot refus\xE9 par la casse", "CHAT;f\xE9lin\n", "chat\n", true,
                 "ce mot n'est pas dans la casse de la liste."},
         }) {
        s.appliquer({c.indices, true});
        jouer_sur(c.liste);
        if (!c.liste_chargee.empty()) s.charger_liste(lire(c.liste_chargee));
        const partie avant = s.partie();
        s.donner_indice();
        EXPECT_EQ(o.evenements, evenements{"pas d'indice Pas d'indice\xA0: " + c.raison}) << c.nom;
        EXPECT_EQ(s.partie().essais_restants(), avant.essais_restants()) << c.nom;
        EXPECT_EQ(s.partie().masque(), avant.masque()) << c.nom;
    }
}

// -------------------------------------------------------- the whole word

TEST_F(Seance, LeMotEntierGagneCommeLaDerniereLettre) {
    auto sans_tuiles = [](evenements e) {
        std::erase_if(e, [](const std::string& x) { return x.starts_with("tuile "); });
        return e;
    };
    jouer_sur("chat;f\xE9lin\n");
    jouer("cha");
    o.evenements.clear();
    jouer("t");
    const evenements par_les_lettres = sans_tuiles(o.evenements);

    jouer("cha");
    o.evenements.clear();
    s.proposer_mot("  CHAT \t");
    EXPECT_EQ(o.evenements, par_les_lettres);
    EXPECT_EQ(o.evenements.at(1), "gagnee Partie gagn\xE9" "e avec <chat> | <chat>=4        \tgagn\xE9\t4 ok\t0 faux");
}

// The preference chooses the spelling played; the other one still wins,
// and a word with no other spelling plays as written.
TEST_F(Seance, LOrthographeRectifieeSelonLaPreference) {
    const struct {
        bool rectifiee;
        std::string ligne, joue, variante, autre;
    } cas[] = {
        {false, "oignon;bulbe;Il coupe un oignon.;ognon", "oignon", "ognon", "ognon"},
        {true, "oignon;bulbe;Il coupe un oignon.;ognon", "ognon", "oignon", "oignon"},
        {true, "chat;f\xE9lin;Le chat dort.", "chat", "", ""},
        {true, "chat;f\xE9lin", "chat", "", ""},
    };
    for (const auto& c : cas) {
        preferences p;
        p.orthographe_rectifiee = c.rectifiee;
        s.appliquer(p);
        jouer_sur(c.ligne + "\n");
        EXPECT_EQ(s.partie().mot_tire(), c.joue) << c.ligne;
        EXPECT_EQ(s.mot_recherche(), c.joue) << c.ligne;
        EXPECT_EQ(s.variante(), c.variante) << c.ligne;
        if (c.autre.empty()) continue;
        s.proposer_mot(c.autre);
        EXPECT_TRUE(std::any_of(o.evenements.begin(), o.evenements.end(),
                                [](const std::string& e) { return e.starts_with("gagnee "); }))
            << c.ligne;
    }
    // A friend's word has no other spelling.
    s.jouer_mot_ami("chat", "");
    EXPECT_EQ(s.variante(), "");
}

TEST_F(Seance, LeMotFauxRefuseOuRepete) {
    struct cas {
        const char* nom;
        std::string liste, liste_chargee;
        std::vector<std::string> mots;
        evenements attendus;
    };
    for (const auto& c : {
             cas{"faux, puis le m\xEAme autrement \xE9" "crit, puis rien", "chat\n", "", {"chien", " CHIEN ", "   "},
                 {"montre _ _ _ _"}},
             cas{"le dernier essai perdu sur un mot", "chat\n", "", {"ours", "lion", "loup", "rat", "chien"},
                 {"montre _ _ _ _", "montre _ _ _ _", "montre _ _ _ _", "montre _ _ _ _", "montre _ _ _ _",
                  "perdue Partie perdue avec <chat> | <chat>=4        \tperdu\t0 ok\t5 faux", "tuiles",
                  "dialogue Partie perdue", "tire []", "option", "commencee chat", "montre _ _ _ _"}},
             cas{"refus\xE9 comme une lettre", "chat\n", "CHAT\n", {"chat"}, {"refus liste.txt en minuscule"}},
         }) {
        o.option_essais = 0;
        jouer_sur(c.liste);
        if (!c.liste_chargee.empty()) s.charger_liste(lire(c.liste_chargee));
        for (const auto& m : c.mots) s.proposer_mot(m);
        EXPECT_EQ(o.evenements, c.attendus) << c.nom;
    }
    jouer_sur("chat\n");
    s.proposer_mot("chien");
    EXPECT_EQ(s.partie().mots_faux(), std::vector<std::string>{"chien"});
    EXPECT_EQ(s.partie().essais_restants(), 4);
}

// ------------------------------------------------------ a word for a friend

TEST_F(Seance, LeMotDUnAmiPuisLaListe) {
    jouer_sur("chat;f\xE9lin\n");
    jouer("c");
    o.evenements.clear();
    EXPECT_TRUE(s.jouer_mot_ami("  Pomme ", " un fruit "));
    EXPECT_EQ(o.evenements, (evenements{"tuiles", "tire [un fruit]", "option", "commencee Pomme", "montre _ _ _ _ _"}));
    EXPECT_EQ(s.mot_recherche(), "Pomme");
    o.evenements.clear();
    o.detail = false;
    jouer("pome");
    EXPECT_EQ(o.evenements, (evenements{"gagnee Partie gagn\xE9" "e avec <Pomme> | <Pomme>=5       \tgagn\xE9\t4 ok\t0 faux",
                                        "dialogue Partie gagn\xE9" "e", "tire [f\xE9lin]", "option", "commencee chat"}));
}

TEST_F(Seance, LeMotDUnAmiDansLaCasseDeLaListe) {
    struct cas {
        std::string liste, tape, joue;
    };
    for (const auto& c : {cas{"CHAT\n", "p\xE9tale", "P\xC9TALE"}, cas{"chat\n", "P\xC9TALE", "p\xE9tale"},
                          cas{"chat\n", "Paris", "Paris"}}) {
        jouer_sur(c.liste);
        ASSERT_TRUE(s.jouer_mot_ami(c.tape, ""));
        EXPECT_EQ(s.partie().mot_tire(), c.joue);
        s.jouer_lettre('a');
        EXPECT_EQ(s.partie().nb_reussis(), 1) << c.joue;  // the list's case takes its plays
    }
}

TEST_F(Seance, UnMotSansLettreNeSeJouePas) {
    jouer_sur("chat\n");
    jouer("c");
    o.evenements.clear();
    EXPECT_FALSE(s.jouer_mot_ami(" 1-2 ", "chiffres"));
    EXPECT_TRUE(o.evenements.empty());
    EXPECT_EQ(s.partie().mot_tire(), "chat");
    EXPECT_TRUE(s.partie().lettre_jouee('c'));
}

// ------------------------------------------------- a typed word, from outside

std::string en_utf8(const std::optional<message_citant>& m) {
    return m ? cp1252_vers_utf8(m->avant) + m->cite + cp1252_vers_utf8(m->apres) : std::string();
}

// A word typed or pasted, in UTF-8 as the window hands it over, and what
// both a friend's word and a guessed one say of it.
struct mot_tape {
    const char* nom;
    std::string utf8;
    std::string refus;  // UTF-8; empty: played
};

const std::string controle =
    "Le mot ne doit contenir ni retour \xC3\xA0 la ligne, ni tabulation, ni autre caract\xC3\xA8re de contr\xC3\xB4le.";

std::vector<mot_tape> mots_tapes() {
    return {
        {"LF", "ch\nat", controle},
        {"CR", "ch\rat", controle},
        {"NUL", std::string("ch\0at", 5), controle},
        {"tabulation", "ch\tat", controle},
        {"DEL", "ch\x7F" "at", controle},
        {"NEL, un contr\xC3\xB4le C1", "ch\xC2\x85" "at", controle},
        {"un contr\xC3\xB4le apr\xC3\xA8s une lettre absente", "\xD0\xBA\na", controle},
        {"cyrillique", "\xD0\xBA\xD0\xBE\xD1\x82", "\xC2\xAB\xC2\xA0\xD0\xBA\xC2\xA0\xC2\xBB n'existe pas dans l'alphabet du jeu."},
        {"chinois", "\xE7\x8C\xAB", "\xC2\xAB\xC2\xA0\xE7\x8C\xAB\xC2\xA0\xC2\xBB n'existe pas dans l'alphabet du jeu."},
        {"emoji", "chat\xF0\x9F\x98\x80", "\xC2\xAB\xC2\xA0\xF0\x9F\x98\x80\xC2\xA0\xC2\xBB n'existe pas dans l'alphabet du jeu."},
        {"4097 octets", std::string(4097, 'a'), "Le mot ne doit pas d\xC3\xA9passer 4096 caract\xC3\xA8res."},
        {"4096 octets", std::string(4096, 'a'), ""},
        {"4096 octets entre des blancs", "  " + std::string(4096, 'a') + "\r\n", ""},
        {"accents", "l'\xC3\xAEle \xC3\xA0 c\xC5\x93ur", ""},
        {"majuscules accentu\xC3\xA9" "es", "\xC3\x89T\xC3\x89 \xC3\x87\xC3\x80 \xC5\x92UVRE", ""},
        {"euro, tirets et apostrophe", "\xE2\x82\xAC-pi\xC3\xA8" "ce d'\xC3\xA9t\xC3\xA9", ""},
        {"une fin de ligne coll\xC3\xA9" "e, laiss\xC3\xA9" "e comme par une liste", "\tchat\r\n", ""},
    };
}

TEST_F(Seance, UnMotDUnAmiTapeOuColle) {
    for (const mot_tape& c : mots_tapes()) {
        const texte_saisi saisi = saisie_de_utf8(c.utf8);
        EXPECT_EQ(en_utf8(refus_mot_ami(saisi)), c.refus) << c.nom;
        jouer_sur("chien\n");
        const bool octets_seuls = saisi.hors_cp1252.empty();
        if (!octets_seuls) continue;
        // The session judges the bytes again, as the dialog did.
        EXPECT_EQ(s.jouer_mot_ami(saisi.octets, ""), c.refus.empty()) << c.nom;
        if (!c.refus.empty()) {
            EXPECT_TRUE(o.evenements.empty()) << c.nom;
            EXPECT_EQ(s.partie().mot_tire(), "chien") << c.nom;
            continue;
        }
        const std::string joue = s.partie().mot_tire();
        o.evenements.clear();
        o.detail = false;
        for (char l = 'a'; l <= 'z' && o.evenements.empty(); ++l) s.jouer_lettre(l);
        o.detail = true;
        ASSERT_FALSE(o.evenements.empty()) << c.nom;
        const std::string& fin = o.evenements.front();
        EXPECT_EQ(fin.find_first_of(std::string("\r\n\0", 3)), std::string::npos) << c.nom;
        EXPECT_NE(fin.find("| <" + joue + ">="), std::string::npos) << c.nom;
    }
}

TEST_F(Seance, UnMotProposeTapeOuColle) {
    for (const mot_tape& c : mots_tapes()) {
        jouer_sur("chien\n");
        EXPECT_EQ(en_utf8(s.proposer_mot(saisie_de_utf8(c.utf8))), c.refus) << c.nom;
        if (c.refus.empty()) {
            const std::string mot(sans_blancs(utf8_vers_cp1252(c.utf8)));
            EXPECT_EQ(s.partie().mots_faux(), std::vector<std::string>{mot}) << c.nom;
        } else {
            EXPECT_TRUE(o.evenements.empty()) << c.nom;
            EXPECT_TRUE(s.partie().mots_faux().empty()) << c.nom;
            EXPECT_EQ(s.partie().nb_rates(), 0) << c.nom;
        }
    }
}

// The extract's letters are not played on a friend's word, and are again on
// the game after it.
TEST_F(Seance, LeMotDUnAmiSurUnExtrait) {
    jouer_sur("chat\nchien\nrat\n");
    s.extraire("ch", "");
    s.commencer_extrait("c");
    s.premiere_partie_sur_l_extrait();
    o.evenements.clear();
    s.jouer_mot_ami("zut", "");
    EXPECT_EQ(o.evenements, (evenements{"tuiles", "tire []", "option", "commencee zut", "montre _ _ _"}));
    EXPECT_TRUE(s.mode_extrait());
    o.evenements.clear();
    jouer("zut");
    EXPECT_NE(std::find(o.evenements.begin(), o.evenements.end(), "tuile C"), o.evenements.end());
    EXPECT_TRUE(s.partie().mot_tire().starts_with("ch"));
}

// ------------------------------------------------------------ no repeats

std::vector<std::string> mots_tires(seance& s, int n) {
    std::vector<std::string> mots;
    for (int i = 0; i < n; ++i) {
        s.nouvelle_partie(demande_de_partie::panneau);
        mots.push_back(s.partie().mot_tire());
    }
    return mots;
}

std::vector<std::string> tries(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

TEST_F(Seance, ChaqueMotUneFoisParTour) {
    const std::string liste = "un\ndeux\ntrois\nquatre\ncinq\n";
    jouer_sur(liste);
    // The first game took one, the judging draw none.
    std::vector<std::string> tour{s.partie().mot_tire()};
    for (const auto& m : mots_tires(s, 4)) tour.push_back(m);
    const std::vector<std::string> tous = tries({"un", "deux", "trois", "quatre", "cinq"});
    EXPECT_EQ(tries(tour), tous);
    for (int n = 0; n < 3; ++n) EXPECT_EQ(tries(mots_tires(s, 5)), tous) << n;
}

// The words of a full bag's first draws under that generator.
std::vector<std::string> debut_d_un_sac_neuf(const std::vector<std::string>& mots, std::size_t tirages) {
    sac_de_tirage sac(mots.size(), toujours_le_premier());
    std::vector<std::string> tires;
    for (std::size_t i = 0; i < tirages; ++i) tires.push_back(mots[sac.tirer().value()]);
    return tires;
}

// A new list, a new extract or leaving it, and the preference turned on
// again, each start a full bag: with one order for every round, the round's
// first word comes first, where a round under way would give another.
TEST_F(Seance, UnSacNeufAChaqueSource) {
    const std::string liste = "un\ndeux\ntrois\nquatre\ncinq\n";
    jouer_sur(liste);
    s.choisir_tirage(toujours_le_premier());
    EXPECT_EQ(mots_tires(s, 3), debut_d_un_sac_neuf({"un", "deux", "trois", "quatre", "cinq"}, 3));

    const std::vector<std::string> seconde = {"six", "sept", "huit", "neuf", "dix"};
    s.charger_liste(lire("six\nsept\nhuit\nneuf\ndix\n"));
    EXPECT_EQ(mots_tires(s, 2), debut_d_un_sac_neuf(seconde, 2));

    s.extraire("", "e");
    ASSERT_EQ(textes(s.listes().liste_travail), (std::vector<std::string>{"sept", "neuf"}));
    // Not yet played: the round goes on.
    EXPECT_EQ(mots_tires(s, 1), std::vector<std::string>{debut_d_un_sac_neuf(seconde, 3)[2]});
    s.commencer_extrait("");
    EXPECT_EQ(mots_tires(s, 3), debut_d_un_sac_neuf({"sept", "neuf"}, 3));
    s.extraire("n", "");
    s.extraire("", "i");
    EXPECT_EQ(mots_tires(s, 1), debut_d_un_sac_neuf({"six", "huit", "dix"}, 1));
    s.quitter_extrait();
    EXPECT_EQ(mots_tires(s, 1), debut_d_un_sac_neuf(seconde, 1));
    s.appliquer({true, false});
    s.appliquer({true, true});
    EXPECT_EQ(mots_tires(s, 1), debut_d_un_sac_neuf(seconde, 1));
}

// Off, the draw is the independent one, which the seeded generator does
// not drive: thirty draws in the bag's order would come once in 2^30 runs.
TEST_F(Seance, SansLaPreferenceLeTirageDuDessin) {
    jouer_sur("un;premier\ndeux;second\n");
    s.choisir_tirage(toujours_le_premier());
    s.appliquer({true, false});
    EXPECT_NE(mots_tires(s, 30), debut_d_un_sac_neuf({"un", "deux"}, 30));
    EXPECT_EQ(s.definition(), s.partie().mot_tire() == "un" ? "premier" : "second");
}

// Review on: two draws in three bring back a missed word the list holds,
// with its own definition; the third is the bag's. Off, the bag's alone.
TEST_F(Seance, LaRevisionRameneLesMotsManques) {
    jouer_sur("un;premier\ndeux;second\ntrois;troisi\xE8me\nquatre;quatri\xE8me\n");
    revision r;
    r.noter("trois", false, false);
    r.noter("absent", false, false);  // not in this list: never drawn
    s.reviser_avec(&r);
    preferences p;
    p.revision = true;
    s.appliquer(p);
    int revenus = 0;
    for (int i = 0; i < 9; ++i) {
        s.nouvelle_partie(demande_de_partie::panneau);
        if (s.partie().mot_tire() != "trois") continue;
        ++revenus;
        EXPECT_EQ(s.definition(), "troisi\xE8me");
    }
    EXPECT_GE(revenus, 6);
    p.revision = false;
    s.appliquer(p);
    revision autre;
    autre.noter("trois", false, false);
    s.reviser_avec(&autre);
    // The bag gives a word once a round: 8 draws span 3 rounds at most.
    const auto sans = mots_tires(s, 8);
    EXPECT_LE(std::count(sans.begin(), sans.end(), "trois"), 3);
}

}  // namespace

// ------------------------------------------------------ lists read by path

namespace {

// Files as texts; a file not given is absent. Each reading is written down.
class lecteur_factice : public lecteur_de_listes {
public:
    std::map<std::string, std::string> fichiers;
    std::vector<std::string> lectures;
    std::optional<std::string> illisible;  // the reason every reading fails with
    bool interrompue = false;              // the background readings do not end

    resultat_lecture lire(listes_de_mots& l, const std::string& chemin, std::size_t longueur_min) override {
        lectures.push_back(chemin + " min " + std::to_string(longueur_min));
        if (illisible) return {etat_lecture::illisible, *illisible};
        const auto f = fichiers.find(chemin);
        if (f == fichiers.end()) return {};
        analyser_liste(l, f->second, longueur_min);
        return {etat_lecture::lu, {}};
    }
    std::optional<resultat_lecture> lire_en_arriere_plan(listes_de_mots& l, const std::string& chemin,
                                                         std::size_t longueur_min) override {
        lectures.push_back("en arriere-plan");
        if (interrompue) return std::nullopt;
        return lire(l, chemin, longueur_min);
    }
};

class SeanceLectrice : public testing::Test {
protected:
    SeanceLectrice() {
        s.choisir_liste("/listes/", "liste.txt");
        lecteur.fichiers[s.chemin_liste()] = "chat\nelephant\nrhinoceros\n";
        o.detail = false;
    }
    std::vector<std::string> mots() const {
        std::vector<std::string> m;
        for (std::size_t i = 0; i < s.listes().liste_mots.count(); ++i) m.emplace_back(s.listes().liste_mots[i]);
        return m;
    }

    observateur_enregistreur o;
    lecteur_factice lecteur;
    seance s{o, lecteur};
};

}  // namespace

// The start-up reads the list under the length option selected then, tells
// the wait and its end, and plays on it.
TEST_F(SeanceLectrice, LeDemarrageLitLaListeDeLOption) {
    o.option_longueur = 2;  // 7 letters at least
    s.demarrer();
    const std::string chemin = s.chemin_liste();
    EXPECT_EQ(lecteur.lectures, (evenements{chemin + " min 7"}));
    EXPECT_EQ(mots(), (std::vector<std::string>{"elephant", "rhinoceros"}));
    EXPECT_EQ(s.chemin_des_mots(), chemin);
    ASSERT_GE(o.evenements.size(), 3u);
    EXPECT_EQ(o.evenements[0], "lecture");
    EXPECT_EQ(o.evenements[1], "lue " + chemin + " lu");
    EXPECT_EQ(o.evenements[2], "tire []");
    EXPECT_TRUE(o.evenements.back().starts_with("commencee "));
}

// A reading that fails leaves the lists in play, and says why.
TEST_F(SeanceLectrice, UneLectureRateeGardeLesListes) {
    s.demarrer();
    struct cas {
        const char* nom;
        std::optional<std::string> illisible;
        std::string etat;
    };
    for (const cas& c : {cas{"absent", std::nullopt, "absent"}, cas{"illisible", "Permission non accordée",
                                                                    "illisible Permission non accordée"}}) {
        SCOPED_TRACE(c.nom);
        lecteur.illisible = c.illisible;
        s.choisir_liste("/listes/", "autre.txt");
        o.evenements.clear();
        s.lire_la_liste();
        EXPECT_EQ(o.evenements, (evenements{"lecture", "lue " + s.chemin_liste() + " " + c.etat}));
        EXPECT_EQ(mots().size(), 3u);
        EXPECT_NE(s.chemin_des_mots(), s.chemin_liste());
    }
}

// A list chosen is read, its place given to keep before the game on it, and
// the game in play dropped unreported; so for the length option.
TEST_F(SeanceLectrice, UneListeChoisieOuUneLongueurChangeeRelitPuisJoue) {
    s.demarrer();
    lecteur.fichiers["/ailleurs/" + std::string(1, separateur_chemin) + "mots.txt"] = "ours\nlapin\n";
    struct cas {
        const char* nom;
        std::function<void()> faire;
        evenements debut;
        std::string lecture;
    };
    const std::string ici = s.chemin_liste();
    const std::string ailleurs = "/ailleurs/" + std::string(1, separateur_chemin) + "mots.txt";
    const std::vector<cas> les_cas{
        {"liste", [&] { s.ouvrir_liste("/ailleurs/", "mots.txt"); },
         {"lecture", "lue " + ailleurs + " lu", "ouverte"}, ailleurs + " min 1"},
        {"longueur", [&] { o.option_longueur = 1; s.changer_option_longueur(); },
         {"lecture", "lue " + ailleurs + " lu"}, ailleurs + " min 5"},
    };
    for (const cas& c : les_cas) {
        SCOPED_TRACE(c.nom);
        s.jouer_lettre('z');  // a game under way, which nothing reports
        o.evenements.clear();
        lecteur.lectures.clear();
        c.faire();
        EXPECT_EQ(lecteur.lectures, evenements{c.lecture});
        ASSERT_GT(o.evenements.size(), c.debut.size());
        EXPECT_EQ(evenements(o.evenements.begin(), o.evenements.begin() + static_cast<long>(c.debut.size())), c.debut);
        EXPECT_EQ(o.evenements[c.debut.size()], "tire []");
        EXPECT_TRUE(std::none_of(o.evenements.begin(), o.evenements.end(),
                                 [](const std::string& e) { return e.starts_with("dialogue"); }));
    }
    EXPECT_EQ(s.nom_liste(), "mots.txt");
    EXPECT_EQ(mots(), std::vector<std::string>{"lapin"});
}

// ------------------------------------------------------------ the day's word

namespace {

const std::string chemin_du_jour = "/jour/mots du jour.txt";
const std::string liste_du_jour = "abeille;insecte qui fait le miel\nbaleine;grand animal marin\ncerise;petit fruit rouge\n";

jour_calendaire jour_numero(int n) {
    return jour_calendaire{std::chrono::sys_days(premier_jour_du_mot) + std::chrono::days(n - 1)};
}

}  // namespace

// The day's word in the 1990 spelling too, when the player chose it.
TEST_F(SeanceLectrice, LeMotDuJourDansLOrthographeRectifiee) {
    lecteur.fichiers[chemin_du_jour] = "oignon;bulbe;;ognon\n";
    lecteur.fichiers[s.chemin_liste()] = "chat\n";
    s.demarrer();
    preferences p;
    p.orthographe_rectifiee = true;
    s.appliquer(p);
    ASSERT_EQ(s.jouer_mot_du_jour(jour_numero(1), chemin_du_jour), mot_du_jour_demande::joue);
    EXPECT_EQ(s.partie().mot_tire(), "ognon");
    EXPECT_EQ(s.variante(), "oignon");
    EXPECT_EQ(s.phrase(), "");
}

// The day's own list, whatever the list in play, its case, its length
// option, its extract or the tries option: the word of the day's number
// with its definition, seven tries, no letter of the extract; the game
// after it is the list's again, under the option.
TEST_F(SeanceLectrice, LeMotDuJourVientDeSaListe) {
    lecteur.fichiers[chemin_du_jour] = liste_du_jour;
    lecteur.fichiers[s.chemin_liste()] = "CHAT\nELEPHANT\nRHINOCEROS\n";
    o.option_longueur = 2;
    o.option_essais = 4;
    s.demarrer();
    s.extraire("", "E");
    s.commencer_extrait("E");
    s.premiere_partie_sur_l_extrait();
    const struct {
        int numero;
        const char* mot;
        const char* definition;
    } cas[] = {{1, "ABEILLE", "insecte qui fait le miel"}, {2, "BALEINE", "grand animal marin"},
               {3, "CERISE", "petit fruit rouge"}, {4, "ABEILLE", "insecte qui fait le miel"},
               {303, "CERISE", "petit fruit rouge"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.numero);
        lecteur.lectures.clear();
        o.evenements.clear();
        ASSERT_EQ(s.jouer_mot_du_jour(jour_numero(c.numero), chemin_du_jour), mot_du_jour_demande::joue);
        EXPECT_EQ(lecteur.lectures, (evenements{"en arriere-plan", chemin_du_jour + " min 1"}));
        EXPECT_EQ(s.partie().mot_tire(), c.mot);
        EXPECT_EQ(s.definition(), c.definition);
        EXPECT_EQ(s.partie().nb_essais(), essais_du_jour);
        EXPECT_EQ(s.partie().nb_reussis() + s.partie().nb_rates(), 0);
        EXPECT_TRUE(s.partie_du_jour_en_jeu());
        EXPECT_TRUE(std::none_of(o.evenements.begin(), o.evenements.end(),
                                 [](const std::string& e) { return e.starts_with("dialogue"); }));
    }
    EXPECT_TRUE(s.mode_extrait());
    s.nouvelle_partie(demande_de_partie::panneau);
    EXPECT_FALSE(s.partie_du_jour_en_jeu());
    EXPECT_EQ(s.partie().regle(), regle_essais::sans_limite);
    EXPECT_NE(s.partie().mot_tire().find('E'), std::string::npos);
}

// A day's list that gives no word plays nothing, and never another list's word.
TEST_F(SeanceLectrice, SansMotDuJourRienNeChange) {
    const struct {
        const char* nom;
        std::optional<std::string> fichier;
        std::optional<std::string> illisible;
        bool interrompue;
        jour_calendaire jour;
        mot_du_jour_demande attendu;
        std::string lue;
    } cas[] = {
        {"liste absente", std::nullopt, std::nullopt, false, jour_numero(1), mot_du_jour_demande::liste_non_relue, "absent"},
        {"liste illisible", liste_du_jour, "Erreur d'entrée/sortie", false, jour_numero(1),
         mot_du_jour_demande::liste_non_relue, "illisible Erreur d'entrée/sortie"},
        {"lecture interrompue", liste_du_jour, std::nullopt, true, jour_numero(1), mot_du_jour_demande::liste_non_relue,
         "interrompue"},
        {"liste vide", "", std::nullopt, false, jour_numero(1), mot_du_jour_demande::liste_sans_mot, "lu"},
        {"avant le premier jour", liste_du_jour, std::nullopt, false, jour_numero(0), mot_du_jour_demande::liste_sans_mot,
         "lu"},
    };
    s.demarrer();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        lecteur.fichiers.erase(chemin_du_jour);
        if (c.fichier) lecteur.fichiers[chemin_du_jour] = *c.fichier;
        lecteur.illisible = c.illisible;
        lecteur.interrompue = c.interrompue;
        const std::string avant = s.partie().mot_tire();
        o.evenements.clear();
        EXPECT_EQ(s.jouer_mot_du_jour(c.jour, chemin_du_jour), c.attendu);
        EXPECT_EQ(o.evenements, (evenements{"lecture du jour", "lue du jour " + chemin_du_jour + " " + c.lue}));
        EXPECT_EQ(s.partie().mot_tire(), avant);
        EXPECT_FALSE(s.partie_du_jour_en_jeu());
    }
}

// The day's game has its definition for a hint, and nothing past it; a
// game drawn after it has the whole ladder again.
TEST_F(SeanceLectrice, LeMotDuJourNaPasDIndicePasseLaDefinition) {
    lecteur.fichiers[chemin_du_jour] = liste_du_jour + "vague\n";
    s.demarrer();
    o.detail = false;
    for (const auto& [numero, attendus] : {std::pair{1, evenements{"indice definition", "pas d'indice"}},
                                           std::pair{4, evenements{"pas d'indice", "pas d'indice"}}}) {
        SCOPED_TRACE(numero);
        ASSERT_EQ(s.jouer_mot_du_jour(jour_numero(numero), chemin_du_jour), mot_du_jour_demande::joue);
        o.evenements.clear();
        s.donner_indice();
        s.donner_indice();
        evenements vus;
        for (const std::string& e : o.evenements)
            if (e.starts_with("indice") || e.starts_with("pas d'indice"))
                vus.push_back(e.starts_with("pas d'indice") ? "pas d'indice" : e);
        EXPECT_EQ(vus, attendus);
        EXPECT_EQ(o.evenements.back(), std::string("pas d'indice ") + texte_sans_indice_du_jour);
        EXPECT_EQ(s.partie().lettres_indices(), "");
    }
    s.nouvelle_partie(demande_de_partie::panneau);
    o.evenements.clear();
    s.donner_indice();
    EXPECT_TRUE(std::any_of(o.evenements.begin(), o.evenements.end(),
                            [](const std::string& e) { return e.starts_with("indice "); }));
}

// ------------------------------------------------------- several listeners

namespace {

// Who played each play that the game shows again.
class auteurs_notes : public auditeur_seance {
public:
    std::vector<std::string> coups;
    void partie_a_montrer(const partie&, const coup_montre& c) override {
        static const char* const noms[] = {"aucun", "tuile", "clavier", "mot", "indice", "extrait"};
        std::string e = noms[static_cast<int>(c.auteur)];
        // A hint's letter is drawn: only that there is one.
        if (c.lettre) e += c.auteur == auteur_du_coup::indice ? std::string(" lettre") : std::string(" ") + c.lettre;
        if (!c.mot.empty()) e += " " + std::string(c.mot);
        coups.push_back(std::move(e));
    }
};

class SeanceEcoutee : public Seance {
protected:
    void SetUp() override {
        Seance::SetUp();
        s.ecouter(a);
    }
    auteurs_notes a;
};

TEST_F(SeanceEcoutee, ChaqueCoupDitQuiLAJoue) {
    const struct {
        const char* nom;
        void (*jouer)(seance&);
        std::vector<std::string> attendus;
    } cas[] = {
        {"tuile", [](seance& s) { s.jouer_tuile(7); }, {"tuile h"}},
        {"tuile d'un autre", [](seance& s) { s.jouer_tuile(7, auteur_du_coup::extrait); }, {"extrait h"}},
        {"lettre tapée", [](seance& s) { s.jouer_lettre('H'); }, {"clavier h"}},
        {"lettre refusée", [](seance& s) { s.jouer_lettre('1'); }, {}},
        {"mot", [](seance& s) { s.proposer_mot("chien"); }, {"mot chien"}},
        {"mot qui gagne", [](seance& s) { s.proposer_mot("chat"); }, {"mot chat", "aucun"}},
        {"indices", [](seance& s) { s.donner_indice(); s.donner_indice(); }, {"indice", "indice lettre"}},
        {"nouvelle partie", [](seance& s) { s.nouvelle_partie(demande_de_partie::panneau); }, {"aucun"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        jouer_sur("chat;f\xE9lin\n");
        a.coups.clear();
        c.jouer(s);
        EXPECT_EQ(a.coups, c.attendus);
    }
}

// The tile that ends a game is the player's; the next game's showing, and
// the letters an extract plays on it, are not.
TEST_F(SeanceEcoutee, LesLettresDeLExtraitNeSontPasDuJoueur) {
    jouer_sur("chat\n");
    s.extraire("ch", "");
    s.commencer_extrait("c");
    a.coups.clear();
    s.premiere_partie_sur_l_extrait();
    // Played twice on the first game, as the session does.
    EXPECT_EQ(a.coups, (std::vector<std::string>{"extrait c", "aucun", "extrait c"}));
    a.coups.clear();
    jouer("ha");
    s.jouer_tuile(19);
    EXPECT_EQ(a.coups, (std::vector<std::string>{"clavier h", "clavier a", "tuile t", "extrait c", "aucun"}));
}

// Every listener hears what the first hears, in the same order; only the
// first is asked the questions.
TEST_F(Seance, UnSecondAuditeurEntendLaMemeSuite) {
    observateur_enregistreur second;
    s.ecouter(second);
    jouer_sur("chat;f\xE9lin\n");
    second.evenements.clear();
    jouer("chaxt");
    s.donner_indice();
    s.jouer_lettre('1');
    s.proposer_mot("zzz");
    evenements sans_questions;
    for (const std::string& e : o.evenements)
        if (e != "option" && !e.starts_with("dialogue")) sans_questions.push_back(e);
    ASSERT_NE(sans_questions.size(), o.evenements.size());
    EXPECT_EQ(second.evenements, sans_questions);
}

}  // namespace
