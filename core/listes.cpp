// SPDX-License-Identifier: GPL-3.0-or-later
#include "listes.hpp"

#include <utility>

void mettre_en_rechange(listes_de_mots& l, liste_textes mots, liste_textes definitions, liste_textes travail) {
    if (mots.capacite_octets() + definitions.capacite_octets() + travail.capacite_octets() > rechange_maximale) return;
    mots.vider();
    definitions.vider();
    travail.vider();
    l.rechange.mots = std::move(mots);
    l.rechange.definitions = std::move(definitions);
    l.rechange.travail = std::move(travail);
}
