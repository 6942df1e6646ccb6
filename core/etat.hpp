// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program state shared by the window, the lists and the game.
// Every text holds Windows-1252 bytes; lengths and positions count bytes.

#include <cstddef>
#include <string>

#include "liste_textes.hpp"
#include "partie.hpp"

struct etat_programme {
    // The game in play: the drawn word, its letters, tries and outcome, and
    // the list's case (liste_minuscule) that judges its plays.
    ::partie partie;
    std::string mot_recherche;
    std::string definition;

    // lists
    liste_textes liste_mots;
    liste_textes liste_definitions;
    liste_textes liste_travail;
    bool mode_extrait = false;
    std::string motif_extrait;
    // What the last reading of a list left out, for the window to say.
    struct {
        std::size_t lignes_trop_longues = 0;
        // Not empty nor blank, and not one line gave a word, even one that
        // the minimum length dropped.
        bool aucun_mot_lisible = false;
    } bilan_lecture;
    // The lists that the last reading replaced, emptied, when they were not
    // too large: reading a list again fills their memory, already mapped,
    // instead of fresh memory that faults page by page.
    struct {
        liste_textes mots, definitions, travail;
    } rechange;

    // paths, in the system's bytes (see fichier.hpp)
    std::string fichier_parametres;
    std::string dossier_liste;
    std::string nom_liste;
    std::string chemin_liste;
};
