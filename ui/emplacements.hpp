// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program keeps its files. Every path is in the system's bytes,
// as the core takes them.

#include <QString>

#include <string>

struct emplacements {
    std::string dossier_programme;   // ends with a separator
    std::string fichier_parametres;
    std::string fichier_historique;
    std::string dossier_listes;      // the default folder of the word lists
};

// A copy that the player may write beside (a build tree, a portable copy)
// keeps everything beside the program file. An installed copy, or one in a
// folder the player cannot write, keeps the settings and the history in the
// player's own folders, created here, and takes its lists from the installed
// data folder when there is one.
emplacements emplacements_pour(const QString& chemin_programme);

// The names that give the player's folders their name, "trilvane"; called
// once the application object exists.
void identifier_application();
