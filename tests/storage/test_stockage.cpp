// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "support/dossier_temporaire.hpp"
#include "support/textes.hpp"
#include "storage/historique.hpp"
#include "storage/parametres.hpp"

namespace {

// The last extension of the file name becomes ".ini", or ".ini" is appended when there is none. A
// dot in a folder name ("jeu.d") does not count, and only ".gz" goes from "jeu.tar.gz".
TEST(FichierParametres, ExtensionRemplacee) {
    const std::pair<std::string, std::string> cas[] = {
        {"/opt/jeu/jeu.exe", "/opt/jeu/jeu.ini"}, {"/opt/jeu/trilvane", "/opt/jeu/trilvane.ini"},
        {"/opt/jeu.d/trilvane", "/opt/jeu.d/trilvane.ini"}, {"jeu.tar.gz", "jeu.tar.ini"}, {"jeu", "jeu.ini"},
    };
    for (const auto& [programme, attendu] : cas) EXPECT_EQ(fichier_parametres_pour(programme), attendu);
}

struct cas_lecture {
    const char* nom;
    std::string contenu;
    std::vector<std::string> lignes;  // lines 1 to 6 as read
};

// Prints the content escaped, so CR, LF and control bytes show in failure messages.
void PrintTo(const cas_lecture& c, std::ostream* o) { *o << testing::PrintToString(c.contenu); }

class LireParametre : public testing::TestWithParam<cas_lecture> {};

TEST_P(LireParametre, LitLaLigneN) {
    dossier_temporaire d;
    const std::string fichier = d.chemin("trilvane.ini");
    ecrire_brut(fichier, GetParam().contenu);
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(lire_parametre(fichier, n), GetParam().lignes[n - 1]) << "ligne " << n;
    EXPECT_EQ(lire_parametre(fichier, 0), "");
}

// CRLF, a lone LF and a lone CR each end one line. In "melange", "a\r\n\nb\rc\n\r\nd" gives a, "",
// b, c, "", d. Ctrl-Z (1A) ends the file, so nothing after "b" is read. Spaces and tabs are kept,
// lines past the end are empty, and the last argument names each case by its label.
INSTANTIATE_TEST_SUITE_P(
    Cas, LireParametre,
    testing::Values(
        cas_lecture{"crlf", "/d/\r\nliste.txt\r\n2\r\n", {"/d/", "liste.txt", "2", "", "", ""}},
        cas_lecture{"lf", "/d/\nliste.txt\n2\n3\n", {"/d/", "liste.txt", "2", "3", "", ""}},
        cas_lecture{"cr", "/d/\rliste.txt\r\r4", {"/d/", "liste.txt", "", "4", "", ""}},
        cas_lecture{"melange", "a\r\n\nb\rc\n\r\nd", {"a", "", "b", "c", "", "d"}},
        cas_lecture{"ctrl_z", "a\r\nb\x1A\r\nc\r\n", {"a", "b", "", "", "", ""}},
        cas_lecture{"vide", "", {"", "", "", "", "", ""}},
        cas_lecture{"espaces", " 1 \r\n\t\r\n", {" 1 ", "\t", "", "", "", ""}}),
    [](const testing::TestParamInfo<cas_lecture>& i) { return std::string(i.param.nom); });

// Both a missing file and a folder in place of the file read as an empty value.
TEST(LireParametre, FichierManquantOuIllisible) {
    dossier_temporaire d;
    EXPECT_EQ(lire_parametre(d.chemin("manquant.ini"), 1), "");
    std::filesystem::create_directory(d.chemin("dossier.ini"));
    EXPECT_EQ(lire_parametre(d.chemin("dossier.ini"), 1), "");
}

// Pads or cuts the list to exactly ten lines, each ended by CRLF, which is the shape
// ecrire_parametre leaves a file in.
std::string dix_lignes(std::vector<std::string> l) {
    l.resize(10);
    std::string t;
    for (const auto& x : l) t += x + "\r\n";
    return t;
}

TEST(EcrireParametre, RecritDixLignes) {
    struct cas {
        const char* nom;
        std::string avant;  // empty name: no file
        bool existe;
        int n;
        std::string apres;
    };
    const cas tous[] = {
        {"trois_lignes", "a\r\nb\r\nc\r\n", true, 2, dix_lignes({"a", "v", "c"})},
        {"douze_lignes", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n", true, 10,
         dix_lignes({"1", "2", "3", "4", "5", "6", "7", "8", "9", "v"})},
        {"pas_de_fichier", "", false, 5, dix_lignes({"", "", "", "", "v"})},
        {"fins_lf", "a\nb\n", true, 1, dix_lignes({"v", "b"})},
        {"derniere_sans_fin", "a\r\nb", true, 3, dix_lignes({"a", "b", "v"})},
    };
    for (const auto& c : tous) {
        SCOPED_TRACE(c.nom);
        dossier_temporaire d;
        const std::string fichier = d.chemin("trilvane.ini");
        if (c.existe) ecrire_brut(fichier, c.avant);
        // No message for the player on a line from 1 to 10.
        EXPECT_EQ(ecrire_parametre("v", fichier, c.n), std::nullopt);
        EXPECT_EQ(lire_brut(fichier), c.apres);
    }
}

TEST(EcrireParametre, AuDelaDeDixLignes) {
    dossier_temporaire d;
    const std::string fichier = d.chemin("trilvane.ini");
    ecrire_brut(fichier, "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n");
    EXPECT_EQ(ecrire_parametre("v", fichier, 11),
              std::optional<std::string>(" max_parametre = 10\n augmenter ce nombre dans le source..."));
    EXPECT_EQ(lire_brut(fichier), dix_lignes({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
}

// A value that the reader would split (or cut the file at) never becomes
// lines: the file keeps every line where it was, whatever line is written.
TEST(EcrireParametre, ValeurSurPlusieursLignesRefusee) {
    const std::string avant = dix_lignes({"/d/", "liste.txt", "1", "4", "255", "six", "", "", "", "dix"});
    const char* const valeurs[] = {"/a\nb/", "/a\rb/", "/a\r\nb/", "\n", "liste\x1A.txt", "fin\r"};
    for (const char* valeur : valeurs) {
        for (const int n : {1, 2, 5, 10}) {
            SCOPED_TRACE(testing::PrintToString(valeur) + " ligne " + std::to_string(n));
            dossier_temporaire d;
            const std::string fichier = d.chemin("trilvane.ini");
            ecrire_brut(fichier, avant);
            // Both writers return no message and leave every byte of the file as it was.
            EXPECT_EQ(ecrire_parametre(valeur, fichier, n), std::nullopt);
            EXPECT_EQ(lire_brut(fichier), avant);
            EXPECT_EQ(ecrire_nom_parametre(valeur, fichier, n), std::nullopt);
            EXPECT_EQ(lire_brut(fichier), avant);
        }
    }
    // Bytes around them that are text stay allowed.
    dossier_temporaire d;
    const std::string fichier = d.chemin("trilvane.ini");
    ecrire_brut(fichier, avant);
    // Tab, ESC and DEL are not line ends, so the value is stored whole.
    ecrire_parametre("/a\tb\x1B\x7F/", fichier, 1);
    EXPECT_EQ(lire_parametre(fichier, 1), "/a\tb\x1B\x7F/");
    EXPECT_EQ(lire_parametre(fichier, 10), "dix");
}

// The folder in the path does not exist: the write fails with no message and does not create that
// folder.
TEST(EcrireParametre, EchecSilencieux) {
    dossier_temporaire d;
    const std::string fichier = d.chemin("manquant/trilvane.ini");
    EXPECT_EQ(ecrire_parametre("v", fichier, 1), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(d.chemin("manquant")));
}

TEST(Parametres, LesCinqReglagesFontLAllerRetour) {
    dossier_temporaire d;
    const std::string fichier = d.chemin("trilvane.ini");
    const std::string valeurs[] = {"/jeu//dictionnaires", "mini liste 1461 mots.txt", "0", "3", "11597567"};
    for (int n = 1; n <= 5; ++n) ecrire_parametre(valeurs[n - 1], fichier, n);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(lire_parametre(fichier, n), valeurs[n - 1]);
    EXPECT_EQ(lire_brut(fichier), dix_lignes({valeurs[0], valeurs[1], valeurs[2], valeurs[3], valeurs[4]}));
}

// Lines 1 and 2: a name kept in the system's bytes (UTF-8), written in
// Windows-1252 whenever it can be, as before, and read back unchanged.
TEST(NomEnParametre, EcritEtRelu) {
    // systeme holds the bytes the system gives, and ligne the bytes expected on the settings line.
    struct cas {
        const char* nom;
        std::string systeme, ligne;
    };
    // A name is stored in Windows-1252 only when every character has a code there: "€" and "œ" do.
    // Otherwise the whole name stays UTF-8, as in "hors_page", where even "ó" keeps its two bytes.
    const cas tous[] = {
        {"ascii", "/home/joueur/dictionnaires/", "/home/joueur/dictionnaires/"},
        {"accents", "/home/\xC3\xA9lodie/mes listes/", "/home/\xE9lodie/mes listes/"},
        {"euro_et_oe", "liste \xE2\x82\xAC \xC5\x93uvres.txt", "liste \x80 \x9Cuvres.txt"},
        {"hors_page", "/home/\xC5\x82ukasz/\xC5\x81\xC3\xB3" "d\xC5\xBA/", "/home/\xC5\x82ukasz/\xC5\x81\xC3\xB3" "d\xC5\xBA/"},
        // "Ã©" in Windows-1252 is C3 A9, which would read back as "é": UTF-8 then.
        {"ambigu", "/home/\xC3\x83\xC2\xA9/", "/home/\xC3\x83\xC2\xA9/"},
        // Bytes that are no text: kept as they are.
        {"octets", "/home/\xE9t\xE9/", "/home/\xE9t\xE9/"},
    };
    for (const auto& c : tous) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(nom_en_parametre(c.systeme), c.ligne);
        dossier_temporaire d;
        const std::string fichier = d.chemin("trilvane.ini");
        ecrire_nom_parametre(c.systeme, fichier, 1);
        EXPECT_EQ(lire_brut(fichier), dix_lignes({c.ligne}));
        // The "octets" line is not valid UTF-8, so it reads back as Windows-1252 converted to
        // UTF-8 and cannot equal the bytes it came from.
        if (std::string(c.nom) != "octets") {
            EXPECT_EQ(lire_nom_parametre(fichier, 1), c.systeme);
        }
    }
}

// A line as a settings file holds it: valid UTF-8 beyond ASCII is UTF-8,
// anything else Windows-1252, which is what every earlier file holds. The
// one ambiguous case: an old file's "Ã©" (C3 A9) reads as "é".
TEST(NomEnParametre, LectureDesDeuxCodages) {
    // Each pair gives the line's bytes first and the expected system bytes second. For example,
    // "\xE9t\xE9" is not valid UTF-8, so each E9 becomes the UTF-8 "é".
    const std::pair<std::string, std::string> cas[] = {
        {"/d/liste.txt", "/d/liste.txt"},
        {"/home/\xE9t\xE9/", "/home/\xC3\xA9t\xC3\xA9/"},
        {"/home/\xC3\xA9t\xC3\xA9/", "/home/\xC3\xA9t\xC3\xA9/"},
        {"/home/\xC5\x82ukasz/", "/home/\xC5\x82ukasz/"},
        {"\xC3\xA9t\xE9", "\xC3\x83\xC2\xA9t\xC3\xA9"},  // not valid UTF-8: Windows-1252
        {"/home/\xC3\xA9/", "/home/\xC3\xA9/"},
    };
    for (const auto& [ligne, systeme] : cas) EXPECT_EQ(nom_depuis_parametre(ligne), systeme) << ligne;
}

// Loading clears the list first, even when the file is absent ("reste" is gone). "\r\r" yields an
// empty line, and "fin" without an ending still counts. Saving ends every line with CRLF, the last
// included, and an empty list saves an empty file.
TEST(Historique, ChargerEtSauver) {
    dossier_temporaire d;
    const std::string fichier = d.chemin(nom_fichier_historique);

    liste_textes lignes;
    lignes.ajouter("reste");
    EXPECT_EQ(charger_historique(fichier, lignes).etat, etat_lecture::absent);
    EXPECT_EQ(lignes.count(), 0u);

    ecrire_brut(fichier, "<chat>=4        \tperdu\t1 ok\t5 faux\nligne tap\xE9" "e\r\rfin");
    EXPECT_EQ(charger_historique(fichier, lignes).etat, etat_lecture::lu);
    EXPECT_EQ(textes(lignes), (std::vector<std::string>{"<chat>=4        \tperdu\t1 ok\t5 faux",
                                                         "ligne tap\xE9" "e", "", "fin"}));

    lignes.ajouter("<\xE9t\xE9>=3");
    EXPECT_TRUE(sauver_historique(fichier, lignes).reussi);
    EXPECT_EQ(lire_brut(fichier),
              "<chat>=4        \tperdu\t1 ok\t5 faux\r\nligne tap\xE9" "e\r\n\r\nfin\r\n<\xE9t\xE9>=3\r\n");

    lignes.vider();
    EXPECT_TRUE(sauver_historique(fichier, lignes).reussi);
    EXPECT_EQ(lire_brut(fichier), "");
}

// A folder in place of the file is reported unreadable with its reason and still empties the list.
// Saving into a missing folder fails with a reason.
TEST(Historique, EchecsSignales) {
    dossier_temporaire d;
    std::filesystem::create_directory(d.chemin("dossier"));
    liste_textes lignes;
    lignes.ajouter("x");
    const auto lecture = charger_historique(d.chemin("dossier"), lignes);
    EXPECT_EQ(lecture.etat, etat_lecture::illisible);
    EXPECT_EQ(lecture.raison, "c'est un dossier");
    EXPECT_EQ(lignes.count(), 0u);

    lignes.ajouter("x");
    const auto ecriture = sauver_historique(d.chemin("manquant/mem_1.txt"), lignes);
    EXPECT_FALSE(ecriture.reussi);
    EXPECT_FALSE(ecriture.raison.empty());
}

}  // namespace
