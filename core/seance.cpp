// SPDX-License-Identifier: GPL-3.0-or-later
#include "seance.hpp"

#include <utility>

#include "systeme/fichier.hpp"
#include "regles_listes.hpp"
#include "texte.hpp"

void seance::choisir_liste(std::string dossier, std::string nom) {
    dossier_liste_ = std::move(dossier);
    nom_liste_ = std::move(nom);
    chemin_liste_ = chemin_de_liste(dossier_liste_, nom_liste_);
}

listes_de_mots seance::listes_a_remplir() {
    listes_de_mots l;
    l.rechange = std::exchange(listes_.rechange, {});
    return l;
}

void seance::charger_liste(std::optional<listes_de_mots> lues) {
    if (lues) prendre_les_listes(std::move(*lues));
    juger_casse();
}

void seance::prendre_les_listes(listes_de_mots&& lues) {
    listes_de_mots anciennes = std::exchange(listes_, std::move(lues));
    mettre_en_rechange(listes_, std::move(anciennes.liste_mots), std::move(anciennes.liste_definitions),
                       std::move(anciennes.liste_travail));
    definition_.clear();
    mode_extrait_ = false;
    motif_extrait_.clear();
}

// The draw right after a load is never reported, even when empty.
void seance::juger_casse() {
    std::string mot = tirer_mot(listes_, mode_extrait_, definition_);
    const bool minuscule = mot_en_minuscules(mot);
    partie_.changer_de_liste(std::move(mot), minuscule);
}

void seance::nouvelle_partie(demande_de_partie demande) {
    // These drop the game in play even when no game follows.
    const bool abandon = demande == demande_de_partie::option || demande == demande_de_partie::liste ||
                         demande == demande_de_partie::extrait;
    if (abandon) partie_.oublier_issue();
    if (listes_.liste_mots.count() == 0) return;
    if (demande == demande_de_partie::panneau) {
        observateur_.panneau_presse();
        partie_.oublier_issue();
    }
    observateur_.tuiles_liberees();
    if (partie_.issue() != issue_partie::en_cours) dire_la_fin_de_partie();
    std::string mot = tirer_mot(listes_, mode_extrait_, definition_);
    mot_recherche_ = mot;
    observateur_.mot_tire_au_sort(definition_);
    if (mot.empty()) observateur_.aucun_mot_tire(message_aucun_mot(chemin_liste_, listes_.liste_mots.count()));
    partie_.commencer(std::move(mot), regle_de_l_option(observateur_.option_essais_choisie()));
    observateur_.partie_commencee(partie_);
    if (mode_extrait_) reveler(motif_extrait_);
    observateur_.partie_a_montrer(partie_);
}

// Whatever the answer, the next game follows.
void seance::dire_la_fin_de_partie() {
    switch (observateur_.fin_de_partie_a_dire(message_fin_partie(partie_, definition_))) {
        case 2: observateur_.recherche_web_demandee(); break;
        case 3: observateur_.sortie_demandee(); break;
        default: break;
    }
}

// A letter may end the game and start the next, inside this call: the
// letters left are then played on that next game. The text is copied
// first, as a nested start reads it too.
void seance::reveler(const std::string& motif) {
    const std::string lettres = motif;
    for (char c : lettres) jouer_lettre(c);
}

void seance::jouer_tuile(int tuile) {
    const char lettre = lettre_de_tuile(tuile, partie_.liste_minuscule());
    const resultat_coup r = partie_.jouer(lettre);
    observateur_.tuile_jouee(tuile, partie_.lettre_jouee(lettre));
    if (coup_refuse(r)) {
        observateur_.coup_refuse(message_coup_refuse(nom_liste_, r));
        return;
    }
    observateur_.partie_a_montrer(partie_);
    if (r == resultat_coup::continue_partie) return;
    observateur_.partie_finie(r == resultat_coup::gagne, bandeau_fin_partie(partie_), partie_.ligne_historique());
    nouvelle_partie(demande_de_partie::fin_de_partie);
}

void seance::jouer_lettre(char c) {
    if (const int tuile = tuile_de_lettre(c); tuile >= 0) jouer_tuile(tuile);
}

void seance::changer_option_essais() {
    partie_.changer_de_regle(regle_de_l_option(observateur_.option_essais_choisie()));
    nouvelle_partie(demande_de_partie::option);
}

void seance::commencer_extrait(std::string_view texte) {
    mode_extrait_ = true;
    motif_extrait_ = std::string(sans_blancs(texte));
}

void seance::premiere_partie_sur_l_extrait() {
    nouvelle_partie(demande_de_partie::extrait);
    partie_.recompter_reussis();
    reveler(motif_extrait_);
}

void seance::quitter_extrait() { mode_extrait_ = false; }

void seance::extraire(std::string_view debut, std::string_view contenu) {
    debut = sans_blancs(debut);
    contenu = sans_blancs(contenu);
    if (debut.empty() && contenu.empty()) return;
    observateur_.extraction_commencee();
    observateur_.extrait_construit(extraire_mots(listes_, debut, contenu));
}

void seance::oublier_extrait() { listes_.liste_travail = liste_textes(); }

char seance::octet_saisi(char c) const { return partie_.liste_minuscule() ? c : en_majuscule(c); }
