// SPDX-License-Identifier: GPL-3.0-or-later
#include "pendu.hpp"

#include <algorithm>

namespace {

// Plural from 2 up, so 0 and 1 stay singular.
std::string pluriel(std::int64_t n, const std::string& mot) { return n >= 2 ? mot + "s" : mot; }

// For example, 4 gives "4 étapes sur 10" and 1 gives "1 étape sur 10".
std::string etapes_sur_dix(int etapes) {
    return std::to_string(etapes) + " " + pluriel(etapes, "\xE9tape") + " sur " + std::to_string(etapes_du_pendu);
}

}  // namespace

// Rounds up in integer arithmetic, in 64 bits: 3 misses out of 7 tries give (30 + 6) / 7 = 5. With
// 25 tries, 24 misses give 10, which the cap cuts to 9. Zero or negative inputs give 0.
int etape_du_pendu(std::int32_t rates, std::int32_t nb_essais) {
    if (rates <= 0 || nb_essais <= 0) return 0;
    if (rates >= nb_essais) return etapes_du_pendu;
    // With more than ten tries the rounding up alone would end the figure
    // while tries are left: the last piece waits for the last try.
    const std::int64_t etape = (std::int64_t{etapes_du_pendu} * rates + nb_essais - 1) / nb_essais;
    return static_cast<int>(std::min<std::int64_t>(etape, etapes_du_pendu - 1));
}

// Under sans_limite the stage stays 0 while the game is in play. A lost game always shows all 10
// pieces, whatever the rule.
dessin_pendu dessin_de_la_partie(const partie& p) {
    dessin_pendu d;
    d.rates = p.nb_rates();
    d.sans_limite = p.regle() == regle_essais::sans_limite;
    if (!d.sans_limite) d.etapes = etape_du_pendu(p.nb_rates(), p.nb_essais());
    switch (p.issue()) {
        case issue_partie::gagnee: d.aspect = aspect_pendu::libere; break;
        case issue_partie::perdue:
            d.aspect = aspect_pendu::pendu;
            d.etapes = etapes_du_pendu;
            break;
        case issue_partie::en_cours: break;
    }
    return d;
}

// Under sans_limite, "potence vide" is shown unless the game is lost, and the misses are counted
// after it. Under the other rules the stage reached is always given.
std::string description_du_pendu(const dessin_pendu& d) {
    std::string texte = "pendu : ";
    if (d.sans_limite && d.aspect != aspect_pendu::pendu)
        texte += "potence vide";
    else
        texte += etapes_sur_dix(d.etapes);
    if (d.sans_limite)
        texte += ", " + std::to_string(d.rates) + " " + pluriel(d.rates, "lettre") + " " + pluriel(d.rates, "rat\xE9" "e");
    switch (d.aspect) {
        case aspect_pendu::libere: texte += ", partie gagn\xE9" "e, le pendu est lib\xE9r\xE9"; break;
        case aspect_pendu::pendu: texte += ", partie perdue"; break;
        case aspect_pendu::en_cours: break;
    }
    return texte;
}
