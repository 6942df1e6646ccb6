// SPDX-License-Identifier: GPL-3.0-or-later
#include "regles_listes.hpp"

#include <chrono>
#include <cstdint>
#include <new>
#include <random>

#include "texte.hpp"

std::size_t longueur_minimale(int index_longueur) {
    switch (index_longueur) {
        case 1: return 5;
        case 2: return 7;
        case 3: return 9;
        default: return 1;
    }
}

std::string texte_nombre_mots(const listes_de_mots& l) {
    // The picture "# ##0": a space before the last three digits, kept even
    // when there are fewer than four.
    const std::size_t n = l.liste_mots.count();
    std::string texte;
    if (n < 1000) {
        texte = ' ' + std::to_string(n);
    } else {
        const std::string unites = std::to_string(n % 1000);
        texte = std::to_string(n / 1000);
        texte += ' ';
        texte.append(3 - unites.size(), '0');
        texte += unites;
    }
    texte += " mots ou expressions";
    return texte;
}

namespace {

std::size_t indice_au_hasard(std::size_t nombre) {
    // Seeded from the clock before every draw.
    std::mt19937_64 generateur(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    return std::uniform_int_distribution<std::size_t>(0, nombre - 1)(generateur);
}

}  // namespace

std::string tirer_mot(const listes_de_mots& l, bool mode_extrait, std::string& definition) {
    if (mode_extrait) {
        if (l.liste_travail.count() == 0) return {};
        const std::size_t k = indice_au_hasard(l.liste_travail.count());
        definition.clear();
        return std::string(l.liste_travail[k]);
    }
    if (l.liste_mots.count() == 0) return {};
    const std::size_t k = indice_au_hasard(l.liste_mots.count());
    definition = k < l.liste_definitions.count() ? l.liste_definitions[k] : std::string_view();
    return std::string(l.liste_mots[k]);
}

bool mot_en_minuscules(std::string_view mot) { return mot != majuscules(mot); }

std::optional<std::size_t> extraire_mots(listes_de_mots& l, std::string_view debut, std::string_view contenu) {
    l.liste_travail.vider();
    try {
        for (const std::string_view mot : l.liste_mots) {
            const bool garde = debut.empty() ? mot.find(contenu) != std::string_view::npos : mot.starts_with(debut);
            if (garde) l.liste_travail.ajouter(mot);
        }
    } catch (const std::bad_alloc&) {
        l.liste_travail = liste_textes();
        return std::nullopt;
    }
    return l.liste_travail.count();
}
