// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh folder per test, removed with its content afterwards, and the raw
// reads and writes the tests make around the library's own.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class dossier_temporaire {
public:
    explicit dossier_temporaire(const std::filesystem::path& base = std::filesystem::temp_directory_path());
    dossier_temporaire(const dossier_temporaire&) = delete;
    dossier_temporaire& operator=(const dossier_temporaire&) = delete;
    // Rights taken away by a test are given back first, or the folder would stay.
    ~dossier_temporaire();

    const std::filesystem::path& racine() const { return racine_; }
    // Paths handed to the library; the folder's own name is plain ASCII.
    std::string chemin(std::string_view nom) const { return (racine_ / nom).string(); }

private:
    std::filesystem::path racine_;
};

// Throws when the bytes could not all be written.
void ecrire_brut(const std::filesystem::path& chemin, std::string_view octets);
// "(illisible)" for a file that cannot be opened, so that it never passes for an empty one.
std::string lire_brut(const std::filesystem::path& chemin);
// Sorted; empty when the folder cannot be read.
std::vector<std::string> noms_dans(const std::filesystem::path& dossier);

// Tests that need a refused access cannot run as root.
bool droits_ignores();
