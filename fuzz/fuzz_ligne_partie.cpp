// SPDX-License-Identifier: GPL-3.0-or-later
// A history line read as a game: only the lines the game writes read, and
// every line the game writes reads back as its game.

#include <cstdint>
#include <string>

#include "core/partie.hpp"
#include "core/texte.hpp"
#include "storage/statistiques.hpp"
#include "verifier.hpp"

namespace {

std::string ligne_du_jeu(const partie_jouee& p) {
    return completer_a_droite("<" + p.mot + ">=" + std::to_string(p.mot.size()), 15, ' ') + "\t" +
           (p.gagnee ? resultat_gagne : resultat_perdu) + "\t" + std::to_string(p.reussis) + " ok\t" +
           std::to_string(p.rates) + " faux";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string entree(reinterpret_cast<const char*>(data), size);

    // Any line the player may have typed.
    if (const auto lue = lire_ligne_de_partie(entree)) VERIFIER(ligne_du_jeu(*lue) == entree);

    // The line of a game lost on this word, whatever its bytes, in a list
    // of either case.
    for (const bool minuscule : {false, true}) {
        partie p;
        p.changer_de_liste(entree, minuscule);
        p.commencer(entree, regle_essais::cinq_vies);
        for (char c : std::string(minuscule ? "zyxwv" : "ZYXWV")) p.jouer(c);
        if (p.issue() != issue_partie::perdue) continue;
        const auto relue = lire_ligne_de_partie(p.ligne_historique());
        VERIFIER(relue && relue->mot == entree && !relue->gagnee && relue->rates == p.nb_rates() &&
                 relue->reussis == p.nb_reussis());
    }
    return 0;
}
