// SPDX-License-Identifier: GPL-3.0-or-later
// The player's preferences in settings lines 6 to 10.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "storage/preferences.hpp"

namespace {

using changement = std::function<void(preferences&)>;

struct cas_cle {
    const char* nom;
    lignes_reservees lignes;  // as read, and as written from the change
    changement change;
};

void PrintTo(const cas_cle& c, std::ostream* o) { *o << c.nom; }

class CleDePreference : public testing::TestWithParam<cas_cle> {};

// Each key, off its default: the line reads into it, and writing the change
// onto empty lines gives that line again, lines 8 to 10 as they were.
TEST_P(CleDePreference, LueEtEcrite) {
    const auto& c = GetParam();
    preferences attendu;
    c.change(attendu);
    ASSERT_NE(attendu, preferences{});
    EXPECT_EQ(lire_preferences(c.lignes), attendu);

    lignes_reservees ecrites = {"", "", c.lignes[2], c.lignes[3], c.lignes[4]};
    ecrire_preferences(attendu, ecrites);
    EXPECT_EQ(ecrites, c.lignes);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, CleDePreference,
    testing::Values(
        cas_cle{"indices", {"indices=0;repetitions=0", "", "", "", ""}, [](preferences& p) { p.indices = false; }},
        cas_cle{"repetitions", {"indices=1;repetitions=1", "", "", "9", "10"},
                [](preferences& p) { p.sans_repetition = false; }},
        cas_cle{"voix_fin", {"", "voix_fin=1;nommer_lettres=0;dictee=0", "", "", ""},
                [](preferences& p) { p.voix_fin = true; }},
        cas_cle{"nommer_lettres", {"", "voix_fin=0;nommer_lettres=1;dictee=0", "", "", ""},
                [](preferences& p) { p.nommer_lettres = true; }},
        cas_cle{"dictee", {"", "voix_fin=0;nommer_lettres=0;dictee=1", "", "x=1", ""},
                [](preferences& p) { p.dictee = true; }},
        // A key added since the first version is written after its keys,
        // only when not at its default.
        cas_cle{"sons", {"", "voix_fin=0;nommer_lettres=0;dictee=0;sons=1", "", "", ""},
                [](preferences& p) { p.sons = true; }},
        cas_cle{"couleurs_resultat", {"indices=1;repetitions=0;couleurs_resultat=1", "", "", "", ""},
                [](preferences& p) { p.couleurs_resultat = true; }},
        cas_cle{"couleurs_resultat_avec_une_autre", {"indices=0;repetitions=0;couleurs_resultat=1", "", "", "", ""},
                [](preferences& p) {
                    p.indices = false;
                    p.couleurs_resultat = true;
                }},
        // The look's key stands in line 6 only while set.
        cas_cle{"contraste", {"indices=1;repetitions=0;contraste=1", "", "", "", ""},
                [](preferences& p) { p.contraste_eleve = true; }},
        cas_cle{"contraste_et_indices", {"indices=0;repetitions=0;contraste=1", "", "", "", ""},
                [](preferences& p) { p.indices = false; p.contraste_eleve = true; }},
        // Class mode, a later key: written only when on.
        cas_cle{"classe", {"indices=1;repetitions=0;classe=1", "", "", "", ""},
                [](preferences& p) { p.mode_classe = true; }},
        cas_cle{"revision", {"indices=1;repetitions=0;classe=1;revision=1", "", "", "", ""},
                [](preferences& p) { p.mode_classe = p.revision = true; }},
        cas_cle{"grands", {"indices=1;repetitions=0;grands=1", "", "", "", ""},
                [](preferences& p) { p.grands_caracteres = true; }},
        cas_cle{"grands_et_contraste", {"indices=1;repetitions=0;contraste=1;grands=1", "", "", "", ""},
                [](preferences& p) { p.contraste_eleve = true; p.grands_caracteres = true; }},
        cas_cle{"toutes",
                {"indices=0;repetitions=1", "voix_fin=1;nommer_lettres=1;dictee=1;sons=1", "huit", "neuf", "dix"},
                [](preferences& p) { p = {false, false, true, true, true, true}; }},
        cas_cle{"sans_les_ajoutees",
                {"indices=0;repetitions=1", "voix_fin=1;nommer_lettres=1;dictee=1", "huit", "neuf", "dix"},
                [](preferences& p) { p = {false, false, true, true, true, false}; }}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Preferences, LignesVidesDonnentLesDefauts) {
    const preferences p = lire_preferences({});
    EXPECT_TRUE(p.indices);
    EXPECT_TRUE(p.sans_repetition);
    EXPECT_FALSE(p.voix_fin);
    EXPECT_FALSE(p.nommer_lettres);
    EXPECT_FALSE(p.dictee);
    EXPECT_FALSE(p.couleurs_resultat);
}

// A line whose values are the defaults is written empty, whatever it held,
// so a settings file stays as the game writes it while nothing is changed.
TEST(Preferences, DefautsEcritsEnLignesVides) {
    for (const lignes_reservees& lues :
         {lignes_reservees{}, lignes_reservees{"", "", "", "neuf", "dix"},
          lignes_reservees{"indices=1;repetitions=0", "dictee=0", "serie=0;jour=", "", "dix"},
          lignes_reservees{"indices=2", "voix_fin=oui", "serie=-3", "", ""}}) {
        auto ecrites = lues;
        ecrire_preferences(lire_preferences(lues), ecrites);
        EXPECT_EQ(ecrites, (lignes_reservees{"", "", lues[2], lues[3], lues[4]})) << lues[0];
    }
}

struct cas_lecture {
    std::string ligne6, ligne7, ligne8;
    changement attendu;  // from the defaults
};

// Bad values and unknown keys leave the defaults; the rest still reads.
TEST(Preferences, ValeursMauvaisesOuInconnues) {
    const auto rien = [](preferences&) {};
    for (const auto& c : {
             cas_lecture{"indices=2", "", "", rien},
             cas_lecture{"indices=", "", "", rien},
             cas_lecture{"indices", "", "", rien},
             cas_lecture{"indices=oui;repetitions=1", "", "", [](preferences& p) { p.sans_repetition = false; }},
             cas_lecture{"indices=0;indices=x", "", "", rien},  // a bad value is the default, not the one before
             cas_lecture{"indices=1;indices=0", "", "", [](preferences& p) { p.indices = false; }},
             cas_lecture{" indices = 0 ;;", "", "", [](preferences& p) { p.indices = false; }},
             cas_lecture{"INDICES=0", "", "", rien},
             cas_lecture{"", "indices=0", "", rien},  // a key of another line
             cas_lecture{"voix_fin=1", "", "", rien},
             cas_lecture{"theme=sombre;indices=0", "", "", [](preferences& p) { p.indices = false; }},
             cas_lecture{"", "voix_fin=1=1", "", rien},
             cas_lecture{"", "", "indices=0;voix_fin=1", rien},  // line 8 is the daily word's
         }) {
        preferences attendu;
        c.attendu(attendu);
        EXPECT_EQ(lire_preferences({c.ligne6, c.ligne7, c.ligne8, "", ""}), attendu)
            << c.ligne6 << " | " << c.ligne7 << " | " << c.ligne8;
    }
}

// Keys of a newer copy survive a write by this one, in their order, after
// this copy's own keys; they keep their line from being written empty.
TEST(Preferences, ClesInconnuesGardees) {
    struct cas {
        lignes_reservees lues;
        changement change;
        lignes_reservees ecrites;
    };
    for (const auto& c : {
             cas{{"theme=sombre;indices=0;sons=2", "", "", "", ""}, [](preferences&) {},
                 {"indices=0;repetitions=0;theme=sombre;sons=2", "", "", "", ""}},
             cas{{"theme=sombre", "", "", "", ""}, [](preferences&) {},
                 {"indices=1;repetitions=0;theme=sombre", "", "", "", ""}},
             cas{{"theme=sombre", "", "", "", ""}, [](preferences& p) { p.indices = false; },
                 {"indices=0;repetitions=0;theme=sombre", "", "", "", ""}},
             cas{{"", "vitesse=3;voix_fin=1", "a;b=", "", ""}, [](preferences& p) { p.voix_fin = false; },
                 {"", "voix_fin=0;nommer_lettres=0;dictee=0;vitesse=3", "a;b=", "", ""}},
         }) {
        auto ecrites = c.lues;
        auto p = lire_preferences(c.lues);
        c.change(p);
        ecrire_preferences(p, ecrites);
        EXPECT_EQ(ecrites, c.ecrites) << c.lues[0] << " | " << c.lues[1];
        EXPECT_EQ(lire_preferences(ecrites), p);
    }
}

// What is written reads back the same, and a second write changes nothing.
TEST(Preferences, AllerRetour) {
    for (const preferences& p : {preferences{}, preferences{false, true, false, true, false},
                                 preferences{true, false, true, false, true},
                                 preferences{false, false, true, true, true}}) {
        lignes_reservees lignes = {"", "", "", "neuf", ""};
        ecrire_preferences(p, lignes);
        EXPECT_EQ(lire_preferences(lignes), p);
        for (const auto& l : lignes)
            for (char ch : l) EXPECT_LT(static_cast<unsigned char>(ch), 0x80) << l;
        const auto une_fois = lignes;
        ecrire_preferences(lire_preferences(lignes), lignes);
        EXPECT_EQ(lignes, une_fois);
        EXPECT_EQ(lignes[3], "neuf");
    }
}

// The spelling's key is written only when on: a line written before it
// existed keeps its bytes.
TEST(Preferences, OrthographeRectifieeSeulementQuandElleEstChoisie) {
    preferences p;
    p.orthographe_rectifiee = true;
    lignes_reservees lignes{"", "", "", "", ""};
    ecrire_preferences(p, lignes);
    EXPECT_EQ(lignes[0], "indices=1;repetitions=0;rectifiee=1");
    EXPECT_EQ(lire_preferences(lignes), p);
    p.orthographe_rectifiee = false;
    p.indices = false;
    ecrire_preferences(p, lignes);
    EXPECT_EQ(lignes[0], "indices=0;repetitions=0");
    EXPECT_FALSE(lire_preferences({"rectifiee=2", "", "", "", ""}).orthographe_rectifiee);
    EXPECT_TRUE(lire_preferences({"rectifiee=1", "", "", "", ""}).orthographe_rectifiee);
}

// Lines 8 to 10 are not the preferences': a write leaves them byte for byte.
TEST(Preferences, LignesHuitADixIntactes) {
    preferences p;
    p.indices = false;
    lignes_reservees lignes{"", "", "jour=2026-12-17;fin=gagne", " neuf ", "indices=1"};
    ecrire_preferences(p, lignes);
    EXPECT_EQ(lignes, (lignes_reservees{"indices=0;repetitions=0", "", "jour=2026-12-17;fin=gagne", " neuf ",
                                             "indices=1"}));
}

}  // namespace
