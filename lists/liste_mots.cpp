#include "liste_mots.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <new>
#include <random>
#include <vector>

#include "core/texte.hpp"
#include "unicode.hpp"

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
    bool marque = false;  // a hors_cp1252 byte, meaningful in decoded text only
};

constexpr unsigned char virgule = 1, point_virgule = 2, octet_utf8 = 4, octet_marque = 8;

constexpr std::array<unsigned char, 256> classes = [] {
    std::array<unsigned char, 256> t{};
    t[','] = virgule;
    t[';'] = point_virgule;
    t[0xC2] = t[0xC3] = t[0xE2] = octet_utf8;
    t[static_cast<unsigned char>(hors_cp1252)] = octet_marque;
    return t;
}();

repere reperer(std::string_view ligne) {
    unsigned char vus = 0;
    for (char c : ligne) vus |= classes[static_cast<unsigned char>(c)];
    repere r;
    if (vus & virgule) r.virgule = ligne.find(',');
    r.point_virgule = (vus & point_virgule) != 0;
    r.a_reparer = (vus & octet_utf8) != 0;
    r.marque = (vus & octet_marque) != 0;
    return r;
}

// The entry k of v, made when v is shorter: a list read again reuses the
// texts of the previous one instead of freeing them all first.
std::string& entree(std::vector<std::string>& v, std::size_t k) {
    return k < v.size() ? v[k] : v.emplace_back();
}

// The lists that a reading replaces, put aside until it has succeeded.
struct listes_precedentes {
    liste_textes mots, definitions, travail;
    std::string definition;

    explicit listes_precedentes(etat_programme& e)
        : mots(std::move(e.liste_mots)), definitions(std::move(e.liste_definitions)),
          travail(std::move(e.liste_travail)), definition(std::move(e.definition)) {}
    void rendre(etat_programme& e) {
        e.liste_mots = std::move(mots);
        e.liste_definitions = std::move(definitions);
        e.liste_travail = std::move(travail);
        e.definition = std::move(definition);
    }
};

void marques_en_remplacant(std::string& s) { std::replace(s.begin(), s.end(), hors_cp1252, remplacant_hors_cp1252); }

}  // namespace

resultat_lecture lire_liste(etat_programme& etat, const std::string& chemin, std::size_t longueur_min) {
    contenu_fichier contenu = lire_fichier(chemin);
    if (contenu.etat != etat_lecture::lu) return {contenu.etat, contenu.raison};
    // A list too large for memory leaves the previous one in place.
    listes_precedentes precedentes(etat);
    try {
        const bool marques = decoder_unicode(contenu.octets);
        analyser_liste(etat, contenu.octets, longueur_min, marques);
        if (marques) {
            for (std::string& brute : etat.liste_travail.entrees) marques_en_remplacant(brute);
        }
    } catch (const std::bad_alloc&) {
        contenu.octets = std::string();
        precedentes.rendre(etat);
        return {etat_lecture::illisible, "m\xE9moire insuffisante"};
    }
    return {etat_lecture::lu, {}};
}

void analyser_liste(etat_programme& etat, std::string_view octets, std::size_t longueur_min, bool marques) {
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
        const bool hors_page = marques && r.marque;
        if (hors_page && mot.find(hors_cp1252) != std::string::npos) return;  // a word the tiles cannot play
        if (r.a_reparer) reparer_utf8(mot);
        if (mot.size() < longueur_min) return;  // the slot serves the next word
        std::string& definition = entree(definitions, n);
        if (seul) {
            definition.clear();
        } else {
            definition.assign(champ_vue(ligne, 2, ';'));
            if (r.a_reparer) reparer_utf8(definition);
            if (hors_page) marques_en_remplacant(definition);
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

std::optional<std::size_t> extraire_mots(etat_programme& etat, std::string_view debut, std::string_view contenu) {
    etat.liste_travail.vider();
    try {
        for (const std::string& mot : etat.liste_mots.entrees) {
            const bool garde = debut.empty() ? mot.find(contenu) != std::string::npos : mot.starts_with(debut);
            if (garde) etat.liste_travail.ajouter(mot);
        }
    } catch (const std::bad_alloc&) {
        etat.liste_travail = liste_textes();
        return std::nullopt;
    }
    return etat.liste_travail.count();
}
