// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "core/table_reparation.hpp"
#include "lists/liste_mots.hpp"
#include "support/dossier_temporaire.hpp"
#include "support/textes.hpp"
#include "support/reference.hpp"

namespace {

TEST(LongueurMinimale, SelonLOption) {
    const std::pair<int, std::size_t> cas[] = {{0, 1}, {1, 5}, {2, 7}, {3, 9}, {4, 1}, {-1, 1}};
    for (const auto& [index, attendu] : cas) EXPECT_EQ(longueur_minimale(index), attendu) << index;
}

struct cas_ligne {
    std::string ligne;
    std::size_t minimum;
    bool gardee;
    std::string mot;
    std::string definition;
};

void PrintTo(const cas_ligne& c, std::ostream* o) {
    *o << testing::PrintToString(c.ligne.substr(0, 40)) << " minimum " << c.minimum;
}

class LigneDeListe : public testing::TestWithParam<cas_ligne> {};

TEST_P(LigneDeListe, DonneSonMotEtSaDefinition) {
    const auto& c = GetParam();
    listes_de_mots e;
    analyser_liste(e, c.ligne + "\r\n", c.minimum);
    ASSERT_EQ(textes(e.liste_travail), std::vector<std::string>{c.ligne});
    ASSERT_EQ(e.liste_mots.count(), c.gardee ? 1u : 0u);
    ASSERT_EQ(e.liste_definitions.count(), e.liste_mots.count());
    if (c.gardee) {
        EXPECT_EQ(e.liste_mots[0], c.mot);
        EXPECT_EQ(e.liste_definitions[0], c.definition);
    }
}

const std::string longue_definition(600, 'd');

INSTANTIATE_TEST_SUITE_P(
    Cas, LigneDeListe,
    testing::Values(cas_ligne{"chat", 1, true, "chat", ""},
                    cas_ligne{"  chat ; f\xE9lin  ", 1, true, "chat", "f\xE9lin"},
                    cas_ligne{"chat, f\xE9lin; carnivore", 1, true, "chat", "f\xE9lin"},
                    cas_ligne{"chat;f\xE9lin;carnivore", 1, true, "chat", "f\xE9lin"},
                    cas_ligne{"chat;f\xE9lin, carnivore", 1, true, "chat", "f\xE9lin"},
                    cas_ligne{"", 1, false, "", ""},
                    cas_ligne{" \t ", 1, false, "", ""},
                    cas_ligne{";une d\xE9" "finition", 1, true, "une d\xE9" "finition", ""},
                    cas_ligne{",une d\xE9" "finition", 1, true, "une d\xE9" "finition", ""},
                    cas_ligne{"\t chat\t ;x\x01", 1, true, "chat\t", "x"},
                    cas_ligne{"chat", 5, false, "", ""},
                    cas_ligne{"chien", 5, true, "chien", ""},
                    cas_ligne{"la vie", 5, true, "la vie", ""},
                    cas_ligne{"l'\xE2me", 5, true, "l'\xE2me", ""},
                    cas_ligne{"\xC3\xA9t\xC3\xA9", 1, true, "\xE9t\xE9", ""},
                    cas_ligne{"\xC3\xA9t\xC3\xA9", 5, false, "", ""},  // judged once repaired: 3 bytes
                    // The loop stops once no C2, C3 or E2 is left: the second "œ" stays.
                    cas_ligne{"c\xC5\x93ur;c\xC5\x93ur \xC3\xA0 c\xC5\x93ur", 1, true, "c\xC5\x93ur",
                              "c\x9Cur \xE0 c\xC5\x93ur"},
                    cas_ligne{"\xEF\xBB\xBFmot", 1, true, "\xEF\xBB\xBFmot", ""},  // a BOM stays
                    cas_ligne{"mot;" + longue_definition, 1, true, "mot", longue_definition},
                    cas_ligne{"mot," + longue_definition + "\xC3\xA9", 1, true, "mot",
                              longue_definition + "\xE9"}));

// The sentence and the other spelling: beside the word, never in the
// definition, and only for the lines that have them.
TEST(AnalyserListe, LaPhraseEtLAutreOrthographe) {
    const struct {
        std::string ligne, mot, definition, phrase, variante;
    } cas[] = {
        {"oignon;bulbe;Il coupe un oignon.;ognon", "oignon", "bulbe", "Il coupe un oignon.", "ognon"},
        {" seau ; r\xE9" "cipient ;  Il remplit le seau. ", "seau", "r\xE9" "cipient", "Il remplit le seau.", ""},
        {"oignon;bulbe;;ognon", "oignon", "bulbe", "", "ognon"},
        // A comma after the first ";" is the sentence's own.
        {"seau;r\xE9" "cipient;Vite, le seau !;", "seau", "r\xE9" "cipient", "Vite, le seau !", ""},
        // One that separates the word counts as the first ";".
        {"seau,r\xE9" "cipient;Il le remplit.", "seau", "r\xE9" "cipient", "Il le remplit.", ""},
        {"\xC3\xA9t\xC3\xA9;saison;L'\xC3\xA9t\xC3\xA9 est chaud.;", "\xE9t\xE9", "saison",
         "L'\xE9t\xE9 est chaud.", ""},
        {"chat;f\xE9lin", "chat", "f\xE9lin", "", ""},
        {"chat;f\xE9lin;;", "chat", "f\xE9lin", "", ""},
    };
    for (const auto& c : cas) {
        listes_de_mots e;
        analyser_liste(e, "rat\r\n" + c.ligne + "\r\nchien;canid\xE9\r\n", 1);
        ASSERT_EQ(e.liste_mots.count(), 3u) << c.ligne;
        EXPECT_EQ(e.liste_mots[1], c.mot) << c.ligne;
        EXPECT_EQ(e.liste_definitions[1], c.definition) << c.ligne;
        EXPECT_EQ(e.complements.de(1).phrase, c.phrase) << c.ligne;
        EXPECT_EQ(e.complements.de(1).variante, c.variante) << c.ligne;
        EXPECT_EQ(e.complements.count(), c.phrase.empty() && c.variante.empty() ? 0u : 1u) << c.ligne;
        EXPECT_EQ(e.complements.de(0).phrase, "");
        EXPECT_EQ(e.complements.de(2).variante, "");
        EXPECT_EQ(mot_dans_l_orthographe(e, 1, true), c.variante.empty() ? c.mot : c.variante) << c.ligne;
        EXPECT_EQ(mot_dans_l_orthographe(e, 1, false), c.mot) << c.ligne;
    }
    // A second reading forgets the first one's.
    listes_de_mots e;
    analyser_liste(e, "oignon;bulbe;;ognon\n", 1);
    analyser_liste(e, "chat;f\xE9lin\n", 1);
    EXPECT_EQ(e.complements.count(), 0u);
    EXPECT_EQ(e.complements.de(0).variante, "");
}

TEST(AnalyserListe, CommeLesEtapesUneAUne) {
    const std::string octets = " \t\n,;;ab\"\xC3\xA9\xC2\xB0\xE2\x80\x93";
    std::mt19937 alea(4242);
    for (int k = 0; k < 3000; ++k) {
        std::string texte(alea() % 60, ' ');
        for (char& c : texte) c = octets[alea() % octets.size()];
        const std::size_t minimum = alea() % 4;
        listes_de_mots e;
        analyser_liste(e, texte, minimum);
        const reference::liste_lue lue = reference::lire_liste(reference::lignes_liste(texte), minimum);
        ASSERT_EQ(textes(e.liste_mots), lue.mots) << testing::PrintToString(texte);
        ASSERT_EQ(textes(e.liste_definitions), lue.definitions) << testing::PrintToString(texte);
    }
}

// Reads texte as the window does and as the literal steps do, line by line.
void comparer_a_la_reference(const std::string& texte) {
    listes_de_mots e;
    analyser_liste(e, texte, 1);
    const std::vector<std::string> lignes = reference::lignes_liste(texte);
    const reference::liste_lue lue = reference::lire_liste(lignes, 1);
    ASSERT_EQ(textes(e.liste_travail), lignes) << testing::PrintToString(texte);
    ASSERT_EQ(textes(e.liste_mots), lue.mots) << testing::PrintToString(texte);
    ASSERT_EQ(textes(e.liste_definitions), lue.definitions) << testing::PrintToString(texte);
    const auto longues = std::count_if(lignes.begin(), lignes.end(), [](const std::string& l) { return l.size() > 4096; });
    ASSERT_EQ(e.bilan_lecture.lignes_trop_longues, static_cast<std::size_t>(longues));
}

// The line ends are found a block of 64 bytes at a time: a CR LF split by a
// block's edge, or a line end at either side of it, is still one line end.
TEST(AnalyserListe, FinsDeLigneAuBordDesBlocs) {
    for (const char* fin : {"\r\n", "\r", "\n"}) {
        for (std::size_t longueur = 56; longueur <= 72; ++longueur) {
            for (std::size_t decalage = 0; decalage < 3; ++decalage) {
                comparer_a_la_reference(std::string(decalage, 'x') + fin + std::string(longueur, 'a') + fin + "b,c" +
                                        fin + std::string(130 - longueur, 'd') + fin + "e");
                if (HasFatalFailure()) return;
            }
        }
    }
}

// Every sequence of the repair table, at each place of a scan's block and
// in the tail after the last whole block, is repaired as the literal steps
// repair it. The lone C2 keeps the repair's loop running, without being a
// sequence that would send the line to the repair by itself.
TEST(AnalyserListe, ChaqueSequenceAReparerOuQuElleSoit) {
    for (const sequence_reparee& r : sequences_reparees) {
        const std::string ligne = std::string(r.octets) + "b\xC2z";
        for (std::size_t decalage = 0; decalage < 70; ++decalage) {
            comparer_a_la_reference(std::string(decalage, 'a') + ligne + "\n" + std::string(100, 'c') + "\n" +
                                    std::string(decalage, 'd') + ligne);
            if (HasFatalFailure()) return;
        }
    }
}

// Plain lines go into the lists a run at a time: runs longer than the walk
// holds at once, blocks of words past 64 KiB whose index entries must
// widen, and lines too long for a word in the middle of runs.
TEST(AnalyserListe, LonguesSeriesDeMotsSimples) {
    std::string texte;
    for (std::size_t i = 0; i < 5000; ++i) {
        const std::size_t taille = i % 701 == 0 ? 70000 + i : i % 5 == 0 ? 3000 + i % 1097 : 1 + i % 13;
        texte += std::string(taille, static_cast<char>('a' + i % 26));
        texte += i % 1999 == 0 ? " ;def\n" : i % 2 == 0 ? "\r\n" : "\n";
    }
    comparer_a_la_reference(texte);
}

// Longer texts with every kind of line end, across several blocks.
TEST(AnalyserListe, CommeLesEtapesUneAUneSurPlusieursBlocs) {
    const std::string octets = " \t\r\n\r\n,;ab\"\xC3\xA9\xC2\xB0\xE2\x80\x93";
    std::mt19937 alea(2424);
    for (int k = 0; k < 2000 && !HasFatalFailure(); ++k) {
        std::string texte(alea() % 300, 'a');
        for (char& c : texte)
            if (alea() % 3 == 0) c = octets[alea() % octets.size()];
        comparer_a_la_reference(texte);
    }
}

// The bound counts the raw line, blanks and definition included. A line
// at the bound is read as any other; one past it stays a raw line only.
TEST(AnalyserListe, UneLigneDePlusDe4096OctetsNEstPasUnMot) {
    ASSERT_EQ(longueur_maximale_ligne, 4096u);
    const std::string a(4096, 'a'), b(4097, 'b'), e(4094, 'e');
    const struct {
        const char* nom;
        std::string texte;
        std::vector<std::string> mots;
        std::size_t laissees;
    } cas[] = {
        {"a_la_borne", a + "\n", {a}, 0},
        {"un_octet_de_plus", b + "\n", {}, 1},
        {"derniere_sans_fin_de_ligne", "chat\n" + b, {"chat"}, 1},
        {"blancs_compris", "  " + std::string(4095, 'c') + "\r\n", {}, 1},
        {"definition_comprise", "mot;" + std::string(4093, 'd') + "\n", {}, 1},
        {"a_reparer_a_la_borne", e + "\xC3\xA9\n", {e + "\xE9"}, 0},
        {"entre_des_mots_simples", "chat\n" + b + "\r\nchien\n" + b + "\rrat", {"chat", "chien", "rat"}, 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        listes_de_mots l;
        analyser_liste(l, c.texte, 1);
        EXPECT_TRUE(textes(l.liste_mots) == c.mots);
        EXPECT_EQ(l.liste_definitions.count(), l.liste_mots.count());
        EXPECT_EQ(l.bilan_lecture.lignes_trop_longues, c.laissees);
        EXPECT_TRUE(textes(l.liste_travail) == reference::lignes_liste(c.texte));
    }
    // Around the bound, astride the blocks of the walk, with every line end.
    for (const char* fin : {"\r\n", "\r", "\n"}) {
        for (std::size_t longueur = 4094; longueur <= 4099; ++longueur) {
            comparer_a_la_reference("x" + std::string(fin) + std::string(longueur, 'a') + fin + "b;c" + fin +
                                    std::string(longueur, 'd') + ",e" + fin + std::string(longueur, 'f'));
            if (HasFatalFailure()) return;
        }
    }
}

// Why a list gave no word, when it says something: a list read, neither
// empty nor blank, where no line gave a word of any length.
TEST(LireListe, ListeSansMotLisible) {
    const struct {
        const char* nom;
        std::string octets;
        std::size_t minimum;
        bool aucun_mot_lisible;
    } cas[] = {
        {"vide", "", 1, false},
        {"lignes_blanches", "\r\n  \n\t\r\n", 1, false},
        {"grec", "\xCE\xB1\xCE\xB2\xCE\xB3\n\xCE\xB4\xCE\xAD\xCE\xBB\xCF\x84\xCE\xB1\n", 1, true},
        {"chinois_utf16", std::string("\xFF\xFE\x2D\x4E\x87\x65\n\0", 8), 1, true},
        {"binaire", std::string("\0\x01\x02garbage\n", 12), 1, true},
        {"une_ligne_trop_longue", std::string(5000, 'x'), 1, true},
        {"des_mots", "chat\n", 1, false},
        {"mots_trop_courts", "chat\nrat\n", 5, false},
        {"grec_et_un_mot", "\xCE\xB1\xCE\xB2\xCE\xB3\nchat\n", 1, false},
    };
    dossier_temporaire d;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ecrire_brut(d.chemin(c.nom), c.octets);
        listes_de_mots e;
        ASSERT_EQ(lire_liste(e, d.chemin(c.nom), c.minimum).etat, etat_lecture::lu);
        EXPECT_EQ(e.bilan_lecture.aucun_mot_lisible, c.aucun_mot_lisible);
        if (c.aucun_mot_lisible) {
            EXPECT_EQ(e.liste_mots.count(), 0u);
        }
    }
}

TEST(AnalyserListe, GardeLesLignesBrutes) {
    listes_de_mots e;
    e.liste_mots.ajouter("ancien");
    analyser_liste(e, "chat;f\xE9lin\n\nrat\r\nchien ; canid\xE9\rl\r\n", 2);
    EXPECT_EQ(textes(e.liste_travail),
              (std::vector<std::string>{"chat;f\xE9lin", "", "rat", "chien ; canid\xE9", "l"}));
    EXPECT_EQ(textes(e.liste_mots), (std::vector<std::string>{"chat", "rat", "chien"}));
    EXPECT_EQ(textes(e.liste_definitions), (std::vector<std::string>{"f\xE9lin", "", "canid\xE9"}));
}

TEST(AnalyserListe, UneSecondeLectureRemplaceLaPremiere) {
    listes_de_mots e;
    analyser_liste(e, "chat;f\xE9lin\nchien;canid\xE9\nrat;rongeur\nloup\n", 1);
    analyser_liste(e, "ours\nab\n\xC3\xA9t\xC3\xA9\n", 3);
    EXPECT_EQ(textes(e.liste_mots), (std::vector<std::string>{"ours", "\xE9t\xE9"}));
    EXPECT_EQ(textes(e.liste_definitions), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(textes(e.liste_travail), (std::vector<std::string>{"ours", "ab", "\xC3\xA9t\xC3\xA9"}));

    analyser_liste(e, "", 1);
    EXPECT_EQ(e.liste_mots.count(), 0u);
    EXPECT_EQ(e.liste_definitions.count(), 0u);
    EXPECT_EQ(e.liste_travail.count(), 0u);
}

TEST(LireListe, DistingueAbsentIllisibleEtLu) {
    dossier_temporaire d;
    ecrire_brut(d.chemin("liste.txt"), "chat\nchien\n");
    std::filesystem::create_directory(d.chemin("dossier"));

    listes_de_mots e;
    e.liste_mots.ajouter("avant");
    e.liste_definitions.ajouter("def");
    e.liste_travail.ajouter("brut");
    auto inchange = [&e] {
        EXPECT_EQ(textes(e.liste_mots), std::vector<std::string>{"avant"});
        EXPECT_EQ(textes(e.liste_definitions), std::vector<std::string>{"def"});
        EXPECT_EQ(textes(e.liste_travail), std::vector<std::string>{"brut"});
    };

    const auto absent = lire_liste(e, d.chemin("manquante.txt"), 1);
    EXPECT_EQ(absent.etat, etat_lecture::absent);
    inchange();

    const auto dossier = lire_liste(e, d.chemin("dossier"), 1);
    EXPECT_EQ(dossier.etat, etat_lecture::illisible);
    EXPECT_EQ(dossier.raison, "c'est un dossier");
    inchange();

    const auto lu = lire_liste(e, d.chemin("liste.txt"), 1);
    EXPECT_EQ(lu.etat, etat_lecture::lu);
    EXPECT_EQ(textes(e.liste_mots), (std::vector<std::string>{"chat", "chien"}));
}

// Reading again fills the memory of the lists the previous reading replaced:
// whatever they held before (a longer list, a UTF-8 one, an extract, a
// reading that failed), the lists come out as from a first reading.
TEST(LireListe, RelireDonneLaMemeChoseQuUnePremiereLecture) {
    dossier_temporaire d;
    std::string longue, courte = "chat;f\xE9lin\r\nchien\r\n";
    for (int k = 0; k < 3000; ++k) longue += "mot" + std::to_string(k) + (k % 7 == 0 ? ";def\n" : "\n");
    ecrire_brut(d.chemin("longue.txt"), longue);
    ecrire_brut(d.chemin("courte.txt"), courte);
    ecrire_brut(d.chemin("utf8.txt"), "\xC3\xA9t\xC3\xA9\n\xC3\xA0 c\xC3\xB4t\xC3\xA9;pr\xC3\xA8s\n");
    std::string simples;  // words only, whose lines are the words
    for (int k = 0; k < 3000; ++k) simples += "simple" + std::to_string(k) + (k % 2 ? "\r\n" : "\n");
    ecrire_brut(d.chemin("simples.txt"), simples);
    listes_de_mots e;
    auto relire = [&](const char* nom, std::size_t minimum) {
        SCOPED_TRACE(nom);
        ASSERT_EQ(lire_liste(e, d.chemin(nom), minimum).etat, etat_lecture::lu);
        listes_de_mots premiere;
        ASSERT_EQ(lire_liste(premiere, d.chemin(nom), minimum).etat, etat_lecture::lu);
        EXPECT_EQ(textes(e.liste_mots), textes(premiere.liste_mots));
        EXPECT_EQ(textes(e.liste_definitions), textes(premiere.liste_definitions));
        EXPECT_EQ(textes(e.liste_travail), textes(premiere.liste_travail));
    };
    relire("longue.txt", 1);
    relire("simples.txt", 1);
    relire("courte.txt", 1);
    relire("simples.txt", 1);
    ASSERT_TRUE(extraire_mots(e, "simple1", ""));
    relire("simples.txt", 1);
    relire("longue.txt", 5);
    ASSERT_TRUE(extraire_mots(e, "mot1", ""));
    relire("utf8.txt", 1);
    EXPECT_EQ(lire_liste(e, d.chemin("absente.txt"), 1).etat, etat_lecture::absent);
    relire("courte.txt", 1);
    relire("longue.txt", 1);
}

TEST(LireListe, EntreeQuelconque) {
    dossier_temporaire d;
    struct cas {
        const char* nom;
        std::string octets;
        std::vector<std::string> mots;
    };
    std::string binaire;
    for (int k = 0; k < 4096; ++k) binaire += static_cast<char>((k * 131 + 7) % 255 + 1);  // no NUL
    std::string longue = "mot";
    for (int k = 0; k < 1'500'000; ++k) longue += "\xC3\xA9";

    const cas tous[] = {
        {"vide", "", {}},
        {"nul", std::string("chat\nchi\0en\nloup\n", 17), {"chat", "chi"}},
        // UTF-16 LE with its BOM is decoded; cut short, it is not: the NUL after "c" ends the text.
        {"utf16", std::string("\xFF\xFE" "c\0h\0a\0t\0\n\0", 12), {"chat"}},
        {"utf16_coupe", std::string("\xFF\xFE" "c\0h\0a\0t\0\n", 11), {"\xFF\xFE" "c"}},
        // Far past the bound: left out before its repair.
        {"longue_ligne", "a\n" + longue + ";" + longue + "\nb", {"a", "b"}},
    };
    for (const auto& c : tous) {
        SCOPED_TRACE(c.nom);
        ecrire_brut(d.chemin(c.nom), c.octets);
        listes_de_mots e;
        ASSERT_EQ(lire_liste(e, d.chemin(c.nom), 1).etat, etat_lecture::lu);
        EXPECT_EQ(textes(e.liste_mots), c.mots);
        EXPECT_EQ(e.liste_definitions.count(), e.liste_mots.count());
    }

    // Any bytes: every line becomes one raw entry, the two lists stay paired.
    ecrire_brut(d.chemin("binaire"), binaire);
    listes_de_mots e;
    ASSERT_EQ(lire_liste(e, d.chemin("binaire"), 1).etat, etat_lecture::lu);
    liste_textes attendu;
    attendu.charger_texte(binaire);
    EXPECT_EQ(e.liste_travail, attendu);
    EXPECT_EQ(e.liste_definitions.count(), e.liste_mots.count());
    EXPECT_LE(e.liste_mots.count(), e.liste_travail.count());

    listes_de_mots l;
    ASSERT_EQ(lire_liste(l, d.chemin("longue_ligne"), 1).etat, etat_lecture::lu);
    EXPECT_EQ(l.bilan_lecture.lignes_trop_longues, 1u);
    const std::string decodee = "mot" + std::string(1'500'000, '\xE9');
    EXPECT_TRUE(l.liste_travail[1] == decodee + ";" + decodee);
}

TEST(TexteNombreMots, ImageDiese) {
    const std::pair<std::size_t, std::string> cas[] = {
        {0, " 0"},         {1, " 1"},           {128, " 128"},         {999, " 999"},
        {1000, "1 000"},   {1461, "1 461"},     {12345, "12 345"},     {100001, "100 001"},
        {1234567, "1234 567"},
    };
    for (const auto& [n, chiffres] : cas) {
        listes_de_mots e;
        for (std::size_t i = 0; i < n; ++i) e.liste_mots.ajouter("m");
        EXPECT_EQ(texte_nombre_mots(e), chiffres + " mots ou expressions");
    }
}

TEST(TirerMot, DansLaListeAvecSaDefinition) {
    listes_de_mots e;
    std::string definition = "avant";
    EXPECT_EQ(tirer_mot(e, false, definition), "");
    EXPECT_EQ(definition, "avant");

    analyser_liste(e, "chat;f\xE9lin\nchien;canid\xE9\nrat\n", 1);
    std::set<std::string> vus;
    for (int k = 0; k < 300; ++k) {
        const std::string mot = tirer_mot(e, false, definition);
        vus.insert(mot);
        if (mot == "chat") EXPECT_EQ(definition, "f\xE9lin");
        else if (mot == "chien") EXPECT_EQ(definition, "canid\xE9");
        else EXPECT_EQ(definition, "") << mot;
    }
    EXPECT_EQ(vus, (std::set<std::string>{"chat", "chien", "rat"}));
}

TEST(TirerMot, DansLExtraitSansDefinition) {
    listes_de_mots e;
    analyser_liste(e, "chat;f\xE9lin\n", 1);
    e.liste_travail.vider();
    std::string definition = "avant";
    EXPECT_EQ(tirer_mot(e, true, definition), "");
    EXPECT_EQ(definition, "avant");

    e.liste_travail.ajouter("chaton");
    EXPECT_EQ(tirer_mot(e, true, definition), "chaton");
    EXPECT_EQ(definition, "");
}

TEST(TirerMot, ApresLectureLExtraitTireLesLignesBrutes) {
    listes_de_mots e;
    analyser_liste(e, " chat ; f\xE9lin\n", 1);
    std::string definition;
    EXPECT_EQ(tirer_mot(e, true, definition), " chat ; f\xE9lin");
}

TEST(MotEnMinuscules, JugeSurLesLettresAscii) {
    EXPECT_TRUE(mot_en_minuscules("chat"));
    EXPECT_TRUE(mot_en_minuscules("CHAt"));
    EXPECT_FALSE(mot_en_minuscules("CHAT"));
    EXPECT_FALSE(mot_en_minuscules("\xE9\xE9"));  // no ASCII letter
    EXPECT_FALSE(mot_en_minuscules(""));
}

TEST(ExtraireMots, CommencantParOuContenant) {
    listes_de_mots e;
    analyser_liste(e, "chat\nchaton\nach\xE9ter\nCHAT\nniche\n", 1);
    struct cas {
        std::string debut, contenu;
        std::vector<std::string> attendu;
    };
    for (const auto& c : {
             cas{"ch", "", {"chat", "chaton"}},
             cas{"", "ch", {"chat", "chaton", "ach\xE9ter", "niche"}},
             cas{"ch", "ni", {"chat", "chaton"}},  // the beginning wins
             cas{"", "\xE9t", {"ach\xE9ter"}},
             cas{"CH", "", {"CHAT"}},
             cas{"x", "", {}},
         }) {
        e.liste_travail.ajouter("reste");
        EXPECT_EQ(extraire_mots(e, c.debut, c.contenu), c.attendu.size());
        EXPECT_EQ(textes(e.liste_travail), c.attendu);
        // Plain lines: the words were read from the lines' own bytes.
        EXPECT_EQ(textes(e.liste_mots), (std::vector<std::string>{"chat", "chaton", "ach\xE9ter", "CHAT", "niche"}));
    }
}

}  // namespace
