// SPDX-License-Identifier: GPL-3.0-or-later
// Settings lines 6 to 10 written back: a line goes back byte for byte
// unless its owner changed what it holds.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "storage/lignes_reservees.hpp"

namespace {

using namespace std::chrono;

// As another order of keys and a key of a newer copy leave it: the line
// reads, but is not the one this copy writes.
const std::string jour_d_hier = "meilleure=5;serie=3;coups=ofo;essais=7;rates=1;fin=gagne;jour=2026-12-16;vu=2";

struct cas_reecriture {
    const char* nom;
    lignes_reservees lues;
    std::function<void(contenu_reserve&)> change;
    lignes_reservees ecrites;
};

void PrintTo(const cas_reecriture& c, std::ostream* o) { *o << c.nom; }

void gagner_aujourd_hui(contenu_reserve& c) {
    noter_le_jour(c.jour, year(2026) / December / 17, {true, 0, 7, {coup_du_jour::reussi}});
}

class Reecriture : public testing::TestWithParam<cas_reecriture> {};

TEST_P(Reecriture, SeulLeProprietaireQuiAChangeReecritSaLigne) {
    const auto& c = GetParam();
    contenu_reserve contenu = lire_lignes_reservees(c.lues);
    if (c.change) c.change(contenu);
    EXPECT_EQ(lignes_a_ecrire(contenu, c.lues), c.ecrites);
}

// Odd spacing and keys of a newer copy on every line. An unknown pair goes
// back as it was, spaces and all, even in a line its owner writes.
const lignes_reservees bizarres = {" indices = 0 ;;theme=sombre", "voix_fin = 1;vitesse=3 ", jour_d_hier, " neuf ",
                                   "dix=;"};

INSTANTIATE_TEST_SUITE_P(
    Cas, Reecriture,
    testing::Values(
        cas_reecriture{"rien", {}, nullptr, {}},
        cas_reecriture{"rien_de_change", bizarres, nullptr, bizarres},
        // Values the owner reads as its defaults are still its line as read.
        cas_reecriture{"defauts_ecrits_autrement",
                       {"indices=1", "dictee=0;voix_fin=x", "jour=2026-13-45", "", ""},
                       nullptr,
                       {"indices=1", "dictee=0;voix_fin=x", "jour=2026-13-45", "", ""}},
        cas_reecriture{"preferences_changees", bizarres,
                       [](contenu_reserve& c) { c.choisies.dictee = true; },
                       {"indices=0;repetitions=0;theme=sombre", "voix_fin=1;nommer_lettres=0;dictee=1;vitesse=3 ",
                        jour_d_hier, " neuf ", "dix=;"}},
        cas_reecriture{"preferences_remises_par_defaut", {"indices=0;repetitions=1", "voix_fin=1", "", "9", ""},
                       [](contenu_reserve& c) { c.choisies = {}; },
                       {"", "", "", "9", ""}},
        cas_reecriture{"jour_change", bizarres, gagner_aujourd_hui,
                       {" indices = 0 ;;theme=sombre", "voix_fin = 1;vitesse=3 ",
                        "jour=2026-12-17;fin=gagne;rates=0;essais=7;coups=o;serie=4;meilleure=5", " neuf ", "dix=;"}},
        cas_reecriture{"jour_abime_puis_joue", {"", "", "jour=hier", "", ""}, gagner_aujourd_hui,
                       {"", "", "jour=2026-12-17;fin=gagne;rates=0;essais=7;coups=o;serie=1;meilleure=1", "", ""}},
        cas_reecriture{"les_deux_changent", bizarres,
                       [](contenu_reserve& c) {
                           c.choisies.indices = true;
                           gagner_aujourd_hui(c);
                       },
                       {"indices=1;repetitions=0;theme=sombre", "voix_fin=1;nommer_lettres=0;dictee=0;vitesse=3 ",
                        "jour=2026-12-17;fin=gagne;rates=0;essais=7;coups=o;serie=4;meilleure=5", " neuf ",
                        "dix=;"}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(LignesReservees, ChaqueProprietaireASaLigne) {
    lignes_reservees l = {"six", "sept", "huit", "neuf", "dix"};
    EXPECT_EQ(ligne_reservee(l, ligne_preferences_de_partie), "six");
    EXPECT_EQ(ligne_reservee(l, ligne_preferences_de_voix), "sept");
    EXPECT_EQ(ligne_reservee(l, ligne_du_jour), "huit");
    EXPECT_EQ(ligne_reservee(l, 10), "dix");
    EXPECT_THROW(ligne_reservee(l, 5), std::out_of_range);
}

}  // namespace
