// SPDX-License-Identifier: GPL-3.0-or-later
// Which sound each play makes: one a play, the end's alone at a game's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/signaux_sonores.hpp"
#include "support/parties.hpp"

namespace {

using enum signal_sonore;

class sons_notes : public joueur_de_signaux {
public:
    void jouer(signal_sonore s) override { joues.push_back(s); }
    std::vector<signal_sonore> joues;
};

// The plays of one game, shown as the session shows them: a letter by its
// author, or a whole word after "=".
struct cas {
    const char* nom;
    std::string mot;
    std::vector<std::string> coups;
    std::vector<signal_sonore> entendus;
};

class SignauxDuJeu : public testing::TestWithParam<cas> {};

TEST_P(SignauxDuJeu, UnSonParCoup) {
    const cas& c = GetParam();
    sons_notes sons;
    signaux_de_seance signaux(sons);
    preferences avec_sons;
    avec_sons.sons = true;
    signaux.regler(avec_sons);
    partie p = une_partie(c.mot, true);
    for (const std::string& coup : c.coups) {
        coup_montre montre;
        if (coup == "indice") {
            signaux.indice_montre(p.indice(true, false));
            montre = {auteur_du_coup::indice, 0, {}};
        } else if (coup.front() == '=') {
            p.proposer_mot(coup.substr(1));
            montre = {auteur_du_coup::mot, 0, coup.substr(1)};
        } else {
            const bool extrait = coup.size() == 2;
            p.jouer(coup.front());
            montre = {extrait ? auteur_du_coup::extrait : auteur_du_coup::clavier, coup.front(), {}};
        }
        signaux.partie_a_montrer(p, montre);
        if (p.issue() != issue_partie::en_cours) signaux.partie_finie(p.issue() == issue_partie::gagnee, "", "");
    }
    EXPECT_EQ(sons.joues, c.entendus);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, SignauxDuJeu,
    testing::Values(cas{"trouvee_ratee_gagnee", "chat", {"c", "z", "h", "a", "t"},
                        {lettre_trouvee, lettre_ratee, lettre_trouvee, lettre_trouvee, partie_gagnee}},
                    cas{"perdue", "chat", {"z", "y", "x", "w", "v"},
                        {lettre_ratee, lettre_ratee, lettre_ratee, lettre_ratee, partie_perdue}},
                    cas{"indice_puis_mot", "chat", {"indice", "=chien", "=chat"}, {indice, lettre_ratee, partie_gagnee}},
                    // "e" finds the accented letters too.
                    cas{"accents", "\xE9t\xE9", {"e", "t"}, {lettre_trouvee, partie_gagnee}},
                    // An extract's letters are not the player's: no sound.
                    cas{"extrait", "chat", {"c!", "z"}, {lettre_ratee}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(SignauxDuJeu, RienSansLOption) {
    sons_notes sons;
    signaux_de_seance signaux(sons);
    partie p = une_partie("chat", true);
    p.jouer('c');
    signaux.partie_a_montrer(p, {auteur_du_coup::tuile, 'c', {}});
    signaux.indice_montre(p.indice(true, false));
    signaux.partie_finie(true, "", "");
    EXPECT_TRUE(sons.joues.empty());
}

}  // namespace
