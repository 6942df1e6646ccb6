// SPDX-License-Identifier: GPL-3.0-or-later
#include "partie_du_jour.hpp"

#include <utility>

// Asked again while the day's game is in play, it goes on as it is.
demande_du_jour partie_du_jour::demander(jour_calendaire aujourd_hui) const {
    if (deja_joue(etat_, aujourd_hui)) return demande_du_jour::resultat_a_montrer;
    if (suivi_ && aujourd_hui == jour_du_jeu_) return demande_du_jour::deja_en_cours;
    return demande_du_jour::a_jouer;
}

// A list that could not be read, or has no words, leaves the game in play
// as it was, the day's or not.
mot_du_jour_demande partie_du_jour::jouer(jour_calendaire jour) { return jouer_comme(jour, demande::du_jour); }

mot_du_jour_demande partie_du_jour::jouer_archive(jour_calendaire jour) { return jouer_comme(jour, demande::archive); }

mot_du_jour_demande partie_du_jour::jouer_comme(jour_calendaire jour, demande d) {
    demandee_ = d;
    jour_demande_ = jour;
    const mot_du_jour_demande r = seance_.jouer_mot_du_jour(jour, chemin_liste_);
    demandee_ = demande::aucune;
    return r;
}

void partie_du_jour::abandonner() {
    if (!suivi_) return;
    const resultat_du_jour r = suivi_->abandon();
    suivi_.reset();
    numero_en_jeu_.reset();
    noter(r);
}

void partie_du_jour::noter(const resultat_du_jour& r) {
    noter_le_jour(etat_, jour_du_jeu_, r);
    if (jour_note_) jour_note_();
}

// Any other game ends the day's in play, which is then lost.
void partie_du_jour::partie_commencee(const partie& p) {
    const demande d = std::exchange(demandee_, demande::aucune);
    abandonner();
    numero_en_jeu_.reset();
    if (d == demande::aucune) return;
    numero_en_jeu_ = numero_du_jour(jour_demande_);
    archive_ = d == demande::archive;
    if (d != demande::du_jour) return;
    jour_du_jeu_ = jour_demande_;
    suivi_.emplace();
    suivi_->commencer(p);
}

void partie_du_jour::partie_a_montrer(const partie& p, const coup_montre&) {
    if (suivi_) suivi_->apres_un_coup(p);
}

void partie_du_jour::partie_finie(bool, const std::string&, const std::string&) {
    if (!suivi_ || !suivi_->resultat()) return;
    const resultat_du_jour r = *suivi_->resultat();
    suivi_.reset();
    noter(r);
}
