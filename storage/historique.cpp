// SPDX-License-Identifier: GPL-3.0-or-later
#include "historique.hpp"

#include "core/texte.hpp"

resultat_lecture charger_historique(const std::string& chemin, liste_textes& lignes) {
    lignes.vider();
    const contenu_fichier contenu = lire_fichier(chemin);
    if (contenu.etat == etat_lecture::lu) lignes.charger_texte(contenu.octets);
    return {contenu.etat, contenu.raison};
}

resultat_ecriture sauver_historique(const std::string& chemin, const liste_textes& lignes) {
    return ecrire_fichier_atomique(chemin, lignes.texte());
}

std::string mot_de_la_ligne(std::string_view ligne) {
    if (ligne.empty()) return {};
    return extraire_champ(ligne.substr(1, 255), 1, '>');
}
