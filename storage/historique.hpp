// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results history file, "mem_1.txt".

#include <string>
#include <string_view>

#include "core/fichier.hpp"
#include "core/liste_textes.hpp"

inline constexpr const char* nom_fichier_historique = "mem_1.txt";

// absent leaves lignes empty; illisible leaves them empty with the reason.
resultat_lecture charger_historique(const std::string& chemin, liste_textes& lignes);
resultat_ecriture sauver_historique(const std::string& chemin, const liste_textes& lignes);

// The word that a double-click takes out of a history line: the line less
// its first byte, at most 255 bytes of it, up to the first ">", trimmed.
std::string mot_de_la_ligne(std::string_view ligne);
