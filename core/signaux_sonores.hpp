// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The short sounds that tell a play without a look at the tiles: one for a
// letter found, one for a miss, one for a hint, one for a game won and one
// for a game lost, each told apart from the others by its pitch and shape.

#include <optional>
#include <string>

#include "preferences.hpp"
#include "seance.hpp"

enum class signal_sonore { lettre_trouvee, lettre_ratee, indice, partie_gagnee, partie_perdue };

// Its sound file's name, without the folder: "lettre_trouvee.wav".
std::string fichier_du_signal(signal_sonore s);

class joueur_de_signaux {
public:
    virtual ~joueur_de_signaux() = default;
    virtual void jouer(signal_sonore s) = 0;
};

// The sound of a play shown, if any: the player's letters and words while
// the game goes on. A game's last play sounds as its end, never twice, and
// an extract's letters are the program's, not the player's.
std::optional<signal_sonore> signal_du_coup(const partie& p, const coup_montre& coup);

// The sounds hearing the session, when the player wants them.
class signaux_de_seance : public auditeur_seance {
public:
    explicit signaux_de_seance(joueur_de_signaux& joueur) : joueur_(&joueur) {}

    void regler(const preferences& p) { actifs_ = p.sons; }
    void jouer_par(joueur_de_signaux& joueur) { joueur_ = &joueur; }

    void partie_a_montrer(const partie& p, const coup_montre& coup) override;
    void partie_finie(bool gagnee, const std::string& bandeau, const std::string& ligne_historique) override;
    void indice_montre(const indice_donne& indice) override;

private:
    void jouer(signal_sonore s);

    joueur_de_signaux* joueur_;
    bool actifs_ = false;
};
