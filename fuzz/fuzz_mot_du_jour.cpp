// SPDX-License-Identifier: GPL-3.0-or-later
// The daily line of the settings: whatever it holds, what it reads writes
// back to a line that reads the same, also once the next day is played, and
// a clock set back changes nothing.

#include <chrono>
#include <cstdint>
#include <string>

#include "core/mot_du_jour.hpp"
#include "verifier.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string entree(reinterpret_cast<const char*>(data), size);
    const etat_mot_du_jour e = lire_mot_du_jour(entree);
    const std::string ligne = ligne_mot_du_jour(e);
    VERIFIER(lire_mot_du_jour(ligne) == e);
    VERIFIER(e == dans_les_bornes(e));
    VERIFIER(ligne.empty() == !e.dernier_jour);
    if (!e.dernier_jour) return 0;
    VERIFIER(e.serie >= 1 && e.serie <= e.meilleure_serie && e.meilleure_serie <= serie_maximale(*e.dernier_jour));

    const std::chrono::sys_days jour{*e.dernier_jour};
    etat_mot_du_jour recule = e;
    VERIFIER(!noter_le_jour(recule, jour_calendaire{jour - std::chrono::days(1)}, resultat_du_jour{}));
    VERIFIER(recule == e);
    VERIFIER(serie_du_jour(e, jour_calendaire{jour - std::chrono::days(1)}) == e.serie);

    const jour_calendaire lendemain{jour + std::chrono::days(1)};
    if (lendemain.year() > std::chrono::year(9999)) return 0;
    etat_mot_du_jour suite = e;
    VERIFIER(noter_le_jour(suite, lendemain, e.resultat));
    VERIFIER(suite.serie == e.serie + 1);
    VERIFIER(lire_mot_du_jour(ligne_mot_du_jour(suite)) == suite);
    return 0;
}
