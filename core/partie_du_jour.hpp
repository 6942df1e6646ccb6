// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The day's game: asked once a day, played on the day's word of the day's
// own list, and recorded in the day's state once won or lost. It hears the
// session to know which game is in play: any game started otherwise ends
// the day's, which then counts as lost for its day, so that dropping it
// never buys a second try. A past day's word is played the same way and
// never recorded.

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

    // The day's list, read at each game of the day.
    void choisir_liste(std::string chemin) { chemin_liste_ = std::move(chemin); }

    demande_du_jour demander(jour_calendaire aujourd_hui) const;
    // The day's game of jour on the session (see seance::jouer_mot_du_jour),
    // which says whether it started.
    mot_du_jour_demande jouer(jour_calendaire jour);
    // A past day's word, played as the day's, never recorded nor counted in
    // the series.
    mot_du_jour_demande jouer_archive(jour_calendaire jour);
    // The day's game given up before its end: lost for its day.
    void abandonner();
    // Told once the day's game has been recorded.
    void quand_le_jour_est_note(std::function<void()> f) { jour_note_ = std::move(f); }

    const etat_mot_du_jour& etat() const { return etat_; }
    // The day's game, the one that counts, is in play.
    bool en_cours() const { return suivi_.has_value(); }
    // The number of the day whose word is in play, today's or a past day's.
    std::optional<std::int32_t> numero_en_jeu() const { return numero_en_jeu_; }
    // That day's word is a past day's, which counts for nothing.
    bool archive_en_jeu() const { return numero_en_jeu_ && archive_; }
    // The series as it stands on aujourd_hui.
    std::int32_t serie(jour_calendaire aujourd_hui) const { return serie_du_jour(etat_, aujourd_hui); }

    void partie_commencee(const partie& p) override;
    void partie_a_montrer(const partie& p, const coup_montre& coup) override;
    void partie_finie(bool gagnee, const std::string& bandeau, const std::string& ligne_historique) override;

private:
    enum class demande { aucune, du_jour, archive };
    mot_du_jour_demande jouer_comme(jour_calendaire jour, demande d);
    void noter(const resultat_du_jour& r);

    seance& seance_;
    std::string chemin_liste_;
    etat_mot_du_jour& etat_;
    // While the day's game is in play, and the day it was asked on.
    std::optional<suivi_du_jour> suivi_;
    jour_calendaire jour_du_jeu_{};
    jour_calendaire jour_demande_{};
    demande demandee_ = demande::aucune;
    std::optional<std::int32_t> numero_en_jeu_;
    bool archive_ = false;
    std::function<void()> jour_note_;
};
