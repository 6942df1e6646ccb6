// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shipped lists of a folder, each read and described for the chooser.

#include <string>
#include <vector>

#include "core/listes_fournies.hpp"

struct liste_du_dossier {
    std::string fichier;  // the file's name, in the system's bytes
    description_de_liste description;
};

// Every readable ".txt" file of the folder, in the chooser's order; a
// missing folder, or a file that cannot be read, leaves nothing out but
// itself. nom_affiche turns a file name into the text it shows as.
std::vector<liste_du_dossier> listes_du_dossier(const std::string& dossier,
                                                std::string (*nom_affiche)(const std::string& fichier));
