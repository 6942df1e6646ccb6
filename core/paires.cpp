// SPDX-License-Identifier: GPL-3.0-or-later
#include "paires.hpp"

namespace {

// Only the byte ' ' is taken off; tabs stay.
std::string_view sans_espaces(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

paire_cle_valeur paire_de(std::string_view morceau) {
    const auto egal = morceau.find('=');
    // With no '=', the whole trimmed piece becomes the key and the value stays empty.
    if (egal == std::string_view::npos) return {morceau, sans_espaces(morceau), {}, false};
    // The split is at the first '=', so "a=b=c" gives key "a" and value "b=c".
    return {morceau, sans_espaces(morceau.substr(0, egal)), sans_espaces(morceau.substr(egal + 1)), true};
}

}  // namespace

std::vector<paire_cle_valeur> paires_cle_valeur(std::string_view ligne) {
    std::vector<paire_cle_valeur> paires;
    while (true) {
        // "a;" gives the piece "a", then an empty rest with no ';', which is pushed as a second,
        // empty piece before returning.
        const auto fin = ligne.find(';');
        paires.push_back(paire_de(ligne.substr(0, fin)));
        if (fin == std::string_view::npos) return paires;
        ligne.remove_prefix(fin + 1);
    }
}
