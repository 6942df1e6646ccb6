// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/liste_textes.hpp"
#include "support/textes.hpp"

namespace {

using lignes = std::vector<std::string>;

struct cas_chargement {
    std::string texte;
    lignes attendu;
};

void PrintTo(const cas_chargement& c, std::ostream* o) { *o << testing::PrintToString(c.texte); }

class ChargerTexte : public testing::TestWithParam<cas_chargement> {};

TEST_P(ChargerTexte, CoupeAuxFinsDeLigne) {
    liste_textes l;
    l.ajouter("ancienne");
    l.charger_texte(GetParam().texte);
    EXPECT_EQ(textes(l), GetParam().attendu) << testing::PrintToString(GetParam().texte);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ChargerTexte,
    testing::Values(cas_chargement{"", {}}, cas_chargement{"a", {"a"}}, cas_chargement{"a\r\n", {"a"}},
                    cas_chargement{"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
                    cas_chargement{"a\n\nb\r\r\n", {"a", "", "b", ""}},
                    cas_chargement{"\n", {""}}, cas_chargement{"\n\r", {"", ""}},
                    cas_chargement{"a\n\r\nb", {"a", "", "b"}},
                    cas_chargement{std::string("a\nb\0c\nd", 7), {"a", "b"}},  // NUL ends the text
                    cas_chargement{std::string("\0a", 2), {}},
                    cas_chargement{"a\tb \x1A\n", {"a\tb \x1A"}}));

TEST(ListeTextes, TexteMetCrLfApresChaqueEntree) {
    liste_textes l;
    EXPECT_EQ(l.texte(), "");
    l.ajouter("a");
    l.ajouter("");
    l.ajouter("\xE9t\xE9");
    EXPECT_EQ(l.texte(), "a\r\n\r\n\xE9t\xE9\r\n");

    liste_textes relue;
    relue.charger_texte(l.texte());
    EXPECT_EQ(relue, l);
}

// Texts added after a load, or holding a CR, keep their bytes: each text's
// line end only tells where the next one begins.
TEST(ListeTextes, AjoutsApresUnChargement) {
    const std::pair<std::string, lignes> cas[] = {
        {"a\r\nb", {"a", "b", "x\r", "", "\ny"}},
        {"a\r", {"a", "x\r", "", "\ny"}},
        {"", {"x\r", "", "\ny"}},
        {std::string("a\0b", 3), {"a", "x\r", "", "\ny"}},
    };
    for (const auto& [texte, attendu] : cas) {
        liste_textes l;
        l.charger_texte(texte);
        for (const char* t : {"x\r", "", "\ny"}) l.ajouter(t);
        EXPECT_EQ(textes(l), attendu) << testing::PrintToString(texte);
    }
}

// The index keeps short offsets within a block and full ones past 64 KiB:
// texts of every size, across the block boundaries and back to short ones.
TEST(ListeTextes, IndexDeToutesLesTailles) {
    lignes attendu;
    for (std::size_t i = 0; i < 2000; ++i) {
        const std::size_t taille = i % 97 == 0 ? 70000 + i : i % 300 < 5 ? 0 : i % 13;
        attendu.push_back(std::string(taille, static_cast<char>('a' + i % 26)));
    }
    liste_textes ajoutee;
    std::string texte;
    for (std::size_t i = 0; i < attendu.size(); ++i) {
        ajoutee.ajouter(attendu[i]);
        // After a CR comes a CR LF: an empty text there stays a line of its own.
        texte += attendu[i] + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
    }
    liste_textes chargee;
    chargee.charger_texte(std::move(texte));
    EXPECT_EQ(textes(ajoutee), attendu);
    EXPECT_EQ(textes(chargee), attendu);
    EXPECT_EQ(chargee, ajoutee);
}

}  // namespace

// Two lists that share their bytes: whatever changes one leaves the other
// as it was, and the changed one reads as if it had its own copy.
namespace partage {

struct changement {
    const char* nom;
    void (*faire)(liste_textes&);
    lignes apres;  // of the changed list, which held "un", "deux\r", "trois"... as loaded below
};

void PrintTo(const changement& c, std::ostream* o) { *o << c.nom; }

const std::string texte_commun = "un\r\ndeux\ntrois\n";
const lignes avant{"un", "deux", "trois"};

const changement changements[] = {
    {"ajouter", [](liste_textes& l) { l.ajouter("quatre"); }, {"un", "deux", "trois", "quatre"}},
    {"ajouter_vide", [](liste_textes& l) { l.ajouter_vide(); }, {"un", "deux", "trois", ""}},
    {"ajouter_vides", [](liste_textes& l) { l.ajouter_vides(2); }, {"un", "deux", "trois", "", ""}},
    {"prolonger", [](liste_textes& l) {
         l.ajouter_ligne(l.taille() + 1);
         l.prolonger("xy\n");
     }, {"un", "deux", "trois", "x"}},
    {"prolonger_octets", [](liste_textes& l) {
         l.ajouter_ligne(l.taille() + 2);
         l.prolonger(3, 'z');
     }, {"un", "deux", "trois", "zz"}},
    {"remplacer_octet", [](liste_textes& l) { l.remplacer_octet('u', 'U'); }, {"Un", "deUx", "trois"}},
    {"vider", [](liste_textes& l) { l.vider(); }, {}},
    {"ceder_octets", [](liste_textes& l) { (void)l.ceder_octets(); }, {}},
    {"charger_texte", [](liste_textes& l) { l.charger_texte(std::string_view("autre\n")); }, {"autre"}},
    {"reserver", [](liste_textes& l) {
         l.reserver(100, 1000);
         l.ajouter("cinq");
     }, {"un", "deux", "trois", "cinq"}},
};

class Partage : public testing::TestWithParam<changement> {
protected:
    void SetUp() override {
        source.charger_texte(std::string_view(texte_commun));
        partageuse.charger_texte(std::string_view(texte_commun));
        partageuse.partager_octets_de(source);
    }
    // The change, then one more text: the list reads as a list that never
    // shared, to which the same was done.
    static void changer_comme_sans_partage(liste_textes& l) {
        liste_textes seule;
        seule.charger_texte(std::string_view(texte_commun));
        GetParam().faire(seule);
        GetParam().faire(l);
        EXPECT_EQ(textes(l), GetParam().apres);
        EXPECT_EQ(l.taille(), seule.taille());
        l.ajouter("fin");
        seule.ajouter("fin");
        EXPECT_EQ(l.texte(), seule.texte());
    }
    liste_textes source, partageuse;
};

TEST_P(Partage, ChangerLaSourceLaisseLAutre) {
    changer_comme_sans_partage(source);
    EXPECT_EQ(textes(partageuse), avant);
}

TEST_P(Partage, ChangerLaPartageuseLaisseLaSource) {
    changer_comme_sans_partage(partageuse);
    EXPECT_EQ(textes(source), avant);
}

TEST_P(Partage, UneCopieChangeeLaisseLesDeux) {
    liste_textes copie = partageuse;
    changer_comme_sans_partage(copie);
    EXPECT_EQ(textes(source), avant);
    EXPECT_EQ(textes(partageuse), avant);
}

INSTANTIATE_TEST_SUITE_P(Changements, Partage, testing::ValuesIn(changements),
                         [](const testing::TestParamInfo<changement>& i) { return std::string(i.param.nom); });

TEST(PartageOctets, LaDerniereAVidersGardeLaPlaceDuTampon) {
    liste_textes source, partageuse;
    const std::string long_mot = std::string(100000, 'a') + "\n";
    source.charger_texte(std::string_view(long_mot));
    partageuse.charger_texte(std::string_view(long_mot));
    partageuse.partager_octets_de(source);
    EXPECT_EQ(partageuse[0].size(), 100000u);
    partageuse.vider();
    source.vider();
    EXPECT_GE(source.ceder_octets().capacity(), 100000u);
}

}  // namespace partage
