// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program keeps its files, from the program file's path and the
// environment. Every path is in the system's bytes, as the core takes them;
// the player's folders follow the rules that Qt 6.4 applies on Linux for an
// application named "trilvane" with no organisation.

#include <array>
#include <string>
#include <string_view>

// The installed lists' folder from the installed program's folder: the
// layout this build installs first, then the plain one (bin/, share/trilvane)
// and Debian's games one (games/, share/games/trilvane), so that a program
// moved from one to the other still finds its lists.
extern const std::array<std::string_view, 3> listes_installees_depuis_programme;

struct emplacements {
    std::string dossier_programme;   // ends with a separator
    std::string fichier_parametres;
    std::string fichier_historique;
    std::string dossier_listes;      // the default folder of the word lists
    std::string dossier_sons;        // the sounds', beside the lists' folder
    bool chez_le_joueur = false;     // the settings and the history in the player's folders
};

// A copy that the player may write beside (a build tree, a portable copy)
// keeps everything beside the program file. An installed copy, or one in a
// folder the player cannot write, keeps the settings and the history in the
// player's own folders, and takes its lists from the installed data folder
// when there is one. A relative program path is taken from the current folder.
emplacements emplacements_prevus(const std::string& chemin_programme);
// The same, with the player's folders that they name created.
emplacements emplacements_pour(const std::string& chemin_programme);

// $XDG_CONFIG_HOME/trilvane, or $HOME/.config/trilvane when it is unset or
// empty; a relative one is taken as it is, as Qt 6.4 takes it.
std::string dossier_configuration_du_joueur();
// The same with XDG_DATA_HOME and $HOME/.local/share.
std::string dossier_donnees_du_joueur();
