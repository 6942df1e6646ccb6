#include "liste_textes.hpp"

#include <algorithm>

#include "lignes.hpp"

void liste_textes::charger_texte(std::string_view octets) {
    entrees.clear();
    octets = octets.substr(0, octets.find('\0'));
    // One entry per LF, give or take one: a list read whole grows once.
    entrees.reserve(static_cast<std::size_t>(std::count(octets.begin(), octets.end(), '\n')) + 1);
    pour_chaque_ligne(octets, [this](std::string_view ligne) { entrees.emplace_back(ligne); });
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
