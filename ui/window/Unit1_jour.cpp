// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands added around the game: the day's word, printing the
// list and opening the shipped lists. Kept apart from Unit1.cpp, whose
// handlers only call into here.
#include <QAction>
#include <QDir>
#include <QPushButton>

#include "ui/window/Unit1.hpp"
#include "ui/qt/bureau.hpp"
#include "ui/dialogs/dialogue_listes.hpp"
#include "ui/dialogs/impression.hpp"
#include "ui/dialogs/options_impression.hpp"
#include "ui/dialogs/partage_mot_du_jour.hpp"
#include "storage/emplacements.hpp"
#include "ui/qt/texte_qt.hpp"

jour_calendaire TForm1::jour_du_joueur() const { return horloge_ ? horloge_() : aujourd_hui(); }

void TForm1::lire_etat_du_jour()
{
    etat_du_jour_ = lire_lignes_reservees(lignes_reservees_).jour;
    copier_du_jour_->setEnabled(deja_joue(etat_du_jour_, jour_du_joueur()));
}

namespace {

QString liste_du_jour_illisible(const std::string& chemin, const resultat_lecture& r)
{
    if (r.etat == etat_lecture::absent)
        return QStringLiteral("La liste de mots\n<%1>\nn'existe plus : pas de mot du jour.").arg(chemin_affiche(chemin));
    return QStringLiteral("La liste de mots\n<%1>\nn'a pas pu être relue : %2.\n\nPas de mot du jour.")
        .arg(chemin_affiche(chemin), en_qt(r.raison));
}

}  // namespace

void TForm1::liste_du_jour_en_lecture()
{
    curseur_sablier();
    Panel1->show();
}

void TForm1::liste_du_jour_lue(const std::string& chemin, const std::optional<resultat_lecture>& r)
{
    curseur_fleche();
    Panel1->hide();
    if (r && r->etat != etat_lecture::lu) avertir(this, liste_du_jour_illisible(chemin, *r));
}

void TForm1::Mot_du_jourClick()
{
    const jour_calendaire jour = jour_du_joueur();
    switch (partie_du_jour_.demander(jour)) {
        case demande_du_jour::resultat_a_montrer: montrer_resultat_du_jour(); return;
        case demande_du_jour::deja_en_cours: return;
        case demande_du_jour::a_jouer: break;
    }
    if (partie_du_jour_.jouer(jour) == mot_du_jour_demande::liste_sans_mot)
        message_simple(this, QStringLiteral("La liste n'a aucun mot : pas de mot du jour."));
}

void TForm1::montrer_resultat_du_jour()
{
    const jour_calendaire jour = *etat_du_jour_.dernier_jour;
    const QString texte = texte_a_partager(jour, etat_du_jour_.resultat);
    DialogueMessage d(this, QStringLiteral("Trilvane : mot du jour"),
                      QStringLiteral("Le mot du jour est déjà joué aujourd'hui.\n\n") + texte, icone::information, 400);
    d.ajouterBouton(QStringLiteral("Copier le résultat"), 1);
    d.ajouterBouton(QStringLiteral("Fermer"), 2);
    d.disposerBoutons();
    d.setResultatEchap(2);
    d.setResultatFermeture(2);
    if (d.executer() == 1) copier_le_resultat(jour, etat_du_jour_.resultat);
}

void TForm1::Copier_resultat_du_jourClick()
{
    if (etat_du_jour_.dernier_jour) copier_le_resultat(*etat_du_jour_.dernier_jour, etat_du_jour_.resultat);
}

// The options first, then the list as the core lays it out for print.
std::optional<document_a_imprimer> TForm1::document_a_imprimer_choisi(const QString& commande, const QString& accepter)
{
    DialogueOptionsImpression d(this, couleur_qt(Color()), commande, accepter, seance_.mode_extrait());
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    choix_d_impression choix = d.choix();
    choix.rectifiee = seance_.options().orthographe_rectifiee;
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
    if (choix == DialogueListes::mes_listes) SpeedButton1Click(SpeedButton1);
    if (choix != QDialog::Accepted) return;
    ouvrir_la_liste_choisie(QDir(nom_qt(dossier)).filePath(nom_qt(*d.fichier_choisi())));
}
