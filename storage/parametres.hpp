// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file: ten numbered lines, read and written by number.

#include <optional>
#include <string>
#include <string_view>

inline constexpr int max_parametre = 10;

// The program's path with its extension replaced by ".ini" (appended when none).
std::string fichier_parametres_pour(const std::string& programme);

std::string lire_parametre(const std::string& fichier, int n);
// False for a value that the file cannot hold as one line: a CR or an LF
// would end it early and move every line after it, a Ctrl-Z would end the
// file there.
bool tient_sur_une_ligne(std::string_view valeur);
// Rewrites the file (atomically; a failed write is silent). A file that
// exists but cannot be read is left as it is, not rebuilt from empty lines.
// A value that does not fit on one line is dropped: line n keeps its text.
// Returns the message to show when n is beyond max_parametre.
std::optional<std::string> ecrire_parametre(const std::string& valeur, const std::string& fichier, int n);

// Lines 1 and 2 hold a folder and a file name, which the program keeps as
// the system's bytes (UTF-8). They are written in Windows-1252 whenever the
// name can be, as they always were, and in UTF-8 otherwise; a line read that
// is valid UTF-8 with a byte beyond ASCII is UTF-8, any other Windows-1252.
// A name whose Windows-1252 bytes would themselves read as UTF-8 (such as
// "Ã©", which would come back as "é") is written in UTF-8, so that every
// name reads back as it was written.
std::string nom_en_parametre(std::string_view nom_systeme);
std::string nom_depuis_parametre(std::string_view ligne);
std::string lire_nom_parametre(const std::string& fichier, int n);
std::optional<std::string> ecrire_nom_parametre(const std::string& nom_systeme, const std::string& fichier, int n);
