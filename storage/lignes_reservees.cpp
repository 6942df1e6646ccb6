// SPDX-License-Identifier: GPL-3.0-or-later
#include "lignes_reservees.hpp"

#include <cstddef>

#include "preferences.hpp"

namespace {

// The one write-back rule, for each owner: lire takes its value from the
// lines, ecrire puts one into its own lines.
template <class Valeur, class Lire, class Ecrire>
void ecrire_si_change(const Valeur& valeur, const lignes_reservees& lues, lignes_reservees& lignes, Lire lire,
                      Ecrire ecrire) {
    // The comparison is made against the value read from lues, not from lignes, so an earlier
    // owner's write cannot change what a later owner compares against.
    if (lire(lues) != valeur) ecrire(valeur, lignes);
}

etat_mot_du_jour jour_lu(const lignes_reservees& lignes) {
    return lire_mot_du_jour(ligne_reservee(lignes, ligne_du_jour));
}

}  // namespace

// numero 6 maps to element 0 and 10 to element 4; any other numero makes at() throw
// std::out_of_range.
std::string& ligne_reservee(lignes_reservees& lignes, int numero) {
    return lignes.at(static_cast<std::size_t>(numero - premiere_ligne_reservee));
}

const std::string& ligne_reservee(const lignes_reservees& lignes, int numero) {
    return lignes.at(static_cast<std::size_t>(numero - premiere_ligne_reservee));
}

contenu_reserve lire_lignes_reservees(const lignes_reservees& lues) { return {lire_preferences(lues), jour_lu(lues)}; }

lignes_reservees lignes_a_ecrire(const contenu_reserve& c, const lignes_reservees& lues) {
    lignes_reservees lignes = lues;
    ecrire_si_change(c.choisies, lues, lignes, lire_preferences, ecrire_preferences);
    ecrire_si_change(c.jour, lues, lignes, jour_lu, [](const etat_mot_du_jour& e, lignes_reservees& l) {
        ligne_reservee(l, ligne_du_jour) = ligne_mot_du_jour(e);
    });
    return lignes;
}
