// SPDX-License-Identifier: GPL-3.0-or-later
#include "historique.hpp"

#include <algorithm>
#include <utility>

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

resultat_ecriture sauver_octets_historique(const std::string& chemin, const std::string& octets) {
    return ecrire_fichier_atomique(chemin, octets);
}

std::string mot_de_la_ligne(std::string_view ligne) {
    if (ligne.empty()) return {};
    return extraire_champ(ligne.substr(1, 255), 1, '>');
}

namespace {

std::string texte_du_memo(const liste_textes& lignes) {
    std::string t;
    t.reserve(lignes.taille() + lignes.count());
    for (const std::string_view l : lignes) {
        t += l;
        t += '\n';
    }
    return t;
}

// The first line, from 1, that no memo line can hold: a NUL, or far too long.
struct ligne_a_part {
    std::size_t numero = 0;  // 0: none
    bool nul = false;
};

ligne_a_part premiere_ligne_a_part(std::string_view octets) {
    std::size_t numero = 1;
    for (std::size_t debut = 0; debut < octets.size();) {
        std::size_t fin = octets.find_first_of("\r\n", debut);
        if (fin == std::string_view::npos) fin = octets.size();
        const std::string_view ligne = octets.substr(debut, fin - debut);
        if (ligne.find('\0') != std::string_view::npos) return {numero, true};
        if (ligne.size() > longueur_max_ligne_historique) return {numero, false};
        debut = fin + (octets.substr(fin, 2) == "\r\n" ? 2 : 1);
        ++numero;
    }
    return {};
}

// The memo shows a NUL as a space and a line too long cut short.
std::string texte_montre_tel_quel(std::string octets) {
    std::replace(octets.begin(), octets.end(), '\0', ' ');
    liste_textes lignes;
    lignes.charger_texte(std::move(octets));
    std::string t;
    for (const std::string_view l : lignes) {
        t += l.substr(0, longueur_max_ligne_historique);
        if (l.size() > longueur_max_ligne_historique) t += '\x85';  // "..."
        t += '\n';
    }
    return t;
}

}  // namespace

chargement_historique historique::charger(const std::string& chemin) {
    chemin_ = chemin;
    sorte_ = sorte_historique::ordinaire;
    accord_requis_ = false;
    octets_ = std::make_shared<std::string>();
    a_montrer_.clear();
    chargement_historique c;
    if (genre_de(chemin) == genre_fichier::special) {
        sorte_ = c.sorte = sorte_historique::aucun;
        return c;
    }
    contenu_fichier contenu = lire_fichier(chemin);
    if (contenu.etat == etat_lecture::illisible) {
        sorte_ = c.sorte = sorte_historique::illisible;
        accord_requis_ = true;
        c.raison = std::move(contenu.raison);
        return c;
    }
    if (contenu.etat == etat_lecture::absent) return c;

    if (const ligne_a_part a_part = premiere_ligne_a_part(contenu.octets); a_part.numero != 0) {
        sorte_ = c.sorte = sorte_historique::tel_quel;
        c.ligne_a_part = a_part.numero;
        c.octet_nul = a_part.nul;
        a_montrer_ = texte_montre_tel_quel(contenu.octets);
        *octets_ = std::move(contenu.octets);
        const char dernier = octets_->empty() ? '\n' : octets_->back();
        if (dernier != '\n' && dernier != '\r') *octets_ += "\r\n";
        return c;
    }
    liste_textes lignes;
    lignes.charger_texte(std::move(contenu.octets));
    a_montrer_ = texte_du_memo(lignes);
    *octets_ = lignes.texte();
    return c;
}

// Only this thread hands the bytes out: a count of one means no save holds them.
std::string& historique::a_modifier() {
    if (octets_.use_count() > 1) octets_ = std::make_shared<std::string>(*octets_);
    return *octets_;
}

void historique::ajouter(std::string_view ligne) {
    std::string& o = a_modifier();
    o += ligne;
    o += "\r\n";
}

void historique::remplacer(const liste_textes& lignes) {
    if (sorte_ == sorte_historique::tel_quel) accord_requis_ = true;
    octets_ = std::make_shared<std::string>(lignes.texte());
}

void historique::vider() { octets_ = std::make_shared<std::string>(); }

std::string historique::chemin_reel() const { return cible_des_liens(chemin_); }

liste_textes historique::lignes() const {
    liste_textes l;
    std::string sans_nul = *octets_;
    std::replace(sans_nul.begin(), sans_nul.end(), '\0', ' ');
    l.charger_texte(std::move(sans_nul));
    return l;
}
