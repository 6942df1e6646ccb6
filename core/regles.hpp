// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game over the program state: what the window shows of it, and the
// play on an extract.

#include <functional>
#include <string>
#include <string_view>

#include "etat.hpp"

// "Partie gagnée" or "Partie perdue", for a game that has ended.
std::string partie_gagnee_ou_perdue(issue_partie issue);
// The banner over the play area once a game has ended.
std::string bandeau_fin_partie(const partie& p);
// The end-of-game dialog's message: the outcome, the word, its definition.
std::string message_fin_partie(const etat_programme& etat);
// A message that names a file: its name or path, in the system's bytes
// (see fichier.hpp), goes between two Windows-1252 texts.
struct message_nommant {
    std::string avant, nom, apres;
};
// A play refused because the drawn word is not in the list's case.
message_nommant message_coup_refuse(const etat_programme& etat, resultat_coup refus);
// A draw that gave no word.
message_nommant message_aucun_mot(const etat_programme& etat);

// The play labels: tries left ("---" when unlimited), wrong letters, and the
// letter count of the word (spaces, apostrophes and hyphens left out).
std::string texte_essais_restants(const partie& p);
std::string texte_lettres_incorrectes(const partie& p);
std::string texte_nombre_lettres(const partie& p);

// What a screen reader says of the game. The mask, letter by letter with
// "blanc" for each letter to find, then the letter count:
// "mot à deviner : c, blanc, blanc, t ; 4 lettres".
std::string lecture_du_masque(const partie& p);
// The end of a game: its outcome, the word and its definition.
std::string lecture_fin_partie(const etat_programme& etat);

// "2- jouer avec": games are drawn from the extract, whose text (trimmed)
// is played at each start; the finished game is not reported.
void commencer_mode_extrait(etat_programme& etat, std::string_view texte);
// "annuler": the whole list again.
void quitter_mode_extrait(etat_programme& etat);

// jouer_lettre plays one letter as its tile would, and may end the game and
// start the next one; the letters left are then played on that next game.
using jouer_lettre_t = std::function<void(char)>;
// In extract mode, a game starts with each byte of the extract's text played.
void reveler_extrait(const etat_programme& etat, const jouer_lettre_t& jouer_lettre);
// The first game on an extract plays them once more, its hits counted from
// 0 again.
void reveler_extrait_encore(etat_programme& etat, const jouer_lettre_t& jouer_lettre);
