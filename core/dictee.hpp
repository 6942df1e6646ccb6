// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the voice says as the games go, after the player's voice options.

#include <functional>
#include <string>
#include <utility>

#include "paroles.hpp"
#include "parleur.hpp"
#include "partie.hpp"
#include "preferences.hpp"
#include "seance.hpp"

class dictee {
public:
    // lecteur_actif: whether a screen reader listens now; it says the plays
    // itself, and two voices at once drown each other.
    dictee(parleur& voix, std::function<bool()> lecteur_actif)
        : voix_(&voix), lecteur_actif_(std::move(lecteur_actif)) {}

    // Another voice from now on, such as one that writes down what it hears.
    void parler_par(parleur& voix) { voix_ = &voix; }

    // Only the voice's fields count.
    void regler(const preferences& options) { options_ = options; }
    const preferences& options() const { return options_; }

    // The game is set up on its word, no letter of it played yet; phrase:
    // the word's sentence, said between the word and the word again.
    void partie_commencee(const partie& p, std::string_view phrase = {});
    // The player has just turned dictation on: the word in play is said at
    // once rather than at the next game.
    void dictee_mise(const partie& p);
    // The player's own play of lettre on p (not the letters an extract
    // plays for him), once p shows it.
    void lettre_jouee(const partie& p, char lettre);
    // p has just been won or lost.
    void partie_finie(const partie& p, const std::string& definition);
    // A hint was given: only a definition is said.
    void indice_donne(sorte_indice sorte, const std::string& definition);
    // Where the game stands, asked by the player: said when any voice option
    // is on and no screen reader says it already.
    void etat_demande(const std::string& etat);
    // The last thing said, once more (Ctrl+Espace).
    void repeter();

private:
    bool nommer_les_coups() const { return options_.nommer_lettres && !lecteur_actif_(); }
    void dire(std::string texte);

    parleur* voix_;
    std::function<bool()> lecteur_actif_;
    preferences options_;
    // The letter that ended the game, said with the end: a new utterance
    // would cut it off.
    std::string coup_final_;
    std::string dernier_;
};

// The dictation hearing the session on its own: the word at each start,
// the player's letters, the end, a definition given as a hint.
class dictee_de_seance : public auditeur_seance {
public:
    dictee_de_seance(::dictee& d, const seance& s) : dictee_(d), seance_(s) {}

    void partie_commencee(const partie& p) override { dictee_.partie_commencee(p, seance_.phrase()); }
    void partie_a_montrer(const partie& p, const coup_montre& coup) override;
    void partie_finie(bool gagnee, const std::string& bandeau, const std::string& ligne_historique) override;
    void indice_montre(const indice_donne& indice) override;

private:
    ::dictee& dictee_;
    const seance& seance_;
};
