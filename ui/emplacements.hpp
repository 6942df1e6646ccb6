#pragma once
// Where the program keeps its files. Every path is a Windows-1252 text, as
// the core takes them.

#include <QString>

#include <string>

struct emplacements {
    std::string dossier_programme;   // ends with a separator
    std::string fichier_parametres;
    std::string fichier_historique;
    std::string dossier_listes;      // the default folder of the word lists
};

// Everything sits beside the program file.
emplacements emplacements_pour(const QString& chemin_programme);
