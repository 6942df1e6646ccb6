// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "system/fichier.hpp"
#include "support/dossier_temporaire.hpp"

namespace fs = std::filesystem;

namespace {

TEST(LireFichier, DistingueAbsentIllisibleEtLu) {
    dossier_temporaire d;
    // The explicit length keeps the NUL and the bytes after it, which the literal alone would cut
    // at the NUL.
    ecrire_brut(d.chemin("plein.txt"), std::string("a\0b\r\n\xFF", 6));
    ecrire_brut(d.chemin("vide.txt"), "");
    fs::create_directory(d.chemin("dossier"));

    const auto plein = lire_fichier(d.chemin("plein.txt"));
    EXPECT_EQ(plein.etat, etat_lecture::lu);
    EXPECT_EQ(plein.octets, std::string("a\0b\r\n\xFF", 6));

    // An empty file counts as read, not as absent.
    const auto vide = lire_fichier(d.chemin("vide.txt"));
    EXPECT_EQ(vide.etat, etat_lecture::lu);
    EXPECT_EQ(vide.octets, "");

    EXPECT_EQ(lire_fichier(d.chemin("manquant.txt")).etat, etat_lecture::absent);
    // A path that runs through a regular file counts as absent, like a missing file, and so does
    // an empty path.
    EXPECT_EQ(lire_fichier(d.chemin("plein.txt/sous")).etat, etat_lecture::absent);  // ENOTDIR
    EXPECT_EQ(lire_fichier("").etat, etat_lecture::absent);

    // A folder exists but cannot be read as a file, so it is reported as unreadable with its own
    // reason.
    const auto dossier = lire_fichier(d.chemin("dossier"));
    EXPECT_EQ(dossier.etat, etat_lecture::illisible);
    EXPECT_EQ(dossier.raison, "c'est un dossier");
}

TEST(LireFichier, RefuseCeQuiNEstPasUnFichier) {
    dossier_temporaire d;
    // ASSERT, so the loop never runs on a pipe that was not made.
    ASSERT_EQ(::mkfifo(d.chemin("tube").c_str(), 0600), 0);
    // Neither may block or stream without end.
    for (const std::string& chemin : {std::string("/dev/zero"), d.chemin("tube")}) {
        const auto r = lire_fichier(chemin);
        EXPECT_EQ(r.etat, etat_lecture::illisible) << chemin;
        EXPECT_EQ(r.raison, "ce n'est pas un fichier ordinaire") << chemin;
    }
}

TEST(LireFichier, SansDroitDeLecture) {
    // Skipped under droits_ignores(), where no permission bit would stop the read.
    if (droits_ignores()) GTEST_SKIP() << "root reads every file";
    dossier_temporaire d;
    ecrire_brut(d.chemin("secret.txt"), "x");
    // No permission bits at all, so opening the file fails with access denied.
    fs::permissions(d.chemin("secret.txt"), fs::perms::none);
    const auto r = lire_fichier(d.chemin("secret.txt"));
    EXPECT_EQ(r.etat, etat_lecture::illisible);
    EXPECT_EQ(r.raison, "acc\xE8s refus\xE9");
}

// Every reason reads as French words: no code, whatever the error.
TEST(RaisonErreur, EnMotsFrancaisSansCode) {
    // Literals are split where a hex escape is followed by a c, since "\xE9criture" would read
    // \xE9c as one escape. Codes 0, -1 and 100000 all expect the same generic text.
    const std::pair<int, const char*> cas[] = {
        {ENAMETOOLONG, "nom de fichier trop long"},
        {ENOTDIR, "un \xE9l\xE9ment du chemin n'est pas un dossier"},
        {EIO, "erreur de lecture ou d'\xE9" "criture sur le disque"},
        {EMFILE, "trop de fichiers ouverts par le programme"},
        {ENFILE, "trop de fichiers ouverts sur le syst\xE8me"},
        {EXDEV, "d\xE9placement impossible d'un disque \xE0 un autre"},
        {ESTALE, "fichier r\xE9seau devenu inaccessible"},
        {ENOSPC, "disque plein"},
        {EACCES, "acc\xE8s refus\xE9"},
        {ENOTCONN, "disque r\xE9seau ou externe d\xE9" "connect\xE9"},
        {0, "erreur inattendue du syst\xE8me"},
        {-1, "erreur inattendue du syst\xE8me"},
        {100000, "erreur inattendue du syst\xE8me"},
    };
    for (const auto& [code, attendu] : cas) EXPECT_EQ(raison_erreur(code), attendu) << code;

    // The text of a code no table knows; each common code below must give a reason of its own
    // instead.
    const std::string generique = raison_erreur(100000);
    for (int code : {EBUSY, ETXTBSY, ENXIO, ENODEV, EAGAIN, EINVAL, EOVERFLOW, EMLINK, ENOTEMPTY, EEXIST, EINTR,
                     EUCLEAN, ENOMEDIUM, ETIMEDOUT, ENOKEY, EOPNOTSUPP, EBADF, ENOLCK, EILSEQ}) {
        EXPECT_NE(raison_erreur(code), generique) << code;
    }
    // Every code from -1 to 199 gives some text and no digit, so no numeric code is ever shown.
    for (int code = -1; code < 200; ++code) {
        const std::string r = raison_erreur(code);
        EXPECT_FALSE(r.empty()) << code;
        EXPECT_EQ(r.find_first_of("0123456789"), std::string::npos) << code << " : " << r;
    }
}

// A folder name longer than the system allows, as a player may paste one.
TEST(RaisonErreur, NomTropLongALaLectureEtALEcriture) {
    dossier_temporaire d;
    // 10000 bytes in one path component, more than one name may hold.
    const std::string chemin = d.chemin(std::string(10000, 'n')) + "/liste.txt";
    // The read reports it as unreadable with a reason, not as absent, and the write gives that
    // same reason.
    const auto lu = lire_fichier(chemin);
    EXPECT_EQ(lu.etat, etat_lecture::illisible);
    EXPECT_EQ(lu.raison, "nom de fichier trop long");
    const auto ecrit = ecrire_fichier_atomique(chemin, "x");
    EXPECT_FALSE(ecrit.reussi);
    EXPECT_EQ(ecrit.raison, "nom de fichier trop long");
}

// Sorted, so tests compare against alphabetical lists whatever order the folder yields.
std::vector<std::string> noms_dans(const fs::path& dossier) {
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(dossier)) noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

// Paths are the system's bytes: a UTF-8 name and a Windows-1252 one each
// name exactly the file whose bytes they are.
TEST(Chemins, SontLesOctetsDuSysteme) {
    dossier_temporaire d;
    // Two UTF-8 names and one of single high bytes; the split literal keeps the d out of the
    // escape before it. Each file holds its own name, so the read checks the very file that was
    // written.
    for (const std::string nom : {"\xC3\xA9t\xC3\xA9.txt", "\xC5\x81\xC3\xB3" "d\xC5\xBA.txt", "\xE9t\xE9.txt"}) {
        const std::string chemin = d.chemin(nom);
        ASSERT_TRUE(ecrire_fichier_atomique(chemin, nom).reussi) << nom;
        EXPECT_TRUE(fs::is_regular_file(d.racine() / nom)) << nom;
        EXPECT_TRUE(fichier_existe(chemin)) << nom;
        EXPECT_EQ(lire_fichier(chemin).octets, nom);
    }
    // Three files: no two names were turned into the same one.
    EXPECT_EQ(noms_dans(d.racine()).size(), 3u);
}

TEST(FichierExiste, NeVoitQueLesFichiers) {
    dossier_temporaire d;
    ecrire_brut(d.chemin("f"), "");
    EXPECT_TRUE(fichier_existe(d.chemin("f")));
    EXPECT_FALSE(fichier_existe(d.chemin("g")));
    // A folder exists but is not a file.
    EXPECT_FALSE(fichier_existe(d.racine().string()));
}

TEST(EcritureAtomique, RemplaceLeFichierEtGardeSesDroits) {
    dossier_temporaire d;
    const std::string cible = d.chemin("mem_1.txt");
    ASSERT_TRUE(ecrire_fichier_atomique(cible, "premier").reussi);
    EXPECT_EQ(lire_brut(cible), "premier");

    // Mode 0640 on the target, to see it survive the replacement.
    fs::permissions(cible, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A trailing NUL with an explicit length: the content is written byte for byte.
    const auto r = ecrire_fichier_atomique(cible, std::string("second\0", 7));
    EXPECT_TRUE(r.reussi);
    EXPECT_EQ(r.raison, "");
    EXPECT_EQ(lire_brut(cible), std::string("second\0", 7));
    EXPECT_EQ(fs::status(cible).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Only the target remains: no temporary file is left after a success.
    EXPECT_EQ(noms_dans(d.racine()), std::vector<std::string>{"mem_1.txt"});
}

TEST(EcritureAtomique, EchoueSansToucherAuxFichiers) {
    dossier_temporaire d;
    ecrire_brut(d.chemin("fichier"), "ancien");
    fs::create_directory(d.chemin("dossier"));
    ecrire_brut(d.chemin("dossier/dedans"), "garde");

    // Four ways to fail: a missing parent folder, a parent that is a file, a target that is a
    // folder, and a file under /proc.
    for (const std::string& cible : {d.chemin("manquant/mem_1.txt"), d.chemin("fichier/mem_1.txt"),
                                     d.chemin("dossier"), std::string("/proc/mem_1.txt")}) {
        const auto r = ecrire_fichier_atomique(cible, "nouveau");
        EXPECT_FALSE(r.reussi) << cible;
        EXPECT_FALSE(r.raison.empty()) << cible;
    }
    // Existing files are unchanged and nothing new is left beside them.
    EXPECT_EQ(lire_brut(d.chemin("fichier")), "ancien");
    EXPECT_EQ(lire_brut(d.chemin("dossier/dedans")), "garde");
    EXPECT_EQ(noms_dans(d.racine()), (std::vector<std::string>{"dossier", "fichier"}));
}

TEST(EcritureAtomique, GardeLAncienFichierQuandLEcritureEchoue) {
    dossier_temporaire d;
    const std::string cible = d.chemin("mem_1.txt");
    const std::string ancien = "ligne 1\r\nligne 2\r\n";
    ecrire_brut(cible, ancien);

    // A file size limit makes write() fail half-way, even for root.
    struct sigaction ignorer {}, avant {};
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
    // test.
    ignorer.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignorer, &avant);
    rlimit limite{};
    ::getrlimit(RLIMIT_FSIZE, &limite);
    // Soft limit of 1000 bytes, hard limit kept so the old value can be put back; the 5000 bytes
    // then exceed it.
    const rlimit petite{1000, limite.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &petite), 0);
    // Limit and handler are put back right after this call, before any check.
    const auto r = ecrire_fichier_atomique(cible, std::string(5000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &limite);
    ::sigaction(SIGXFSZ, &avant, nullptr);

    EXPECT_FALSE(r.reussi);
    EXPECT_EQ(r.raison, "fichier trop volumineux");
    // The old content is intact and the temporary file is gone.
    EXPECT_EQ(lire_brut(cible), ancien);
    EXPECT_EQ(noms_dans(d.racine()), std::vector<std::string>{"mem_1.txt"});
}

// A link, as a dotfile manager makes them: written through, it stays a link,
// and the temporary file goes beside the real file.
TEST(EcritureAtomique, EcritAuBoutDuLien) {
    dossier_temporaire d;
    fs::create_directories(d.racine() / "reel" / "sous");
    fs::create_directory(d.racine() / "jeu");
    ecrire_brut(d.racine() / "reel" / "sous" / "trilvane.ini", "ancien");
    // Two links, the first one relative.
    fs::create_symlink("../reel/lien.ini", d.racine() / "jeu" / "trilvane.ini");
    fs::create_symlink(d.racine() / "reel" / "sous" / "trilvane.ini", d.racine() / "reel" / "lien.ini");
    // A dangling link: absent.txt, relative to jeu, does not exist yet.
    fs::create_symlink("absent.txt", d.racine() / "jeu" / "mem_1.txt");

    ASSERT_TRUE(ecrire_fichier_atomique(d.chemin("jeu/trilvane.ini"), "nouveau").reussi);
    // Writing through the dangling link creates jeu/absent.txt and leaves the link in place.
    ASSERT_TRUE(ecrire_fichier_atomique(d.chemin("jeu/mem_1.txt"), "cr\xE9\xE9").reussi);
    EXPECT_TRUE(fs::is_symlink(d.racine() / "jeu" / "trilvane.ini"));
    EXPECT_TRUE(fs::is_symlink(d.racine() / "reel" / "lien.ini"));
    EXPECT_TRUE(fs::is_symlink(d.racine() / "jeu" / "mem_1.txt"));
    EXPECT_EQ(lire_brut(d.racine() / "reel" / "sous" / "trilvane.ini"), "nouveau");
    EXPECT_EQ(lire_brut(d.racine() / "jeu" / "absent.txt"), "cr\xE9\xE9");
    // Only the real file is in reel/sous: nothing else is left there.
    EXPECT_EQ(noms_dans(d.racine() / "reel" / "sous"), std::vector<std::string>{"trilvane.ini"});

    // A link to itself never resolves, so the write fails with the loop reason.
    fs::create_symlink("boucle", d.racine() / "boucle");
    const auto r = ecrire_fichier_atomique(d.chemin("boucle"), "x");
    EXPECT_FALSE(r.reussi);
    EXPECT_EQ(r.raison, "trop de liens symboliques");
}

TEST(EcritureAtomique, DossierEnLectureSeule) {
    if (droits_ignores()) GTEST_SKIP() << "root writes in every folder";
    dossier_temporaire d;
    ecrire_brut(d.chemin("mem_1.txt"), "ancien");
    // Read and search only: the file can be reached, but no new file can be made in the folder.
    fs::permissions(d.racine(), fs::perms::owner_read | fs::perms::owner_exec);
    const auto r = ecrire_fichier_atomique(d.chemin("mem_1.txt"), "nouveau");
    // Rights are restored before the checks.
    fs::permissions(d.racine(), fs::perms::owner_all);
    EXPECT_FALSE(r.reussi);
    EXPECT_EQ(r.raison, "acc\xE8s refus\xE9");
    // The file itself, still writable, keeps its old content.
    EXPECT_EQ(lire_brut(d.chemin("mem_1.txt")), "ancien");
}

}  // namespace
