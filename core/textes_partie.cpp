// SPDX-License-Identifier: GPL-3.0-or-later
#include "textes_partie.hpp"

#include "texte.hpp"
#include "typographie.hpp"

// Any outcome other than gagnee, en_cours included, reads as a loss.
std::string partie_gagnee_ou_perdue(issue_partie issue) {
    return issue == issue_partie::gagnee ? "Partie gagn\xE9" "e" : "Partie perdue";
}

// Gives, for example, " Partie perdue avec <chat> ", with one space at each end.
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
    // Any refusal other than refuse_liste_majuscule gets the lower-case wording. The list name
    // goes alone in the middle field, so that it can be converted apart from the two texts around
    // it.
    const bool majuscule = refus == resultat_coup::refuse_liste_majuscule;
    return {"  Il semble que le dictionnaire ", nom_liste,
            std::string("\n\n") + (majuscule ? "  soit en MAJUSCULE " : "  soit en MINUSCULE ") + "\n\n" +
                (majuscule ? "  Veuillez passer en majuscule ...\n" : "   Veuillez passer en minuscule ...\n")};
}

message_nommant message_aucun_mot(const std::string& chemin_liste, std::size_t nombre_mots) {
    return {"Erreur :\n\npas de mots ou fichier inexistant \n\n<", chemin_liste,
            ">\n\n nb mots = " + std::to_string(nombre_mots)};
}

// 1000 tries left are still counted; 1001 or more make texte_essais_restants show "---".
bool essais_comptes(const partie& p) { return p.essais_restants() <= 1000; }

std::string texte_essais_restants(const partie& p) {
    return essais_comptes(p) ? std::to_string(p.essais_restants()) : "---";
}

namespace {

// "mots incorrects : zut, pomme", typeset: it is no caption of the design.
std::string texte_mots_faux(const partie& p) {
    const auto& mots = p.mots_faux();
    // "mots incorrects" from two wrong words on, "mot incorrect" for a single one.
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
    // The plural depends on the length of the wrong-letters string, in bytes.
    const std::string s = p.lettres_fausses().size() >= 2 ? "s" : "";
    if (p.lettres_fausses().empty() && !p.mots_faux().empty()) return " " + texte_mots_faux(p);
    std::string texte = " lettre" + s + " incorrecte" + s + " : " + p.lettres_fausses();
    // When wrong letters and wrong words both exist, a no-break space and a semicolon separate the
    // two parts.
    if (!p.mots_faux().empty()) texte += "\xA0; " + texte_mots_faux(p);
    return texte;
}

std::string texte_nombre_lettres(const partie& p) {
    const std::string& mot = p.mot_cible();
    // "porte-monnaie" is 13 bytes; its hyphen is left out, giving "12 lettres".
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
    // An empty mask means no word has been drawn.
    if (masque.empty()) return lecture + "aucune lettre";
    // The mask puts a space before each character of the word.
    for (std::size_t i = 1; i < masque.size(); i += 2) {
        if (i > 1) lecture += ", ";
        // The mask " c _ _ t" reads "c, blanc, blanc, t".
        lecture += lecture_d_un_caractere(masque[i]);
    }
    return lecture;
}

std::string lecture_du_masque(const partie& p) {
    // Without a mask there is no word to count, so only the "aucune lettre" reading is given.
    if (p.masque().empty()) return lecture_des_lettres(p);
    return lecture_des_lettres(p) + " ; " + texte_nombre_lettres(p);
}

namespace {

// These texts are never passed through typographie_francaise, so the no-break space is written
// into them directly.
constexpr const char* deux_points = "\xA0: ";
constexpr const char* point_virgule = "\xA0; ";

// The wrong letters one by one: the window's caption writes them "e ,s".
std::string lettres_lues(const std::string& lettres_fausses) {
    std::string lues;
    for (char c : lettres_fausses) {
        // The caption "e ,s" gives "e, s": spaces and commas are dropped, and the letters are
        // joined again with ", ".
        if (c == ' ' || c == ',') continue;
        if (!lues.empty()) lues += ", ";
        lues += c;
    }
    return lues;
}

std::string essais_lus(const partie& p) {
    if (!essais_comptes(p)) return "essais sans limite";
    const std::int32_t n = p.essais_restants();
    // 1 gives "1 essai", 4 gives "4 essais".
    return std::to_string(n) + (n >= 2 ? " essais" : " essai");
}

std::string ratees_lues(const partie& p) {
    std::string lues = p.lettres_fausses().empty() ? std::string("aucune lettre rat\xE9" "e")
                                                   : "rat\xE9" "es" + std::string(deux_points) + lettres_lues(p.lettres_fausses());
    if (p.mots_faux().empty()) return lues;
    lues += point_virgule;
    lues += p.mots_faux().size() >= 2 ? "mots rat\xE9s" : "mot rat\xE9";
    lues += deux_points;
    for (std::size_t i = 0; i < p.mots_faux().size(); ++i) lues += (i ? ", " : "") + p.mots_faux()[i];
    return lues;
}

// The list as a player names it: "liste animaux.txt" is "animaux".
std::string liste_nommee(const std::string& nom_liste) {
    std::string nom = nom_liste;
    const std::size_t point = nom.rfind('.');
    // Only a dot after the first byte counts as an extension, so a name like ".txt" is kept whole.
    if (point != std::string::npos && point > 0) nom.erase(point);
    // Removing an existing "liste " prefix keeps the result from reading "liste liste animaux".
    if (nom.rfind("liste ", 0) == 0) nom.erase(0, 6);
    return "liste " + nom;
}

}  // namespace

std::string lecture_de_l_etat(const partie& p, std::size_t indices_pris, const std::string& nom_liste) {
    if (p.masque().empty()) return "aucune partie en cours" + std::string(point_virgule) + liste_nommee(nom_liste);
    std::string etat;
    // An ended game gives its outcome and word in place of the mask and counts.
    if (p.issue() != issue_partie::en_cours) {
        etat = partie_gagnee_ou_perdue(p.issue()) + ", mot" + deux_points + p.mot_tire();
    } else {
        // The mask without its "mot à deviner" heading.
        etat = lecture_des_lettres(p).substr(std::string("mot \xE0 deviner : ").size());
        etat += point_virgule + essais_lus(p) + point_virgule + ratees_lues(p);
    }
    // The hint count appears only once at least one hint has been taken.
    if (indices_pris > 0) etat += point_virgule + std::to_string(indices_pris) + (indices_pris >= 2 ? " indices" : " indice");
    return etat + point_virgule + liste_nommee(nom_liste);
}

std::string lecture_fin_partie(const partie& p, const std::string& definition) {
    std::string lecture = partie_gagnee_ou_perdue(p.issue()) + ", mot : " + p.mot_tire();
    // With no definition, the reading stops after the word.
    if (!definition.empty()) lecture += ", d\xE9" "finition : " + definition;
    return lecture;
}

std::string lecture_de_l_indice(const indice_donne& indice, const std::string& definition) {
    if (indice.sorte == sorte_indice::definition) return "Indice, d\xE9" "finition\xA0: " + definition;
    if (indice.sorte == sorte_indice::lettre) return std::string("Indice, la lettre ") + indice.lettre;
    // Any other kind of hint has nothing to say and gives an empty text.
    return {};
}

namespace {

std::string raison_sans_indice_brute(raison_sans_indice raison) {
    switch (raison) {
        case raison_sans_indice::partie_finie: return "Pas d'indice : aucune partie en cours.";
        case raison_sans_indice::casse_refusee: return "Pas d'indice : ce mot n'est pas dans la casse de la liste.";
        case raison_sans_indice::dernier_essai: return "Pas d'indice : il ne reste qu'un essai.";
        // Falls through to the return below, which also answers any value outside the four cases.
        case raison_sans_indice::derniere_lettre: break;
    }
    return "Pas d'indice : la derni\xE8re lettre reste \xE0 trouver.";
}

}  // namespace

// Shown on screen as well as said: typeset.
std::string texte_sans_indice(raison_sans_indice raison) {
    // The typesetting turns the space before each ':' into a no-break space.
    return typographie_francaise(raison_sans_indice_brute(raison));
}

std::string texte_indices_desactives() { return typographie_francaise("Pas d'indice : les indices sont d\xE9sactiv\xE9s dans les pr\xE9" "f\xE9rences."); }

std::string texte_cout_de_l_indice(const partie& p) {
    // Under the sans_limite rule a hint costs nothing, so the text says that no try is lost.
    const bool gratuit = p.regle() == regle_essais::sans_limite;
    std::string texte = gratuit ? "indice : aucun essai de moins (sans limite)" : "indice : un essai de moins";
    const std::int32_t n = p.nb_indices();
    // n counts every hint taken in the game, the one just taken included.
    texte += " ; " + std::to_string(n) + (n >= 2 ? " indices pris" : " indice pris");
    return typographie_francaise(texte);
}

std::string texte_prochain_indice(sorte_indice sorte) {
    // Any kind other than definition is announced as a letter.
    return typographie_francaise(sorte == sorte_indice::definition ? "prochain indice : la d\xE9" "finition du mot"
                                                                   : "prochain indice : une lettre du mot");
}
