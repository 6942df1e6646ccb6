// SPDX-License-Identifier: GPL-3.0-or-later
#include "textes_partie.hpp"

#include "texte.hpp"
#include "typographie.hpp"

std::string partie_gagnee_ou_perdue(issue_partie issue) {
    return issue == issue_partie::gagnee ? "Partie gagn\xE9" "e" : "Partie perdue";
}

std::string bandeau_fin_partie(const partie& p) {
    // Built by appending: GCC 12 warns (-Wrestrict) wrongly on " " + temporary.
    std::string bandeau = " ";
    bandeau += partie_gagnee_ou_perdue(p.issue());
    bandeau += " avec <";
    bandeau += p.mot_tire();
    bandeau += "> ";
    return bandeau;
}

std::string message_fin_partie(const partie& p, const std::string& definition) {
    return "\n  " + partie_gagnee_ou_perdue(p.issue()) + " __________________\n\navec : <" + p.mot_tire() + ">\n\n" +
           definition + "\n";
}

message_nommant message_coup_refuse(const std::string& nom_liste, resultat_coup refus) {
    const bool majuscule = refus == resultat_coup::refuse_liste_majuscule;
    return {"  Il semble que le dictionnaire ", nom_liste,
            std::string("\n\n") + (majuscule ? "  soit en MAJUSCULE " : "  soit en MINUSCULE ") + "\n\n" +
                (majuscule ? "  Veuillez passer en majuscule ...\n" : "   Veuillez passer en minuscule ...\n")};
}

message_nommant message_aucun_mot(const std::string& chemin_liste, std::size_t nombre_mots) {
    return {"Erreur :\n\npas de mots ou fichier inexistant \n\n<", chemin_liste,
            ">\n\n nb mots = " + std::to_string(nombre_mots)};
}

bool essais_comptes(const partie& p) { return p.essais_restants() <= 1000; }

std::string texte_essais_restants(const partie& p) {
    return essais_comptes(p) ? std::to_string(p.essais_restants()) : "---";
}

namespace {

// "mots incorrects : zut, pomme", typeset: it is no caption of the design.
std::string texte_mots_faux(const partie& p) {
    const auto& mots = p.mots_faux();
    const std::string s = mots.size() >= 2 ? "s" : "";
    std::string texte = "mot" + s + " incorrect" + s + "\xA0: ";
    for (std::size_t i = 0; i < mots.size(); ++i) {
        if (i > 0) texte += ", ";
        texte += mots[i];
    }
    return texte;
}

}  // namespace

// The designed caption, then the wrong words after "\xA0; ". Wrong words
// and no wrong letter show the words alone: an empty "lettre incorrecte :"
// before them would read as a letter missing.
std::string texte_lettres_incorrectes(const partie& p) {
    const std::string s = p.lettres_fausses().size() >= 2 ? "s" : "";
    if (p.lettres_fausses().empty() && !p.mots_faux().empty()) return " " + texte_mots_faux(p);
    std::string texte = " lettre" + s + " incorrecte" + s + " : " + p.lettres_fausses();
    if (!p.mots_faux().empty()) texte += "\xA0; " + texte_mots_faux(p);
    return texte;
}

std::string texte_nombre_lettres(const partie& p) {
    const std::string& mot = p.mot_cible();
    const std::size_t n = mot.size() - compter_caractere(' ', mot) - compter_caractere('\'', mot) -
                          compter_caractere('-', mot);
    return std::to_string(n) + " lettre" + (mot.size() >= 2 ? "s" : "");
}

namespace {

// A shown letter of the mask as it is said.
std::string lecture_d_un_caractere(char c) {
    switch (c) {
        case '_': return "blanc";
        case ' ': return "espace";
        case '\'': return "apostrophe";
        case '-': return "trait d'union";
        default: return std::string(1, c);
    }
}

}  // namespace

std::string lecture_des_lettres(const partie& p) {
    std::string lecture = "mot \xE0 deviner : ";
    const std::string& masque = p.masque();
    if (masque.empty()) return lecture + "aucune lettre";
    // The mask puts a space before each character of the word.
    for (std::size_t i = 1; i < masque.size(); i += 2) {
        if (i > 1) lecture += ", ";
        lecture += lecture_d_un_caractere(masque[i]);
    }
    return lecture;
}

std::string lecture_du_masque(const partie& p) {
    if (p.masque().empty()) return lecture_des_lettres(p);
    return lecture_des_lettres(p) + " ; " + texte_nombre_lettres(p);
}

std::string lecture_fin_partie(const partie& p, const std::string& definition) {
    std::string lecture = partie_gagnee_ou_perdue(p.issue()) + ", mot : " + p.mot_tire();
    if (!definition.empty()) lecture += ", d\xE9" "finition : " + definition;
    return lecture;
}

std::string lecture_de_l_indice(const indice_donne& indice, const std::string& definition) {
    if (indice.sorte == sorte_indice::definition) return "Indice, d\xE9" "finition\xA0: " + definition;
    if (indice.sorte == sorte_indice::lettre) return std::string("Indice, la lettre ") + indice.lettre;
    return {};
}

namespace {

std::string raison_sans_indice_brute(raison_sans_indice raison) {
    switch (raison) {
        case raison_sans_indice::partie_finie: return "Pas d'indice : aucune partie en cours.";
        case raison_sans_indice::casse_refusee: return "Pas d'indice : ce mot n'est pas dans la casse de la liste.";
        case raison_sans_indice::dernier_essai: return "Pas d'indice : il ne reste qu'un essai.";
        case raison_sans_indice::derniere_lettre: break;
    }
    return "Pas d'indice : la derni\xE8re lettre reste \xE0 trouver.";
}

}  // namespace

// Shown on screen as well as said: typeset.
std::string texte_sans_indice(raison_sans_indice raison) {
    return typographie_francaise(raison_sans_indice_brute(raison));
}

std::string texte_indices_desactives() { return typographie_francaise("Pas d'indice : les indices sont d\xE9sactiv\xE9s dans les pr\xE9" "f\xE9rences."); }

std::string texte_cout_de_l_indice(const partie& p) {
    const bool gratuit = p.regle() == regle_essais::sans_limite;
    std::string texte = gratuit ? "indice : aucun essai de moins (sans limite)" : "indice : un essai de moins";
    const std::int32_t n = p.nb_indices();
    texte += " ; " + std::to_string(n) + (n >= 2 ? " indices pris" : " indice pris");
    return typographie_francaise(texte);
}

std::string texte_prochain_indice(sorte_indice sorte) {
    return typographie_francaise(sorte == sorte_indice::definition ? "prochain indice : la d\xE9" "finition du mot"
                                                                   : "prochain indice : une lettre du mot");
}
