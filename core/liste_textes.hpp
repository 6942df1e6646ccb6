#pragma once
// An ordered list of texts, loaded from and saved to whole files.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lignes.hpp"

struct liste_textes {
    std::vector<std::string> entrees;

    std::size_t count() const noexcept { return entrees.size(); }
    const std::string& operator[](std::size_t i) const { return entrees[i]; }
    void ajouter(std::string s) { entrees.push_back(std::move(s)); }
    void vider() noexcept { entrees.clear(); }

    // Replaces the content: one entry per line; CR LF, LF or CR end a line,
    // a NUL byte ends the text, a last line without a line end counts.
    void charger_texte(std::string_view octets);
    // The same, handing each line to chaque_ligne as it is added.
    template <class Fonction>
    void charger_texte(std::string_view octets, Fonction&& chaque_ligne);
    // CR LF after every entry.
    std::string texte() const;
};

template <class Fonction>
void liste_textes::charger_texte(std::string_view octets, Fonction&& chaque_ligne) {
    entrees.clear();
    octets = octets.substr(0, octets.find('\0'));
    // One entry per LF, give or take one: a list read whole grows once.
    entrees.reserve(static_cast<std::size_t>(std::count(octets.begin(), octets.end(), '\n')) + 1);
    pour_chaque_ligne(octets, [&](std::string_view ligne) {
        entrees.emplace_back(ligne);
        chaque_ligne(ligne);
    });
}
