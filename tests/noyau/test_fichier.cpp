/*
 * Tests the file layer's reading, existence check and atomic writing, each in its own
 * `dossier_temporaire` folder filled with `ecrire_brut` and checked with `lire_brut`. Reading must
 * tell a missing path from one it may not or cannot read, and refuse anything other than a regular
 * file. Writing must replace the target whole and keep its permissions. On failure it must leave
 * every file as it was, with no stray file in the folder. Paths are given in Windows-1252 and must
 * reach the system in UTF-8.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/fichier.hpp"
#include "support/dossier_temporaire.hpp"

namespace fs = std::filesystem;

namespace {

TEST(LireFichier, DistingueAbsentIllisibleEtLu) {
    dossier_temporaire d;
    // NUL, CR LF and 0xFF must all come back unchanged; the length 6 is passed explicitly because
    // the literal holds a NUL.
    ecrire_brut(d.chemin("plein.txt"), std::string("a\0b\r\n\xFF", 6));
    ecrire_brut(d.chemin("vide.txt"), "");
    fs::create_directory(d.chemin("dossier"));

    const auto plein = lire_fichier(d.chemin("plein.txt"));
    EXPECT_EQ(plein.etat, etat_lecture::lu);
    EXPECT_EQ(plein.octets, std::string("a\0b\r\n\xFF", 6));

    const auto vide = lire_fichier(d.chemin("vide.txt"));
    EXPECT_EQ(vide.etat, etat_lecture::lu);
    EXPECT_EQ(vide.octets, "");

    EXPECT_EQ(lire_fichier(d.chemin("manquant.txt")).etat, etat_lecture::absent);
    // A path going through a regular file as though it were a folder counts as absent, not as
    // unreadable.
    EXPECT_EQ(lire_fichier(d.chemin("plein.txt/sous")).etat, etat_lecture::absent);  // ENOTDIR
    EXPECT_EQ(lire_fichier("").etat, etat_lecture::absent);

    const auto dossier = lire_fichier(d.chemin("dossier"));
    EXPECT_EQ(dossier.etat, etat_lecture::illisible);
    EXPECT_EQ(dossier.raison, "c'est un dossier");
}

TEST(LireFichier, RefuseCeQuiNEstPasUnFichier) {
    dossier_temporaire d;
    // A named pipe opened for reading would wait for a writer, and /dev/zero never ends, so both
    // must be refused before any read.
    ASSERT_EQ(::mkfifo(d.chemin("tube").c_str(), 0600), 0);
    // Neither may block or stream without end.
    for (const std::string& chemin : {std::string("/dev/zero"), d.chemin("tube")}) {
        const auto r = lire_fichier(chemin);
        EXPECT_EQ(r.etat, etat_lecture::illisible) << chemin;
        EXPECT_EQ(r.raison, "ce n'est pas un fichier ordinaire") << chemin;
    }
}

TEST(LireFichier, SansDroitDeLecture) {
    if (droits_ignores()) GTEST_SKIP() << "root reads every file";
    dossier_temporaire d;
    ecrire_brut(d.chemin("secret.txt"), "x");
    // With no permission bits at all, opening fails with an access error rather than a missing
    // file.
    fs::permissions(d.chemin("secret.txt"), fs::perms::none);
    const auto r = lire_fichier(d.chemin("secret.txt"));
    EXPECT_EQ(r.etat, etat_lecture::illisible);
    EXPECT_EQ(r.raison, "acc\xE8s refus\xE9");
}

TEST(Chemins, SontDonnesAuSystemeEnUtf8) {
    dossier_temporaire d;
    // On disk the name must carry the UTF-8 bytes C3 A9, checked below through the root path.
    const std::string chemin = d.chemin("\xE9t\xE9.txt");  // "été.txt" in Windows-1252
    ASSERT_TRUE(ecrire_fichier_atomique(chemin, "x").reussi);
    EXPECT_TRUE(fs::is_regular_file(d.racine() / "\xC3\xA9t\xC3\xA9.txt"));
    EXPECT_TRUE(fichier_existe(chemin));
    EXPECT_EQ(lire_fichier(chemin).octets, "x");
}

TEST(FichierExiste, NeVoitQueLesFichiers) {
    dossier_temporaire d;
    ecrire_brut(d.chemin("f"), "");
    EXPECT_TRUE(fichier_existe(d.chemin("f")));
    EXPECT_FALSE(fichier_existe(d.chemin("g")));
    EXPECT_FALSE(fichier_existe(d.racine().string()));
}

TEST(EcritureAtomique, RemplaceLeFichierEtGardeSesDroits) {
    dossier_temporaire d;
    const std::string cible = d.chemin("mem_1.txt");
    ASSERT_TRUE(ecrire_fichier_atomique(cible, "premier").reussi);
    EXPECT_EQ(lire_brut(cible), "premier");

    // Permissions unlike the defaults show that the replacement copies the old file's mode rather
    // than getting a new file's.
    fs::permissions(cible, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const auto r = ecrire_fichier_atomique(cible, std::string("second\0", 7));
    EXPECT_TRUE(r.reussi);
    EXPECT_EQ(r.raison, "");
    EXPECT_EQ(lire_brut(cible), std::string("second\0", 7));
    EXPECT_EQ(fs::status(cible).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The temporary file used for the replacement must not remain beside the target.
    EXPECT_EQ(noms_dans(d.racine()), std::vector<std::string>{"mem_1.txt"});
}

TEST(EcritureAtomique, EchoueSansToucherAuxFichiers) {
    dossier_temporaire d;
    ecrire_brut(d.chemin("fichier"), "ancien");
    fs::create_directory(d.chemin("dossier"));
    ecrire_brut(d.chemin("dossier/dedans"), "garde");

    // Each target fails for its own reason: a missing parent, a parent that is a file, a target
    // that is a folder, and a folder where new files cannot be created.
    for (const std::string& cible : {d.chemin("manquant/mem_1.txt"), d.chemin("fichier/mem_1.txt"),
                                     d.chemin("dossier"), std::string("/proc/mem_1.txt")}) {
        const auto r = ecrire_fichier_atomique(cible, "nouveau");
        EXPECT_FALSE(r.reussi) << cible;
        EXPECT_FALSE(r.raison.empty()) << cible;
    }
    EXPECT_EQ(lire_brut(d.chemin("fichier")), "ancien");
    EXPECT_EQ(lire_brut(d.chemin("dossier/dedans")), "garde");
    // The failed attempts created nothing in the folder.
    EXPECT_EQ(noms_dans(d.racine()), (std::vector<std::string>{"dossier", "fichier"}));
}

TEST(EcritureAtomique, GardeLAncienFichierQuandLEcritureEchoue) {
    dossier_temporaire d;
    const std::string cible = d.chemin("mem_1.txt");
    const std::string ancien = "ligne 1\r\nligne 2\r\n";
    ecrire_brut(cible, ancien);

    // A file size limit makes write() fail half-way, even for root.
    struct sigaction ignorer {}, avant {};
    // With SIGXFSZ ignored, going past the limit makes write() return an error instead of killing
    // the test process.
    ignorer.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignorer, &avant);
    rlimit limite{};
    ::getrlimit(RLIMIT_FSIZE, &limite);
    // The 1000-byte soft limit is below the 5000 bytes written, and the hard limit is kept so the
    // old limit can be restored.
    const rlimit petite{1000, limite.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &petite), 0);
    // The limit and the signal handler are restored right after the call, before any check that
    // could end the test early.
    const auto r = ecrire_fichier_atomique(cible, std::string(5000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &limite);
    ::sigaction(SIGXFSZ, &avant, nullptr);

    EXPECT_FALSE(r.reussi);
    EXPECT_EQ(r.raison, "fichier trop volumineux");
    EXPECT_EQ(lire_brut(cible), ancien);
    EXPECT_EQ(noms_dans(d.racine()), std::vector<std::string>{"mem_1.txt"});
}

TEST(EcritureAtomique, DossierEnLectureSeule) {
    if (droits_ignores()) GTEST_SKIP() << "root writes in every folder";
    dossier_temporaire d;
    ecrire_brut(d.chemin("mem_1.txt"), "ancien");
    // Read and execute only: the folder can still be searched, but no file can be created in it.
    fs::permissions(d.racine(), fs::perms::owner_read | fs::perms::owner_exec);
    const auto r = ecrire_fichier_atomique(d.chemin("mem_1.txt"), "nouveau");
    // Write access is restored before the checks, so a failing expectation does not leave the
    // folder locked.
    fs::permissions(d.racine(), fs::perms::owner_all);
    EXPECT_FALSE(r.reussi);
    EXPECT_EQ(r.raison, "acc\xE8s refus\xE9");
    EXPECT_EQ(lire_brut(d.chemin("mem_1.txt")), "ancien");
}

}  // namespace
