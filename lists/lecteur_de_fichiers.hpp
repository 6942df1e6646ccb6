// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The session's reader of word list files: lire_liste, except that the
// first reading takes the one made ahead at start-up when it is the same.

#include "core/lecteur_de_listes.hpp"
#include "lecture_anticipee.hpp"

class lecteur_de_fichiers : public lecteur_de_listes {
public:
    // anticipee, when given, must outlive the first reading.
    explicit lecteur_de_fichiers(lecture_anticipee* anticipee = nullptr) : anticipee_(anticipee) {}

    resultat_lecture lire(listes_de_mots& l, const std::string& chemin, std::size_t longueur_min) override;

private:
    lecture_anticipee* anticipee_;
};
