// SPDX-License-Identifier: GPL-3.0-or-later
#include "partie_du_jour.hpp"

#include <utility>

// Asked again while the day's game is in play, it goes on as it is.
demande_du_jour partie_du_jour::demander(jour_calendaire aujourd_hui) const {
    if (deja_joue(etat_, aujourd_hui)) return demande_du_jour::resultat_a_montrer;
    if (suivi_ && aujourd_hui == jour_du_jeu_) return demande_du_jour::deja_en_cours;
    return demande_du_jour::a_jouer;
}

// The day is taken even when a list without words starts no game: a game
// of an earlier day still in play is then recorded on it. A list that could
// not be read again leaves the game in play as it was, the day's or not.
mot_du_jour_demande partie_du_jour::jouer(jour_calendaire jour) {
    demandee_ = true;
    const jour_calendaire avant = std::exchange(jour_du_jeu_, jour);
    const mot_du_jour_demande r = seance_.jouer_mot_du_jour(jour);
    demandee_ = false;
    if (r == mot_du_jour_demande::liste_non_relue) jour_du_jeu_ = avant;
    return r;
}

void partie_du_jour::partie_commencee(const partie& p) {
    if (!std::exchange(demandee_, false)) {
        suivi_.reset();
        return;
    }
    suivi_.emplace();
    suivi_->commencer(p);
}

void partie_du_jour::partie_a_montrer(const partie& p, const coup_montre&) {
    if (suivi_) suivi_->apres_un_coup(p);
}

void partie_du_jour::partie_finie(bool, const std::string&, const std::string&) {
    if (!suivi_ || !suivi_->resultat()) return;
    noter_le_jour(etat_, jour_du_jeu_, *suivi_->resultat());
    suivi_.reset();
    if (jour_note_) jour_note_();
}
