#include "liste_mots.hpp"

#include <array>
#include <chrono>
#include <random>
#include <utility>
#include <vector>

#include "core/reparation.hpp"
#include "core/texte.hpp"

std::size_t longueur_minimale(int index_longueur) {
    switch (index_longueur) {
        case 1: return 5;
        case 2: return 7;
        case 3: return 9;
        default: return 1;
    }
}

namespace {

// What one walk over a line tells: where its first comma is, whether it
// has a ';', and whether the repair can change anything in it.
struct repere {
    std::size_t virgule = std::string_view::npos;
    bool point_virgule = false;
    bool a_reparer = false;
};

constexpr unsigned char virgule = 1, point_virgule = 2, octet_utf8 = 4;

constexpr std::array<unsigned char, 256> classes = [] {
    std::array<unsigned char, 256> t{};
    t[','] = virgule;
    t[';'] = point_virgule;
    t[0xC2] = t[0xC3] = t[0xE2] = octet_utf8;
    return t;
}();

repere reperer(std::string_view ligne) {
    unsigned char vus = 0;
    for (char c : ligne) vus |= classes[static_cast<unsigned char>(c)];
    repere r;
    if (vus & virgule) r.virgule = ligne.find(',');
    r.point_virgule = (vus & point_virgule) != 0;
    r.a_reparer = (vus & octet_utf8) != 0;
    return r;
}

// The entry k of v, made when v is shorter: a list read again reuses the
// texts of the previous one instead of freeing them all first.
std::string& entree(std::vector<std::string>& v, std::size_t k) {
    return k < v.size() ? v[k] : v.emplace_back();
}

}  // namespace

resultat_lecture lire_liste(etat_programme& etat, const std::string& chemin, std::size_t longueur_min) {
    const contenu_fichier contenu = lire_fichier(chemin);
    if (contenu.etat == etat_lecture::lu) analyser_liste(etat, contenu.octets, longueur_min);
    return {contenu.etat, contenu.raison};
}

void analyser_liste(etat_programme& etat, std::string_view octets, std::size_t longueur_min) {
    etat.definition.clear();
    auto& mots = etat.liste_mots.entrees;
    auto& definitions = etat.liste_definitions.entrees;
    std::size_t n = 0;
    std::string avec_point_virgule;  // reused: a line whose first ',' became ';'

    // Each raw line is read while it is still at hand.
    bool premiere = true;
    etat.liste_travail.charger_texte(octets, [&](std::string_view brute) {
        if (premiere) {
            // The raw lines have reserved room for the whole file by now.
            mots.reserve(etat.liste_travail.entrees.capacity());
            definitions.reserve(etat.liste_travail.entrees.capacity());
            premiere = false;
        }
        std::string_view ligne = sans_blancs(brute);
        const repere r = reperer(ligne);
        const bool seul = r.virgule == std::string_view::npos && !r.point_virgule;
        if (r.virgule != std::string_view::npos) {
            avec_point_virgule.assign(ligne);
            avec_point_virgule[r.virgule] = ';';
            ligne = avec_point_virgule;
        }
        // A lone word is the whole line, already trimmed of spaces too.
        std::string& mot = entree(mots, n);
        mot.assign(seul ? ligne : champ_vue(ligne, 1, ';'));
        if (r.a_reparer) reparer_utf8(mot);
        if (mot.size() < longueur_min) return;  // the slot serves the next word
        std::string& definition = entree(definitions, n);
        if (seul) {
            definition.clear();
        } else {
            definition.assign(champ_vue(ligne, 2, ';'));
            if (r.a_reparer) reparer_utf8(definition);
        }
        ++n;
    });
    mots.resize(n);
    definitions.resize(n);

    etat.mode_extrait = false;
    etat.motif_extrait.clear();
}

std::string texte_nombre_mots(const etat_programme& etat) {
    // The picture "# ##0": a space before the last three digits, kept even
    // when there are fewer than four.
    const std::size_t n = etat.liste_mots.count();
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

void juger_casse_de_la_liste(etat_programme& etat) {
    std::string mot = tirer_mot(etat);
    const bool minuscule = mot_en_minuscules(mot);
    etat.partie.changer_de_liste(std::move(mot), minuscule);
}

std::size_t extraire_mots(etat_programme& etat, std::string_view debut, std::string_view contenu) {
    etat.liste_travail.vider();
    for (const std::string& mot : etat.liste_mots.entrees) {
        const bool garde = debut.empty() ? mot.find(contenu) != std::string::npos : mot.starts_with(debut);
        if (garde) etat.liste_travail.ajouter(mot);
    }
    return etat.liste_travail.count();
}
