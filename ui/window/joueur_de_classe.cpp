// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/joueur_de_classe.hpp"

#include <ctime>

#include "core/codage.hpp"
#include "core/ligne_partie.hpp"
#include "core/partie.hpp"
#include "storage/historique.hpp"
#include "storage/journal_eleve.hpp"

joueur_de_classe::joueur_de_classe(std::function<std::string()> nom_liste) : nom_liste_(std::move(nom_liste)) {}

std::string joueur_de_classe::charger(const std::string& fichier_historique)
{
    // Any pupil in play and their lock are dropped before another class is read.
    personne();
    return classe_.charger(dossier_classe_pres_de(fichier_historique));
}

std::string joueur_de_classe::choisir(const eleve& e)
{
    personne();
    // On refusal the reason is returned with no pupil in play, since personne has already run.
    std::string refus = verrou_.prendre(classe_, e);
    if (!refus.empty()) return refus;
    eleve_ = e;
    // A journal that cannot be read leaves nothing to review: the table and
    // the export say which file it is.
    const contenu_fichier lu = lire_fichier(fichier_journal());
    for (const partie_de_classe& p : lire_journal(lu.octets).parties) revision_.noter(p.mot, p.gagnee, p.indices > 0);
    return {};
}

bilan_revision joueur_de_classe::bilan() const
{
    // The journal is read again at each call, so games added since choisir are counted.
    if (!eleve_) return {};
    const journal_lu j = lire_journal(lire_fichier(fichier_journal()).octets);
    std::vector<jeu_revise> jeux;
    for (const partie_de_classe& p : j.parties) jeux.push_back({p.mot, p.gagnee, p.indices > 0});
    return bilan_de_revision(jeux);
}

void joueur_de_classe::personne()
{
    verrou_.rendre();
    eleve_.reset();
    revision_.oublier();
    // Reset so that a later pupil's first failed write is reported again.
    echec_dit_ = false;
}

std::string joueur_de_classe::fichier_historique() const
{
    return eleve_ ? classe_.fichier_de(*eleve_, nom_fichier_historique) : std::string();
}

std::string joueur_de_classe::fichier_journal() const
{
    return eleve_ ? classe_.fichier_de(*eleve_, nom_journal_eleve) : std::string();
}

void joueur_de_classe::partie_commencee(const partie& p)
{
    const auto r = p.regle();
    // The no-choice rule is stored as -1, any other rule as its enum value.
    regle_ = r == regle_essais::sans_choix ? -1 : static_cast<int>(r);
    indices_ = 0;
}

void joueur_de_classe::indice_montre(const indice_donne& indice)
{
    // A hint of kind aucun is not counted.
    if (indice.sorte != sorte_indice::aucun) ++indices_;
}

void joueur_de_classe::partie_finie(bool, const std::string&, const std::string& ligne_historique)
{
    // Games with no pupil in play or with a history line that does not parse are left out of the
    // journal.
    if (!eleve_) return;
    const auto jouee = lire_ligne_de_partie(ligne_historique);
    if (!jouee) return;
    const partie_de_classe p{date_locale(std::time(nullptr)), regle_, indices_, jouee->reussis, jouee->rates,
                             jouee->gagnee, nom_liste_(), jouee->mot};
    // The review notes the game before the write, so it keeps the game even when the journal
    // cannot be written.
    revision_.noter(p.mot, p.gagnee, p.indices > 0);
    const resultat_ecriture r = ajouter_au_journal(fichier_journal(), p);
    // Only a failed write with a callback set and no failure yet reported for this pupil calls
    // echec_.
    if (r.reussi || echec_dit_ || !echec_) return;
    echec_dit_ = true;
    echec_("Le journal des parties de «\u00A0" + eleve_->nom + "\u00A0», «\u00A0" + fichier_journal() +
           "\u00A0», n'a pas pu être écrit\u00A0: " + cp1252_vers_utf8(r.raison) +
           ". La partie reste dans son historique, mais pas dans le tableau ni dans l'export.");
}
