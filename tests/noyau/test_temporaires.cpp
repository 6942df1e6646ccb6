// A save killed before its rename leaves its temporary file; the next save
// removes it, but never the file of a save still running.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/fichier.hpp"

namespace fs = std::filesystem;

namespace {

struct dossier {
    fs::path chemin;
    dossier() {
        std::string modele = (fs::temp_directory_path() / "trilvane-temporaires-XXXXXX").string();
        chemin = ::mkdtemp(modele.data());
    }
    ~dossier() { fs::remove_all(chemin); }
};

void creer(const fs::path& p) { std::ofstream(p) << "reste d'une sauvegarde"; }

std::vector<std::string> noms(const fs::path& d) {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(d)) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

TEST(Temporaires, UneSauvegardeRetireCeuxQuePersonneNeTient) {
    dossier d;
    creer(d.chemin / ".trilvane-abandonne1");  // left by a save that died
    creer(d.chemin / ".trilvane-encours123");  // held by a save still running
    creer(d.chemin / ".trilvane-court");       // not a name the saves use
    creer(d.chemin / "notes.txt");
    const int tenu = ::open((d.chemin / ".trilvane-encours123").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(tenu, 0);
    ASSERT_EQ(::flock(tenu, LOCK_EX), 0);

    ASSERT_TRUE(ecrire_fichier_atomique((d.chemin / "mem_1.txt").string(), "a\r\n").reussi);
    EXPECT_EQ(noms(d.chemin),
              (std::vector<std::string>{".trilvane-court", ".trilvane-encours123", "mem_1.txt", "notes.txt"}));
    ::close(tenu);

    // Once its writer is gone, the next save takes it away too.
    ASSERT_TRUE(ecrire_fichier_atomique((d.chemin / "mem_1.txt").string(), "b\r\n").reussi);
    EXPECT_EQ(noms(d.chemin), (std::vector<std::string>{".trilvane-court", "mem_1.txt", "notes.txt"}));
}

}  // namespace
