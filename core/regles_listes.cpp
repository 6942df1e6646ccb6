// SPDX-License-Identifier: GPL-3.0-or-later
#include "regles_listes.hpp"

#include <chrono>
#include <cstdint>
#include <new>
#include <map>
#include <random>

#include "texte.hpp"

// Indices 1, 2 and 3 give 5, 7 and 9; any other index, 0 and negatives included, gives 1.
std::size_t longueur_minimale(int index_longueur) {
    switch (index_longueur) {
        case 1: return 5;
        case 2: return 7;
        case 3: return 9;
        default: return 1;
    }
}

// Below 1000 a leading space keeps the picture's place (128 gives " 128"); from 1000 up, the
// thousands come first, then the remainder padded to three digits (1461 gives "1 461", 2005 gives
// "2 005").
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
        // The remainder has one to three digits, so this never underflows; for 2005 it adds "00"
        // before "5".
        texte.append(3 - unites.size(), '0');
        texte += unites;
    }
    texte += " mots ou expressions";
    return texte;
}

namespace {

// Callers must pass nombre > 0: with 0, nombre - 1 wraps and the range spans every size_t.
std::size_t indice_au_hasard(std::size_t nombre) {
    // Seeded from the clock before every draw.
    std::mt19937_64 generateur(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    return std::uniform_int_distribution<std::size_t>(0, nombre - 1)(generateur);
}

}  // namespace

namespace {

// The complement is set before the branch, so it is reset to an empty one for an extract. In
// extract mode k indexes liste_travail and definition is cleared; otherwise k indexes liste_mots.
std::string mot_d_indice(const listes_de_mots& l, bool mode_extrait, std::size_t k, std::string& definition,
                         complement_de_mot* complement) {
    if (complement) *complement = mode_extrait ? complement_de_mot{} : l.complements.de(k);
    if (mode_extrait) {
        definition.clear();
        return std::string(l.liste_travail[k]);
    }
    // The definitions may be fewer than the words; a word past their end gets an empty definition.
    definition = k < l.liste_definitions.count() ? l.liste_definitions[k] : std::string_view();
    return std::string(l.liste_mots[k]);
}

}  // namespace

std::size_t nombre_a_tirer(const listes_de_mots& l, bool mode_extrait) {
    return mode_extrait ? l.liste_travail.count() : l.liste_mots.count();
}

std::string tirer_mot(const listes_de_mots& l, bool mode_extrait, std::string& definition,
                      complement_de_mot* complement) {
    const std::size_t n = nombre_a_tirer(l, mode_extrait);
    // Returning here keeps indice_au_hasard from seeing 0 and leaves definition untouched.
    if (n == 0) return {};
    return mot_d_indice(l, mode_extrait, indice_au_hasard(n), definition, complement);
}

std::string tirer_mot_du_sac(const listes_de_mots& l, bool mode_extrait, sac_de_tirage& sac, std::string& definition,
                             complement_de_mot* complement) {
    const std::size_t n = nombre_a_tirer(l, mode_extrait);
    if (n == 0) return {};
    const std::optional<std::size_t> k = sac.tirer();
    // An empty bag, or an index that does not fit this source (a bag sized for the other one),
    // gives an empty word and leaves definition as it was.
    if (!k || *k >= n) return {};
    return mot_d_indice(l, mode_extrait, *k, definition, complement);
}

std::string_view mot_dans_l_orthographe(const listes_de_mots& l, std::size_t i, bool rectifiee) {
    if (rectifiee) {
        const std::string_view variante = l.complements.de(i).variante;
        if (!variante.empty()) return variante;
    }
    return l.liste_mots[i];
}

// A word without letters, such as "123", equals its upper-casing and so counts as not lower-case.
bool mot_en_minuscules(std::string_view mot) { return mot != majuscules(mot); }

std::optional<std::size_t> extraire_mots(listes_de_mots& l, std::string_view debut, std::string_view contenu) {
    // Cleared first so no word of an earlier extract stays.
    l.liste_travail.vider();
    try {
        for (const std::string_view mot : l.liste_mots) {
            // When debut is given, contenu is ignored; when both are empty, find of an empty view
            // returns 0, so every word is kept.
            const bool garde = debut.empty() ? mot.find(contenu) != std::string_view::npos : mot.starts_with(debut);
            if (garde) l.liste_travail.ajouter(mot);
        }
    } catch (const std::bad_alloc&) {
        // Assigning a new list makes the extract empty after a failed append.
        l.liste_travail = liste_textes();
        return std::nullopt;
    }
    return l.liste_travail.count();
}

std::optional<std::string> tirer_mot_a_revoir(const listes_de_mots& l, bool mode_extrait,
                                              const std::vector<std::string>& candidats, std::string& definition) {
    std::map<std::string_view, std::size_t> rang;
    // For a candidate listed twice, emplace keeps its first rank.
    for (std::size_t i = 0; i < candidats.size(); ++i) rang.emplace(candidats[i], i);
    const liste_textes& source = mode_extrait ? l.liste_travail : l.liste_mots;
    std::optional<std::size_t> meilleur, k_meilleur;
    // The scan stops once rank 0 is found, since nothing can beat it; with ranks tied at one word
    // seen twice, the first position wins by the strict <. Example: candidates {"chat", "nez"},
    // with "nez" at 3 and "chat" at 7, gives "chat".
    for (std::size_t k = 0; k < source.count() && meilleur != 0; ++k) {
        const auto r = rang.find(source[k]);
        if (r != rang.end() && (!meilleur || r->second < *meilleur)) {
            meilleur = r->second;
            k_meilleur = k;
        }
    }
    if (!k_meilleur) return std::nullopt;
    return mot_d_indice(l, mode_extrait, *k_meilleur, definition, nullptr);
}
