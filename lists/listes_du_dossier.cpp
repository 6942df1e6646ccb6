// SPDX-License-Identifier: GPL-3.0-or-later
#include "listes_du_dossier.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/mot_du_jour.hpp"
#include "liste_mots.hpp"

namespace {

// Gives the names, not the paths, of the folder's regular ".txt" files other than the day's list,
// in the directory's own order; a folder that cannot be opened, or an error while iterating, ends
// the list early without throwing.
std::vector<std::string> fichiers_txt(const std::string& dossier)
{
    std::vector<std::string> noms;
    std::error_code erreur;
    std::filesystem::directory_iterator it(dossier, erreur);
    for (; !erreur && it != std::filesystem::directory_iterator(); it.increment(erreur)) {
        std::error_code e;
        // The entry's own error code is dropped: an entry whose type cannot be read is skipped.
        if (!it->is_regular_file(e) || it->path().extension() != ".txt") continue;
        // The day's words are played one a day, never chosen.
        if (it->path().filename() == nom_liste_du_jour) continue;
        noms.push_back(it->path().filename().string());
    }
    return noms;
}

}  // namespace

std::vector<liste_du_dossier> listes_du_dossier(const std::string& dossier,
                                                std::string (*nom_affiche)(const std::string& fichier))
{
    std::vector<liste_du_dossier> listes;
    for (const std::string& fichier : fichiers_txt(dossier)) {
        listes_de_mots l;
        // Each file is read into fresh lists with a minimum length of 0, so every word counts
        // toward its description; a file that is absent or unreadable is skipped.
        if (lire_liste(l, (std::filesystem::path(dossier) / fichier).string(), 0).etat != etat_lecture::lu) continue;
        listes.push_back({fichier, decrire_liste(nom_affiche(fichier), l)});
    }
    // The order comes from the descriptions, not from the order the directory gave.
    std::sort(listes.begin(), listes.end(), [](const liste_du_dossier& a, const liste_du_dossier& b) {
        return se_range_avant(a.description, b.description);
    });
    return listes;
}
