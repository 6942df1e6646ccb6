// SPDX-License-Identifier: GPL-3.0-or-later
#include "listes.hpp"

#include <algorithm>
#include <utility>

// de() searches mots_ by bisection, so each call must give an index above every earlier one.
void complements_de_mots::ajouter(std::size_t mot, std::string_view phrase, std::string_view variante) {
    mots_.push_back(mot);
    phrases_.ajouter(phrase);
    variantes_.ajouter(variante);
}

complement_de_mot complements_de_mots::de(std::size_t mot) const {
    const auto p = std::lower_bound(mots_.begin(), mots_.end(), mot);
    // A word with no complement gets an empty phrase and variante.
    if (p == mots_.end() || *p != mot) return {};
    const auto k = static_cast<std::size_t>(p - mots_.begin());
    return {phrases_[k], variantes_[k]};
}

void complements_de_mots::vider() noexcept {
    mots_.clear();
    phrases_.vider();
    variantes_.vider();
}

void mettre_en_rechange(listes_de_mots& l, liste_textes mots, liste_textes definitions, liste_textes travail) {
    // Lists larger than this in total are not kept, and their memory goes with the parameters.
    // Smaller ones are emptied, keeping their room, and stored as the spare.
    if (mots.capacite_octets() + definitions.capacite_octets() + travail.capacite_octets() > rechange_maximale) return;
    mots.vider();
    definitions.vider();
    travail.vider();
    l.rechange.mots = std::move(mots);
    l.rechange.definitions = std::move(definitions);
    l.rechange.travail = std::move(travail);
}
