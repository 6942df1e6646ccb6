// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands added around the game: the day's word, printing the
// list and opening the shipped lists. Kept apart from Unit1.cpp, whose
// handlers only call into here.
#include <QAction>
#include <QDir>
#include <QPushButton>

#include "ui/window/Unit1.hpp"
#include "ui/window/places_libres.hpp"
#include "ui/qt/bureau.hpp"
#include "ui/dialogs/dialogue_listes.hpp"
#include "ui/dialogs/dialogue_jours_passes.hpp"
#include "ui/dialogs/impression.hpp"
#include "ui/dialogs/options_impression.hpp"
#include "ui/dialogs/partage_mot_du_jour.hpp"
#include "storage/emplacements.hpp"
#include "ui/qt/texte_qt.hpp"

// The day's word and the list commands of the game window. The player's day comes from horloge_
// when one is set, else from today. lire_etat_du_jour reads the day's recorded state and points
// partie_du_jour_ at its list in the shipped folder. Mot_du_jourClick and Jours_passesClick then
// ask partie_du_jour_ to play today's or a past day's word, and a day's game already under way
// must be given up first. A recorded result can be shown and copied as coloured squares or as
// text. Printing and PDF share one options dialog, and Listes_fourniesClick opens a list from the
// shipped folder.
jour_calendaire TForm1::jour_du_joueur() const { return horloge_ ? horloge_() : aujourd_hui(); }

void TForm1::lire_etat_du_jour()
{
    // The copy command below is enabled from this state, so it must be read first.
    etat_du_jour_ = lire_lignes_reservees(lignes_reservees_).jour;
    // The day's list is looked up in the shipped lists' folder found from the program's path,
    // whatever list is in play.
    const std::string dossier = emplacements_pour(nom_systeme(chemin_programme_)).dossier_listes;
    partie_du_jour_.choisir_liste(chemin_de_liste(dossier, nom_liste_du_jour));
    // Copying is offered only once the player's day is recorded as played.
    copier_du_jour_->setEnabled(deja_joue(etat_du_jour_, jour_du_joueur()));
}

namespace {

QString liste_du_jour_illisible(const std::string& chemin, const resultat_lecture& r)
{
    // A missing file gets its own message; any other failed read also gives the reader's reason.
    if (r.etat == etat_lecture::absent)
        return QStringLiteral("La liste du mot du jour\n<%1>\nest introuvable\u00A0: pas de mot du jour.").arg(chemin_affiche(chemin));
    return QStringLiteral("La liste du mot du jour\n<%1>\nn'a pas pu être lue\u00A0: %2.\n\nPas de mot du jour.")
        .arg(chemin_affiche(chemin), en_qt(r.raison));
}

}  // namespace

void TForm1::liste_du_jour_en_lecture()
{
    // The hourglass and Panel1 stay until liste_du_jour_lue undoes both.
    curseur_sablier();
    Panel1->show();
}

void TForm1::liste_du_jour_lue(const std::string& chemin, const std::optional<resultat_lecture>& r)
{
    curseur_fleche();
    Panel1->hide();
    // With no result, or with a read that succeeded, nothing is said; only a failed read warns.
    if (r && r->etat != etat_lecture::lu) avertir(this, liste_du_jour_illisible(chemin, *r));
}

void TForm1::Mot_du_jourClick()
{
    const jour_calendaire jour = jour_du_joueur();
    // Before the first day there is no number, so the message names the first day instead.
    if (!numero_du_jour(jour)) {
        message_simple(this, QStringLiteral("Le premier mot du jour est celui du %1.")
                                 .arg(date_de(premier_jour_du_mot).toString(QStringLiteral("dd/MM/yyyy"))));
        return;
    }
    // A day already played shows its result, and a game under way is left alone; only a day still
    // to play goes on.
    switch (partie_du_jour_.demander(jour)) {
        case demande_du_jour::resultat_a_montrer: montrer_resultat_du_jour(); return;
        case demande_du_jour::deja_en_cours: return;
        case demande_du_jour::a_jouer: break;
    }
    if (partie_du_jour_.jouer(jour) == mot_du_jour_demande::liste_sans_mot)
        message_simple(this, QStringLiteral("La liste du mot du jour n'a aucun mot pour ce jour\u00A0: pas de mot du jour."));
    // The radio groups' indices are stored as they stand once the day's game has been asked for.
    longueur_du_jour_ = RadioGroup_longueur_mot->itemIndex();
    essais_du_jour_ = RadioGroup_nb_essais->itemIndex();
}

void TForm1::Jours_passesClick()
{
    const jour_calendaire aujourd_hui = jour_du_joueur();
    const auto n = numero_du_jour(aujourd_hui);
    // A past day needs at least day 2: on day 1 n is 1 and only the message shows.
    if (!n || *n < 2) {
        message_simple(this, QStringLiteral("Aucun jour n'est encore passé depuis le premier mot du jour."));
        return;
    }
    DialogueJoursPasses d(this, couleur_qt(Color()), aujourd_hui);
    // Cancelling the dialog, or refusing to give up the day's game in progress, changes nothing.
    if (d.exec() != QDialog::Accepted || !abandonner_la_partie_du_jour()) return;
    if (partie_du_jour_.jouer_archive(d.jour()) == mot_du_jour_demande::liste_sans_mot)
        message_simple(this, QStringLiteral("La liste du mot du jour n'a aucun mot pour ce jour\u00A0: pas de mot du jour."));
}

// A day's game left for another counts as lost: the player says so first.
bool TForm1::abandonner_la_partie_du_jour()
{
    // No game under way means nothing to give up.
    if (!partie_du_jour_.en_cours()) return true;
    const QString question = QStringLiteral("La partie du mot du jour est en cours\u00A0: l'abandonner\u00A0?\n\n"
                                            "Elle comptera comme perdue pour aujourd'hui.");
    if (question_oui_non(this, question) != reponse::oui) return false;
    partie_du_jour_.abandonner();
    // The caption is redrawn from the game's new state.
    montrer_legende_du_jour();
    return true;
}

void TForm1::creer_legende_du_jour()
{
    Label_mot_du_jour = new Etiquette(this, QString(), place_legende_du_jour, police(QStringLiteral("Arial"), 20, true));
    Label_mot_du_jour->setObjectName(QStringLiteral("Label_mot_du_jour"));
    Label_mot_du_jour->setFontColor(couleur_qt(clNavy));
    Label_mot_du_jour->hide();
}

void TForm1::montrer_legende_du_jour()
{
    const auto n = partie_du_jour_.numero_en_jeu();
    if (n) Label_mot_du_jour->setCaption(en_qt(legende_du_jour(*n)));
    // The caption shows only while a day's number is in play.
    Label_mot_du_jour->setVisible(n.has_value());
}

// Only where a font draws them in colour: elsewhere they are empty boxes.
forme_du_partage TForm1::forme_a_l_ecran() const
{
    // If no check was given, the plain text form is used.
    return emoji_en_couleur_ && emoji_en_couleur_() ? forme_du_partage::carres : forme_du_partage::texte;
}

// Only once the day's own game has just been recorded, never a past day's.
void TForm1::ajouter_copie_du_jour(DialogueMessage& d, int gauche, int haut)
{
    const auto n = partie_du_jour_.numero_en_jeu();
    // A button needs a number in play that is not an archive, a recorded last day, and that day's
    // number equal to the one in play; playing day 40 with day 39 recorded adds none.
    if (!n || partie_du_jour_.archive_en_jeu() || !etat_du_jour_.dernier_jour ||
        numero_du_jour(*etat_du_jour_.dernier_jour) != n)
        return;
    QPushButton* p = d.ajouterBouton(QStringLiteral("Copier le résultat"), resultat_copie_du_jour);
    // The width is at least 140 pixels, else the text's width plus 24; the dialog then widens to
    // keep 30 pixels past the button.
    const int largeur = std::max(140, p->fontMetrics().horizontalAdvance(p->text()) + 24);
    p->setGeometry(gauche, haut, largeur, p->height());
    d.resize(gauche + largeur + 30, d.height());
}

void TForm1::montrer_resultat_du_jour()
{
    const jour_calendaire jour = *etat_du_jour_.dernier_jour;
    // A day without a number gives 0.
    const std::int32_t numero = numero_du_jour(jour).value_or(0);
    const QString texte = texte_a_partager(numero, etat_du_jour_.resultat, forme_a_l_ecran());
    DialogueMessage d(this, QStringLiteral("Trilvane : mot du jour"),
                      QStringLiteral("Le mot du jour a déjà été joué aujourd'hui.\n\n") + texte, icone::information, 400);
    d.ajouterBouton(QStringLiteral("Copier le résultat"), 1);
    d.ajouterBouton(QStringLiteral("Copier sans emoji"), 3);
    d.ajouterBouton(QStringLiteral("Fermer"), 2);
    d.disposerBoutonsSelonLeurTexte();
    // Escape and the close box both give 2, like Fermer, so nothing is copied.
    d.setResultatEchap(2);
    d.setResultatFermeture(2);
    const int choix = d.executer();
    // Code 1 copies with squares and code 3 copies as plain text.
    if (choix == 1) copier_le_resultat(numero, etat_du_jour_.resultat, forme_du_partage::carres);
    if (choix == 3) copier_le_resultat(numero, etat_du_jour_.resultat, forme_du_partage::texte);
}

void TForm1::Copier_resultat_du_jourClick()
{
    // Nothing recorded means nothing to copy.
    if (!etat_du_jour_.dernier_jour) return;
    copier_le_resultat(numero_du_jour(*etat_du_jour_.dernier_jour).value_or(0), etat_du_jour_.resultat,
                       forme_du_partage::carres);
}

// The options first, then the list as the core lays it out for print.
std::optional<document_a_imprimer> TForm1::document_a_imprimer_choisi(const QString& commande, const QString& accepter)
{
    DialogueOptionsImpression d(this, couleur_qt(Color()), commande, accepter, seance_.mode_extrait());
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    choix_d_impression choix = d.choix();
    // The spelling option comes from the game's options, not from the dialog.
    choix.rectifiee = seance_.options().orthographe_rectifiee;
    // The list's name is converted to CP1252 before the core lays the list out.
    return document_de(seance_.listes(), en_cp1252(nom_qt(seance_.nom_liste())), choix);
}

void TForm1::Imprimer_la_listeClick()
{
    if (const auto doc = document_a_imprimer_choisi(QStringLiteral("Imprimer la liste"), QStringLiteral("&Imprimer…")))
        imprimer_avec_dialogue(this, en_qt(doc->nom), parties_qt(*doc));
}

void TForm1::Enregistrer_en_pdfClick()
{
    if (const auto doc = document_a_imprimer_choisi(QStringLiteral("Enregistrer en PDF"), QStringLiteral("&Enregistrer…")))
        enregistrer_pdf_avec_dialogue(this, en_qt(doc->nom), parties_qt(*doc));
}

// The list in play, by its file name, when it is one of the folder's.
std::string TForm1::liste_courante_dans(const std::string& dossier) const
{
    // Canonical paths are compared, so two spellings of one folder still match.
    const bool ici = QDir(nom_qt(dossier)).canonicalPath() == QDir(nom_qt(seance_.dossier_liste())).canonicalPath();
    return ici ? seance_.nom_liste() : std::string();
}

void TForm1::Listes_fourniesClick()
{
    const std::string dossier = emplacements_pour(nom_systeme(chemin_programme_)).dossier_listes;
    DialogueListes d(this, couleur_qt(Color()), listes_du_dossier(dossier, [](const std::string& fichier) {
                         return en_cp1252(nom_qt(fichier));
                     }),
                     liste_courante_dans(dossier));
    const int choix = d.exec();
    // The "my lists" choice opens the player's own chooser through SpeedButton1Click; it is not
    // Accepted, so the return below follows.
    if (choix == DialogueListes::mes_listes) SpeedButton1Click(SpeedButton1);
    if (choix != QDialog::Accepted) return;
    // The chosen file name is joined to the shipped folder's path.
    ouvrir_la_liste_choisie(QDir(nom_qt(dossier)).filePath(nom_qt(*d.fichier_choisi())));
}
