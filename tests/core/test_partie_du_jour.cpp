// SPDX-License-Identifier: GPL-3.0-or-later
// The day's game heard from the session: which game is the day's, when it is
// recorded (won, lost or dropped), a past day's never, and what asking for
// it again comes to.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/partie_du_jour.hpp"
#include "core/seance.hpp"
#include "lists/liste_mots.hpp"
#include "support/observateur_enregistreur.hpp"

namespace {

using namespace std::chrono;

// Four consecutive days. Only their order and their gaps matter to the cases below.
constexpr jour_calendaire jour_j{year(2026), December, day(17)};
constexpr jour_calendaire veille{year(2026), December, day(16)};
constexpr jour_calendaire lendemain{year(2026), December, day(18)};
constexpr jour_calendaire surlendemain{year(2026), December, day(19)};

const char* const chemin_du_jour = "/jour/mots du jour.txt";

// The day's list alone.
class lecteur_du_jour : public lecteur_de_listes {
public:
    // Any other path returns a default-constructed result. The day's path parses the same
    // four-word text that SetUp loads into the session, using the caller's minimum length.
    resultat_lecture lire(listes_de_mots& l, const std::string& chemin, std::size_t longueur_min) override {
        if (chemin != chemin_du_jour) return {};
        analyser_liste(l, "chat;f\xE9lin\nchien\nloup\nrenard\n", longueur_min);
        return {etat_lecture::lu, {}};
    }
    // Reads at once instead of in the background, so the tests never wait for a load.
    std::optional<resultat_lecture> lire_en_arriere_plan(listes_de_mots& l, const std::string& chemin,
                                                         std::size_t longueur_min) override {
        return lire(l, chemin, longueur_min);
    }
};

struct PartieDuJour : testing::Test {
    // The day's object listens to the session before any game starts, so the start and every later
    // game are heard. The session's own list is loaded and a game at demarrage is in play before
    // each test.
    void SetUp() override {
        s.ecouter(jour);
        jour.choisir_liste(chemin_du_jour);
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
    // Misses up to the end of the day's seven lives, whatever the option:
    // no word has these letters.
    void perdre() {
        o.option_essais = 4;
        s.changer_option_essais();
        demander(jour_j);
        for (char c : std::string("bfgjkmqsvw")) s.jouer_lettre(c);
    }

    // Declaration order is construction order: o and lecteur exist before s, and s and etat exist
    // before jour.
    observateur_enregistreur o;
    lecteur_du_jour lecteur;
    seance s{o, lecteur};
    etat_mot_du_jour etat;
    partie_du_jour jour{s, etat};
    int notes = 0;
};

TEST_F(PartieDuJour, CeQueDonneChaqueDemande) {
    using enum coup_du_jour;
    // One case: the steps to run, the day asked once more afterwards, the expected answer, and
    // what must have been recorded. faire takes captureless lambdas, which convert to the function
    // pointer.
    const struct {
        const char* nom;
        void (*faire)(PartieDuJour&);
        jour_calendaire aujourd_hui;           // asked once more on that day
        demande_du_jour attendue;
        std::optional<jour_calendaire> note;   // the day recorded, if any
        bool gagne;                            // as recorded
        std::vector<coup_du_jour> coups;
    } cas[] = {
        {"jamais demandé", [](PartieDuJour&) {}, jour_j, demande_du_jour::a_jouer, std::nullopt, false, {}},
        {"joué jusqu'au bout", [](PartieDuJour& t) { t.demander(jour_j); t.gagner(); },
         jour_j, demande_du_jour::resultat_a_montrer, jour_j, true, {reussi, reussi, reussi, reussi, reussi}},
        {"une autre partie commencée", [](PartieDuJour& t) {
             // Starting another game from the panel records the day's game at that moment: one
             // miss, not won. Winning the new game afterwards records nothing more.
             t.demander(jour_j);
             t.s.jouer_lettre('z');
             t.s.nouvelle_partie(demande_de_partie::panneau);
             t.gagner();
         }, jour_j, demande_du_jour::resultat_a_montrer, jour_j, false, {rate}},
        {"un mot pour un ami", [](PartieDuJour& t) {
             t.demander(jour_j);
             // Playing a word for a friend also drops the day's game. It is recorded with no
             // plays.
             t.s.jouer_mot_ami("loup", "");
             t.gagner();
         }, jour_j, demande_du_jour::resultat_a_montrer, jour_j, false, {}},
        {"une option changée", [](PartieDuJour& t) {
             t.demander(jour_j);
             t.s.jouer_lettre('c');
             t.s.changer_option_essais();
         }, jour_j, demande_du_jour::resultat_a_montrer, jour_j, false, {reussi}},
        {"abandonné", [](PartieDuJour& t) {
             t.demander(jour_j);
             t.s.jouer_lettre('h');
             // The second abandon finds nothing left to record, so notes stays at 1.
             t.jour.abandonner();
             t.jour.abandonner();
         }, jour_j, demande_du_jour::resultat_a_montrer, jour_j, false, {reussi}},
        {"un jour passé", [](PartieDuJour& t) {
             // A past day's game is numbered 41 against 42 for jour_j. Neither winning it,
             // replaying it, nor dropping it records anything, and jour_j stays to be played.
             ASSERT_EQ(t.jour.jouer_archive(veille), mot_du_jour_demande::joue);
             EXPECT_FALSE(t.jour.en_cours());
             EXPECT_EQ(t.jour.numero_en_jeu(), 41);
             t.gagner();
             ASSERT_EQ(t.jour.jouer_archive(veille), mot_du_jour_demande::joue);
             t.s.nouvelle_partie(demande_de_partie::panneau);
         }, jour_j, demande_du_jour::a_jouer, std::nullopt, false, {}},
        {"demandé deux fois en cours", [](PartieDuJour& t) { t.demander(jour_j); t.demander(jour_j); },
         jour_j, demande_du_jour::deja_en_cours, std::nullopt, false, {}},
        {"en cours, demandé le lendemain", [](PartieDuJour& t) { t.demander(jour_j); },
         lendemain, demande_du_jour::a_jouer, std::nullopt, false, {}},
        {"en cours, joué le lendemain", [](PartieDuJour& t) {
             // The next day's ask starts its own game, which drops jour_j's unfinished one and
             // records it with no plays. The next day's game is then the one in progress.
             t.demander(jour_j);
             t.demander(lendemain);
             EXPECT_TRUE(t.jour.en_cours());
         },
         jour_j, demande_du_jour::resultat_a_montrer, jour_j, false, {}},
        {"joué, demandé le lendemain", [](PartieDuJour& t) { t.demander(jour_j); t.gagner(); },
         lendemain, demande_du_jour::a_jouer, jour_j, true, {reussi, reussi, reussi, reussi, reussi}},
        {"joué, horloge reculée", [](PartieDuJour& t) { t.demander(jour_j); t.gagner(); },
         veille, demande_du_jour::resultat_a_montrer, jour_j, true, {reussi, reussi, reussi, reussi, reussi}},
        {"demandé la veille, fini le jour même", [](PartieDuJour& t) { t.demander(veille); t.gagner(); },
         jour_j, demande_du_jour::a_jouer, veille, true, {reussi, reussi, reussi, reussi}},
        {"perdu", [](PartieDuJour& t) { t.perdre(); }, jour_j, demande_du_jour::resultat_a_montrer, jour_j, false,
         std::vector<coup_du_jour>(7, rate)},
    };
    // Every case reuses one fixture, so the state is reset between cases.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // The last case's game, dropped before the count starts.
        s.nouvelle_partie(demande_de_partie::panneau);
        etat = {};
        notes = 0;
        c.faire(*this);
        EXPECT_EQ(jour.demander(c.aujourd_hui), c.attendue);
        EXPECT_EQ(etat.dernier_jour, c.note);
        EXPECT_EQ(notes, c.note ? 1 : 0);
        if (c.note) {
            EXPECT_EQ(etat.resultat.gagne, c.gagne);
            EXPECT_EQ(etat.resultat.coups, c.coups);
            EXPECT_EQ(etat.resultat.essais, essais_du_jour);
        }
        // Puts the observer's option back to the value perdre uses, so every case starts from the
        // same option.
        o.option_essais = 4;
    }
}

// The number of the day in play, for the window to show; none once another
// game starts.
TEST_F(PartieDuJour, LeNumeroEnJeu) {
    EXPECT_EQ(jour.numero_en_jeu(), std::nullopt);
    demander(jour_j);
    EXPECT_EQ(jour.numero_en_jeu(), 42);
    EXPECT_EQ(s.partie().mot_tire(), "chien");
    gagner();
    EXPECT_EQ(jour.numero_en_jeu(), std::nullopt);
    // A day with no word in the list starts nothing and gives no number.
    EXPECT_EQ(jour.jouer(jour_calendaire{year(2026), November, day(5)}), mot_du_jour_demande::liste_sans_mot);
    EXPECT_EQ(jour.numero_en_jeu(), std::nullopt);
    demander(lendemain);
    EXPECT_EQ(jour.numero_en_jeu(), 43);
    // A game started through demander counts as the day's, not as an archive.
    EXPECT_FALSE(jour.archive_en_jeu());
    jour.abandonner();
    EXPECT_EQ(jour.numero_en_jeu(), std::nullopt);
}

// The result as the game stood at its last play, and the series it makes.
TEST_F(PartieDuJour, LeResultatEtLaSerie) {
    // Won on veille, then won on jour_j with one miss first, which is recorded as the first play.
    // Two consecutive wins make a series of 2. Asked on surlendemain, with lendemain never played,
    // the series is 0.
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
