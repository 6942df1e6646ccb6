#include "regles.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include "texte.hpp"

namespace {

bool lettre_ascii(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char en_majuscule(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char en_minuscule(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr std::int32_t essais_sans_limite = 9999;

std::int64_t essais_du_mode(int mode, std::int64_t longueur, std::int64_t actuel) {
    switch (mode) {
        case 0: return 5;
        case 1: return 7;
        case 2: return longueur;
        case 3: return 3 * longueur / 2;
        case 4: return essais_sans_limite;
        default: return actuel;
    }
}

}  // namespace

void preparer_partie(etat_programme& etat, int mode_essais) {
    etat.mot_cible = sans_accents(etat.mot_tire);
    etat.lettres_trouvees.clear();
    etat.masque = construire_masque(etat);

    // 64 bits: a word of a huge list line must not overflow 3 × L.
    std::int64_t essais = essais_du_mode(mode_essais, static_cast<std::int64_t>(etat.mot_cible.size()), etat.nb_essais);
    if (essais < 2) essais = 3;
    if (essais != essais_sans_limite && essais >= 26) essais = 25;
    etat.nb_essais = static_cast<std::int32_t>(essais);

    etat.essais_restants = etat.nb_essais;
    etat.nb_reussis = 0;
    etat.nb_rates = 0;
    etat.lettres_fausses.clear();
    etat.lettres_restantes = 26;
}

std::string construire_masque(const etat_programme& etat) {
    std::array<bool, 256> trouvee{};
    for (char c : etat.lettres_trouvees) trouvee[static_cast<unsigned char>(en_majuscule(c))] = true;

    const std::string& cible = etat.mot_cible;
    std::string masque;
    masque.reserve(2 * cible.size());
    for (std::size_t i = 0; i < cible.size(); ++i) {
        const char b = cible[i];
        masque += ' ';
        if (!lettre_ascii(b)) {
            masque += b;
        } else if (!trouvee[static_cast<unsigned char>(en_majuscule(b))]) {
            masque += '_';
        } else if (etat.liste_minuscule) {
            // mot_tire and mot_cible have the same length by construction, but
            // a caller may have changed mot_tire since the set-up.
            masque += i < etat.mot_tire.size() ? etat.mot_tire[i] : b;
        } else {
            masque += en_majuscule(b);
        }
    }
    return masque;
}

resultat_coup jouer_coup(etat_programme& etat, char lettre, int mode_essais) {
    --etat.lettres_restantes;

    char jouee = lettre;
    if (etat.liste_minuscule) {
        if (etat.mot_cible == majuscules(etat.mot_cible)) return resultat_coup::refuse_liste_majuscule;
        jouee = en_minuscule(lettre);
    } else {
        if (etat.mot_cible == minuscules(etat.mot_cible)) return resultat_coup::refuse_liste_minuscule;
    }

    const char cherchee = en_majuscule(jouee);
    const bool touche = std::any_of(etat.mot_cible.begin(), etat.mot_cible.end(),
                                    [cherchee](char c) { return en_majuscule(c) == cherchee; });
    if (touche) {
        etat.lettres_trouvees += jouee;
        ++etat.nb_reussis;
    } else {
        if (!etat.lettres_fausses.empty()) etat.lettres_fausses += " ,";
        etat.lettres_fausses += lettre;
        if (mode_essais != 4) --etat.essais_restants;
        ++etat.nb_rates;
    }

    etat.masque = construire_masque(etat);
    etat.resultat_partie.clear();

    const bool encore = etat.essais_restants != 0 && etat.lettres_restantes != 0;
    if (etat.masque.find('_') != std::string::npos && encore) return resultat_coup::continue_partie;
    if (encore) {
        etat.resultat_partie = resultat_gagne;
        return resultat_coup::gagne;
    }
    etat.resultat_partie = resultat_perdu;
    return resultat_coup::perdu;
}

std::string ligne_historique(const etat_programme& etat) {
    const std::string tete = "<" + etat.mot_tire + ">=" + std::to_string(etat.mot_tire.size());
    return completer_a_droite(tete, 15, ' ') + "\t" + etat.resultat_partie + "\t" +
           std::to_string(etat.nb_reussis) + " ok\t" + std::to_string(etat.nb_rates) + " faux";
}
