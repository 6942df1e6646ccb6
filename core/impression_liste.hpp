// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a list printed for a class holds: which words (the whole list, the
// extract, or those from one letter to another), with their definitions,
// alone, or as a worksheet whose answers come apart; its name, which is
// both its title and its file's name.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "listes.hpp"

enum class etendue_a_imprimer { liste, extrait, lettres };
enum class contenu_a_imprimer { mots_et_definitions, mots_seuls, fiche };

struct choix_d_impression {
    etendue_a_imprimer etendue = etendue_a_imprimer::liste;
    char premiere = 'A', derniere = 'Z';  // for etendue_a_imprimer::lettres
    contenu_a_imprimer contenu = contenu_a_imprimer::mots_et_definitions;
    bool ligne_eleve = false;  // a line for the pupil's name and the date
    bool rectifiee = false;    // the words in their 1990 spelling, where they have one
};

struct article_imprime {
    std::string tete, texte;
};

struct partie_a_imprimer {
    std::string titre;
    std::vector<article_imprime> articles;
    std::string ligne_eleve;  // empty: none
};

struct document_a_imprimer {
    std::string nom;  // "liste animaux", "extrait de liste animaux"
    // One part, or a worksheet and then its answers.
    std::vector<partie_a_imprimer> parties;
};

// nom_liste is the list's file name, as a text.
document_a_imprimer document_de(const listes_de_mots& l, std::string_view nom_liste, const choix_d_impression& c);

// "_\xA0_\xA0_ _\xA0_": a box a letter, the rest of the word as it is
// written; the words of an expression apart.
std::string cases_du_mot(std::string_view mot);
std::size_t nombre_de_lettres(std::string_view mot);
// Whether the word's first letter, its accent aside, lies from premiere to
// derniere (capitals, in either order).
bool commence_entre(std::string_view mot, char premiere, char derniere);
// "liste animaux — 224 mots"
std::string titre_du_document(std::string_view nom, std::size_t nombre);
