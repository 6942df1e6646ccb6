#include "liste_mots.hpp"

#include <chrono>
#include <random>

#include "core/texte.hpp"

std::size_t longueur_minimale(int index_longueur) {
    switch (index_longueur) {
        case 1: return 5;
        case 2: return 7;
        case 3: return 9;
        default: return 1;
    }
}

resultat_lecture lire_liste(etat_programme& etat, const std::string& chemin, std::size_t longueur_min) {
    const contenu_fichier contenu = lire_fichier(chemin);
    if (contenu.etat == etat_lecture::lu) analyser_liste(etat, contenu.octets, longueur_min);
    return {contenu.etat, contenu.raison};
}

void analyser_liste(etat_programme& etat, std::string_view octets, std::size_t longueur_min) {
    etat.liste_travail.charger_texte(octets);
    etat.liste_mots.vider();
    etat.liste_definitions.vider();
    etat.definition.clear();
    etat.liste_mots.entrees.reserve(etat.liste_travail.count());
    etat.liste_definitions.entrees.reserve(etat.liste_travail.count());

    std::string avec_point_virgule;  // reused: a line whose first ',' became ';'
    for (const std::string& brute : etat.liste_travail.entrees) {
        std::string_view ligne = sans_blancs(brute);
        if (const auto virgule = ligne.find(','); virgule != std::string_view::npos) {
            avec_point_virgule.assign(ligne);
            avec_point_virgule[virgule] = ';';
            ligne = avec_point_virgule;
        }
        std::string mot(champ_vue(ligne, 1, ';'));
        reparer_utf8(mot);
        if (mot.size() < longueur_min) continue;
        etat.liste_mots.ajouter(std::move(mot));
        std::string definition(champ_vue(ligne, 2, ';'));
        reparer_utf8(definition);
        etat.liste_definitions.ajouter(std::move(definition));
    }

    etat.mode_extrait = false;
    etat.motif_extrait.clear();
}

std::string texte_nombre_mots(const etat_programme& etat) {
    // The picture "# ##0": a space before the last three digits, kept even
    // when there are fewer than four.
    const std::size_t n = etat.liste_mots.count();
    std::string chiffres;
    if (n < 1000) {
        chiffres = " " + std::to_string(n);
    } else {
        const std::string unites = std::to_string(n % 1000);
        chiffres = std::to_string(n / 1000) + " " + std::string(3 - unites.size(), '0') + unites;
    }
    return chiffres + " mots ou expressions";
}

namespace {

std::size_t indice_au_hasard(std::size_t nombre) {
    // Seeded from the clock before every draw.
    std::mt19937_64 generateur(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    return std::uniform_int_distribution<std::size_t>(0, nombre - 1)(generateur);
}

}  // namespace

std::string tirer_mot(etat_programme& etat) {
    if (etat.mode_extrait) {
        if (etat.liste_travail.count() == 0) return {};
        const std::size_t k = indice_au_hasard(etat.liste_travail.count());
        etat.definition.clear();
        return etat.liste_travail[k];
    }
    if (etat.liste_mots.count() == 0) return {};
    const std::size_t k = indice_au_hasard(etat.liste_mots.count());
    etat.definition = k < etat.liste_definitions.count() ? etat.liste_definitions[k] : std::string();
    return etat.liste_mots[k];
}

bool mot_en_minuscules(std::string_view mot) { return mot != majuscules(mot); }

std::size_t extraire_mots(etat_programme& etat, std::string_view debut, std::string_view contenu) {
    etat.liste_travail.vider();
    for (const std::string& mot : etat.liste_mots.entrees) {
        const bool garde = debut.empty() ? mot.find(contenu) != std::string::npos : mot.starts_with(debut);
        if (garde) etat.liste_travail.ajouter(mot);
    }
    return etat.liste_travail.count();
}
