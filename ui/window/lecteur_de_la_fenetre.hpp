// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's reader of word lists: the program's reader, whose readings
// in the background run on a thread of their own while the window keeps
// painting; the player's input waits for them.

#include <functional>

#include "core/lecteur_de_listes.hpp"

class lecteur_de_la_fenetre : public lecteur_de_listes {
public:
    explicit lecteur_de_la_fenetre(lecteur_de_listes& lecteur) : lecteur_(lecteur) {}

    resultat_lecture lire(listes_de_mots& l, const std::string& chemin, std::size_t longueur_min) override;
    // None when the program is quitting.
    std::optional<resultat_lecture> lire_en_arriere_plan(listes_de_mots& l, const std::string& chemin,
                                                         std::size_t longueur_min) override;

    // What the background readings run instead of the reader, such as a test's.
    using lecture = std::function<resultat_lecture(listes_de_mots&, const std::string&)>;
    void lire_en_arriere_plan_par(lecture autre) { autre_ = std::move(autre); }

private:
    lecteur_de_listes& lecteur_;
    lecture autre_;
};
