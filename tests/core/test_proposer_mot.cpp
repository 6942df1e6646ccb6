// SPDX-License-Identifier: GPL-3.0-or-later
// The whole word guessed at once, and the word typed for a friend.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/mot_ami.hpp"
#include "core/partie.hpp"
#include "support/parties.hpp"

namespace {

using enum regle_essais;

// One row of the table: a game on mot under regle, the tiles of lettres played, then each word of
// avant guessed, and finally the guess propose, whose outcome and counters the remaining fields
// give.
struct cas_proposition {
    const char* nom;
    std::string mot;
    regle_essais regle;
    std::string lettres;                // tiles played first
    std::vector<std::string> avant;     // words guessed first
    std::string propose;
    // An empty optional means proposer_mot returns nothing; the rows use it for an empty or blank
    // guess, a wrong word already guessed, and a game already over.
    std::optional<resultat_coup> attendu;
    std::int32_t reussis, rates, essais_restants;
    // Wrong words in the order guessed, as stored after trimming: the guess " Chat " is kept as
    // "Chat".
    std::vector<std::string> mots_faux;
};

// A failing row is named by nom instead of having its fields dumped.
void PrintTo(const cas_proposition& c, std::ostream* o) { *o << c.nom; }

class ProposerMot : public testing::TestWithParam<cas_proposition> {};

TEST_P(ProposerMot, CompareCommeLesTuiles) {
    const auto& c = GetParam();
    // The second argument is the list-case flag that RefuseSelonLaCasseDeLaListe passes as
    // minuscule; true here means a lower-case list.
    auto p = une_partie(c.mot, true, c.regle);
    for (char l : c.lettres) p.jouer(l);
    for (const auto& m : c.avant) p.proposer_mot(m);
    // A copy taken after the setup, so each check below compares only what this one guess changed.
    const partie avant = p;

    EXPECT_EQ(p.proposer_mot(c.propose), c.attendu);
    EXPECT_EQ(p.nb_reussis(), c.reussis);
    EXPECT_EQ(p.nb_rates(), c.rates);
    EXPECT_EQ(p.essais_restants(), c.essais_restants);
    EXPECT_EQ(p.mots_faux(), c.mots_faux);
    // A word guess never adds wrong letters, whatever its outcome.
    EXPECT_EQ(p.lettres_fausses(), avant.lettres_fausses());
    // On a win the whole mask is shown and no letter stays hidden, and the tiles left fall by the
    // number of letters still hidden before the guess.
    if (c.attendu == resultat_coup::gagne) {
        EXPECT_EQ(p.masque().find('_'), std::string::npos) << p.masque();
        EXPECT_EQ(p.resultat_partie(), "gagn\xE9");
        EXPECT_EQ(p.lettres_cachees(), "");
        // Characters for which tuile_de_lettre is negative have no tile and are skipped; every
        // other letter of the target must now count as played.
        for (char l : p.mot_cible())
            if (tuile_de_lettre(l) >= 0) {
                EXPECT_TRUE(p.lettre_jouee(l)) << l;
            }
        // Each letter hidden before the guess takes one tile: for "chat" after the tiles h and z,
        // 24 tiles are left and three letters are hidden, so 21 remain.
        const int nouvelles = static_cast<int>(avant.lettres_cachees().size());
        EXPECT_EQ(p.lettres_restantes(), avant.lettres_restantes() - nouvelles);
    } else {
        EXPECT_EQ(p.masque(), avant.masque());
        EXPECT_EQ(p.lettres_restantes(), avant.lettres_restantes());
    }
}

// Short names for the expected outcomes; rien is the empty optional, for a guess that is ignored.
const auto gagne = std::optional(resultat_coup::gagne);
const auto continue_partie = std::optional(resultat_coup::continue_partie);
const auto perdu = std::optional(resultat_coup::perdu);
const std::optional<resultat_coup> rien;

// Case and accents are ignored in the comparison, as are blanks around the guess, but hyphens,
// apostrophes and inner spaces must match exactly. A wrong word costs one try under cinq_vies and
// counts as a miss; under sans_limite the tries left still read 9999. A repeat is judged the same
// loose way, so the accented capitals of faux_repete repeat "chat" and are ignored at no cost. In
// faux_au_dernier_essai, four wrong tiles and the word use up the five tries.
INSTANTIATE_TEST_SUITE_P(
    Cas, ProposerMot,
    testing::Values(
        cas_proposition{"juste", "chat", cinq_vies, "", {}, "chat", gagne, 4, 0, 5, {}},
        cas_proposition{"majuscules", "chat", cinq_vies, "", {}, "ChAT", gagne, 4, 0, 5, {}},
        cas_proposition{"blancs_autour", "chat", cinq_vies, "", {}, "  chat\t ", gagne, 4, 0, 5, {}},
        cas_proposition{"lettres_deja_trouvees", "chat", cinq_vies, "hz", {}, "chat", gagne, 4, 1, 4, {}},
        cas_proposition{"lettre_repetee_une_fois", "papa", cinq_vies, "", {}, "papa", gagne, 2, 0, 5, {}},
        cas_proposition{"accents_omis", "\xE9t\xE9", cinq_vies, "", {}, "ete", gagne, 2, 0, 5, {}},
        cas_proposition{"accents_changes", "\xE9t\xE9", cinq_vies, "", {}, "\xC8T\xCA", gagne, 2, 0, 5, {}},
        cas_proposition{"accent_que_le_mot_n_a_pas", "chat", cinq_vies, "", {}, "ch\xE2t", gagne, 4, 0, 5, {}},
        cas_proposition{"trait_d_union", "porte-monnaie", cinq_vies, "", {}, "Porte-Monnaie", gagne, 9, 0, 5, {}},
        cas_proposition{"sans_trait_d_union", "porte-monnaie", cinq_vies, "", {}, "porte monnaie", continue_partie,
                        0, 1, 4, {"porte monnaie"}},
        cas_proposition{"trait_d_union_omis", "porte-monnaie", cinq_vies, "", {}, "portemonnaie", continue_partie,
                        0, 1, 4, {"portemonnaie"}},
        cas_proposition{"apostrophe", "l'\xEEle", cinq_vies, "", {}, "L'ILE", gagne, 3, 0, 5, {}},
        cas_proposition{"apostrophe_omise", "l'\xEEle", cinq_vies, "", {}, "l ile", continue_partie, 0, 1, 4,
                        {"l ile"}},
        cas_proposition{"espaces", "pomme de terre", cinq_vies, "", {}, "pomme de terre", gagne, 7, 0, 5, {}},
        cas_proposition{"espace_double", "pomme de terre", cinq_vies, "", {}, "pomme  de terre", continue_partie, 0,
                        1, 4, {"pomme  de terre"}},
        cas_proposition{"espace_omis", "pomme de terre", cinq_vies, "", {}, "pommedeterre", continue_partie, 0, 1, 4,
                        {"pommedeterre"}},
        cas_proposition{"faux", "chien", cinq_vies, "", {}, " Chat ", continue_partie, 0, 1, 4, {"Chat"}},
        cas_proposition{"faux_repete", "chien", cinq_vies, "", {"chat", "loup"}, "CH\xC2T", rien, 0, 2, 3,
                        {"chat", "loup"}},
        cas_proposition{"faux_dans_l_ordre", "chien", cinq_vies, "", {"loup"}, "chat", continue_partie, 0, 2, 3,
                        {"loup", "chat"}},
        cas_proposition{"debut_du_mot", "chien", cinq_vies, "", {}, "chie", continue_partie, 0, 1, 4, {"chie"}},
        cas_proposition{"faux_au_dernier_essai", "chien", cinq_vies, "zyxw", {}, "chat", perdu, 0, 5, 0, {"chat"}},
        cas_proposition{"faux_sans_limite", "chien", sans_limite, "", {}, "chat", continue_partie, 0, 1, 9999,
                        {"chat"}},
        cas_proposition{"juste_apres_un_faux", "chat", cinq_vies, "", {"chien"}, "chat", gagne, 4, 1, 4, {"chien"}},
        cas_proposition{"vide", "chat", cinq_vies, "", {}, "", rien, 0, 0, 5, {}},
        cas_proposition{"que_des_blancs", "chat", cinq_vies, "", {}, "  \t", rien, 0, 0, 5, {}},
        cas_proposition{"partie_perdue", "chat", cinq_vies, "zyxwv", {}, "chat", rien, 0, 5, 0, {}},
        cas_proposition{"partie_gagnee", "chat", cinq_vies, "chat", {}, "chien", rien, 4, 0, 5, {}}),
    [](const auto& info) { return std::string(info.param.nom); });

// Refused as a tile is refused, by the list's case; with no tile played,
// nothing at all changes.
TEST(ProposerMot, RefuseSelonLaCasseDeLaListe) {
    // The target, the list-case flag, and the refusal expected.
    struct cas {
        std::string mot;
        bool minuscule;
        resultat_coup attendu;
    };
    // An upper-case word under a lower-case list, and the reverse, are refused whatever is
    // guessed, even the target itself; a word with no letter under a lower-case list is refused as
    // upper case.
    for (const auto& c : {cas{"CHAT", true, resultat_coup::refuse_liste_majuscule},
                          cas{"chat", false, resultat_coup::refuse_liste_minuscule},
                          cas{"123", true, resultat_coup::refuse_liste_majuscule}}) {
        for (const std::string propose : {"chat", "chien", "123"}) {
            auto p = une_partie(c.mot, c.minuscule, cinq_vies);
            EXPECT_EQ(p.proposer_mot(propose), c.attendu) << c.mot << " " << propose;
            // A refused guess touches nothing: all 26 tiles left, no count, five tries, no wrong
            // word, and the game still running.
            EXPECT_EQ(p.lettres_restantes(), 26);
            EXPECT_EQ(p.nb_rates(), 0);
            EXPECT_EQ(p.nb_reussis(), 0);
            EXPECT_EQ(p.essais_restants(), 5);
            EXPECT_TRUE(p.mots_faux().empty());
            EXPECT_EQ(p.issue(), issue_partie::en_cours);
        }
    }
}

TEST(ProposerMot, LaLigneDHistoriqueGardeSaForme) {
    auto p = une_partie("\xE9t\xE9", true, cinq_vies);
    p.jouer('z');
    p.proposer_mot("hiver");
    p.jouer('t');
    // Guessed in capitals after one right tile and two misses; it still wins.
    EXPECT_EQ(p.proposer_mot("\xC9T\xC9"), resultat_coup::gagne);
    // The mask keeps the target's own bytes, not the capitals of the guess.
    EXPECT_EQ(p.masque(), " \xE9 t \xE9");
    // The "<word>=n" field is padded with spaces to 16 characters: this one is 7 bytes, so nine
    // spaces follow. The counts give two letters found and two misses, the z tile and the word
    // hiver.
    EXPECT_EQ(p.ligne_historique(), "<\xE9t\xE9>=3         \tgagn\xE9\t2 ok\t2 faux");
    // The win adds nothing to the wrong letters; only the z tile is there.
    EXPECT_EQ(p.lettres_fausses(), "z");
}

// Letters shown by a hint are not the player's: the guess counts the others.
TEST(ProposerMot, LesLettresDIndiceNeComptentPas) {
    auto p = une_partie("CHAT", false, cinq_vies);
    // A generator that always returns 0 makes the hint take the first letter it can, here A.
    p.choisir_tirage([](std::size_t) { return 0; });
    ASSERT_EQ(p.indice(false, false).lettre, 'A');
    EXPECT_EQ(p.proposer_mot("chat"), resultat_coup::gagne);
    // The hinted A is not the player's, so the win counts only C, H and T; the lower-case guess
    // still wins against the upper-case word.
    EXPECT_EQ(p.nb_reussis(), 3);
    EXPECT_EQ(p.masque(), " C H A T");
}

// Won even when its tiles are the last ones: 22 misses and four letters
// hidden, three tiles left.
TEST(ProposerMot, GagneQuandLesTuilesManquent) {
    auto p = une_partie("wxyz", true, sans_limite);
    // v is played twice, then a to u, 21 letters, none of them in the target; with no limit on
    // tries the game survives every miss.
    p.jouer('v');
    for (char c = 'a'; c <= 'u'; ++c) p.jouer(c);
    p.jouer('v');
    ASSERT_EQ(p.lettres_restantes(), 3);
    // The win does not need one tile per hidden letter: four were hidden with three tiles left,
    // and the count stops at 0.
    EXPECT_EQ(p.proposer_mot("wxyz"), resultat_coup::gagne);
    EXPECT_EQ(p.lettres_restantes(), 0);
    EXPECT_EQ(p.resultat_partie(), "gagn\xE9");
}

TEST(ProposerMot, CommencerOublieLesMotsFaux) {
    auto p = une_partie("chat", true, cinq_vies);
    // After commencer, the word first guessed wrong is the new target and is no longer a repeat,
    // so it wins.
    p.proposer_mot("chien");
    p.commencer("chien", cinq_vies);
    EXPECT_TRUE(p.mots_faux().empty());
    EXPECT_EQ(p.proposer_mot("chien"), resultat_coup::gagne);
}

// Both 1990 spellings are right; the other one lasts one game only.
TEST(ProposerMot, LAutreOrthographeGagneAussi) {
    // Each row holds the target, the other spelling admitted (empty for none), the guess, and the
    // outcome.
    const struct {
        std::string mot, variante, propose;
        std::optional<resultat_coup> attendu;
    } cas[] = {
        {"oignon", "ognon", "ognon", gagne},
        {"oignon", "ognon", "OGNON", gagne},
        {"oignon", "ognon", "oignon", gagne},
        {"oignon", "ognon", "ognons", continue_partie},
        {"oignon", "", "ognon", continue_partie},
        {"week-end", "weekend", "weekend", gagne},
        {"n\xE9nuphar", "n\xE9nufar", "nenufar", gagne},
    };
    for (const auto& c : cas) {
        auto p = une_partie(c.mot, true);
        // An empty variant admits no other spelling, so "ognon" then only continues the game.
        p.admettre_variante(c.variante);
        EXPECT_EQ(p.proposer_mot(c.propose), c.attendu) << c.mot << " " << c.propose;
        // A win through the other spelling reveals every letter of the target too; the accents
        // left out of "nenufar" are ignored as they would be for the target.
        if (c.attendu == gagne) {
            EXPECT_EQ(p.lettres_cachees(), "") << c.mot;
        }
    }
    // commencer drops the admitted spelling, so on the new game it is just a wrong word.
    auto p = une_partie("oignon", true);
    p.admettre_variante("ognon");
    p.commencer("chat", cinq_vies);
    EXPECT_EQ(p.proposer_mot("ognon"), continue_partie);
}

TEST(MotAmi, UneLettreAuMoins) {
    struct cas {
        std::string saisi;
        bool jouable;
    };
    // The rows mark which byte strings count as holding a letter; digits, blanks, or a hyphen and
    // apostrophe alone do not.
    for (const auto& c : {cas{"chat", true}, cas{"  chat  ", true}, cas{"\xE9", true}, cas{"\xC7", true},
                          cas{"2 x", true}, cas{"l'\xEEle", true}, cas{"", false}, cas{"   ", false},
                          cas{"123", false}, cas{"-'", false}, cas{"\x9C\xE6", false}, cas{"\xE1\xF1", true}}) {
        // The second member of texte_saisi is left empty, so only the bytes are judged.
        const auto refus = refus_mot_ami(texte_saisi{c.saisi, {}});
        EXPECT_EQ(!refus, c.jouable) << c.saisi;
        if (refus) {
            // Every refusal here carries the same message before any quoted part.
            EXPECT_EQ(refus->avant, "Le mot doit contenir au moins une lettre.");
        }
    }
    // Trimming removes spaces, tabs, CR and LF at both ends and keeps the inner hyphen.
    EXPECT_EQ(mot_ami_nettoye(" \t porte-monnaie \r\n"), "porte-monnaie");
}

TEST(MotAmi, DansLaCasseDeLaListe) {
    struct cas {
        std::string mot;
        bool minuscule;
        std::string attendu;
    };
    for (const auto& c : {cas{"chat", false, "CHAT"}, cas{"\xE9t\xE9", false, "\xC9T\xC9"},
                          cas{"l'\xEEle \xE0 c\x9C" "ur", false, "L'\xCELE \xC0 C\x9CUR"},
                          cas{"CHAT", true, "chat"}, cas{"\xC9T\xC9", true, "\xE9t\xE9"}, cas{"Paris", true, "Paris"},
                          cas{"chat", true, "chat"}, cas{"NO\xCBL", true, "no\xEBl"}, cas{"123", true, "123"}}) {
        // Converts to the list's case, upper for a capital list and lower for a lower-case one; a
        // mixed word such as "Paris" is kept as typed, and text with no letter stays as it is.
        const std::string mot = mot_ami_dans_la_casse(c.mot, c.minuscule);
        EXPECT_EQ(mot, c.attendu) << c.mot;
        // What matters: the game on it accepts the plays.
        auto p = une_partie(mot, c.minuscule, cinq_vies);
        // Only a word with a letter is playable, so only then must the first tile, in the list's
        // case, be accepted.
        if (!refus_mot_ami(texte_saisi{mot, {}})) {
            EXPECT_FALSE(coup_refuse(p.jouer(lettre_de_tuile(0, c.minuscule)))) << c.mot;
        }
    }
}

}  // namespace
