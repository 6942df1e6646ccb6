#include "liste_mots.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <new>
#include <random>
#include <utility>

#include "core/reparation.hpp"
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

// What the walk notes of the bytes of a line, and where it ends. The marker
// counts in decoded text only.
constexpr unsigned char virgule = 1, point_virgule = 2, octet_utf8 = 4, fin_de_ligne = 8, octet_marque = 16;

constexpr std::array<unsigned char, 256> classes = [] {
    std::array<unsigned char, 256> t{};
    t[','] = virgule;
    t[';'] = point_virgule;
    t[0xC2] = t[0xC3] = t[0xE2] = octet_utf8;
    t['\r'] = t['\n'] = fin_de_ligne;
    t[static_cast<unsigned char>(hors_cp1252)] = octet_marque;
    return t;
}();

// The lists' buffers never grow past the file, nor their index past one
// entry a line: room for both is made once, before the walk.
void reserver_listes(etat_programme& etat, std::size_t lignes, std::size_t taille) {
    etat.liste_mots.vider();
    etat.liste_definitions.vider();
    etat.liste_mots.reserver(lignes, taille);
    etat.liste_definitions.reserver(lignes, taille);
}

// A field as it goes into its list: repaired and its markers shown as "?",
// in tampon, when it may need either.
std::string_view repare(std::string_view champ, bool a_reparer, bool marques, std::string& tampon) {
    if (!a_reparer && !marques) return champ;
    tampon.assign(champ);
    if (a_reparer) reparer_utf8(tampon);
    if (marques) std::replace(tampon.begin(), tampon.end(), hors_cp1252, remplacant_hors_cp1252);
    return tampon;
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

}  // namespace

resultat_lecture lire_liste(etat_programme& etat, const std::string& chemin, std::size_t longueur_min) {
    contenu_fichier contenu = lire_fichier(chemin);
    if (contenu.etat != etat_lecture::lu) return {contenu.etat, contenu.raison};
    // A list too large for memory leaves the previous one in place.
    listes_precedentes precedentes(etat);
    try {
        const bool marques = decoder_unicode(contenu.octets);
        analyser_liste(etat, std::move(contenu.octets), longueur_min, marques);
    } catch (const std::bad_alloc&) {
        contenu.octets = std::string();
        precedentes.rendre(etat);
        return {etat_lecture::illisible, "m\xE9moire insuffisante"};
    }
    return {etat_lecture::lu, {}};
}

void analyser_liste(etat_programme& etat, std::string octets, std::size_t longueur_min, bool marques) {
    etat.definition.clear();
    const std::size_t lignes = lignes_prevues(octets);
    reserver_listes(etat, lignes, octets.size());
    // Reused from line to line.
    std::string avec_point_virgule, mot_repare, definition_reparee;

    auto analyser_ligne = [&](std::string_view ligne, unsigned char vus) {
        ligne = sans_blancs(ligne);
        const bool a_reparer = (vus & octet_utf8) != 0;
        // A lone word is the whole line, already trimmed of spaces too.
        const bool seul = (vus & (virgule | point_virgule)) == 0;
        if (vus & virgule) {
            avec_point_virgule.assign(ligne);
            avec_point_virgule[ligne.find(',')] = ';';
            ligne = avec_point_virgule;
        }
        const std::string_view brut = seul ? ligne : champ_vue(ligne, 1, ';');
        const bool hors_page = marques && (vus & octet_marque) != 0;
        if (hors_page && brut.find(hors_cp1252) != std::string_view::npos) return;  // a word the tiles cannot play
        const std::string_view mot = repare(brut, a_reparer, false, mot_repare);
        if (mot.size() < longueur_min) return;
        etat.liste_mots.ajouter(mot);
        etat.liste_definitions.ajouter(
            seul ? std::string_view() : repare(champ_vue(ligne, 2, ';'), a_reparer, hors_page, definition_reparee));
    };

    // One walk finds each line's end and what its analysis needs; the text
    // ends with a line end, which stops the last line.
    const std::string_view texte = etat.liste_travail.adopter(std::move(octets), lignes);
    const auto* d = reinterpret_cast<const unsigned char*>(texte.data());
    for (std::size_t debut = 0; debut < texte.size();) {
        unsigned char vus = 0;
        std::size_t fin = debut;
        for (unsigned char c; !((c = classes[d[fin]]) & fin_de_ligne); ++fin) vus |= c;
        etat.liste_travail.ajouter_ligne(fin);
        analyser_ligne(texte.substr(debut, fin - debut), vus);
        debut = fin + (d[fin] == '\r' && fin + 1 < texte.size() && d[fin + 1] == '\n' ? 2 : 1);
    }
    if (marques) etat.liste_travail.remplacer_octet(hors_cp1252, remplacant_hors_cp1252);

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
        return std::string(etat.liste_travail[k]);
    }
    if (etat.liste_mots.count() == 0) return {};
    const std::size_t k = indice_au_hasard(etat.liste_mots.count());
    etat.definition = k < etat.liste_definitions.count() ? etat.liste_definitions[k] : std::string_view();
    return std::string(etat.liste_mots[k]);
}

bool mot_en_minuscules(std::string_view mot) { return mot != majuscules(mot); }

void juger_casse_de_la_liste(etat_programme& etat) {
    std::string mot = tirer_mot(etat);
    const bool minuscule = mot_en_minuscules(mot);
    etat.partie.changer_de_liste(std::move(mot), minuscule);
}

std::optional<std::size_t> extraire_mots(etat_programme& etat, std::string_view debut, std::string_view contenu) {
    etat.liste_travail.vider();
    try {
        for (const std::string_view mot : etat.liste_mots) {
            const bool garde = debut.empty() ? mot.find(contenu) != std::string_view::npos : mot.starts_with(debut);
            if (garde) etat.liste_travail.ajouter(mot);
        }
    } catch (const std::bad_alloc&) {
        etat.liste_travail = liste_textes();
        return std::nullopt;
    }
    return etat.liste_travail.count();
}
