// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The day's game: asked once a day, played on the whole list's word of the
// day, and recorded in the day's state once won or lost. It hears the
// session to know which game is in play: any game started otherwise is not
// the day's, so that dropping it for another never records it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "listes.hpp"
#include "mot_du_jour.hpp"
#include "seance.hpp"

// What asking for the day's word comes to.
enum class demande_du_jour {
    resultat_a_montrer,  // played today (or later: the clock went back)
    deja_en_cours,       // the day's game of today is in play: it goes on
    a_jouer,             // the day's game is to start
};

class partie_du_jour : public auditeur_seance {
public:
    // etat: the days played, kept where the settings read and write it.
    partie_du_jour(seance& s, etat_mot_du_jour& etat) : seance_(s), etat_(etat) {}

    demande_du_jour demander(jour_calendaire aujourd_hui) const;
    // The day's game of jour on the session (see seance::jouer_mot_du_jour),
    // which says whether it started.
    mot_du_jour_demande jouer(jour_calendaire jour);
    // Told once the day's game has been recorded.
    void quand_le_jour_est_note(std::function<void()> f) { jour_note_ = std::move(f); }

    const etat_mot_du_jour& etat() const { return etat_; }
    bool en_cours() const { return suivi_.has_value(); }
    // The series as it stands on aujourd_hui.
    std::int32_t serie(jour_calendaire aujourd_hui) const { return serie_du_jour(etat_, aujourd_hui); }

    void partie_commencee(const partie& p) override;
    void partie_a_montrer(const partie& p, const coup_montre& coup) override;
    void partie_finie(bool gagnee, const std::string& bandeau, const std::string& ligne_historique) override;

private:
    seance& seance_;
    etat_mot_du_jour& etat_;
    // While the day's game is in play, and the day it was asked on.
    std::optional<suivi_du_jour> suivi_;
    jour_calendaire jour_du_jeu_{};
    bool demandee_ = false;
    std::function<void()> jour_note_;
};
