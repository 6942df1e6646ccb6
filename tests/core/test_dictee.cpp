// SPDX-License-Identifier: GPL-3.0-or-later
// What the voice says through the games, after the player's options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dictee.hpp"
#include "core/seance.hpp"
#include "lists/liste_mots.hpp"
#include "support/observateur_enregistreur.hpp"
#include "support/parties.hpp"

namespace {

using paroles = std::vector<std::string>;

// The voice's preferences, in the order the cases give them.
struct voix_choisie {
    bool dictee = false, nommer_lettres = false, voix_fin = false;
    operator preferences() const {
        preferences p;
        p.dictee = dictee;
        p.nommer_lettres = nommer_lettres;
        p.voix_fin = voix_fin;
        return p;
    }
};

class parleur_enregistreur : public parleur {
public:
    paroles dites;
    void dire(const std::string& texte) override { dites.push_back(texte); }
    bool disponible() override { return true; }
    std::string raison() override { return {}; }
};

struct Dictee : testing::Test {
    parleur_enregistreur voix;
    bool lecteur = false;
    dictee d{voix, [this] { return lecteur; }};
    partie p;
    std::string definition = "f\xE9lin";

    // A game as the window tells it: the start, then each of the player's
    // plays and the end when one ends it.
    void jouer_partie(const std::string& mot, const std::string& lettres) {
        p = une_partie(mot, true);
        d.partie_commencee(p);
        for (char l : lettres) {
            p.jouer(l);
            d.lettre_jouee(p, l);
            if (p.issue() != issue_partie::en_cours) d.partie_finie(p, definition);
        }
    }
};

TEST_F(Dictee, SelonLesOptions) {
    const struct {
        const char* nom;
        voix_choisie options;
        bool lecteur;
        std::string lettres, definition;
        paroles attendues;
    } cas[] = {
        {"rien", {}, false, "chat", "f\xE9lin", {}},
        {"dictee", {true, false, false}, false, "chat", "f\xE9lin", {"chat"}},
        // The reader hears the plays, not the word of a dictation.
        {"dictee avec lecteur", {true, false, false}, true, "cz", "", {"chat"}},
        {"nommer", {false, true, false}, false, "cz", "", {"c\xE9", "z\xE8" "de, rat\xE9"}},
        {"nommer avec lecteur", {false, true, false}, true, "cz", "", {}},
        // The last letter goes with the end, or alone.
        {"nommer, gagnee", {false, true, false}, false, "chat", "f\xE9lin", {"c\xE9", "ache", "a", "t\xE9"}},
        {"nommer et fin", {false, true, true}, false, "chat", "f\xE9lin",
         {"c\xE9", "ache", "a", "t\xE9. chat. f\xE9lin"}},
        {"fin, gagnee", {false, false, true}, false, "chat", "f\xE9lin", {"chat. f\xE9lin"}},
        {"fin, perdue sans definition", {false, false, true}, false, "zyxwv", "", {"chat"}},
        {"fin avec lecteur", {false, true, true}, true, "zyxwv", "f\xE9lin", {"chat. f\xE9lin"}},
        {"tout", {true, true, true}, false, "zyxwv", "",
         {"chat", "z\xE8" "de, rat\xE9", "i grec, rat\xE9", "iks, rat\xE9", "double v\xE9, rat\xE9",
          "v\xE9, rat\xE9. chat"}},
    };
    for (const auto& c : cas) {
        voix.dites.clear();
        d.regler(c.options);
        lecteur = c.lecteur;
        definition = c.definition;
        jouer_partie("chat", c.lettres);
        EXPECT_EQ(voix.dites, c.attendues) << c.nom;
    }
}

// A sentence tells which of two words that sound alike is meant.
TEST_F(Dictee, LeMotSaPhraseEtLeMotEncore) {
    const struct {
        std::string phrase;
        paroles attendues;
    } cas[] = {
        {"", {"seau"}},
        {"  ", {"seau"}},
        {"Il remplit le seau d'eau.", {"seau. Il remplit le seau d'eau. seau"}},
        {"O\xF9 est le seau ?", {"seau. O\xF9 est le seau ? seau"}},
        {" Un seau, vite ", {"seau. Un seau, vite. seau"}},
    };
    for (const auto& c : cas) {
        voix.dites.clear();
        d.regler(voix_choisie{true, false, false});
        p = une_partie("seau", true);
        d.partie_commencee(p, c.phrase);
        EXPECT_EQ(voix.dites, c.attendues) << c.phrase;
        // Without the dictation, the sentence is not said either.
        voix.dites.clear();
        d.regler(voix_choisie{false, false, false});
        d.partie_commencee(p, c.phrase);
        EXPECT_TRUE(voix.dites.empty()) << c.phrase;
    }
}

TEST_F(Dictee, UnMotVideNeSeDitPas) {
    d.regler(voix_choisie{true, true, true});
    jouer_partie("", "");
    EXPECT_TRUE(voix.dites.empty());
}

TEST_F(Dictee, IndiceDeDefinition) {
    const struct {
        const char* nom;
        voix_choisie options;
        bool lecteur;
        sorte_indice sorte;
        std::string definition;
        paroles attendues;
    } cas[] = {
        {"dictee", {true, false, false}, false, sorte_indice::definition, "f\xE9lin", {"f\xE9lin"}},
        {"dictee avec lecteur", {true, false, false}, true, sorte_indice::definition, "f\xE9lin", {"f\xE9lin"}},
        {"nommer", {false, true, false}, false, sorte_indice::definition, "f\xE9lin", {"f\xE9lin"}},
        {"nommer avec lecteur", {false, true, false}, true, sorte_indice::definition, "f\xE9lin", {}},
        {"fin seule", {false, false, true}, false, sorte_indice::definition, "f\xE9lin", {}},
        {"une lettre", {true, true, true}, false, sorte_indice::lettre, "f\xE9lin", {}},
        {"aucun", {true, true, true}, false, sorte_indice::aucun, "f\xE9lin", {}},
        {"definition vide", {true, true, true}, false, sorte_indice::definition, "  ", {}},
    };
    for (const auto& c : cas) {
        voix.dites.clear();
        d.regler(c.options);
        lecteur = c.lecteur;
        d.indice_donne(c.sorte, c.definition);
        EXPECT_EQ(voix.dites, c.attendues) << c.nom;
    }
}

TEST_F(Dictee, RepeterLaDerniereParole) {
    d.regler(voix_choisie{true, true, true});
    d.repeter();
    EXPECT_TRUE(voix.dites.empty()) << "nothing said yet, nothing to repeat";

    jouer_partie("chat", "c");
    d.repeter();
    EXPECT_EQ(voix.dites, (paroles{"chat", "c\xE9", "c\xE9"}));

    // The end, once the game is over, not the letter that ended it alone.
    voix.dites.clear();
    for (char l : std::string("hat")) {
        p.jouer(l);
        d.lettre_jouee(p, l);
    }
    d.partie_finie(p, definition);
    d.repeter();
    ASSERT_EQ(voix.dites.size(), 4u);
    EXPECT_EQ(voix.dites[2], "t\xE9. chat. f\xE9lin");
    EXPECT_EQ(voix.dites[3], voix.dites[2]);

    // What the player cannot hear is not repeated either: with a reader,
    // the last thing said stays the end.
    lecteur = true;
    voix.dites.clear();
    jouer_partie("chien", "c");
    d.repeter();
    EXPECT_EQ(voix.dites, (paroles{"chien", "chien"}));
}

// Heard from the session: the player's letters are named, a hint's letter
// and an extract's are not; the end comes with the session's definition.
TEST_F(Dictee, AEcouteDeLaSeance) {
    observateur_enregistreur o;
    seance s{o};
    dictee_de_seance ecoute{d, s};
    s.ecouter(ecoute);
    d.regler(voix_choisie{false, true, true});
    listes_de_mots l;
    analyser_liste(l, "chat;f\xE9lin\n", 1);
    s.charger_liste(std::move(l));
    s.nouvelle_partie(demande_de_partie::demarrage);
    s.jouer_lettre('c');
    s.donner_indice();
    s.donner_indice();
    s.proposer_mot("chat");
    EXPECT_EQ(voix.dites, (paroles{"c\xE9", "f\xE9lin", "chat. f\xE9lin"}));

    // The session's sentence for the word it drew.
    voix.dites.clear();
    d.regler(voix_choisie{true, false, false});
    listes_de_mots avec_phrase;
    analyser_liste(avec_phrase, "seau;r\xE9" "cipient \xE0 anse;Il remplit le seau d'eau.\n", 1);
    s.charger_liste(std::move(avec_phrase));
    s.nouvelle_partie(demande_de_partie::demarrage);
    EXPECT_EQ(voix.dites, (paroles{"seau. Il remplit le seau d'eau. seau"}));

    voix.dites.clear();
    d.regler(voix_choisie{false, true, true});
    s.extraire("ch", "");
    s.commencer_extrait("c");
    s.premiere_partie_sur_l_extrait();
    EXPECT_TRUE(voix.dites.empty());
}

}  // namespace
