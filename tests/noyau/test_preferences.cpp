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
    lignes_de_preferences lignes;  // as read, and as written from the change
    changement change;
};

void PrintTo(const cas_cle& c, std::ostream* o) { *o << c.nom; }

class CleDePreference : public testing::TestWithParam<cas_cle> {};

// Each key, off its default: the line reads into it, and writing the change
// onto empty lines gives that line again, lines 9 and 10 as they were.
TEST_P(CleDePreference, LueEtEcrite) {
    const auto& c = GetParam();
    preferences attendu;
    c.change(attendu);
    ASSERT_NE(attendu, preferences{});
    EXPECT_EQ(lire_preferences(c.lignes), attendu);

    lignes_de_preferences ecrites = {"", "", "", c.lignes[3], c.lignes[4]};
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
        cas_cle{"jour", {"", "", "jour=2026-12-17;serie=0;meilleure_serie=0", "", ""},
                [](preferences& p) { p.mot_du_jour.dernier_jour = "2026-12-17"; }},
        cas_cle{"jour_bissextile", {"", "", "jour=2024-02-29;serie=0;meilleure_serie=0", "", ""},
                [](preferences& p) { p.mot_du_jour.dernier_jour = "2024-02-29"; }},
        cas_cle{"serie", {"", "", "jour=;serie=12;meilleure_serie=0", "", ""},
                [](preferences& p) { p.mot_du_jour.serie = 12; }},
        cas_cle{"meilleure_serie", {"", "", "jour=;serie=0;meilleure_serie=123456789", "", ""},
                [](preferences& p) { p.mot_du_jour.meilleure_serie = 123456789; }},
        cas_cle{"toutes",
                {"indices=0;repetitions=1", "voix_fin=1;nommer_lettres=1;dictee=1",
                 "jour=2027-01-01;serie=3;meilleure_serie=7", "neuf", "dix"},
                [](preferences& p) {
                    p = {false, false, true, true, true, {"2027-01-01", 3, 7}};
                }}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Preferences, LignesVidesDonnentLesDefauts) {
    const preferences p = lire_preferences({});
    EXPECT_TRUE(p.indices);
    EXPECT_TRUE(p.sans_repetition);
    EXPECT_FALSE(p.voix_fin);
    EXPECT_FALSE(p.nommer_lettres);
    EXPECT_FALSE(p.dictee);
    EXPECT_EQ(p.mot_du_jour.dernier_jour, "");
    EXPECT_EQ(p.mot_du_jour.serie, 0);
    EXPECT_EQ(p.mot_du_jour.meilleure_serie, 0);
}

// A line whose values are the defaults is written empty, whatever it held,
// so a settings file stays as the game writes it while nothing is changed.
TEST(Preferences, DefautsEcritsEnLignesVides) {
    for (const lignes_de_preferences& lues :
         {lignes_de_preferences{}, lignes_de_preferences{"", "", "", "neuf", "dix"},
          lignes_de_preferences{"indices=1;repetitions=0", "dictee=0", "serie=0;jour=", "", "dix"},
          lignes_de_preferences{"indices=2", "voix_fin=oui", "serie=-3", "", ""}}) {
        auto ecrites = lues;
        ecrire_preferences(lire_preferences(lues), ecrites);
        EXPECT_EQ(ecrites, (lignes_de_preferences{"", "", "", lues[3], lues[4]})) << lues[0];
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
             cas_lecture{"", "", "serie=-1", rien},
             cas_lecture{"", "", "serie=abc", rien},
             cas_lecture{"", "", "serie=0x10", rien},
             cas_lecture{"", "", "serie=9999999999", rien},
             cas_lecture{"", "", "serie=+4", rien},
             cas_lecture{"", "", "serie=007", [](preferences& p) { p.mot_du_jour.serie = 7; }},
             cas_lecture{"", "", "jour=2026-02-30", rien},
             cas_lecture{"", "", "jour=2026-13-01", rien},
             cas_lecture{"", "", "jour=2026-2-3", rien},
             cas_lecture{"", "", "jour=17/12/2026", rien},
             cas_lecture{"", "", "jour=2026-12-17x", rien},
             cas_lecture{"", "", "jour=2025-02-29;serie=2", [](preferences& p) { p.mot_du_jour.serie = 2; }},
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
        lignes_de_preferences lues;
        changement change;
        lignes_de_preferences ecrites;
    };
    for (const auto& c : {
             cas{{"theme=sombre;indices=0;sons=2", "", "", "", ""}, [](preferences&) {},
                 {"indices=0;repetitions=0;theme=sombre;sons=2", "", "", "", ""}},
             cas{{"theme=sombre", "", "", "", ""}, [](preferences&) {},
                 {"indices=1;repetitions=0;theme=sombre", "", "", "", ""}},
             cas{{"theme=sombre", "", "", "", ""}, [](preferences& p) { p.indices = false; },
                 {"indices=0;repetitions=0;theme=sombre", "", "", "", ""}},
             cas{{"", "vitesse=3;voix_fin=1", "a;b=", "", ""}, [](preferences& p) { p.voix_fin = false; },
                 {"", "voix_fin=0;nommer_lettres=0;dictee=0;vitesse=3", "jour=;serie=0;meilleure_serie=0;a;b=", "",
                  ""}},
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
    for (const preferences& p : {preferences{}, preferences{false, true, false, true, false, {"", 0, 0}},
                                 preferences{true, false, true, false, true, {"1999-12-31", 0, 2}},
                                 preferences{false, false, true, true, true, {"2026-12-17", 5, 40}}}) {
        lignes_de_preferences lignes = {"", "", "", "neuf", ""};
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

// A day the program got wrong is not written, so it cannot break the line.
TEST(Preferences, JourIllisibleNonEcrit) {
    preferences p;
    p.mot_du_jour.dernier_jour = "17;d\xE9" "cembre";
    p.mot_du_jour.serie = 1;
    lignes_de_preferences lignes{};
    ecrire_preferences(p, lignes);
    EXPECT_EQ(lignes[2], "jour=;serie=1;meilleure_serie=0");
}

}  // namespace
