// SPDX-License-Identifier: GPL-3.0-or-later
#include "regles.hpp"

#include "texte.hpp"

namespace {

// A nested game's end may start another game: the text is taken first.
void jouer_le_motif(std::string motif, const jouer_lettre_t& jouer_lettre) {
    // Each byte is passed on, spaces and punctuation included. jouer_lettre decides what each byte
    // plays.
    for (char c : motif) jouer_lettre(c);
}

}  // namespace

// Any outcome other than gagnee gives "Partie perdue", en_cours included.
std::string partie_gagnee_ou_perdue(issue_partie issue) {
    return issue == issue_partie::gagnee ? "Partie gagn\xE9" "e" : "Partie perdue";
}

// Shows mot_tire, the word as drawn, not its folded form.
std::string bandeau_fin_partie(const partie& p) {
    // Built by appending: GCC 12 warns (-Wrestrict) wrongly on " " + temporary.
    std::string bandeau = " ";
    bandeau += partie_gagnee_ou_perdue(p.issue());
    bandeau += " avec <";
    bandeau += p.mot_tire();
    bandeau += "> ";
    return bandeau;
}

// With an empty definition, the message ends in blank lines.
std::string message_fin_partie(const etat_programme& etat) {
    return "\n  " + partie_gagnee_ou_perdue(etat.partie.issue()) + " __________________\n\navec : <" +
           etat.partie.mot_tire() + ">\n\n" + etat.definition + "\n";
}

// Any refusal other than refuse_liste_majuscule gets the lower-case text.
message_nommant message_coup_refuse(const etat_programme& etat, resultat_coup refus) {
    const bool majuscule = refus == resultat_coup::refuse_liste_majuscule;
    return {"  Il semble que le dictionnaire ", etat.nom_liste,
            std::string("\n\n") + (majuscule ? "  soit en MAJUSCULE " : "  soit en MINUSCULE ") + "\n\n" +
                (majuscule ? "  Veuillez passer en majuscule ...\n" : "   Veuillez passer en minuscule ...\n")};
}

// The count is of the list as loaded, so it may be 0.
message_nommant message_aucun_mot(const etat_programme& etat) {
    return {"Erreur :\n\npas de mots ou fichier inexistant \n\n<", etat.chemin_liste,
            ">\n\n nb mots = " + std::to_string(etat.liste_mots.count())};
}

// Only the unlimited count (9999) goes above 1000, since every other count is capped at 25.
std::string texte_essais_restants(const partie& p) {
    return p.essais_restants() <= 1000 ? std::to_string(p.essais_restants()) : "---";
}

// The plural is decided on the byte length of the text. "X" stays singular, while "X ,Z" (4 bytes)
// takes the plural.
std::string texte_lettres_incorrectes(const partie& p) {
    const std::string s = p.lettres_fausses().size() >= 2 ? "s" : "";
    return " lettre" + s + " incorrecte" + s + " : " + p.lettres_fausses();
}

// Counts the bytes of the folded word less its spaces, apostrophes and hyphens: "PORTE-CLE" gives
// 8. The plural is decided on the full length.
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

// An empty mask, before any game, gives "aucune lettre". Otherwise the odd indexes are read: " C _
// _ T" gives "C, blanc, blanc, T".
std::string lecture_du_masque(const partie& p) {
    std::string lecture = "mot \xE0 deviner : ";
    const std::string& masque = p.masque();
    if (masque.empty()) return lecture + "aucune lettre";
    // The mask puts a space before each character of the word.
    for (std::size_t i = 1; i < masque.size(); i += 2) {
        if (i > 1) lecture += ", ";
        lecture += lecture_d_un_caractere(masque[i]);
    }
    return lecture + " ; " + texte_nombre_lettres(p);
}

// The definition part is left out when it is empty.
std::string lecture_fin_partie(const etat_programme& etat) {
    std::string lecture = partie_gagnee_ou_perdue(etat.partie.issue()) + ", mot : " + etat.partie.mot_tire();
    if (!etat.definition.empty()) lecture += ", d\xE9" "finition : " + etat.definition;
    return lecture;
}

// The outcome is forgotten, so a game that had ended reads as in play.
void commencer_mode_extrait(etat_programme& etat, std::string_view texte) {
    etat.mode_extrait = true;
    etat.motif_extrait = std::string(sans_blancs(texte));
    etat.partie.oublier_issue();
}

// Clears the outcome too, as entering the mode does.
void quitter_mode_extrait(etat_programme& etat) {
    etat.mode_extrait = false;
    etat.partie.oublier_issue();
}

// Does nothing outside extract mode.
void reveler_extrait(const etat_programme& etat, const jouer_lettre_t& jouer_lettre) {
    if (etat.mode_extrait) jouer_le_motif(etat.motif_extrait, jouer_lettre);
}

// Hits are reset before the replay, so only the replayed letters count. This runs whether or not
// extract mode is on.
void reveler_extrait_encore(etat_programme& etat, const jouer_lettre_t& jouer_lettre) {
    etat.partie.recompter_reussis();
    jouer_le_motif(etat.motif_extrait, jouer_lettre);
}
