// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/memo_historique.hpp"

#include "ui/window/controles.hpp"
#include "ui/dialogs/dialogues.hpp"
#include "system/fichier.hpp"
#include "ui/qt/texte_qt.hpp"

memo_historique::memo_historique(QWidget& fenetre, Memo& memo) : fenetre_(fenetre), memo_(memo) {}

void memo_historique::charger(const std::string& fichier)
{
    retirer_temporaires_abandonnes_pres_de(fichier);
    const chargement_historique c = historique_.charger(fichier);
    const QString chemin = chemin_affiche(historique_.chemin_reel());
    // The memo stays empty here, and the reason is kept for the question asked at close before
    // anything replaces the file.
    if (c.sorte == sorte_historique::illisible) {
        raison_ = c.raison;
        avertir(&fenetre_, typographie_qt(QStringLiteral("L'historique des parties\n<%1>\nn'a pas pu être lu : %2.\n\n"
                                                         "L'historique commence vide ; ce fichier ne sera pas remplacé sans votre accord."))
                               .arg(chemin, en_qt(c.raison)));
        return;
    }
    // The file is kept byte for byte, and the player is told which line the memo cannot show
    // faithfully: either it holds a null byte or it is longer than longueur_max_ligne_historique.
    // The lines are shown anyway.
    if (c.sorte == sorte_historique::tel_quel) {
        const QString quoi =
            c.octet_nul ? typographie_qt(QStringLiteral("un octet nul (ligne %1), qu'aucune ligne du mémo ne peut tenir : il est montré "
                                                        "avec une espace à sa place"))
                              .arg(c.ligne_a_part)
                        : typographie_qt(QStringLiteral("une ligne de plus de %1 octets (ligne %2), trop longue pour le mémo : elle y "
                                                        "est montrée coupée"))
                              .arg(longueur_max_ligne_historique)
                              .arg(c.ligne_a_part);
        avertir(&fenetre_, typographie_qt(QStringLiteral("L'historique des parties\n<%1>\ncontient %2.\n\n"
                                                         "Le fichier garde ses octets tels quels ; chaque partie s'ajoute à sa fin."))
                               .arg(chemin, quoi));
    }
    const std::string_view texte = historique_.texte_a_montrer();
    // An empty file posts nothing. Otherwise the lines arrive in slices through
    // poserLignesPeuAPeu.
    if (!texte.empty()) memo_.poserLignesPeuAPeu(lignes_en_qt(texte));
    // Taken after the filling, so that the memo's own loading never counts as the player's edit
    // that synchroniser would read back.
    revision_ = memo_.revision();
}

void memo_historique::recharger(const std::string& fichier)
{
    // A pending quiet save of the old file finishes first. The history and the reason then return
    // to their defaults, so nothing of the old file's state carries over to the new one.
    enregistreur_.attendre();
    memo_.vider();
    historique_ = historique();
    raison_.clear();
    charger(fichier);
}

void memo_historique::ajouter_partie(const std::string& ligne)
{
    // Without this, setting revision_ below would mark the player's unread edits as already held,
    // and they would never reach the file.
    synchroniser();
    memo_.ajouterLigne(en_qt(ligne));
    historique_.ajouter(ligne);
    revision_ = memo_.revision();
    sauver_en_silence();
}

void memo_historique::vider()
{
    memo_.vider();
    historique_.vider();
    // Taken so that clearing the memo is not later mistaken for the player's edit.
    revision_ = memo_.revision();
}

liste_textes memo_historique::lignes()
{
    synchroniser();
    return historique_.lignes();
}

// The history follows the memo: read back only after someone else than the
// game changed it (the player's typing).
void memo_historique::synchroniser()
{
    if (memo_.revision() == revision_) return;
    liste_textes lignes;
    // Each memo line goes back to the file's encoding with en_cp1252 before it replaces the
    // history's lines.
    for (const QString& l : memo_.lignes()) lignes.ajouter(en_cp1252(l));
    historique_.remplacer(lignes);
    revision_ = memo_.revision();
}

// After each finished game, so that a crash loses at most the game in play.
// A failure says nothing here: the close reports it. A history that cannot be kept whole waits for the player's answer at close.
void memo_historique::sauver_en_silence()
{
    synchroniser();
    // Nothing is written when jouer_sans_enregistrer was chosen or when the player must first
    // agree to replace the file; that case is left to the close.
    if (historique_.garde() && !historique_.accord_requis())
        enregistreur_.enregistrer(historique_.chemin(), historique_.octets());
}

bool memo_historique::accord_pour_remplacer()
{
    const QString chemin = chemin_affiche(historique_.chemin_reel());
    const QString question =
        historique_.sorte() == sorte_historique::illisible
            ? typographie_qt(QStringLiteral("L'historique des parties\n<%1>\nn'a pas pu être lu au démarrage (%2).\n\n"
                                            "Le remplacer par l'historique affiché ?\n\n"
                                            "Oui : le remplacer.\nNon : fermer sans enregistrer l'historique."))
                  .arg(chemin, en_qt(raison_))
            : typographie_qt(QStringLiteral("L'historique des parties\n<%1>\ncontient des lignes que le mémo modifié ne garde "
                                            "pas entières.\n\nLe remplacer par l'historique affiché ?\n\n"
                                            "Oui : le remplacer.\nNon : fermer sans enregistrer les changements."))
                  .arg(chemin);
    // Any answer but yes refuses the replacement, and sauver_a_la_fermeture then lets the window
    // close without writing.
    if (question_oui_non(&fenetre_, question, icone::avertissement) != reponse::oui) return false;
    historique_.accepter_remplacement();
    return true;
}

bool memo_historique::sauver_a_la_fermeture()
{
    // Waits for any quiet save still in progress, so that the direct write below is the last one
    // to reach the file.
    enregistreur_.attendre();
    synchroniser();
    if (!historique_.garde()) return true;
    // A refused replacement still closes the window, leaving the file as it was.
    if (historique_.accord_requis() && !accord_pour_remplacer()) return true;
    // Written here directly and not through enregistreur_, so that a failure can be reported in
    // the question that follows.
    const resultat_ecriture w = sauver_octets_historique(historique_.chemin(), *historique_.octets());
    if (w.reussi) return true;
    const reponse r = question_oui_non(
        &fenetre_,
        typographie_qt(QStringLiteral("L'historique des parties n'a pas pu être enregistré dans\n<%1>\n: %2.\n\n"
                                      "Fermer quand même, sans enregistrer l'historique ?\n\n"
                                      "Oui : fermer (les paramètres sont enregistrés).\n"
                                      "Non : rester ouvert et réessayer plus tard."))
            .arg(chemin_affiche(historique_.chemin_reel()), en_qt(w.raison)),
        icone::avertissement);
    // Yes closes without the history; no keeps the window open so the save can be tried again.
    return r == reponse::oui;
}
