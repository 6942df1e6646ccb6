#pragma once
// The rules of one game, over the program state.

#include <string>

#include "etat.hpp"

enum class resultat_coup {
    refuse_liste_majuscule,
    refuse_liste_minuscule,
    continue_partie,
    gagne,
    perdu,
};

// mode_essais: the selected index of the tries option (0 to 4).
void preparer_partie(etat_programme& etat, int mode_essais);
std::string construire_masque(const etat_programme& etat);
// lettre: the caption of the played tile.
resultat_coup jouer_coup(etat_programme& etat, char lettre, int mode_essais);
std::string ligne_historique(const etat_programme& etat);
