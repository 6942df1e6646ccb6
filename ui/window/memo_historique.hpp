// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results history behind the window's memo: the file it came from, the
// bytes the next save writes, and the saves, quiet or with the close's
// questions. The memo shows the lines; it is read back only once the player
// changed it.

#include <QtGlobal>

#include <string>

#include "core/liste_textes.hpp"
#include "storage/enregistreur.hpp"
#include "storage/historique.hpp"

class Memo;
class QWidget;

class memo_historique {
public:
    // The warnings and questions open over fenetre; both outlive this.
    memo_historique(QWidget& fenetre, Memo& memo);

    // At start-up: what the last runs' killed saves left goes, then the
    // file fills the memo a slice at a time, after saying what the player
    // must know of it.
    void charger(const std::string& fichier);
    // Another file in this one's place (class mode's player changing): the
    // saves of this one end first, and the memo shows the other.
    void recharger(const std::string& fichier);
    // A finished game's line, in the memo and saved at once.
    void ajouter_partie(const std::string& ligne);
    void vider();
    // The lines as the memo holds them now, the player's edits included.
    liste_textes lignes();
    // Chosen at start when another copy may save the history, or nothing can:
    // the history shows, and is never written.
    void jouer_sans_enregistrer() { historique_.ne_rien_garder(); }

    // After each game and at a logout: a failure is said at close only.
    void sauver_en_silence();
    // Asks what the player wants when the file cannot simply be replaced;
    // true when the window may close.
    bool sauver_a_la_fermeture();
    // The saves behind the player's back, which an exit waits for.
    enregistreur& enregistrements() { return enregistreur_; }

private:
    void synchroniser();
    bool accord_pour_remplacer();

    QWidget& fenetre_;
    Memo& memo_;
    historique historique_;
    // The memo's revision that historique_ holds.
    quint64 revision_ = 0;
    // Why the file could not be read at start-up.
    std::string raison_;
    // Its destruction waits for the last save to be on disk.
    enregistreur enregistreur_;
};
