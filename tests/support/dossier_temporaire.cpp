// SPDX-License-Identifier: GPL-3.0-or-later
#include "dossier_temporaire.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

// mkdtemp replaces the XXXXXX of the template in place and creates the folder, so the template
// then holds the folder's real path. On failure, errno's text goes into the exception.
dossier_temporaire::dossier_temporaire(const fs::path& base) {
    std::string modele = (base / "trilvane-test-XXXXXX").string();
    if (::mkdtemp(modele.data()) == nullptr) {
        throw std::runtime_error("mkdtemp dans " + base.string() + " : " + std::strerror(errno));
    }
    racine_ = modele;
}

// Owner rights are added back to the root and to each subfolder, so that remove_all can enter
// them. Every error is ignored, so the destructor never throws.
dossier_temporaire::~dossier_temporaire() {
    std::error_code ignore;
    fs::permissions(racine_, fs::perms::owner_all, fs::perm_options::add, ignore);
    for (const auto& e : fs::recursive_directory_iterator(racine_, ignore)) {
        if (e.is_directory(ignore)) fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ignore);
    }
    fs::remove_all(racine_, ignore);
}

void ecrire_brut(const fs::path& chemin, std::string_view octets) {
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    if (!f.flush()) throw std::runtime_error("écriture de " + chemin.string());
}

std::string lire_brut(const fs::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    // An unopenable file gives the marker rather than an empty string.
    if (!f) return "(illisible)";
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::vector<std::string> noms_dans(const fs::path& dossier) {
    std::vector<std::string> noms;
    std::error_code ignore;
    for (const auto& e : fs::directory_iterator(dossier, ignore)) noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

// An effective user id of 0 is root.
bool droits_ignores() { return ::geteuid() == 0; }
