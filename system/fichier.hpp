// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole-file reading and atomic writing. Paths are the system's own bytes
// (UTF-8 here), handed over as they are; they never go through Windows-1252.
// Reasons are short French texts in Windows-1252 ("accès refusé", ...).

#include <string>
#include <string_view>

inline constexpr char separateur_chemin = '/';

// A word list's path from the settings' folder and name; a folder that ends
// with a separator keeps it doubled, so the settings' bytes stay those shown.
std::string chemin_de_liste(std::string_view dossier, std::string_view nom);

enum class etat_lecture { absent, illisible, lu };

struct resultat_lecture {
    etat_lecture etat = etat_lecture::absent;
    std::string raison;  // set when illisible
};

struct contenu_fichier {
    etat_lecture etat = etat_lecture::absent;
    std::string octets;
    std::string raison;  // set when illisible
};

struct resultat_ecriture {
    bool reussi = false;
    std::string raison;  // set when the write failed
};

// What a system error code means, in French words, never the code itself.
std::string raison_erreur(int code);

bool fichier_existe(const std::string& chemin);  // a regular file
// What lies at the end of the path's links; autre is a device, a FIFO, a
// socket. The size is a regular file's, 0 for anything else.
enum class genre_fichier { absent, ordinaire, dossier, autre };
struct description_fichier {
    genre_fichier genre = genre_fichier::absent;
    std::size_t taille = 0;
};
description_fichier decrire(const std::string& chemin);
// The file that a chain of symbolic links leads to, existing or not; the
// path itself when it is no link.
std::string cible_des_liens(const std::string& chemin);
// The bytes go into tampon's room when it has enough: memory already
// mapped, where a fresh buffer would fault page by page.
contenu_fichier lire_fichier(const std::string& chemin, std::string tampon = {});
// Writes beside the target, then renames over it: the old file stays whole
// whenever the write fails. An existing file that the user may not write is
// left as it is (the rename alone would replace it). A symbolic link is
// written through: the link stays, the file it leads to is replaced.
// Nothing but a regular file is ever replaced: a device, a FIFO or a folder
// in the target's place fails the write.
resultat_ecriture ecrire_fichier_atomique(const std::string& chemin, std::string_view octets);
// Whether ecrire_fichier_atomique would refuse the target from the outset
// (no regular file there, or a file or a folder the user may not write),
// and why: checked before the bytes are even made. Nothing is opened, so a
// FIFO in the target's place cannot block.
resultat_ecriture remplacement_permis(const std::string& chemin);
// Why such a write would fail before its first byte: a file the user may not
// write, a folder where no file can be made. Empty when nothing stops it, and
// for what is not a regular file, which no write replaces anyway.
std::string ecriture_impossible(const std::string& chemin);
// Removes, beside the file (beside the end of its links), the temporary files
// that saves killed before their rename left behind. A save still running in
// any process holds its own locked, and it stays.
void retirer_temporaires_abandonnes_pres_de(const std::string& chemin);
