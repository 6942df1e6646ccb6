// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the session has its word lists read: the core names a file, the
// reader (lists/, or a test's) fills the lists from it.

#include <cstddef>
#include <optional>
#include <string>

#include "system/fichier.hpp"
#include "listes.hpp"

// A list file and the minimum length of its words.
struct liste_a_lire {
    std::string chemin;
    std::size_t longueur_min = 0;
};

class lecteur_de_listes {
public:
    virtual ~lecteur_de_listes() = default;

    // absent: nothing changes. illisible: nothing changes, raison says why.
    // lu: l holds the list. l comes with spare room to fill.
    virtual resultat_lecture lire(listes_de_mots& l, const std::string& chemin, std::size_t longueur_min) = 0;
    // The same, for a reading the player did not wait for at start (the
    // day's word): a window may run it while it keeps painting. None when
    // it did not end, as when the program is quitting: nothing is said.
    virtual std::optional<resultat_lecture> lire_en_arriere_plan(listes_de_mots& l, const std::string& chemin,
                                                                 std::size_t longueur_min) {
        return lire(l, chemin, longueur_min);
    }
};
