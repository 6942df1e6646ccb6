// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the targets of a typed word share: a session on a one-word list
// that keeps the history line of the game that ends, and the checks on it.

#include <algorithm>
#include <string>
#include <string_view>

#include "core/seance.hpp"
#include "lists/liste_mots.hpp"
#include "support/observateur_enregistreur.hpp"

class observateur_de_fin : public observateur_enregistreur {
public:
    std::string ligne;
    void partie_finie(bool, const std::string&, const std::string& l) override { ligne = l; }
};

struct seance_sur_un_mot {
    observateur_de_fin o;
    seance s{o};

    explicit seance_sur_un_mot(const std::string& liste) {
        o.detail = false;
        s.choisir_liste("/", "liste.txt");
        listes_de_mots l;
        analyser_liste(l, liste, 1);
        s.charger_liste(std::move(l));
        s.nouvelle_partie(demande_de_partie::demarrage);
        o.evenements.clear();
    }
};

inline bool sans_controle(std::string_view mot) {
    return std::none_of(mot.begin(), mot.end(), [](char c) {
        const auto o = static_cast<unsigned char>(c);
        return o < 32 || o == 127;
    });
}

// One line of the history, and nothing that would end it or stop its reading.
inline bool ligne_entiere(std::string_view ligne) {
    return ligne.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}
