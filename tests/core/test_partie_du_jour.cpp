// SPDX-License-Identifier: GPL-3.0-or-later
// The day's game heard from the session: which game is the day's, when it is
// recorded, and what asking for it again comes to.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "core/partie_du_jour.hpp"
#include "core/seance.hpp"
#include "lists/liste_mots.hpp"
#include "support/observateur_enregistreur.hpp"

namespace {

using namespace std::chrono;

constexpr jour_calendaire jour_j{year(2026), December, day(17)};
constexpr jour_calendaire veille{year(2026), December, day(16)};
constexpr jour_calendaire lendemain{year(2026), December, day(18)};
constexpr jour_calendaire surlendemain{year(2026), December, day(19)};

struct PartieDuJour : testing::Test {
    void SetUp() override {
        s.ecouter(jour);
        jour.quand_le_jour_est_note([this] { ++notes; });
        s.choisir_liste("/listes/", "liste.txt");
        listes_de_mots l;
        analyser_liste(l, "chat;f\xE9lin\nchien\nloup\nrenard\n", 1);
        s.charger_liste(std::move(l));
        s.nouvelle_partie(demande_de_partie::demarrage);
    }

    // As the window asks it: only a day to play starts a game.
    void demander(jour_calendaire j) {
        if (jour.demander(j) == demande_du_jour::a_jouer) {
            ASSERT_EQ(jour.jouer(j), mot_du_jour_demande::joue);
        }
    }
    // Every letter of the word in play: the game is won.
    void gagner() {
        const std::string mot = s.partie().mot_tire();
        for (char c : mot) s.jouer_lettre(c);
    }
    // Misses up to the end under five lives: no word has these letters.
    void perdre() {
        o.option_essais = 0;
        s.changer_option_essais();
        demander(jour_j);
        for (char c : std::string("bfgjkmqsvw")) s.jouer_lettre(c);
    }

    observateur_enregistreur o;
    seance s{o};
    etat_mot_du_jour etat;
    partie_du_jour jour{s, etat};
    int notes = 0;
};

TEST_F(PartieDuJour, CeQueDonneChaqueDemande) {
    const struct {
        const char* nom;
        void (*faire)(PartieDuJour&);
        jour_calendaire aujourd_hui;           // asked once more on that day
        demande_du_jour attendue;
        std::optional<jour_calendaire> note;   // the day recorded, if any
    } cas[] = {
        {"jamais demandé", [](PartieDuJour&) {}, jour_j, demande_du_jour::a_jouer, std::nullopt},
        {"joué jusqu'au bout", [](PartieDuJour& t) { t.demander(jour_j); t.gagner(); },
         jour_j, demande_du_jour::resultat_a_montrer, jour_j},
        {"une autre partie commencée", [](PartieDuJour& t) {
             t.demander(jour_j);
             t.s.nouvelle_partie(demande_de_partie::panneau);
             t.gagner();
         }, jour_j, demande_du_jour::a_jouer, std::nullopt},
        {"un mot pour un ami", [](PartieDuJour& t) {
             t.demander(jour_j);
             t.s.jouer_mot_ami("loup", "");
             t.gagner();
         }, jour_j, demande_du_jour::a_jouer, std::nullopt},
        {"demandé deux fois en cours", [](PartieDuJour& t) { t.demander(jour_j); t.demander(jour_j); },
         jour_j, demande_du_jour::deja_en_cours, std::nullopt},
        {"en cours, demandé le lendemain", [](PartieDuJour& t) { t.demander(jour_j); },
         lendemain, demande_du_jour::a_jouer, std::nullopt},
        {"joué, demandé le lendemain", [](PartieDuJour& t) { t.demander(jour_j); t.gagner(); },
         lendemain, demande_du_jour::a_jouer, jour_j},
        {"joué, horloge reculée", [](PartieDuJour& t) { t.demander(jour_j); t.gagner(); },
         veille, demande_du_jour::resultat_a_montrer, jour_j},
        {"demandé la veille, fini le jour même", [](PartieDuJour& t) { t.demander(veille); t.gagner(); },
         jour_j, demande_du_jour::a_jouer, veille},
        {"perdu", [](PartieDuJour& t) { t.perdre(); }, jour_j, demande_du_jour::resultat_a_montrer, jour_j},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        etat = {};
        notes = 0;
        s.nouvelle_partie(demande_de_partie::panneau);
        c.faire(*this);
        EXPECT_EQ(jour.demander(c.aujourd_hui), c.attendue);
        EXPECT_EQ(etat.dernier_jour, c.note);
        EXPECT_EQ(notes, c.note ? 1 : 0);
        if (c.note) {
            EXPECT_FALSE(jour.en_cours());
        }
        o.option_essais = 4;
    }
}

// The result as the game stood at its last play, and the series it makes.
TEST_F(PartieDuJour, LeResultatEtLaSerie) {
    demander(veille);
    gagner();
    demander(jour_j);
    s.jouer_lettre('z');
    gagner();
    EXPECT_TRUE(etat.resultat.gagne);
    EXPECT_EQ(etat.resultat.rates, 1);
    EXPECT_EQ(etat.resultat.coups.front(), coup_du_jour::rate);
    EXPECT_EQ(etat.serie, 2);
    EXPECT_EQ(jour.serie(jour_j), 2);
    EXPECT_EQ(jour.serie(surlendemain), 0);
}

}  // namespace
