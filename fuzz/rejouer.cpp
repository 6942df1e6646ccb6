// SPDX-License-Identifier: GPL-3.0-or-later
// Without libFuzzer, each fuzz target replays the files it is given, folders
// read file by file in name order: the ordinary test run checks the seed
// corpus and the target's own checks on it.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> fichiers_a_rejouer(int argc, char** argv) {
    std::vector<fs::path> fichiers;
    for (int i = 1; i < argc; ++i) {
        const fs::path chemin = argv[i];
        if (!fs::is_directory(chemin)) {
            fichiers.push_back(chemin);
            continue;
        }
        std::vector<fs::path> dedans;
        for (const auto& e : fs::directory_iterator(chemin)) {
            if (e.is_regular_file()) dedans.push_back(e.path());
        }
        std::sort(dedans.begin(), dedans.end());
        fichiers.insert(fichiers.end(), dedans.begin(), dedans.end());
    }
    return fichiers;
}

// A buffer of the exact size, so that a read past the input is caught by
// AddressSanitizer as it would be under libFuzzer.
bool rejouer(const fs::path& fichier) {
    std::ifstream f(fichier, std::ios::binary);
    if (!f) return false;
    const std::string octets{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    auto entree = std::make_unique<std::uint8_t[]>(std::max<std::size_t>(octets.size(), 1));
    std::copy(octets.begin(), octets.end(), entree.get());
    LLVMFuzzerTestOneInput(entree.get(), octets.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<fs::path> fichiers = fichiers_a_rejouer(argc, argv);
    if (fichiers.empty()) {
        std::fprintf(stderr, "aucun fichier à rejouer\n");
        return 1;
    }
    for (const fs::path& fichier : fichiers) {
        std::printf("%s\n", fichier.filename().c_str());
        std::fflush(stdout);
        if (!rejouer(fichier)) {
            std::fprintf(stderr, "%s : illisible\n", fichier.c_str());
            return 1;
        }
    }
    std::printf("%zu fichier(s) rejoué(s)\n", fichiers.size());
    return 0;
}
