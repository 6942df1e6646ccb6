// SPDX-License-Identifier: GPL-3.0-or-later
// The class's export, read back as a spreadsheet would read it.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "storage/export_classe.hpp"
#include "support/dossier_temporaire.hpp"

namespace {

namespace fs = std::filesystem;
using lignes = std::vector<std::vector<std::string>>;

// Python's csv or zipfile, through tests/storage/lire_export.py.
lignes relire(const char* sorte, const std::string& fichier) {
    // The command runs the reader script with the kind, csv or ods, and the file. Single quotes
    // around the script and the file keep a temporary path with spaces as one argument.
    const std::string commande = std::string("python3 '") + LIRE_EXPORT + "' " + sorte + " '" + fichier + "'";
    FILE* p = ::popen(commande.c_str(), "r");
    std::string sortie;
    char tampon[4096];
    // The whole output is read in 4096-byte chunks until fread returns 0. A failed popen leaves
    // the output empty and skips the loop.
    for (std::size_t n; p && (n = std::fread(tampon, 1, sizeof tampon, p)) > 0;) sortie.append(tampon, n);
    // A failed start or a nonzero exit becomes one row with one cell naming the command. The
    // comparison with attendues then fails and shows the command, instead of stopping the test.
    if (!p || ::pclose(p) != 0) return {{"(échec de " + commande + ")"}};
    lignes l;
    std::size_t debut = 0;
    // Each row ends at byte 0x1E. Text after the last 0x1E is dropped, so the script must end
    // every row it prints, the last one included.
    for (std::size_t fin; (fin = sortie.find('\x1e', debut)) != std::string::npos; debut = fin + 1) {
        l.emplace_back();
        const std::string ligne = sortie.substr(debut, fin - debut);
        std::size_t d = 0;
        // Cells are split on 0x1F. The piece after the last separator is always pushed, so a row
        // has one more cell than separators, and an empty row reads as one empty cell.
        for (std::size_t f; (f = ligne.find('\x1f', d)) != std::string::npos; d = f + 1) l.back().push_back(ligne.substr(d, f - d));
        l.back().push_back(ligne.substr(d));
    }
    return l;
}

// Each test starts from a class folder with three pupils and three games each. attendues holds the
// header row and then the nine expected rows, by pupil and then by game.
struct fixture_export : ::testing::Test {
    dossier_temporaire d;
    // Members initialise in declaration order, so d exists before chemin is called on it. Moving
    // dossier above d would call it on an unbuilt object.
    std::string dossier = d.chemin("classe");
    classe c;
    lignes attendues = {{"Date et heure", "Élève", "Liste", "Mot", "Résultat", "Lettres trouvées", "Lettres ratées",
                         "Indices", "Nombre de tentatives"}};

    void SetUp() override {
        fs::create_directory(dossier);
        // Names and words that a careless writer would split or lose.
        ecrire_brut(dossier + "/eleves.txt", "Léa\nJean \"Jo\"; B.\n王小明\n");
        // charger reports success with an empty string. SetUp stops at once if loading fails.
        ASSERT_EQ(c.charger(dossier), "");
        // The journal gets mots[i], and the export must show mot_utf8[i] at the same index. The
        // first word tests the bytes turned to UTF-8; the others test a semicolon and a tab inside
        // a cell.
        const char* mots[] = {"\xE9t\xE9", "a;b", "chat\tnoir"};
        int n = 0;
        for (const eleve& e : c.eleves()) {
            verrou_eleve v;
            // The lock is held for the pupil while its three games are written, and is released at
            // the end of the loop body.
            ASSERT_EQ(v.prendre(c, e), "");
            // n counts games over all pupils, from 0 to 8. n % 4 picks the rule index and n % 2
            // alternates won and lost games.
            for (int i = 0; i < 3; ++i, ++n) {
                // Game i is dated at minute i. For example, n=4 is the second pupil's i=1: rule 0,
                // won, word "a;b".
                const partie_de_classe p{"2026-12-18 09:0" + std::to_string(i) + ":00", i + 2, i, 3 + i, n % 4,
                                         n % 2 == 0, "mini liste.txt", mots[i]};
                ASSERT_TRUE(ajouter_au_journal(c.fichier_de(e, nom_journal_eleve), p).reussi);
                const char* mot_utf8[] = {"été", "a;b", "chat\tnoir"};
                const char* regles[] = {"", "", "nombres de lettres", "nombres de lettres x 1,5", "sans limite"};
                // The expected row prints the counts in decimal and maps the win to gagné or
                // perdu. Rule indexes 0 and 1 both give an empty last cell.
                attendues.push_back({p.date, e.nom, "mini liste.txt", mot_utf8[i], p.gagnee ? "gagné" : "perdu",
                                     std::to_string(p.reussis), std::to_string(p.rates), std::to_string(p.indices),
                                     regles[p.regle]});
            }
        }
    }
};

TEST_F(fixture_export, NeufPartiesRelues) {
    // Both kinds are written to their own file and read back through Python. Each must equal
    // attendues cell for cell, header included.
    for (const char* sorte : {"csv", "ods"}) {
        const std::string fichier = d.chemin(std::string("export.") + sorte);
        const resultat_export r = exporter_classe(c, fichier);
        ASSERT_TRUE(r.ecrit) << r.message;
        EXPECT_EQ(r.message, "");
        EXPECT_EQ(relire(sorte, fichier), attendues) << sorte;
    }
    const std::string csv = lire_brut(d.chemin("export.csv"));
    // The CSV starts with the UTF-8 byte-order mark and separates cells with semicolons.
    EXPECT_TRUE(csv.starts_with("\xEF\xBB\xBF" "Date et heure;")) << csv.substr(0, 20);
    // A name holding a semicolon and quotes is wrapped in quotes, and its inner quotes are
    // doubled.
    EXPECT_NE(csv.find(";\"Jean \"\"Jo\"\"; B.\";"), std::string::npos);
}

TEST_F(fixture_export, UnFichierAbimeNeRetireQueSesParties) {
    const eleve& jean = c.eleves()[1];
    fs::remove(c.fichier_de(jean, nom_journal_eleve));
    // A folder at the journal's path makes that journal unreadable. The export must still be
    // written, name the path in its message and drop only that pupil's games.
    fs::create_directory(c.fichier_de(jean, nom_journal_eleve));
    // Rows 4 to 6 are the second pupil's: row 0 is the header and each pupil has three rows.
    attendues.erase(attendues.begin() + 4, attendues.begin() + 7);
    const std::string fichier = d.chemin("export.csv");
    const resultat_export r = exporter_classe(c, fichier);
    ASSERT_TRUE(r.ecrit);
    EXPECT_NE(r.message.find(c.fichier_de(jean, nom_journal_eleve)), std::string::npos) << r.message;
    EXPECT_EQ(relire("csv", fichier), attendues);
}

TEST_F(fixture_export, CeQuiNeSExportePas) {
    fs::create_directory(d.chemin("dossier.csv"));
    // Each target is refused: a .txt name, a path that is already a folder, and a path under a
    // missing folder. Each refusal's message holds the path.
    for (const std::string& f : {d.chemin("export.txt"), d.chemin("dossier.csv"), d.chemin("absent/x.ods")}) {
        const resultat_export r = exporter_classe(c, f);
        EXPECT_FALSE(r.ecrit) << f;
        EXPECT_NE(r.message.find(f), std::string::npos) << r.message;
    }
}

// The table's filter, each case the games it keeps, by their words.
TEST(FiltreTableau, ListesEtJours) {
    // Each game belongs to the same pupil and sets only the date, the list and the word.
    const auto partie = [](const char* date, const char* liste, const char* mot) {
        partie_de_classe p;
        p.date = date;
        p.liste = liste;
        p.mot = mot;
        return partie_d_eleve{"Léa", p};
    };
    // The first three dates cross midnight between the 1st and the 2nd, to test where a day ends.
    const std::vector<partie_d_eleve> parties = {
        partie("2026-12-01 08:00:00", "animaux.txt", "chat"),
        partie("2026-12-01 23:59:59", "ville.txt", "rue"),
        partie("2026-12-02 00:00:00", "animaux.txt", "chien"),
        partie("2026-12-10 12:00:00", "animaux.txt", "loup"),
    };
    const struct {
        filtre_tableau filtre;
        std::vector<std::string> gardes;
    } cas[] = {
        {{}, {"chat", "rue", "chien", "loup"}},
        {{"animaux.txt", "", ""}, {"chat", "chien", "loup"}},
        {{"", "2026-12-01", "2026-12-01"}, {"chat", "rue"}},
        {{"", "2026-12-02", ""}, {"chien", "loup"}},
        {{"", "", "2026-12-02"}, {"chat", "rue", "chien"}},
        {{"animaux.txt", "2026-12-02", "2026-12-09"}, {"chien"}},
        {{"absente.txt", "", ""}, {}},
        {{"", "2026-12-11", "2026-12-01"}, {}},
    };
    for (const auto& [filtre, gardes] : cas) {
        std::vector<std::string> mots;
        // Days compare as whole dates, both ends included. 23:59:59 on the 1st is kept by
        // au=2026-12-01, an empty bound leaves that side open, and du after au keeps nothing.
        // Games keep their input order.
        for (const partie_d_eleve& p : parties_filtrees(parties, filtre)) mots.push_back(p.partie.mot);
        EXPECT_EQ(mots, gardes) << filtre.liste << " " << filtre.du << " " << filtre.au;
    }
    // Each list appears once, even when played three times.
    EXPECT_EQ(listes_jouees(parties), (std::vector<std::string>{"animaux.txt", "ville.txt"}));
}

}  // namespace
