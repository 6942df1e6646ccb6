// SPDX-License-Identifier: GPL-3.0-or-later
// The class: its names, their numbers, each pupil's folder and lock.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "storage/classe.hpp"
#include "storage/journal_eleve.hpp"
#include "support/dossier_temporaire.hpp"

namespace {

namespace fs = std::filesystem;

// refuse means nom_eleve_refuse gives a non-empty reason. Names of dots or slashes are kept, since
// folders are named by number. 64 'a' pass and 65 fail, yet 64 three-byte characters (192 bytes)
// pass, so the limit counts characters, not bytes.
TEST(NomsEleves, CeQuiEstGardeOuRefuse) {
    struct cas {
        std::string nom;
        bool refuse;
        std::string garde;
    };
    const cas table[] = {
        {"  Léa\t", false, "Léa"},
        {"Núñez Ñandú", false, "Núñez Ñandú"},
        {"مريم", false, "مريم"},
        {"王小明", false, "王小明"},
        {"../x", false, "../x"},
        {"/", false, "/"},
        {"..", false, ".."},
        {"...", false, "..."},
        {std::string(64, 'a'), false, std::string(64, 'a')},
        {std::string(65, 'a'), true, ""},
        // 64 characters of three bytes each: counted as characters.
        {[] { std::string s; for (int i = 0; i < 64; ++i) s += "王"; return s; }(), false,
         [] { std::string s; for (int i = 0; i < 64; ++i) s += "王"; return s; }()},
        {std::string("a\0b", 3), true, ""},
        {"a\x1b" "b", true, ""},
        {"\xC2\x85", true, ""},  // NEL, a C1 control
        {"\xE9l\xE8ve", true, ""},  // Windows-1252, not UTF-8
        {"   ", true, ""},
    };
    for (const cas& c : table) {
        EXPECT_EQ(!nom_eleve_refuse(c.nom).empty(), c.refuse) << c.nom;
        if (!c.refuse) {
            // Cleaning trims surrounding whitespace, so "  Léa\t" is kept as "Léa".
            EXPECT_EQ(nom_eleve_nettoye(c.nom), c.garde);
        }
    }
}

TEST(NomsEleves, LignesDuFichier) {
    const noms_lus lus = lire_noms_eleves("\xEF\xBB\xBF" "Léa\r\n\r\n  Tom \n\nLéa\nZoé");
    EXPECT_EQ(lus.noms, (std::vector<std::string>{"Léa", "Tom", "Zoé"}));
    ASSERT_EQ(lus.erreurs.size(), 1u);
    EXPECT_NE(lus.erreurs[0].find("ligne 5"), std::string::npos) << lus.erreurs[0];
    EXPECT_NE(lus.erreurs[0].find("Léa"), std::string::npos) << lus.erreurs[0];
    EXPECT_NE(lus.erreurs[0].find("ligne 1"), std::string::npos) << lus.erreurs[0];
}

// Files pasted together leave byte-order marks at lines' starts: they are
// no part of a name, which then reads back as itself once written first.
TEST(NomsEleves, MarquesDOrdreAuMilieu) {
    // A line holding only a byte-order mark counts as blank and raises no error. A mark at a
    // name's end is dropped too.
    const noms_lus lus = lire_noms_eleves("Tom\n\xEF\xBB\xBF/x\n\xEF\xBB\xBF\n\xEF\xBB\xBF" "Léa\xEF\xBB\xBF\n");
    EXPECT_EQ(lus.noms, (std::vector<std::string>{"Tom", "/x", "Léa"}));
    EXPECT_TRUE(lus.erreurs.empty());
    const std::vector<std::string> premier_en_tete{"/x", "Tom"};
    // Writing a list with "/x" first and reading it back must give the same list in the same
    // order.
    EXPECT_EQ(lire_noms_eleves(ecrire_noms_eleves(premier_en_tete)).noms, premier_en_tete);
}

// Each test gets a fresh temporary folder with classe/ created. eleves.txt is only a path until a
// test writes it.
struct fixture_classe : ::testing::Test {
    dossier_temporaire d;
    std::string dossier = d.chemin("classe");
    std::string eleves = d.chemin("classe/eleves.txt");
    void SetUp() override { fs::create_directory(dossier); }
};

TEST_F(fixture_classe, NumerosStablesEtJamaisRedonnes) {
    ecrire_brut(eleves, "Léa\nTom\n../x\n");
    classe c;
    // charger gives an empty string on success and a message otherwise. renommer, retirer, ajouter
    // and enregistrer follow the same rule.
    ASSERT_EQ(c.charger(dossier), "");
    ASSERT_EQ(c.eleves().size(), 3u);
    const unsigned lea = c.eleves()[0].numero, tom = c.eleves()[1].numero;
    EXPECT_NE(lea, tom);
    // A name of dots or slashes names no folder: its number does.
    EXPECT_EQ(c.dossier_de(c.eleves()[2]), dossier + "/eleves/" + std::to_string(c.eleves()[2].numero));

    // Renaming keeps Tom's number. Adding "Thomas" once the rename has taken that name is refused.
    // The saved file lists the remaining names in order: Thomas, ../x, Zoé.
    ASSERT_EQ(c.renommer("Tom", "Thomas"), "");
    ASSERT_EQ(c.retirer("Léa"), "");
    ASSERT_EQ(c.ajouter("Zoé"), "");
    EXPECT_NE(c.ajouter("Thomas"), "");
    ASSERT_EQ(c.enregistrer(), "");
    EXPECT_EQ(lire_brut(eleves), "Thomas\n../x\nZoé\n");

    // The teacher puts Léa back by hand: her folder again.
    ecrire_brut(eleves, "Zoé\nThomas\nLéa\n");
    // Read again after the hand edit, Léa gets her old number back: a number outlives the name's
    // removal from the list.
    classe relue;
    ASSERT_EQ(relue.charger(dossier), "");
    EXPECT_EQ(relue.trouver("Léa")->numero, lea);
    EXPECT_EQ(relue.trouver("Thomas")->numero, tom);
    const unsigned zoe = relue.trouver("Zoé")->numero;
    EXPECT_NE(zoe, lea);
    EXPECT_NE(zoe, tom);
    // c.eleves()[1] is ../x, which is gone from the edited file. Zoé must not receive its number,
    // so a freed number is not given again.
    EXPECT_NE(zoe, c.eleves()[1].numero);
}

// For each bad file, the message must contain the expected words and the file's path, and the
// class stays empty. An empty expectation means the file loads.
TEST_F(fixture_classe, MauvaisFichiers) {
    struct cas {
        const char* nom;
        std::function<void(const std::string&)> preparer;
        const char* dans_le_message;  // empty: the class loads
    };
    const cas table[] = {
        {"absent", [](const std::string&) {}, ""},
        {"dossier", [](const std::string& f) { fs::create_directory(f); }, "n'est pas un fichier"},
        {"10 Mo", [](const std::string& f) { ecrire_brut(f, std::string(10 << 20, 'a') + "\n"); }, "trop grande"},
        {"binaire",
         [](const std::string& f) {
             std::string o;
             // 7919 is odd, so each run of 256 bytes covers every byte value: the file cannot read
             // as names.
             for (int i = 0; i < 4096; ++i) o += static_cast<char>((i * 7919) & 0xFF);
             ecrire_brut(f, o);
         },
         "refusés"},
        {"nul", [](const std::string& f) { ecrire_brut(f, std::string("L\xC3\xA9" "a\nT\0m\n", 8)); }, "ligne 2"},
        {"doublons", [](const std::string& f) { ecrire_brut(f, "Tom\nLéa\nTom\n"); }, "«\u00A0Tom\u00A0»"},
        {"501 élèves",
         [](const std::string& f) {
             std::string o;
             // 501 names are refused with "500" in the message while 500 load, so the limit is
             // exactly 500.
             for (int i = 0; i < 501; ++i) o += "élève " + std::to_string(i) + "\n";
             ecrire_brut(f, o);
         },
         "500"},
        {"500 élèves",
         [](const std::string& f) {
             std::string o;
             for (int i = 0; i < 500; ++i) o += "élève " + std::to_string(i) + "\n";
             ecrire_brut(f, o);
         },
         ""},
    };
    for (const cas& c : table) {
        // Each case starts clean: the previous case's eleves.txt, possibly a folder, and index.txt
        // are removed first.
        fs::remove_all(eleves);
        fs::remove_all(dossier + "/index.txt");
        c.preparer(eleves);
        classe cl;
        const std::string m = cl.charger(dossier);
        if (*c.dans_le_message) {
            EXPECT_NE(m.find(c.dans_le_message), std::string::npos) << c.nom << ": " << m;
            EXPECT_NE(m.find(eleves), std::string::npos) << c.nom << ": " << m;
            EXPECT_TRUE(cl.eleves().empty()) << c.nom;
        } else {
            EXPECT_EQ(m, "") << c.nom;
        }
    }
}

TEST_F(fixture_classe, UnVerrouParEleve) {
    ecrire_brut(eleves, "Léa\nTom\n");
    classe c;
    ASSERT_EQ(c.charger(dossier), "");
    const eleve& lea = c.eleves()[0];
    verrou_eleve ici, ailleurs, tom;
    ASSERT_EQ(ici.prendre(c, lea), "");
    EXPECT_TRUE(fs::is_directory(c.dossier_de(lea)));
    // flock locks belong to the open file: a second opening is another copy.
    const std::string refus = ailleurs.prendre(c, lea);
    EXPECT_NE(refus.find("Léa"), std::string::npos) << refus;
    EXPECT_NE(refus.find("joue déjà"), std::string::npos) << refus;
    // A refused lock leaves the object holding nothing.
    EXPECT_FALSE(ailleurs.tenu());
    EXPECT_EQ(tom.prendre(c, c.eleves()[1]), "");
    // Once the first lock is released, the same pupil can be taken by another lock.
    ici.rendre();
    EXPECT_EQ(ailleurs.prendre(c, lea), "");
}

TEST_F(fixture_classe, DossierEnLectureSeule) {
    if (droits_ignores()) GTEST_SKIP() << "root ignores the folder's rights";
    ecrire_brut(eleves, "Léa\nTom\n");
    classe c;
    ASSERT_EQ(c.charger(dossier), "");
    fs::create_directories(c.dossier_de(c.eleves()[0]));
    ::chmod(c.dossier_de(c.eleves()[0]).c_str(), 0555);
    verrou_eleve v, tom;
    const std::string m = v.prendre(c, c.eleves()[0]);
    EXPECT_NE(m.find(c.dossier_de(c.eleves()[0])), std::string::npos) << m;
    EXPECT_FALSE(ajouter_au_journal(c.fichier_de(c.eleves()[0], nom_journal_eleve), {}).reussi);
    // Tom's own folder is not his classmate's.
    EXPECT_EQ(tom.prendre(c, c.eleves()[1]), "");
    EXPECT_TRUE(ajouter_au_journal(c.fichier_de(c.eleves()[1], nom_journal_eleve),
                                   {"2026-01-01 10:00:00", 3, 0, 4, 1, true, "l.txt", "chat"})
                    .reussi);
}

// Two computers on one class folder, each starting on a class file that
// grew and playing its own pupil: every game is kept, and no number names
// two pupils.
TEST_F(fixture_classe, DeuxCopiesDeuxEleves) {
    // Two forked children each load the class, lock pupil 0 or 1, and append 40 games. The exit
    // codes 2, 3 and 4 name the step that failed; the parent expects 0 from both.
    std::string noms;
    for (int i = 0; i < 40; ++i) noms += "élève " + std::to_string(i) + "\n";
    ecrire_brut(eleves, noms);
    constexpr int parties = 40;
    pid_t enfants[2];
    for (int copie = 0; copie < 2; ++copie) {
        enfants[copie] = ::fork();
        ASSERT_GE(enfants[copie], 0);
        if (enfants[copie] == 0) {
            classe c;
            // _exit leaves the child without running exit handlers or flushing stdio buffers
            // copied from the parent.
            if (!c.charger(dossier).empty()) ::_exit(2);
            verrou_eleve v;
            const eleve& e = c.eleves()[static_cast<std::size_t>(copie)];
            if (!v.prendre(c, e).empty()) ::_exit(3);
            for (int i = 0; i < parties; ++i) {
                const partie_de_classe p{"2026-12-18 10:00:00", 3, 0, 4, i, true, "l.txt", "mot" + std::to_string(i)};
                if (!ajouter_au_journal(c.fichier_de(e, nom_journal_eleve), p).reussi) ::_exit(4);
            }
            ::_exit(0);
        }
    }
    for (const pid_t e : enfants) {
        int etat = 0;
        ASSERT_EQ(::waitpid(e, &etat, 0), e);
        EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0) << etat;
    }
    classe c;
    ASSERT_EQ(c.charger(dossier), "");
    std::set<unsigned> numeros;
    // Forty pupils must carry forty distinct numbers after both children ran.
    for (const eleve& e : c.eleves()) numeros.insert(e.numero);
    EXPECT_EQ(numeros.size(), 40u);
    for (int copie = 0; copie < 2; ++copie) {
        // Each pupil's journal must hold all 40 of its own games.
        const journal_lu j = lire_journal(lire_brut(c.fichier_de(c.eleves()[static_cast<std::size_t>(copie)], nom_journal_eleve)));
        EXPECT_EQ(j.parties.size(), static_cast<std::size_t>(parties)) << copie;
    }
}

TEST(JournalEleve, LigneAllerRetour) {
    // A game turned into a line and read back must compare equal. The second game has a tab inside
    // its word and a -1, and still comes back whole.
    const partie_de_classe table[] = {
        {"2026-12-18 09:05:00", 3, 1, 5, 2, true, "mini liste 1461 mots.txt", "\xE9t\xE9"},
        {"2026-12-18 09:06:00", -1, 0, 0, 7, false, "liste", "un\tmot"},
    };
    for (const partie_de_classe& p : table) EXPECT_EQ(lire_ligne_de_journal(ligne_de_journal(p)), p);
    // Besides the empty line and "x", each rejected line differs from an accepted shape in one
    // place. These are: a stray carriage return before the end, 9 in the second field, "nul" in
    // the outcome field, -1 in the third field, and an empty last field.
    for (const char* mauvaise : {"", "x", "d\t1\t0\t0\t0\tperdu\tl\tm\rx", "d\t9\t0\t0\t0\tgagn\xE9\tl\tm", "d\t1\t0\t0\t0\tnul\tl\tm",
                                  "d\t1\t-1\t0\t0\tperdu\tl\tm", "d\t1\t0\t0\t0\tperdu\tl\t"})
        EXPECT_FALSE(lire_ligne_de_journal(mauvaise)) << mauvaise;
    // A CRLF line end is accepted between games. The broken line is skipped and counted, and the
    // games on either side are still read.
    const journal_lu j = lire_journal(ligne_de_journal(table[0]) + "\r\nabîmée\n" + ligne_de_journal(table[1]));
    EXPECT_EQ(j.parties.size(), 2u);
    EXPECT_EQ(j.lignes_ignorees, 1u);
}

// A pupil's results cleared: both files or neither, never while they play,
// and no other pupil's touched.
TEST_F(fixture_classe, EffacerLesResultats) {
    ecrire_brut(eleves, "Léa\nTom\n");
    classe c;
    ASSERT_EQ(c.charger(dossier), "");
    const eleve& lea = c.eleves()[0];
    const eleve& tom = c.eleves()[1];
    const std::string historique = c.fichier_de(lea, "mem_1.txt"), journal = c.fichier_de(lea, nom_journal_eleve);
    struct cas {
        const char* nom;
        std::function<void()> preparer;
        bool efface;
        std::string dans_le_refus;
    };
    // This lock stands for another copy of the game holding Léa. It is released at the start of
    // each case.
    verrou_eleve ailleurs;
    const cas table[] = {
        {"les deux", [] {}, true, ""},
        {"le journal seul", [&] { fs::remove(historique); }, true, ""},
        {"aucun", [&] {
             fs::remove(historique);
             fs::remove(journal);
         }, true, ""},
        {"journal en dossier",
         [&] {
             fs::remove(journal);
             fs::create_directory(journal);
         },
         false, journal},
        {"joue ailleurs", [&] { ASSERT_EQ(ailleurs.prendre(c, lea), ""); }, false, "joue déjà"},
    };
    for (const cas& k : table) {
        ailleurs.rendre();
        // Each case rebuilds Léa's folder and rewrites both files for both pupils. Each is written
        // under a lock released at the end of that inner iteration.
        fs::remove_all(c.dossier_de(lea));
        for (const eleve* e : {&lea, &tom}) {
            verrou_eleve v;
            ASSERT_EQ(v.prendre(c, *e), "");
            ecrire_brut(c.fichier_de(*e, "mem_1.txt"), "<chat>=4        \tgagn\xE9\t4 ok\t0 faux\r\n");
            ecrire_brut(c.fichier_de(*e, nom_journal_eleve), "ligne\n");
        }
        k.preparer();
        // This is recorded after preparer, since some cases remove the history first.
        const bool existait = fs::exists(historique);
        const std::string refus = effacer_resultats(c, lea);
        EXPECT_EQ(refus.empty(), k.efface) << k.nom << ": " << refus;
        EXPECT_NE(refus.find(k.dans_le_refus), std::string::npos) << k.nom << ": " << refus;
        // On success neither of Léa's files stays. On refusal, the history stays only if it
        // existed: both files or neither.
        EXPECT_EQ(fs::exists(historique), !k.efface && existait) << k.nom;
        EXPECT_EQ(fs::exists(journal), !k.efface) << k.nom;
        EXPECT_TRUE(fs::exists(c.fichier_de(tom, "mem_1.txt")) && fs::exists(c.fichier_de(tom, nom_journal_eleve)))
            << k.nom;
        // Nothing set aside stays behind.
        for (const auto& f : fs::directory_iterator(c.dossier_de(lea)))
            EXPECT_FALSE(f.path().string().ends_with(".efface")) << k.nom << ": " << f.path();
    }
}

}  // namespace
