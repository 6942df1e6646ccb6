// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file: ten numbered lines, read and written by number, or
// whole as the settings they hold.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/lecteur_de_listes.hpp"
#include "lignes_reservees.hpp"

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

// ---------------------------------------------------------- the whole file

// The window's option groups: how many options each holds.
inline constexpr int nombre_options_longueur = 4;
inline constexpr int nombre_options_essais = 5;
inline constexpr std::int32_t couleur_fond_defaut = 11597567;  // red 255, green 246, blue 176
// The list of a first run, in the default lists' folder.
inline constexpr const char* nom_liste_defaut = "mini liste 1461 mots.txt";

static_assert(premiere_ligne_reservee + std::tuple_size_v<lignes_reservees> == max_parametre + 1);

// What the ten lines mean. The names are in the system's bytes; the indexes
// are the ones an option group selects (see index_d_option).
struct reglages {
    std::string dossier_liste;   // line 1
    std::string nom_liste;       // line 2
    int index_longueur = 0;      // line 3
    int index_essais = 0;        // line 4
    std::int32_t couleur = couleur_fond_defaut;  // line 5, 0x00BBGGRR
    lignes_reservees reservees;  // lines 6 to 10, byte for byte (lignes_reservees.hpp)
    bool operator==(const reglages&) const = default;
};

// A line 3, 4 or 5 that entier_ou_defaut does not take: the player is told,
// and the line's default is used.
struct ligne_non_numerique {
    int ligne = 0;
    std::string texte;
    std::int32_t defaut = 0;
    bool operator==(const ligne_non_numerique&) const = default;
};

struct lecture_reglages {
    bool existe = false;  // a regular file is there
    // A missing line, or an unreadable file, gives each line's default: an
    // empty name, the indexes 0, the default colour.
    reglages valeurs;
    std::vector<ligne_non_numerique> non_numeriques;  // in line order
    const ligne_non_numerique* non_numerique(int ligne) const;
};

// As an option group of that many options selects an index: beyond the
// last the last, below 0 none (-1).
int index_d_option(std::int32_t index, int nombre_options);

lecture_reglages lire_reglages(const std::string& fichier);
// One atomic write of the ten lines, which gives the bytes that
// ecrire_parametre of lines 1 to 5 in turn gives on the file when its lines
// 6 to 10 are the ones given: a value that would not fit on one line leaves
// the file's line; a file that cannot be read is left as it is; a failed
// write is silent.
void ecrire_reglages(const reglages& r, const std::string& fichier);
// Lines 1 and 2 only, in one write; the other lines stay as the file has them.
void ecrire_liste_reglages(const std::string& dossier, const std::string& nom, const std::string& fichier);

// The list that the first of these settings files that exists names, with
// the minimum length of its option: what the start-up will read. None
// without settings.
std::optional<liste_a_lire> liste_des_parametres(const std::vector<std::string>& fichiers);
