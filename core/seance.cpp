// SPDX-License-Identifier: GPL-3.0-or-later
#include "seance.hpp"

#include <utility>

#include "system/fichier.hpp"
#include "mot_ami.hpp"
#include "regles_listes.hpp"
#include "texte.hpp"

// Only the place and the path are set here, and nothing is read, so chemin_des_mots_ keeps naming
// the file of the lists in play until a later reading succeeds.
void seance::choisir_liste(std::string dossier, std::string nom) {
    dossier_liste_ = std::move(dossier);
    nom_liste_ = std::move(nom);
    chemin_liste_ = chemin_de_liste(dossier_liste_, nom_liste_);
}

listes_de_mots seance::listes_a_remplir() {
    listes_de_mots l;
    // Only the spare room leaves the session, and listes_.rechange is left value-initialised; the
    // lists in play stay where they are, so a reading that fails has touched nothing a game uses.
    l.rechange = std::exchange(listes_.rechange, {});
    return l;
}

void seance::charger_liste(std::optional<listes_de_mots> lues) {
    if (lues) {
        prendre_les_listes(std::move(*lues));
        chemin_des_mots_ = chemin_liste_;
    }
    // The case is judged again even when nothing was read, then on the lists still in play.
    juger_casse();
}

resultat_lecture seance::lire(listes_de_mots& l, std::size_t longueur_min) {
    // Callers only take lists whose etat is lu, so the default result makes charger_liste keep
    // everything.
    if (!lecteur_) return {};
    return lecteur_->lire(l, chemin_liste_, longueur_min);
}

void seance::lire_la_liste() {
    observateur_.liste_en_lecture();
    listes_de_mots l = listes_a_remplir();
    const resultat_lecture r = lire(l, longueur_minimale(observateur_.option_longueur_choisie()));
    // Any etat other than lu hands over nullopt: the lists in play stay and only the case is
    // judged again. liste_lue comes after, so the counts the observer shows are those of the lists
    // taken.
    charger_liste(r.etat == etat_lecture::lu ? std::optional(std::move(l)) : std::nullopt);
    observateur_.liste_lue(chemin_liste_, r);
}

void seance::demarrer() {
    // The list is read before the game so that the first draw is made from it; demarrage drops
    // nothing.
    lire_la_liste();
    nouvelle_partie(demande_de_partie::demarrage);
}

void seance::ouvrir_liste(std::string dossier, std::string nom) {
    choisir_liste(std::move(dossier), std::move(nom));
    lire_la_liste();
    observateur_.liste_ouverte();
    nouvelle_partie(demande_de_partie::liste);
}

void seance::changer_option_longueur() {
    lire_la_liste();
    nouvelle_partie(demande_de_partie::option);
}

void seance::prendre_les_listes(listes_de_mots&& lues) {
    // The new lists take the place of the old, whose three lists are then handed to
    // mettre_en_rechange with the new lists.
    listes_de_mots anciennes = std::exchange(listes_, std::move(lues));
    mettre_en_rechange(listes_, std::move(anciennes.liste_mots), std::move(anciennes.liste_definitions),
                       std::move(anciennes.liste_travail));
    definition_.clear();
    phrase_.clear();
    variante_.clear();
    mode_extrait_ = false;
    motif_extrait_.clear();
    // Extract mode was just turned off, so the bag is sized on the new lists' count, with a fresh
    // round.
    recommencer_le_sac();
}

void seance::recommencer_le_sac() { sac_.recommencer(nombre_a_tirer(listes_, mode_extrait_)); }

// The designed draw, independent each time, unless repeats are refused.
std::string seance::tirer() {
    complement_de_mot complement;
    // A review turn needs the option, a review object and its turn; when no word to review is
    // drawn, the usual draw follows. A reviewed word keeps an empty complement, which clears
    // phrase_ and variante_.
    if (options_.revision && revision_ && revision_->tour_de_revision()) {
        if (auto mot = tirer_mot_a_revoir(listes_, mode_extrait_, revision_->a_revoir(), definition_))
            return garder_complement(std::move(*mot), {});
    }
    if (!options_.sans_repetition)
        return garder_complement(tirer_mot(listes_, mode_extrait_, definition_, &complement), complement);
    // The lists or the extract may have changed size without a restart, so a bag whose size no
    // longer matches the count is restarted before it is drawn from.
    if (sac_.taille() != nombre_a_tirer(listes_, mode_extrait_)) recommencer_le_sac();
    return garder_complement(tirer_mot_du_sac(listes_, mode_extrait_, sac_, definition_, &complement), complement);
}

std::string seance::garder_complement(std::string mot, complement_de_mot complement) {
    phrase_ = complement.phrase;
    variante_ = complement.variante;
    // With a variant X for a drawn word Y, the game is played on X and Y becomes variante_.
    if (options_.orthographe_rectifiee && !variante_.empty()) std::swap(mot, variante_);
    return mot;
}

// The draw right after a load is never reported, even when empty.
void seance::juger_casse() {
    // tirer_mot is called directly: neither the bag's round nor the review moves, and phrase_ and
    // variante_ keep their values.
    std::string mot = tirer_mot(listes_, mode_extrait_, definition_);
    const bool minuscule = mot_en_minuscules(mot);
    partie_.changer_de_liste(std::move(mot), minuscule);
}

void seance::nouvelle_partie(demande_de_partie demande) {
    // These drop the game in play even when no game follows.
    const bool abandon = demande == demande_de_partie::option || demande == demande_de_partie::liste ||
                         demande == demande_de_partie::extrait;
    // The game is dropped before the empty-list check, so these requests drop it even when no game
    // starts.
    if (abandon) partie_.oublier_issue();
    if (listes_.liste_mots.count() == 0) return;
    if (demande == demande_de_partie::panneau) {
        dire(&auditeur_seance::panneau_presse);
        // After the flash the outcome is forgotten, so an ended game is not reported;
        // fin_de_partie keeps it, and its dialog comes before the draw.
        partie_.oublier_issue();
    }
    dire(&auditeur_seance::tuiles_liberees);
    if (partie_.issue() != issue_partie::en_cours) dire_la_fin_de_partie();
    std::string mot = tirer();
    mot_recherche_ = mot;
    dire(&auditeur_seance::mot_tire_au_sort, definition_);
    // An empty draw still starts a game, on the empty word, after the message.
    if (mot.empty()) dire(&auditeur_seance::aucun_mot_tire, message_aucun_mot(chemin_liste_, listes_.liste_mots.count()));
    commencer_sur(std::move(mot));
    // The extract's letters are played after the start; one may end this game and start the next
    // inside this call.
    if (mode_extrait_) reveler(motif_extrait_);
    dire(&auditeur_seance::partie_a_montrer, partie_, coup_montre{});
}

void seance::commencer_sur(std::string mot, bool du_jour) {
    // The day's game always has sept_vies; any other asks the tries option selected now.
    partie_.commencer(std::move(mot), du_jour ? regle_essais::sept_vies : regle_de_l_option(observateur_.option_essais_choisie()));
    partie_.admettre_variante(variante_);
    definition_montree_ = false;
    // Only a day's game turns on definition_seule_, and each start turns it off otherwise.
    definition_seule_ = du_jour;
    dire(&auditeur_seance::partie_commencee, partie_);
}

// Whatever the answer, the next game follows.
void seance::dire_la_fin_de_partie() {
    // Only the observer is asked; its answer is then told to every listener.
    switch (observateur_.fin_de_partie_a_dire(message_fin_partie(partie_, definition_))) {
        case choix_fin_de_partie::recherche_web: dire(&auditeur_seance::recherche_web_demandee); break;
        case choix_fin_de_partie::quitter: dire(&auditeur_seance::sortie_demandee); break;
        case choix_fin_de_partie::continuer: break;
    }
}

// A letter may end the game and start the next, inside this call: the
// letters left are then played on that next game. The text is copied
// first, as a nested start reads it too.
void seance::reveler(const std::string& motif) {
    const std::string lettres = motif;
    // Each byte goes through jouer_lettre, so spaces and punctuation play nothing.
    for (char c : lettres) jouer_lettre(c, auteur_du_coup::extrait);
}

void seance::jouer_tuile(int tuile, auteur_du_coup auteur) {
    const char lettre = lettre_de_tuile(tuile, partie_.liste_minuscule());
    const resultat_coup r = partie_.jouer(lettre);
    // The tile is told even for a refused play; lettre_jouee says whether it shows as played.
    dire(&auditeur_seance::tuile_jouee, tuile, partie_.lettre_jouee(lettre));
    if (coup_refuse(r)) {
        dire(&auditeur_seance::coup_refuse, message_coup_refuse(nom_liste_, r));
        // A refused play only brings its message: no redisplay, and the game is not advanced.
        return;
    }
    apres_le_coup(r, coup_montre{auteur, lettre, {}});
}

// A letter and a whole word end a game the same way.
void seance::apres_le_coup(resultat_coup r, const coup_montre& coup) {
    dire(&auditeur_seance::partie_a_montrer, partie_, coup);
    if (r == resultat_coup::continue_partie) return;
    // Only a win or a loss reaches here, and the next game then reports it through the end dialog.
    dire(&auditeur_seance::partie_finie, r == resultat_coup::gagne, bandeau_fin_partie(partie_), partie_.ligne_historique());
    nouvelle_partie(demande_de_partie::fin_de_partie);
}

void seance::jouer_lettre(char c, auteur_du_coup auteur) {
    // A negative tile means the byte is no letter.
    if (const int tuile = tuile_de_lettre(c); tuile >= 0) jouer_tuile(tuile, auteur);
}

void seance::changer_option_essais() {
    // The rule is changed on the game in play, which the option request then drops.
    partie_.changer_de_regle(regle_de_l_option(observateur_.option_essais_choisie()));
    nouvelle_partie(demande_de_partie::option);
}

// The leading :: calls the free function, not this member.
std::string seance::lecture_de_l_etat() const { return ::lecture_de_l_etat(partie_, indices_pris(), nom_liste_); }

sorte_indice seance::prochain_indice() const {
    if (!options_.indices) return sorte_indice::aucun;
    return partie_.prochain_indice(!definition_.empty(), definition_montree_);
}

void seance::donner_indice() {
    if (!options_.indices) {
        dire(&auditeur_seance::pas_d_indice, texte_indices_desactives());
        return;
    }
    // A day's game gives its definition only: once it is shown, or when there is none, nothing
    // more.
    if (definition_seule_ && (definition_montree_ || definition_.empty())) {
        dire(&auditeur_seance::pas_d_indice, std::string(texte_sans_indice_du_jour));
        return;
    }
    const indice_donne donne = partie_.indice(!definition_.empty(), definition_montree_);
    if (donne.sorte == sorte_indice::aucun) {
        dire(&auditeur_seance::pas_d_indice, texte_sans_indice(partie_.pourquoi_sans_indice()));
        return;
    }
    // The definition counts once in indices_pris and is not offered again in this game.
    if (donne.sorte == sorte_indice::definition) definition_montree_ = true;
    dire(&auditeur_seance::indice_montre, donne);
    dire(&auditeur_seance::partie_a_montrer, partie_, coup_montre{auteur_du_coup::indice, donne.lettre, {}});
}

std::optional<message_citant> seance::proposer_mot(const texte_saisi& saisi) {
    if (auto refus = refus_mot_saisi(saisi)) return refus;
    const std::optional<resultat_coup> r = partie_.proposer_mot(saisi.octets);
    // No result from the game means nothing to do, and nothing is told.
    if (!r) return std::nullopt;
    if (coup_refuse(*r)) {
        dire(&auditeur_seance::coup_refuse, message_coup_refuse(nom_liste_, *r));
        return std::nullopt;
    }
    apres_le_coup(*r, coup_montre{auteur_du_coup::mot, 0, saisi.octets});
    return std::nullopt;
}

std::optional<message_citant> seance::proposer_mot(std::string_view texte) {
    return proposer_mot(texte_saisi{std::string(texte), {}});
}

// Not a draw: the bag keeps its round, and no extract letter is played.
void seance::jouer_hors_tirage(std::string mot, std::string_view definition, complement_de_mot complement,
                               bool du_jour) {
    // The outcome is forgotten first, so the game in play is never reported; unlike
    // nouvelle_partie, no list count is checked and no extract letter is played.
    partie_.oublier_issue();
    dire(&auditeur_seance::tuiles_liberees);
    definition_ = std::string(definition);
    mot = garder_complement(std::move(mot), complement);
    mot_recherche_ = mot;
    dire(&auditeur_seance::mot_tire_au_sort, definition_);
    commencer_sur(std::move(mot), du_jour);
    dire(&auditeur_seance::partie_a_montrer, partie_, coup_montre{});
}

bool seance::jouer_mot_ami(std::string_view mot, std::string_view definition) {
    const std::string_view nettoye = mot_ami_nettoye(mot);
    // The raw text is checked, while the word played is its cleaned view, in the list's case.
    if (refus_mot_ami(texte_saisi{std::string(mot), {}})) return false;
    jouer_hors_tirage(mot_ami_dans_la_casse(nettoye, partie_.liste_minuscule()), sans_blancs(definition));
    return true;
}

mot_du_jour_demande seance::jouer_mot_du_jour(jour_calendaire jour, const std::string& chemin) {
    listes_de_mots l;
    observateur_.liste_du_jour_en_lecture();
    const std::optional<resultat_lecture> r =
        lecteur_ ? lecteur_->lire_en_arriere_plan(l, chemin, longueur_minimale(0)) : resultat_lecture{};
    observateur_.liste_du_jour_lue(chemin, r);
    if (!r || r->etat != etat_lecture::lu) return mot_du_jour_demande::liste_non_relue;
    const std::optional<std::size_t> k = indice_du_mot_du_jour(l.liste_mots.count(), jour);
    if (!k) return mot_du_jour_demande::liste_sans_mot;
    // A definitions list shorter than the word's index gives an empty definition.
    const std::string_view definition = *k < l.liste_definitions.count() ? l.liste_definitions[*k] : std::string_view();
    jouer_hors_tirage(mot_ami_dans_la_casse(l.liste_mots[*k], partie_.liste_minuscule()), definition,
                      l.complements.de(*k), true);
    return mot_du_jour_demande::joue;
}

void seance::appliquer(const preferences& options) {
    // Only a switch from off to on starts a new round; otherwise the bag keeps its round.
    const bool nouveau_sac = options.sans_repetition && !options_.sans_repetition;
    options_ = options;
    if (nouveau_sac) recommencer_le_sac();
}

void seance::choisir_tirage(tirage t) {
    // t is copied into the new bag before it is moved into the game; the bag's round under way is
    // dropped.
    sac_ = sac_de_tirage(nombre_a_tirer(listes_, mode_extrait_), t);
    partie_.choisir_tirage(std::move(t));
}

void seance::commencer_extrait(std::string_view texte) {
    mode_extrait_ = true;
    motif_extrait_ = std::string(sans_blancs(texte));
    recommencer_le_sac();
}

void seance::premiere_partie_sur_l_extrait() {
    // As mode_extrait_ is on, the new game already plays the extract once; the hit count is reset
    // before the second pass.
    nouvelle_partie(demande_de_partie::extrait);
    partie_.recompter_reussis();
    reveler(motif_extrait_);
}

void seance::quitter_extrait() {
    mode_extrait_ = false;
    recommencer_le_sac();
}

void seance::annuler_extrait() {
    // Extract mode is left and the bag resized before the game, so it draws from the whole list.
    quitter_extrait();
    nouvelle_partie(demande_de_partie::extrait);
}

void seance::extraire(std::string_view debut, std::string_view contenu) {
    debut = sans_blancs(debut);
    contenu = sans_blancs(contenu);
    // Both blank: no listener is told anything.
    if (debut.empty() && contenu.empty()) return;
    dire(&auditeur_seance::extraction_commencee);
    const std::optional<std::size_t> n = extraire_mots(listes_, debut, contenu);
    // A new extract while one is played: its words, from a full bag.
    if (mode_extrait_) recommencer_le_sac();
    dire(&auditeur_seance::extrait_construit, n);
}

void seance::oublier_extrait() {
    listes_.liste_travail = liste_textes();
    // Outside extract mode the bag is left as it is.
    if (mode_extrait_) recommencer_le_sac();
}

// A list in lower case keeps the byte as typed; otherwise it is put in upper case.
char seance::octet_saisi(char c) const { return partie_.liste_minuscule() ? c : en_majuscule(c); }
