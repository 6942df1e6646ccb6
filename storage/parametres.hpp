#pragma once
// The settings file: ten numbered lines, read and written by number.

#include <optional>
#include <string>

inline constexpr int max_parametre = 10;

// The program's path with its extension replaced by ".ini" (appended when none).
std::string fichier_parametres_pour(const std::string& programme);

std::string lire_parametre(const std::string& fichier, int n);
// Rewrites the file (atomically; a failed write is silent). Returns the
// message to show when n is beyond max_parametre.
std::optional<std::string> ecrire_parametre(const std::string& valeur, const std::string& fichier, int n);
