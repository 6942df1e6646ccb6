// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: any content, any line number from 1 to 12, any value.

#include <unistd.h>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "storage/parametres.hpp"
#include "support/dossier_temporaire.hpp"
#include "support/reference.hpp"
#include "verifier.hpp"

namespace {

// Each run writes the file: on a memory file system when there is one.
const dossier_temporaire& dossier() {
    // Static, so every run shares one directory: /dev/shm when it exists, otherwise the system
    // temporary directory.
    static const dossier_temporaire d([] {
        const std::filesystem::path memoire = "/dev/shm";
        return std::filesystem::is_directory(memoire) ? memoire : std::filesystem::temp_directory_path();
    }());
    return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider entree(data, size);
    // n goes up to 12, past max_parametre, so that refused line numbers are exercised too.
    const int n = entree.ConsumeIntegralInRange<int>(1, 12);
    const bool fichier_present = entree.ConsumeBool();
    const std::string valeur = entree.ConsumeRandomLengthString(64);
    const std::string contenu = entree.ConsumeRemainingBytesAsString();

    const std::string fichier = dossier().chemin("trilvane.ini");
    if (fichier_present) {
        ecrire_brut(fichier, contenu);
    } else {
        ::unlink(fichier.c_str());
    }
    const std::vector<std::string> lignes =
        fichier_present ? reference::lignes_parametres(contenu) : std::vector<std::string>{};
    // Maps a 1-based line number to the reference line, and to an empty string past the last line.
    auto ligne = [&](int k) { return k <= static_cast<int>(lignes.size()) ? lignes[static_cast<std::size_t>(k - 1)] : ""; };

    for (int k = 1; k <= 12; ++k) VERIFIER(lire_parametre(fichier, k) == ligne(k));

    const std::optional<std::string> message = ecrire_parametre(valeur, fichier, n);
    // A message comes back only when n is past max_parametre.
    VERIFIER(message.has_value() == (n > max_parametre));
    VERIFIER(!message || *message == " max_parametre = 10\n augmenter ce nombre dans le source...");

    std::string attendu;
    std::vector<std::string> relues;
    for (int k = 1; k <= max_parametre; ++k) {
        // A value that would not stay one line leaves the old one.
        relues.push_back(k == n && tient_sur_une_ligne(valeur) ? valeur : ligne(k));
        attendu += relues.back() + "\r\n";
    }
    VERIFIER(lire_brut(fichier) == attendu);
    // After writing, the directory holds the settings file alone.
    VERIFIER(noms_dans(dossier().racine()) == std::vector<std::string>{"trilvane.ini"});  // no temporary file left
    for (int k = 1; k <= max_parametre; ++k) VERIFIER(lire_parametre(fichier, k) == relues[static_cast<std::size_t>(k - 1)]);
    VERIFIER(lire_parametre(fichier, 11).empty());
    return 0;
}
