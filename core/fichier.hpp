// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole-file reading and atomic writing. Paths are the system's own bytes
// (UTF-8 here), handed over as they are; they never go through Windows-1252.
// Reasons are short French texts in Windows-1252 ("accès refusé", ...).

#include <string>
#include <string_view>

inline constexpr char separateur_chemin = '/';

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
// The bytes go into tampon's room when it has enough: memory already
// mapped, where a fresh buffer would fault page by page.
contenu_fichier lire_fichier(const std::string& chemin, std::string tampon = {});
// Writes beside the target, then renames over it: the old file stays whole
// whenever the write fails. An existing file that the user may not write is
// left as it is (the rename alone would replace it). A symbolic link is
// written through: the link stays, the file it leads to is replaced.
resultat_ecriture ecrire_fichier_atomique(const std::string& chemin, std::string_view octets);
