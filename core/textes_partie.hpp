// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts the window shows and says of the game: banner, messages, play
// labels, what a screen reader is told.

#include <cstddef>
#include <string>

#include "partie.hpp"

// "Partie gagnÃ©e" or "Partie perdue", for a game that has ended.
std::string partie_gagnee_ou_perdue(issue_partie issue);
// The banner over the play area once a game has ended.
std::string bandeau_fin_partie(const partie& p);
// The end-of-game dialog's message: the outcome, the word, its definition.
std::string message_fin_partie(const partie& p, const std::string& definition);
// A message that names a file: its name or path, in the system's bytes
// (see fichier.hpp), goes between two Windows-1252 texts.
struct message_nommant {
    std::string avant, nom, apres;
};
// A play refused because the drawn word is not in the case of the list
// named nom_liste.
message_nommant message_coup_refuse(const std::string& nom_liste, resultat_coup refus);
// A draw that gave no word, from the list at chemin_liste of nombre_mots words.
message_nommant message_aucun_mot(const std::string& chemin_liste, std::size_t nombre_mots);

// The play labels: tries left ("---" when unlimited), wrong letters (then
// the wrong words guessed, only once there is one), and the letter count of
// the word (spaces, apostrophes and hyphens left out).
std::string texte_essais_restants(const partie& p);
// Whether the tries left are counted: "sans limite" gives so many that they
// are not.
bool essais_comptes(const partie& p);
std::string texte_lettres_incorrectes(const partie& p);
std::string texte_nombre_lettres(const partie& p);

// What a screen reader says of the game. The mask, letter by letter with
// "blanc" for each letter to find, then the letter count:
// "mot Ã  deviner : c, blanc, blanc, t ; 4 lettres".
std::string lecture_du_masque(const partie& p);
// The same without the count: "mot à deviner : c, blanc, blanc, t".
std::string lecture_des_lettres(const partie& p);
// Where the game stands, asked on one key: the mask letter by letter, the
// tries left, the wrong letters and words, the hints taken, the list:
// "c, blanc, a, blanc ; 4 essais ; ratées : e, s ; liste animaux".
std::string lecture_de_l_etat(const partie& p, std::size_t indices_pris, const std::string& nom_liste);
// The end of a game: its outcome, the word and its definition.
std::string lecture_fin_partie(const partie& p, const std::string& definition);

// A hint as a reader says it: the definition, or the letter given.
std::string lecture_de_l_indice(const indice_donne& indice, const std::string& definition);
// Why no hint came, said to a reader instead of a dialog.
std::string texte_sans_indice(raison_sans_indice raison);
std::string texte_indices_desactives();
// What a hint just taken cost, and the hints taken in the game:
// "indice : un essai de moins ; 2 indices pris" (typeset).
std::string texte_cout_de_l_indice(const partie& p);
// What the next hint will be, for a definition or a letter (typeset).
std::string texte_prochain_indice(sorte_indice sorte);
