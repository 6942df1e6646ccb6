// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file read and written whole: the values the window took line
// by line, and the bytes that the close's five line writes left.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "storage/parametres.hpp"
#include "support/dossier_temporaire.hpp"

namespace fs = std::filesystem;

namespace {

// What placer puts at the settings path before a case runs.
enum class genre { absent, fichier, dossier, fifo };

struct cas_fichier {
    const char* nom;
    genre quoi;
    std::string contenu;  // a regular file's bytes
    // existe is false when no regular file was read: missing, a folder or a FIFO.
    bool existe;
    reglages lus;
    std::vector<ligne_non_numerique> non_numeriques;
    // An empty apres means the path must be left exactly as it was, as in the folder and FIFO
    // cases.
    std::string apres;  // the file once what was read is written back
};

// dix pads or cuts the list to max_parametre lines and ends each with CRLF. dix({"a"}) gives
// "a\r\n" followed by empty CRLF lines.
std::string dix(std::vector<std::string> l) {
    l.resize(max_parametre);
    std::string t;
    for (const auto& x : l) t += x + "\r\n";
    return t;
}

reglages valeurs(std::string dossier, std::string nom, int longueur, int essais, std::int32_t couleur,
                 lignes_reservees reservees = {}) {
    return {std::move(dossier), std::move(nom), longueur, essais, couleur, std::move(reservees)};
}

const cas_fichier fichiers[] = {
    {"absent", genre::absent, "", false, valeurs("", "", 0, 0, couleur_fond_defaut), {},
     dix({"", "", "0", "0", "11597567"})},
    {"court", genre::fichier, "/d/\r\nliste.txt\r\n2\r\n", true, valeurs("/d/", "liste.txt", 2, 0, couleur_fond_defaut),
     {}, dix({"/d/", "liste.txt", "2", "0", "11597567"})},
    {"douze_lignes", genre::fichier,
     "/d/\r\nl.txt\r\n1\r\n4\r\n255\r\n six \r\n\r\nhuit\x7F\r\n\t\r\n\xE9" "dix\r\nonze\r\ndouze",
     true, valeurs("/d/", "l.txt", 1, 4, 255, {" six ", "", "huit\x7F", "\t", "\xE9" "dix"}), {},
     dix({"/d/", "l.txt", "1", "4", "255", " six ", "", "huit\x7F", "\t", "\xE9" "dix"})},
    {"pas_des_nombres", genre::fichier, "/d/\r\nl.txt\r\ntrois\r\n  \r\n#FF\r\n", true,
     valeurs("/d/", "l.txt", 0, 0, couleur_fond_defaut),
     {{3, "trois", 0}, {4, "  ", 0}, {5, "#FF", couleur_fond_defaut}},
     dix({"/d/", "l.txt", "0", "0", "11597567"})},
    {"hors_des_options", genre::fichier, "/d/\r\nl.txt\r\n9\r\n-2\r\n-1\r\n", true, valeurs("/d/", "l.txt", 3, -1, -1), {},
     dix({"/d/", "l.txt", "3", "-1", "-1"})},
    {"extremes", genre::fichier, "\r\n\r\n2147483647\r\n-2147483648\r\n2147483648\r\n", true,
     valeurs("", "", 3, -1, couleur_fond_defaut), {{5, "2147483648", couleur_fond_defaut}},
     dix({"", "", "3", "-1", "11597567"})},
    {"juste_aux_bornes", genre::fichier, "\r\n\r\n0x3\r\n$5\r\n$FFFFFFFF\r\n", true, valeurs("", "", 3, 4, -1), {},
     dix({"", "", "3", "4", "-1"})},
    {"fins_lf", genre::fichier, "/d/\nliste.txt\n1\n2\n3\n", true, valeurs("/d/", "liste.txt", 1, 2, 3), {},
     dix({"/d/", "liste.txt", "1", "2", "3"})},
    {"fins_cr_et_ctrl_z", genre::fichier, "/d/\rl.txt\x1A\r\n3\r\n", true, valeurs("/d/", "l.txt", 0, 0, couleur_fond_defaut),
     {}, dix({"/d/", "l.txt", "0", "0", "11597567"})},
    {"noms_windows_1252", genre::fichier, "/home/\xE9lodie/\r\nliste \x80.txt\r\n", true,
     valeurs("/home/\xC3\xA9lodie/", "liste \xE2\x82\xAC.txt", 0, 0, couleur_fond_defaut), {},
     dix({"/home/\xE9lodie/", "liste \x80.txt", "0", "0", "11597567"})},
    {"noms_utf8", genre::fichier, "/home/\xC5\x82ukasz/\r\n\xC3\xA9.txt\r\n", true,
     valeurs("/home/\xC5\x82ukasz/", "\xC3\xA9.txt", 0, 0, couleur_fond_defaut), {},
     dix({"/home/\xC5\x82ukasz/", "\xE9.txt", "0", "0", "11597567"})},
    {"dossier", genre::dossier, "", false, valeurs("", "", 0, 0, couleur_fond_defaut), {}, ""},
    {"fifo", genre::fifo, "", false, valeurs("", "", 0, 0, couleur_fond_defaut), {}, ""},
};

void PrintTo(const cas_fichier& c, std::ostream* o) { *o << c.nom; }

// A failed ASSERT here only leaves placer. The calling test goes on and fails on what it finds at
// the path.
void placer(const cas_fichier& c, const fs::path& chemin) {
    switch (c.quoi) {
        case genre::absent: break;
        case genre::fichier: ecrire_brut(chemin, c.contenu); break;
        case genre::dossier: fs::create_directory(chemin); break;
        case genre::fifo: ASSERT_EQ(::mkfifo(chemin.c_str(), 0644), 0); break;
    }
}

// What lies at the path, a regular file with its bytes.
std::string ce_qui_est_la(const fs::path& chemin) {
    // symlink_status does not follow links, so a link at the path would show as "(autre)".
    switch (fs::symlink_status(chemin).type()) {
        case fs::file_type::not_found: return "(absent)";
        case fs::file_type::regular: return lire_brut(chemin);
        case fs::file_type::directory: return "(dossier)";
        case fs::file_type::fifo: return "(fifo)";
        default: return "(autre)";
    }
}

// What the close and the fin de session wrote until now: lines 1 to 5, one
// write each.
void ecrire_ligne_par_ligne(const reglages& r, const std::string& fichier) {
    // The names go through nom_en_parametre and the numbers are written in decimal, line by line.
    const std::string lignes[] = {nom_en_parametre(r.dossier_liste), nom_en_parametre(r.nom_liste),
                                  std::to_string(r.index_longueur), std::to_string(r.index_essais),
                                  std::to_string(r.couleur)};
    for (int n = 1; n <= 5; ++n) ecrire_parametre(lignes[n - 1], fichier, n);
}

// The window's changes during a run, made to what was read.
struct changement {
    const char* nom;
    void (*appliquer)(reglages&);
};

const changement changements[] = {
    {"aucun", [](reglages&) {}},
    {"autres_valeurs",
     [](reglages& r) {
         r.dossier_liste = "/ailleurs/\xC5\x81\xC3\xB3" "d\xC5\xBA/";
         r.nom_liste = "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC.txt";
         r.index_longueur = -1;
         r.index_essais = 4;
         // Spelled this way to get the smallest 32-bit int without a literal that does not fit in
         // an int.
         r.couleur = -2147483647 - 1;
     }},
    {"noms_sur_deux_lignes",
     [](reglages& r) {
         // Names holding LF or CR, which would split their line if written raw.
         r.dossier_liste = "/a\nb/";
         r.nom_liste = "liste\r.txt";
         r.index_essais = 2;
     }},
};

class Reglages : public testing::TestWithParam<cas_fichier> {};

TEST_P(Reglages, LectureEntiere) {
    const cas_fichier& c = GetParam();
    dossier_temporaire d;
    const fs::path chemin = d.chemin("trilvane.ini");
    placer(c, chemin);
    const lecture_reglages l = lire_reglages(chemin.string());
    EXPECT_EQ(l.existe, c.existe);
    EXPECT_EQ(l.valeurs, c.lus);
    EXPECT_EQ(l.non_numeriques, c.non_numeriques);
    for (int n = 3; n <= 5; ++n) {
        const ligne_non_numerique* attendue = nullptr;
        for (const auto& x : c.non_numeriques) attendue = x.ligne == n ? &x : attendue;
        const ligne_non_numerique* vue = l.non_numerique(n);
        ASSERT_EQ(vue == nullptr, attendue == nullptr) << "ligne " << n;
        if (vue) {
            EXPECT_EQ(*vue, *attendue);
        }
    }
}

// Written back untouched, the file keeps every line it had to line 10;
// lines 6 to 10 byte for byte.
TEST_P(Reglages, RelusPuisRecrits) {
    const cas_fichier& c = GetParam();
    dossier_temporaire d;
    const fs::path chemin = d.chemin("trilvane.ini");
    placer(c, chemin);
    const std::string avant = ce_qui_est_la(chemin);
    ecrire_reglages(lire_reglages(chemin.string()).valeurs, chemin.string());
    // After reading and writing back, the path must hold apres. When apres is empty, it must hold
    // what was there before.
    EXPECT_EQ(ce_qui_est_la(chemin), c.apres.empty() ? avant : c.apres);
}

// One write gives what the five gave, whatever the file and the values.
TEST_P(Reglages, UneEcritureCommeLesCinq) {
    const cas_fichier& c = GetParam();
    for (const changement& ch : changements) {
        SCOPED_TRACE(ch.nom);
        dossier_temporaire d;
        const fs::path entier = d.chemin("entier.ini");
        const fs::path par_lignes = d.chemin("lignes.ini");
        // Both paths start from the same file, so only the way of writing differs.
        placer(c, entier);
        placer(c, par_lignes);
        reglages r = lire_reglages(entier.string()).valeurs;
        ch.appliquer(r);
        ecrire_reglages(r, entier.string());
        ecrire_ligne_par_ligne(r, par_lignes.string());
        // Whatever lies at the path is compared, so for a folder or a FIFO both ways must leave it
        // the same.
        EXPECT_EQ(ce_qui_est_la(entier), ce_qui_est_la(par_lignes));
    }
}

// Choosing a list: lines 1 and 2 in one write, as the two writes gave them.
TEST_P(Reglages, ListeChoisieCommeLesDeuxLignes) {
    const cas_fichier& c = GetParam();
    const std::pair<std::string, std::string> listes[] = {
        {"/home/\xC3\xA9lodie/mes listes/", "liste \xC5\x82.txt"}, {"/a\nb/", "l.txt"}, {"/d/", "l\r\n.txt"}};
    for (const auto& [dossier, nom] : listes) {
        SCOPED_TRACE(testing::PrintToString(dossier + nom));
        dossier_temporaire d;
        const fs::path entier = d.chemin("entier.ini");
        const fs::path par_lignes = d.chemin("lignes.ini");
        placer(c, entier);
        placer(c, par_lignes);
        ecrire_liste_reglages(dossier, nom, entier.string());
        ecrire_nom_parametre(dossier, par_lignes.string(), 1);
        ecrire_nom_parametre(nom, par_lignes.string(), 2);
        EXPECT_EQ(ce_qui_est_la(entier), ce_qui_est_la(par_lignes));
    }
}

// Each instance is named after its case, so a failure shows which file it came from.
INSTANTIATE_TEST_SUITE_P(Fichiers, Reglages, testing::ValuesIn(fichiers),
                         [](const testing::TestParamInfo<cas_fichier>& i) { return std::string(i.param.nom); });

// Lines 6 to 10 are what the struct holds, not what the file held: a
// setting to come is written with the others.
TEST(Reglages, LignesReserveesEcritesDepuisLesValeurs) {
    dossier_temporaire d;
    const std::string fichier = d.chemin("trilvane.ini");
    ecrire_brut(fichier, dix({"/d/", "l.txt", "1", "2", "3", "six", "sept"}));
    reglages r = lire_reglages(fichier).valeurs;
    r.reservees = {"6", "", "huit", "neuf\n", "10"};
    ecrire_reglages(r, fichier);
    // A value that would take two lines leaves the file's line, as on lines 1 to 5.
    EXPECT_EQ(lire_brut(fichier), dix({"/d/", "l.txt", "1", "2", "3", "6", "", "huit", "", "10"}));
}

}  // namespace
