// SPDX-License-Identifier: GPL-3.0-or-later
// The word that a double-click takes out of a history line: the line less
// its first byte, at most 255 bytes of it, up to the first ">".

#include <cstdint>
#include <string>

#include "core/partie.hpp"
#include "storage/historique.hpp"
#include "support/reference.hpp"
#include "verifier.hpp"

namespace {

std::string sans_espaces(std::string s) {
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string entree(reinterpret_cast<const char*>(data), size);

    // Any line the player may have typed.
    const std::string mot = mot_de_la_ligne(entree);
    const std::string lu = entree.empty() ? std::string() : entree.substr(1, 255);
    VERIFIER(mot == reference::extraire_champ(lu, 1, '>'));
    VERIFIER(mot.size() <= 255);
    VERIFIER(mot.find('>') == std::string::npos);
    VERIFIER(mot.empty() || (mot.front() != ' ' && mot.back() != ' '));
    VERIFIER(lu.find(mot) != std::string::npos);

    // The record line of a game on this word gives the word back, trimmed of
    // spaces and cut at 255 bytes, unless the word holds a ">" itself.
    if (!entree.empty() && entree.find('>') == std::string::npos) {
        partie p;
        p.commencer(entree, regle_essais::cinq_vies);
        for (char c : std::string("ZYXWV")) p.jouer(c);
        VERIFIER(mot_de_la_ligne(p.ligne_historique()) == sans_espaces(entree.substr(0, 255)));
    }
    return 0;
}
