#include "liste_textes.hpp"

void liste_textes::charger_texte(std::string_view octets) {
    charger_texte(octets, [](std::string_view) {});
}

std::string liste_textes::texte() const {
    std::size_t taille = 0;
    for (const auto& e : entrees) taille += e.size() + 2;
    std::string t;
    t.reserve(taille);
    for (const auto& e : entrees) {
        t += e;
        t += "\r\n";
    }
    return t;
}
