// SPDX-License-Identifier: GPL-3.0-or-later
// One game: its set-up, its plays and its outcome, on words given here or
// read from a list file as the window reads them.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/partie.hpp"
#include "lists/liste_mots.hpp"
#include "support/observateur_enregistreur.hpp"
#include "support/dossier_temporaire.hpp"
#include "support/parties.hpp"

namespace {

void jouer_tout(partie& p, const std::string& lettres) {
    for (char c : lettres) p.jouer(c);
}

// Indices 0 to 4 map to the five chosen rules in the enum's order. Anything outside that range
// maps to sans_choix, whether it is past the end or negative.
TEST(RegleDeLOption, SuitLOrdreDesOptions) {
    EXPECT_EQ(regle_de_l_option(0), regle_essais::cinq_vies);
    EXPECT_EQ(regle_de_l_option(1), regle_essais::sept_vies);
    EXPECT_EQ(regle_de_l_option(2), regle_essais::nombre_de_lettres);
    EXPECT_EQ(regle_de_l_option(3), regle_essais::lettres_et_demie);
    EXPECT_EQ(regle_de_l_option(4), regle_essais::sans_limite);
    EXPECT_EQ(regle_de_l_option(5), regle_essais::sans_choix);
    EXPECT_EQ(regle_de_l_option(-1), regle_essais::sans_choix);
}

// One case of the tries count: the rule, the length of a word made of 'a's, and the count expected
// right after the start.
struct cas_essais {
    regle_essais regle;
    std::size_t longueur;
    std::optional<regle_essais> avant;  // the previous game's rule, on the same word
    std::int32_t attendu;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to name a failing case.
// Enums print as their integer values.
void PrintTo(const cas_essais& c, std::ostream* o) {
    *o << "regle " << static_cast<int>(c.regle) << " longueur " << c.longueur;
    if (c.avant) *o << " avant " << static_cast<int>(*c.avant);
}

class NombreDEssais : public testing::TestWithParam<cas_essais> {};

// When avant is set, the same partie is started twice. The second start then begins from the first
// start's count, which is what sans_choix keeps. Both counters must equal the expected value
// before any play.
TEST_P(NombreDEssais, SuitLaRegleEtSesBornes) {
    const auto& c = GetParam();
    const std::string mot(c.longueur, 'a');
    partie p;
    if (c.avant) p.commencer(mot, *c.avant);
    p.commencer(mot, c.regle);
    EXPECT_EQ(p.nb_essais(), c.attendu);
    EXPECT_EQ(p.essais_restants(), c.attendu);
}

using enum regle_essais;
// Worked numbers: nombre_de_lettres gives the length capped at 25 (30 gives 25). lettres_et_demie
// gives length × 3 / 2 in integer division: 5 gives 7 and 17 gives 25, while 18 would give 27 and
// is capped at 25. A length of 2 gives 3, and a length of 1 gives 1, which becomes 3. sans_limite
// always gives 9999.
INSTANTIATE_TEST_SUITE_P(
    Cas, NombreDEssais,
    testing::Values(cas_essais{cinq_vies, 4, {}, 5}, cas_essais{sept_vies, 4, {}, 7},
                    cas_essais{nombre_de_lettres, 4, {}, 4},
                    cas_essais{nombre_de_lettres, 1, {}, 3},  // below 2 becomes 3
                    cas_essais{nombre_de_lettres, 2, {}, 2},  // the only way to 2
                    cas_essais{nombre_de_lettres, 0, {}, 3}, cas_essais{nombre_de_lettres, 25, {}, 25},
                    cas_essais{nombre_de_lettres, 30, {}, 25}, cas_essais{lettres_et_demie, 1, {}, 3},
                    cas_essais{lettres_et_demie, 2, {}, 3}, cas_essais{lettres_et_demie, 5, {}, 7},
                    cas_essais{lettres_et_demie, 17, {}, 25}, cas_essais{lettres_et_demie, 18, {}, 25},
                    cas_essais{sans_limite, 4, {}, 9999}, cas_essais{sans_limite, 100, {}, 9999},
                    cas_essais{sans_choix, 4, sept_vies, 7},          // no option: kept...
                    cas_essais{sans_choix, 4, {}, 3},                 // ...but still bounded
                    cas_essais{sans_choix, 2, nombre_de_lettres, 2},  // 2 is not below 2
                    cas_essais{sans_choix, 4, sans_limite, 9999}));

// Two plays on the first word, then a new start on another word. Every counter, list and tile must
// come back to its initial value, and 'c' must count as not played.
TEST(Commencer, RemetLaPartieAZero) {
    auto p = une_partie("chat", true);
    jouer_tout(p, "cz");
    p.commencer("porte-monnaie", cinq_vies);
    EXPECT_EQ(p.mot_cible(), "porte-monnaie");
    // The mask puts a space before each byte of the word: letters show as '_' and the hyphen shows
    // as itself. The 13 bytes of the word give 26 bytes.
    EXPECT_EQ(p.masque(), " _ _ _ _ _ - _ _ _ _ _ _ _");
    EXPECT_EQ(p.lettres_trouvees(), "");
    EXPECT_EQ(p.lettres_fausses(), "");
    EXPECT_EQ(p.nb_reussis(), 0);
    EXPECT_EQ(p.nb_rates(), 0);
    EXPECT_EQ(p.lettres_restantes(), 26);
    EXPECT_FALSE(p.lettre_jouee('c'));
    EXPECT_EQ(p.issue(), issue_partie::en_cours);
}

// The target and the mask are measured in bytes. The words' bytes are kept one for one, and the
// mask is twice the word's byte count.
TEST(Commencer, LaCibleGardeLaLongueur) {
    for (const std::string mot : {"\xE9t\xE9", "\xC9T\xC9", "No\xEBl", "\xC1ngel", "l'\xEEle aux c\x9Curs"}) {
        const auto p = une_partie(mot, true);
        EXPECT_EQ(p.mot_cible().size(), mot.size());
        EXPECT_EQ(p.masque().size(), 2 * mot.size());
    }
}

// The word, the list's case flag (true for a lower-case list), the letters played in order, and
// the mask expected after them.
struct cas_masque {
    std::string mot;
    bool minuscule;
    std::string lettres;
    std::string attendu;
};

void PrintTo(const cas_masque& c, std::ostream* o) {
    *o << testing::PrintToString(c.mot) << (c.minuscule ? " minuscules " : " majuscules ")
       << testing::PrintToString(c.lettres);
}

class Masque : public testing::TestWithParam<cas_masque> {};

// Under sans_limite no miss can end the game, so every letter in a case is played.
TEST_P(Masque, MontreLesLettresTrouvees) {
    auto p = une_partie(GetParam().mot, GetParam().minuscule, sans_limite);
    jouer_tout(p, GetParam().lettres);
    EXPECT_EQ(p.masque(), GetParam().attendu);
}

// With a lower-case list, a found letter shows as it is in the word. With an upper-case list, it
// shows as the played tile's capital. Apostrophes, spaces and digits show before any play. An
// empty word gives an empty mask even after a play.
INSTANTIATE_TEST_SUITE_P(
    Cas, Masque,
    testing::Values(cas_masque{"\xE9t\xE9", true, "", " _ _ _"},
                    cas_masque{"\xE9t\xE9", true, "e", " \xE9 _ \xE9"},
                    cas_masque{"\xE9t\xE9", true, "et", " \xE9 t \xE9"},
                    cas_masque{"\xE9t\xE9", true, "E", " \xE9 _ \xE9"},  // played letters compare folded
                    cas_masque{"\xC9T\xC9", false, "E", " E _ E"},
                    cas_masque{"\xC9t\xE9", false, "E", " E _ E"},      // upper-case list: no accent
                    cas_masque{"\xC9t\xE9", true, "e", " \xC9 _ \xE9"},
                    cas_masque{"l'\xE2ne 2", true, "", " _ ' _ _ _   2"},  // all but letters show
                    cas_masque{"\xC1ngel", true, "", " \xC1 _ _ _ _"},
                    cas_masque{"", true, "a", ""}));

// A word whose case disagrees with the list's flag refuses every play. A word with no letters, or
// an empty one, is judged by the flag alone.
TEST(Jouer, CoupRefuseSelonLaCasseDeLaListe) {
    struct cas {
        std::string mot;
        bool minuscule;
        resultat_coup attendu;
    };
    for (const auto& c : {cas{"CHAT", true, resultat_coup::refuse_liste_majuscule},
                          cas{"chat", false, resultat_coup::refuse_liste_minuscule},
                          cas{"123", true, resultat_coup::refuse_liste_majuscule},
                          cas{"123", false, resultat_coup::refuse_liste_minuscule},
                          cas{"", true, resultat_coup::refuse_liste_majuscule}}) {
        auto p = une_partie(c.mot, c.minuscule);
        // Saved so the check below can show that a refused play leaves the mask unchanged.
        const std::string masque = p.masque();
        EXPECT_EQ(p.jouer('A'), c.attendu) << c.mot;
        EXPECT_TRUE(coup_refuse(c.attendu));
        // A refused play still uses its tile and marks its letter as played, but it costs no try
        // and decides nothing.
        EXPECT_EQ(p.lettres_restantes(), 25);  // the tile still counts
        EXPECT_TRUE(p.lettre_jouee('A'));
        EXPECT_EQ(p.masque(), masque);
        EXPECT_EQ(p.nb_rates(), 0);
        EXPECT_EQ(p.essais_restants(), 5);
        EXPECT_EQ(p.issue(), issue_partie::en_cours);
    }
}

// A list load between two games changes the case the plays are judged by;
// the outcome already decided stays until a play is accepted.
TEST(Jouer, UnCoupRefuseLaisseLIssue) {
    // Won first, then the list changes to an upper-case one while the target stays lower-case.
    // That mismatch is what makes the next play refused.
    auto p = une_partie("chat", true);
    jouer_tout(p, "chat");
    ASSERT_EQ(p.issue(), issue_partie::gagnee);
    p.changer_de_liste("CHIEN", false);
    EXPECT_EQ(p.jouer('Z'), resultat_coup::refuse_liste_minuscule);
    EXPECT_EQ(p.issue(), issue_partie::gagnee);
    EXPECT_EQ(p.resultat_partie(), "gagn\xE9");
    // The game goes on against its own target, with the word now drawn.
    EXPECT_EQ(p.mot_cible(), "chat");
    EXPECT_EQ(p.mot_tire(), "CHIEN");
}

// On a lower-case list, 'E' matches the word, and 'a' and 'b' are two misses out of 5 tries. Four
// plays leave 26 − 4 = 22 tiles.
TEST(Jouer, TouchesEtRates) {
    auto p = une_partie("\xE9t\xE9", true);
    EXPECT_EQ(p.jouer('a'), resultat_coup::continue_partie);
    EXPECT_EQ(p.jouer('b'), resultat_coup::continue_partie);
    EXPECT_EQ(p.lettres_fausses(), "a ,b");  // as the tiles show them
    EXPECT_EQ(p.nb_rates(), 2);
    EXPECT_EQ(p.essais_restants(), 3);

    EXPECT_EQ(p.jouer('E'), resultat_coup::continue_partie);
    EXPECT_EQ(p.masque(), " \xE9 _ \xE9");
    EXPECT_EQ(p.lettres_trouvees(), "e");  // in the case of the list
    EXPECT_EQ(p.jouer('t'), resultat_coup::gagne);
    EXPECT_EQ(p.masque(), " \xE9 t \xE9");
    EXPECT_EQ(p.issue(), issue_partie::gagnee);
    EXPECT_EQ(p.resultat_partie(), "gagn\xE9");
    EXPECT_EQ(p.nb_reussis(), 2);
    EXPECT_EQ(p.lettres_restantes(), 22);
}

// A repeated letter counts again each time, as a hit or as a miss, and uses a tile again: four
// plays leave 22 tiles. lettre_jouee ignores case and is false for a non-letter.
TEST(Jouer, UneLettreDejaJoueeCompteEncore) {
    auto p = une_partie("mouton", true);
    jouer_tout(p, "oo");
    EXPECT_EQ(p.lettres_trouvees(), "oo");
    EXPECT_EQ(p.nb_reussis(), 2);
    jouer_tout(p, "zz");
    EXPECT_EQ(p.lettres_fausses(), "z ,z");
    EXPECT_EQ(p.nb_rates(), 2);
    EXPECT_EQ(p.essais_restants(), 3);
    EXPECT_EQ(p.lettres_restantes(), 22);
    EXPECT_TRUE(p.lettre_jouee('O'));
    EXPECT_TRUE(p.lettre_jouee('z'));
    EXPECT_FALSE(p.lettre_jouee('m'));
    EXPECT_FALSE(p.lettre_jouee('-'));
}

// Under cinq_vies, the first four misses leave the game going and the fifth loses it.
TEST(Jouer, PerdQuandLesEssaisSontEpuises) {
    auto p = une_partie("chat", true);
    for (char c : std::string("zyxw")) EXPECT_EQ(p.jouer(c), resultat_coup::continue_partie);
    EXPECT_EQ(p.jouer('v'), resultat_coup::perdu);
    EXPECT_EQ(p.resultat_partie(), "perdu");
    EXPECT_EQ(p.essais_restants(), 0);
    EXPECT_EQ(p.lettres_fausses(), "z ,y ,x ,w ,v");

    // Each accepted play decides again: lost again, tries are still 0.
    EXPECT_EQ(p.jouer('c'), resultat_coup::perdu);
    auto q = une_partie("chat", true);
    jouer_tout(q, "chat");
    // After oublier_issue, the outcome and its text are cleared. The next accepted play decides
    // again: all letters are already found, so it is won again.
    q.oublier_issue();
    EXPECT_EQ(q.issue(), issue_partie::en_cours);
    EXPECT_EQ(q.resultat_partie(), "");
    EXPECT_EQ(q.jouer('c'), resultat_coup::gagne);
}

// When derniere_gagne is true, 'v' is skipped, giving 21 misses. Then w, x, y and z use tiles 22
// to 25 and the word is won with one tile left. Otherwise z is the 26th tile, and the game is lost
// even though the word is complete.
TEST(Jouer, SansLimiteLaVingtSixiemeTuilePerd) {
    for (const bool derniere_gagne : {false, true}) {
        auto p = une_partie("wxyz", true, sans_limite);
        // 22 misses, then w, x, y; z is the 25th or the 26th tile.
        for (char c = 'a'; c <= 'v'; ++c) {
            if (derniere_gagne && c == 'v') continue;
            ASSERT_EQ(p.jouer(c), resultat_coup::continue_partie);
        }
        EXPECT_EQ(p.essais_restants(), 9999);
        for (char c : std::string("wxy")) ASSERT_EQ(p.jouer(c), resultat_coup::continue_partie);
        EXPECT_EQ(p.jouer('z'), derniere_gagne ? resultat_coup::gagne : resultat_coup::perdu);
        EXPECT_EQ(p.lettres_restantes(), derniere_gagne ? 1 : 0);
    }
}

// A miss costs a try under every rule but sans_limite; the rule changed in
// the middle of a game counts from the next miss.
TEST(Jouer, LaRegleDecideDuPrixDUnRate) {
    // Each rule is started fresh on the same word and charged one miss.
    for (const auto regle : {cinq_vies, sept_vies, nombre_de_lettres, lettres_et_demie, sans_limite, sans_choix}) {
        auto p = une_partie("chat", true, regle);
        const auto avant = p.essais_restants();
        p.jouer('z');
        EXPECT_EQ(p.essais_restants(), regle == sans_limite ? avant : avant - 1) << static_cast<int>(regle);
    }
    auto p = une_partie("chat", true, cinq_vies);
    // Changing the rule neither recomputes nb_essais (it stays 5, not 9999) nor costs the miss
    // that follows it.
    p.changer_de_regle(sans_limite);
    p.jouer('z');
    EXPECT_EQ(p.essais_restants(), 5);
    EXPECT_EQ(p.nb_essais(), 5);
}

// Won or lost, by the tries, the word length and the number of misses.
TEST(Jouer, GagneeOuPerdueSelonLesEssais) {
    // One case: the rule, the word, the misses played first, and the outcome once the word's
    // letters follow.
    struct cas {
        regle_essais regle;
        std::string mot;
        int rates;  // misses played before the word's letters
        issue_partie attendue;
    };
    // Worked limits: lettres_et_demie on 4 letters gives 6 tries, so 5 misses win and 6 lose.
    // Under sans_limite, 21 misses plus 4 letters use 25 tiles and win, while 22 misses make the
    // last letter the 26th tile, which loses.
    for (const auto& c : {cas{cinq_vies, "chat", 4, issue_partie::gagnee}, cas{cinq_vies, "chat", 5, issue_partie::perdue},
                          cas{sept_vies, "chat", 6, issue_partie::gagnee}, cas{sept_vies, "chat", 7, issue_partie::perdue},
                          cas{nombre_de_lettres, "ab", 1, issue_partie::gagnee},
                          cas{nombre_de_lettres, "ab", 2, issue_partie::perdue},
                          cas{lettres_et_demie, "chat", 5, issue_partie::gagnee},
                          cas{lettres_et_demie, "chat", 6, issue_partie::perdue},
                          cas{sans_limite, "chat", 21, issue_partie::gagnee},
                          cas{sans_limite, "chat", 22, issue_partie::perdue}}) {
        auto p = une_partie(c.mot, true, c.regle);
        // Twenty distinct letters, none of them in "chat" or "ab". Beyond twenty, 'r' repeats, and
        // each repeat still counts as a miss. The loop stops as soon as the game is decided.
        const std::string rates = "zyxwvuqponmlkjigfedb";
        for (int i = 0; i < c.rates && p.issue() == issue_partie::en_cours; ++i)
            p.jouer(i < static_cast<int>(rates.size()) ? rates[static_cast<std::size_t>(i)] : 'r');
        jouer_tout(p, c.mot);
        EXPECT_EQ(p.issue(), c.attendue) << c.mot << " " << c.rates << " rates, regle " << static_cast<int>(c.regle);
    }
}

// Tile indices run 0 to 25, and the letter returned follows the list's case. tuile_de_lettre
// reverses the mapping for both cases. It returns −1 for the bytes just outside each letter range
// and for non-ASCII bytes, which it does not fold.
TEST(Tuiles, LettreEtIndiceDansLaCasseDeLaListe) {
    EXPECT_EQ(lettre_de_tuile(0, false), 'A');
    EXPECT_EQ(lettre_de_tuile(25, false), 'Z');
    EXPECT_EQ(lettre_de_tuile(0, true), 'a');
    EXPECT_EQ(lettre_de_tuile(25, true), 'z');
    for (int i = 0; i < nombre_de_tuiles; ++i) {
        EXPECT_EQ(tuile_de_lettre(lettre_de_tuile(i, true)), i);
        EXPECT_EQ(tuile_de_lettre(lettre_de_tuile(i, false)), i);
    }
    for (char c : std::string("@[`{ -'\xE9\xC9")) EXPECT_EQ(tuile_de_lettre(c), -1) << c;
}

// Only a one-byte key maps to a tile. Each listed non-ASCII byte gives the tile of a base letter
// (4, 0, 2, 8, 14, 20 or 24), other bytes give −1, and an empty or two-byte key gives −1.
TEST(Tuiles, ToucheTapeeSansSesAccents) {
    struct cas {
        std::string touche;
        int tuile;
    };
    for (const auto& c : {
             cas{"a", 0}, cas{"A", 0}, cas{"z", 25}, cas{"Z", 25},
             // é è ê ë, à â ä, ç, î ï, ô ö, ù û ü, ÿ, and capitals
             cas{"\xE9", 4}, cas{"\xE8", 4}, cas{"\xEA", 4}, cas{"\xEB", 4}, cas{"\xC9", 4},
             cas{"\xE0", 0}, cas{"\xE2", 0}, cas{"\xE4", 0}, cas{"\xE7", 2}, cas{"\xC7", 2},
             cas{"\xEE", 8}, cas{"\xEF", 8}, cas{"\xF4", 14}, cas{"\xF6", 14},
             cas{"\xF9", 20}, cas{"\xFB", 20}, cas{"\xFC", 20}, cas{"\xFF", 24},
             // á, œ, æ are not folded by the game's words either
             cas{"\xE1", -1}, cas{"\x9C", -1}, cas{"\xE6", -1},
             cas{"1", -1}, cas{" ", -1}, cas{"-", -1}, cas{"?", -1}, cas{"", -1}, cas{"ab", -1},
         }) {
        EXPECT_EQ(tuile_de_touche(c.touche), c.tuile) << c.touche;
    }
}

// The line is "<word>=length", padded with spaces to 16 bytes but never cut, then tab, outcome,
// tab, hits " ok", tab, misses " faux". For example, "<chat>=4" has 8 bytes and gets 8 spaces,
// while "<anticonstitution>=16" has 21 bytes and no padding. A game still in progress leaves the
// outcome empty.
TEST(LigneHistorique, CompleteLeMotA16Octets) {
    struct cas {
        std::string mot;
        regle_essais regle;
        std::string lettres;
        std::string attendu;
    };
    for (const auto& c : {
             cas{"chat", cinq_vies, "czyxwv", "<chat>=4        \tperdu\t1 ok\t5 faux"},
             cas{"\xE9t\xE9", cinq_vies, "et", "<\xE9t\xE9>=3         \tgagn\xE9\t2 ok\t0 faux"},
             cas{"anticonstitution", lettres_et_demie, "xyzaannticosu",
                 "<anticonstitution>=16\tgagn\xE9\t10 ok\t3 faux"},
             cas{"abcdefghij", sept_vies, "zyxwvut", "<abcdefghij>=10 \tperdu\t0 ok\t7 faux"},
             cas{"chat", cinq_vies, "c", "<chat>=4        \t\t1 ok\t0 faux"},
         }) {
        auto p = une_partie(c.mot, true, c.regle);
        jouer_tout(p, c.lettres);
        EXPECT_EQ(p.ligne_historique(), c.attendu);
    }
}

// A list read from its file into a session, which judges its case.
struct sur_une_liste {
    observateur_enregistreur o;
    seance s{o};
    std::string definition;

    // Writes the bytes as given to liste.txt in the temporary folder, then reads them with a
    // minimum length of 0. The read must report lu before the lists are handed to the session.
    sur_une_liste(const dossier_temporaire& d, std::string_view contenu) {
        ecrire_brut(d.chemin("liste.txt"), contenu);
        listes_de_mots l = s.listes_a_remplir();
        EXPECT_EQ(lire_liste(l, d.chemin("liste.txt"), longueur_minimale(0)).etat, etat_lecture::lu);
        s.charger_liste(std::move(l));
    }
    // Draws a word from the session's lists in the session's mode and writes its definition into
    // the member.
    std::string tirer() { return tirer_mot(s.listes(), s.mode_extrait(), definition); }
};

// The file is UTF-8 with CRLF endings. The drawn word comes out in the game's one-byte form, and
// the definition loses the space after the comma and the line ending.
TEST(PartieSurUneListe, GagneeSurUnMotEnUtf8) {
    dossier_temporaire d;
    sur_une_liste e(d, "\xC3\xA9t\xC3\xA9, saison chaude\r\n");
    ASSERT_EQ(e.s.partie().mot_tire(), "\xE9t\xE9");
    EXPECT_EQ(e.s.definition(), "saison chaude");
    EXPECT_TRUE(e.s.partie().liste_minuscule());

    // p is a separate object, so its plays leave the session's game as it stands.
    partie p = e.s.partie();
    p.commencer(e.tirer(), regle_de_l_option(3));
    EXPECT_EQ(p.nb_essais(), 4);  // 3 × 3 / 2
    EXPECT_EQ(p.masque(), " _ _ _");
    // With 4 tries, the miss on 's' leaves 3 remaining. The history line then counts 2 hits ('e',
    // 't') and 1 miss.
    EXPECT_EQ(p.jouer('s'), resultat_coup::continue_partie);
    EXPECT_EQ(p.jouer('e'), resultat_coup::continue_partie);
    EXPECT_EQ(p.masque(), " \xE9 _ \xE9");
    EXPECT_EQ(p.jouer('t'), resultat_coup::gagne);
    EXPECT_EQ(p.masque(), " \xE9 t \xE9");
    EXPECT_EQ(p.essais_restants(), 3);
    EXPECT_EQ(p.ligne_historique(), "<\xE9t\xE9>=3         \tgagn\xE9\t2 ok\t1 faux");
}

// A semicolon separates the word from its definition. With only capitals, the list counts as
// upper-case.
TEST(PartieSurUneListe, PerdueSurUneListeEnMajuscules) {
    dossier_temporaire d;
    sur_une_liste e(d, "CHAT;FELIN\n");
    ASSERT_EQ(e.s.partie().mot_tire(), "CHAT");
    EXPECT_FALSE(e.s.partie().liste_minuscule());

    partie p = e.s.partie();
    // Option 0 is cinq_vies: one hit, then the fifth miss ('V') loses with one letter shown.
    p.commencer(e.tirer(), regle_de_l_option(0));
    EXPECT_EQ(p.jouer('C'), resultat_coup::continue_partie);
    for (char c : std::string("ZYXW")) EXPECT_EQ(p.jouer(c), resultat_coup::continue_partie);
    EXPECT_EQ(p.masque(), " C _ _ _");
    EXPECT_EQ(p.jouer('V'), resultat_coup::perdu);
    EXPECT_EQ(p.lettres_fausses(), "Z ,Y ,X ,W ,V");
    EXPECT_EQ(p.ligne_historique(), "<CHAT>=4        \tperdu\t1 ok\t5 faux");
}

}  // namespace
