// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word lists of a reading: what the game draws from, and what the
// reading says it left out.

#include <cstddef>
#include <string_view>
#include <vector>

#include "liste_textes.hpp"

// The longest line that gives a word, and so the longest word a player may
// type. Real lines are far shorter (27 bytes at most in Debian's French
// word list, 91 in the shipped one, a word with a long definition a few
// hundred); a whole text on one line is megabytes, and as a word it would
// freeze the window at each letter.
inline constexpr std::size_t longueur_maximale_ligne = 4096;

// What the last reading of a list left out, for the window to say.
struct bilan_de_lecture {
    std::size_t lignes_trop_longues = 0;
    // Not empty nor blank, and not one line gave a word, even one that the
    // minimum length dropped.
    bool aucun_mot_lisible = false;
};

// A word's dictation sentence and its other 1990 spelling (the third and
// fourth fields of its line), either may be empty.
struct complement_de_mot {
    std::string_view phrase;
    std::string_view variante;
};

// Those of the words that have one, apart from the words: most lists have
// none, and a word without them costs no memory at all.
class complements_de_mots {
public:
    // mot: the word's index, above every index given before.
    void ajouter(std::size_t mot, std::string_view phrase, std::string_view variante);
    complement_de_mot de(std::size_t mot) const;
    std::size_t count() const noexcept { return mots_.size(); }
    void vider() noexcept;

private:
    std::vector<std::size_t> mots_;  // ascending
    liste_textes phrases_, variantes_;
};

struct listes_de_mots {
    liste_textes liste_mots;
    liste_textes liste_definitions;  // entry i is the definition of liste_mots[i]
    liste_textes liste_travail;      // the file's raw lines, or the extract
    complements_de_mots complements;
    bilan_de_lecture bilan_lecture;
    // The lists that the last reading replaced, emptied, when they were not
    // too large: reading a list again fills their memory, already mapped,
    // instead of fresh memory that faults page by page.
    struct {
        liste_textes mots, definitions, travail;
    } rechange;
};

// The lists that a reading replaced, emptied, become the spare room of the
// next reading; beyond this size, a list large enough to make page faults
// weigh is also one whose memory is worth giving back.
inline constexpr std::size_t rechange_maximale = std::size_t{64} << 20;
void mettre_en_rechange(listes_de_mots& l, liste_textes mots, liste_textes definitions, liste_textes travail);
