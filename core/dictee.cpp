// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictee.hpp"

#include <utility>

#include "texte.hpp"

void dictee::partie_commencee(const partie& p, std::string_view phrase) {
    // This is cleared before any early return, so a held final letter never carries into a later
    // game's end.
    coup_final_.clear();
    if (!options_.dictee || p.mot_tire().empty()) return;
    const std::string_view dite = sans_blancs(phrase);
    if (dite.empty()) {
        dire(p.mot_tire());
        return;
    }
    // A sentence ends with its own stop; a word is parted from it by one.
    std::string texte = p.mot_tire() + ". " + std::string(dite);
    if (dite.back() != '.' && dite.back() != '!' && dite.back() != '?') texte += '.';
    dire(texte + ' ' + p.mot_tire());
}

void dictee::dictee_mise(const partie& p) {
    if (options_.dictee && p.issue() == issue_partie::en_cours && !p.mot_tire().empty()) dire(p.mot_tire());
}

void dictee::lettre_jouee(const partie& p, char lettre) {
    if (!nommer_les_coups()) return;
    // While the game goes on, the letter is said at once; the letter that ends it waits in
    // coup_final_ for partie_finie.
    if (p.issue() == issue_partie::en_cours)
        dire(parole_du_coup(p, lettre));
    else
        coup_final_ = parole_du_coup(p, lettre);
}

void dictee::partie_finie(const partie& p, const std::string& definition) {
    // The held letter comes first, joined to the end by ". ". With voix_fin off, only that letter
    // is said, and nothing at all if there is none.
    std::string texte = std::exchange(coup_final_, {});
    if (options_.voix_fin) texte += (texte.empty() ? "" : ". ") + parole_fin_partie(p, definition);
    if (!texte.empty()) dire(std::move(texte));
}

void dictee::indice_donne(sorte_indice sorte, const std::string& definition) {
    if (sorte != sorte_indice::definition || sans_blancs(definition).empty()) return;
    if (options_.dictee || nommer_les_coups()) dire(definition);
}

void dictee::etat_demande(const std::string& etat) {
    if (une_option_de_voix(options_) && !lecteur_actif_()) dire(etat);
}

void dictee::repeter() {
    // This goes straight to the voice, leaving dernier_ as it is.
    if (!dernier_.empty()) voix_->dire(dernier_);
}

void dictee::dire(std::string texte) {
    // The text is stored before it is spoken, so repeter replays the last thing said through dire.
    dernier_ = std::move(texte);
    voix_->dire(dernier_);
}

void dictee_de_seance::partie_a_montrer(const partie& p, const coup_montre& coup) {
    // Only plays that lettre_du_joueur accepts reach the dictation.
    if (lettre_du_joueur(coup)) dictee_.lettre_jouee(p, coup.lettre);
}

void dictee_de_seance::partie_finie(bool, const std::string&, const std::string&) {
    dictee_.partie_finie(seance_.partie(), seance_.definition());
}

void dictee_de_seance::indice_montre(const indice_donne& indice) {
    dictee_.indice_donne(indice.sorte, seance_.definition());
}
