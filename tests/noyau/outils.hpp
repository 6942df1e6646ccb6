#pragma once
// Fixture files for the tests: a fresh folder per test, removed afterwards.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/liste_textes.hpp"

// A list's texts, to compare with a table of expected ones.
inline std::vector<std::string> textes(const liste_textes& l) { return {l.begin(), l.end()}; }

class dossier_temporaire {
public:
    dossier_temporaire() {
        std::string modele = (std::filesystem::temp_directory_path() / "trilvane-test-XXXXXX").string();
        if (::mkdtemp(modele.data()) == nullptr) throw std::runtime_error("mkdtemp");
        chemin_ = modele;
    }
    dossier_temporaire(const dossier_temporaire&) = delete;
    dossier_temporaire& operator=(const dossier_temporaire&) = delete;
    ~dossier_temporaire() {
        std::error_code ignore;
        std::filesystem::permissions(chemin_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignore);
        std::filesystem::remove_all(chemin_, ignore);
    }

    // Paths handed to the library; the folder's own name is plain ASCII.
    std::string chemin(std::string_view nom) const { return chemin_.string() + "/" + std::string(nom); }
    const std::filesystem::path& racine() const { return chemin_; }

private:
    std::filesystem::path chemin_;
};

inline void ecrire_brut(const std::filesystem::path& chemin, std::string_view octets) {
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    if (!f) throw std::runtime_error("ecriture de " + chemin.string());
}

inline std::string lire_brut(const std::filesystem::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Tests that need a refused access cannot run as root.
inline bool droits_ignores() { return ::geteuid() == 0; }
