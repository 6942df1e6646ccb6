// SPDX-License-Identifier: GPL-3.0-or-later
// A save killed before its rename leaves its temporary file; the next save
// removes it, but never the file of a save still running.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "system/fichier.hpp"
#include "support/dossier_temporaire.hpp"

namespace fs = std::filesystem;

namespace {

void creer(const fs::path& p) { std::ofstream(p) << "reste d'une sauvegarde"; }

TEST(Temporaires, UneSauvegardeRetireCeuxQuePersonneNeTient) {
    dossier_temporaire d;
    creer(d.racine() / ".trilvane-abandonne1");  // left by a save that died
    creer(d.racine() / ".trilvane-encours123");  // held by a save still running
    creer(d.racine() / ".trilvane-court");       // not a name the saves use
    creer(d.racine() / "notes.txt");
    const int tenu = ::open((d.racine() / ".trilvane-encours123").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(tenu, 0);
    ASSERT_EQ(::flock(tenu, LOCK_EX), 0);

    ASSERT_TRUE(ecrire_fichier_atomique((d.racine() / "mem_1.txt").string(), "a\r\n").reussi);
    EXPECT_EQ(noms_dans(d.racine()),
              (std::vector<std::string>{".trilvane-court", ".trilvane-encours123", "mem_1.txt", "notes.txt"}));
    ::close(tenu);

    // Once its writer is gone, the next save takes it away too.
    ASSERT_TRUE(ecrire_fichier_atomique((d.racine() / "mem_1.txt").string(), "b\r\n").reussi);
    EXPECT_EQ(noms_dans(d.racine()), (std::vector<std::string>{".trilvane-court", "mem_1.txt", "notes.txt"}));
}

// At start-up, before any save: the folder of each file, the one its links
// lead to for a linked file, and nothing that a save still holds.
TEST(Temporaires, RetiresPresDUnFichierSansLEcrire) {
    dossier_temporaire d;
    fs::create_directories(d.racine() / "config");
    fs::create_directories(d.racine() / "donnees");
    creer(d.racine() / "donnees" / "mem_1.txt");
    fs::create_symlink(d.racine() / "donnees" / "mem_1.txt", d.racine() / "config" / "lien.txt");
    for (const char* dossier : {"config", "donnees"}) {
        creer(d.racine() / dossier / ".trilvane-abandonne1");
        creer(d.racine() / dossier / ".trilvane-encours123");
    }
    const int tenu = ::open((d.racine() / "donnees" / ".trilvane-encours123").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(tenu, 0);
    ASSERT_EQ(::flock(tenu, LOCK_EX), 0);

    retirer_temporaires_abandonnes_pres_de((d.racine() / "config" / "lien.txt").string());
    EXPECT_EQ(noms_dans(d.racine() / "config"),
              (std::vector<std::string>{".trilvane-abandonne1", ".trilvane-encours123", "lien.txt"}));
    EXPECT_EQ(noms_dans(d.racine() / "donnees"), (std::vector<std::string>{".trilvane-encours123", "mem_1.txt"}));

    // A file that does not exist yet: its folder all the same.
    retirer_temporaires_abandonnes_pres_de((d.racine() / "config" / "trilvane.ini").string());
    EXPECT_EQ(noms_dans(d.racine() / "config"), (std::vector<std::string>{"lien.txt"}));
    ::close(tenu);
}

}  // namespace
