// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results history file, "mem_1.txt".

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "system/fichier.hpp"
#include "core/liste_textes.hpp"

inline constexpr const char* nom_fichier_historique = "mem_1.txt";

// absent leaves lignes empty; illisible leaves them empty with the reason.
resultat_lecture charger_historique(const std::string& chemin, liste_textes& lignes);
resultat_ecriture sauver_historique(const std::string& chemin, const liste_textes& lignes);

// The word that a double-click takes out of a history line: the line less
// its first byte, at most 255 bytes of it, up to the first ">", trimmed.
std::string mot_de_la_ligne(std::string_view ligne);

enum class sorte_historique {
    ordinaire,  // read, or absent: saved as its lines, each followed by CR LF
    tel_quel,   // holds a line no memo line can (a NUL, far too long): its bytes are kept whole
    illisible,  // could not be read: nothing replaces it without the player's word
    aucun,      // not a regular file (/dev/null, a FIFO, a device): no history kept
};

struct chargement_historique {
    sorte_historique sorte = sorte_historique::ordinaire;
    std::string raison;         // illisible: why
    std::size_t ligne_a_part = 0;  // tel_quel: the first line that no memo line can hold, from 1
    bool octet_nul = false;        // it holds a NUL; otherwise it is too long
};

// Far longer than any game's line or any note: a line the memo would take
// seconds to lay out (a game's line on a word of megabytes, from a list
// that was no list).
inline constexpr std::size_t longueur_max_ligne_historique = 65536;

// The history as the file will hold it: the bytes the next save writes,
// kept beside the memo so that a save never has to read the memo back, and
// a long history costs one append per game. A save in the background
// shares the bytes; the next game copies them only then.
class historique {
public:
    chargement_historique charger(const std::string& chemin);
    // What the memo shows after the load, each line followed by CR LF: the
    // bytes to save themselves, or, kept whole, with a NUL shown as a space
    // and a line too long cut short. Good until the next change.
    std::string_view texte_a_montrer() const;

    void ajouter(std::string_view ligne);
    // The player changed the memo: its lines are the history from now on.
    // Bytes kept whole would then be cut: that waits for the player's word.
    void remplacer(const liste_textes& lignes);
    void vider();
    // The player agreed to replace a history that could not be kept whole.
    void accepter_remplacement() { accord_requis_ = false; }
    // The player chose to play without saving: kept as a history that is no
    // regular file is, shown and never written.
    void ne_rien_garder() {
        sorte_ = sorte_historique::aucun;
        accord_requis_ = false;
    }

    bool garde() const { return sorte_ != sorte_historique::aucun; }
    bool accord_requis() const { return accord_requis_; }
    sorte_historique sorte() const { return sorte_; }
    const std::string& chemin() const { return chemin_; }
    // The file that the writes replace: the end of a chain of links.
    std::string chemin_reel() const;

    std::shared_ptr<const std::string> octets() const { return octets_; }
    liste_textes lignes() const;

private:
    std::string& a_modifier();

    std::string chemin_;
    sorte_historique sorte_ = sorte_historique::ordinaire;
    bool accord_requis_ = false;
    std::shared_ptr<std::string> octets_ = std::make_shared<std::string>();
    std::string a_montrer_;
};

resultat_ecriture sauver_octets_historique(const std::string& chemin, const std::string& octets);
