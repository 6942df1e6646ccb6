// SPDX-License-Identifier: GPL-3.0-or-later
#include "signaux_sonores.hpp"

#include "paroles.hpp"

std::string fichier_du_signal(signal_sonore s) {
    switch (s) {
        case signal_sonore::lettre_trouvee: return "lettre_trouvee.wav";
        case signal_sonore::lettre_ratee: return "lettre_ratee.wav";
        case signal_sonore::indice: return "indice.wav";
        case signal_sonore::partie_gagnee: return "partie_gagnee.wav";
        // partie_perdue leaves the switch for the shared return, which any other value reaches
        // too.
        case signal_sonore::partie_perdue: break;
    }
    return "partie_perdue.wav";
}

std::optional<signal_sonore> signal_du_coup(const partie& p, const coup_montre& coup) {
    // A play that ended the game gets no signal here; partie_finie plays the win or loss.
    if (p.issue() != issue_partie::en_cours) return std::nullopt;
    if (lettre_du_joueur(coup))
        return lettre_trouvee(p, coup.lettre) ? signal_sonore::lettre_trouvee : signal_sonore::lettre_ratee;
    // A word that does not end the game is a wrong one.
    if (coup.auteur == auteur_du_coup::mot) return signal_sonore::lettre_ratee;
    return std::nullopt;
}

void signaux_de_seance::partie_a_montrer(const partie& p, const coup_montre& coup) {
    if (const auto s = signal_du_coup(p, coup)) jouer(*s);
}

void signaux_de_seance::partie_finie(bool gagnee, const std::string&, const std::string&) {
    jouer(gagnee ? signal_sonore::partie_gagnee : signal_sonore::partie_perdue);
}

void signaux_de_seance::indice_montre(const indice_donne&) { jouer(signal_sonore::indice); }

void signaux_de_seance::jouer(signal_sonore s) {
    // With actifs_ off, the player is never called.
    if (actifs_) joueur_->jouer(s);
}
