// SPDX-License-Identifier: GPL-3.0-or-later
#include "lecteur_de_fichiers.hpp"

#include <utility>

#include "liste_mots.hpp"

resultat_lecture lecteur_de_fichiers::lire(listes_de_mots& l, const std::string& chemin, std::size_t longueur_min)
{
    // Exchange clears the pointer, so only the first reading can use the one made ahead; later
    // readings always read the file.
    if (lecture_anticipee* const anticipee = std::exchange(anticipee_, nullptr)) {
        if (std::optional<listes_de_mots> lues = anticipee->prendre(chemin, longueur_min)) {
            l = std::move(*lues);
            return {etat_lecture::lu, {}};
        }
    }
    return lire_liste(l, chemin, longueur_min);
}
