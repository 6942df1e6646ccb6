// SPDX-License-Identifier: GPL-3.0-or-later
// Class mode's handlers: who plays at start and when the pupils change
// places, the class's dialog, its table and its export. Kept apart from
// Unit1.cpp, whose start only calls into here.
#include <QAction>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QTimer>

#include "ui/window/Unit1.hpp"
#include "ui/window/places_libres.hpp"
#include "ui/dialogs/dialogue_classe.hpp"
#include "ui/dialogs/dialogue_qui_joue.hpp"
#include "storage/code_enseignant.hpp"
#include "storage/export_classe.hpp"
#include "ui/qt/texte_qt.hpp"

namespace {

const QString titre_du_jeu = QStringLiteral("Trilvane  v1.34");

// The window paints on, but takes no key nor click until the time is up.
void patienter(int millisecondes)
{
    QEventLoop boucle;
    QTimer::singleShot(millisecondes, &boucle, &QEventLoop::quit);
    boucle.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

// The teacher's code, when one is set; a wrong one waits a second before
// the next try, so that no pupil can try them all.
bool TForm1::acces_enseignant()
{
    const std::string& dossier = joueur_.classe().dossier();
    if (!code_defini(dossier)) return true;
    for (;;) {
        bool ok = false;
        const QString code = QInputDialog::getText(this, QStringLiteral("Code de l'enseignant"),
                                                   QStringLiteral("Code de l'enseignant\u00A0:"), QLineEdit::Password,
                                                   {}, &ok);
        if (!ok) return false;
        const verification_code v = verifier_code(dossier, en_utf8(code));
        if (v.etat == etat_code::juste || v.etat == etat_code::aucun) return true;
        if (v.etat == etat_code::abime) {
            avertir(this, depuis_utf8(v.message));
            return false;
        }
        patienter(1000);
        avertir(this, QStringLiteral("Ce n'est pas le code de l'enseignant."));
    }
}

void TForm1::charger_historique(const std::string& fichier) { historique_->recharger(fichier); }

// Until a pupil is chosen the game plays on the program's own history, as
// without class mode.
void TForm1::demarrer_la_classe()
{
    Changer_de_joueurClick();
    if (!joueur_.eleve_en_jeu()) charger_historique(fichier_historique_);
}

// Class mode's menu items show only while it is on.
void TForm1::montrer_la_classe()
{
    if (!Menu_principal) return;
    // Read once class mode is on, at start or from the preferences.
    if (preferences_.mode_classe && joueur_.classe().dossier().empty() && !fichier_historique_.empty()) {
        if (const std::string m = joueur_.charger(fichier_historique_); !m.empty()) avertir(this, depuis_utf8(m));
    }
    for (const char* nom : {"Changer_de_joueur", "Classe", "Tableau_de_la_classe", "Exporter_les_resultats"})
        if (QAction* a = Menu_principal->article(nom)) a->setVisible(preferences_.mode_classe);
    if (!Label_eleve && preferences_.mode_classe) {
        Label_eleve = new Etiquette(this, QString(), place_nom_eleve, police(QStringLiteral("Arial"), 20));
        Label_eleve->setObjectName(QStringLiteral("Label_eleve"));
        Label_eleve->setFontColor(couleur_qt(clNavy));
    }
}

void TForm1::montrer_le_joueur()
{
    const auto& e = joueur_.eleve_en_jeu();
    const QString nom = e ? depuis_utf8(e->nom) : QString();
    setWindowTitle(e ? titre_du_jeu + QStringLiteral(" \u2014 ") + nom : titre_du_jeu);
    if (Label_eleve) {
        Label_eleve->setCaption(e ? QStringLiteral("Joueur\u00A0: ") + nom : QString());
        Label_eleve->setAccessibleName(Label_eleve->caption());
        Label_eleve->setVisible(e.has_value());
    }
}

// The history in play is saved first, as a close would; a pupil refused
// (playing elsewhere) is said, and the choice asked again.
void TForm1::Changer_de_joueurClick()
{
    if (joueur_.eleve_en_jeu() && !historique_->sauver_a_la_fermeture()) return;
    QStringList noms;
    for (const eleve& e : joueur_.classe().eleves()) noms << depuis_utf8(e.nom);
    const bool pendant_le_jeu = joueur_.eleve_en_jeu().has_value();
    joueur_.personne();
    while (!noms.isEmpty()) {
        const auto choisi = demander_qui_joue(this, couleur_qt(Color()), noms);
        if (!choisi) break;
        const std::string refus = joueur_.choisir(joueur_.classe().eleves()[static_cast<std::size_t>(*choisi)]);
        if (refus.empty()) break;
        avertir(this, depuis_utf8(refus));
    }
    montrer_le_joueur();
    if (joueur_.eleve_en_jeu())
        charger_historique(joueur_.fichier_historique());
    else if (pendant_le_jeu)
        charger_historique(fichier_historique_);
}

void TForm1::ClasseClick()
{
    if (!acces_enseignant()) return;
    DialogueClasse(this, couleur_qt(Color()), joueur_.classe_a_modifier()).exec();
}

void TForm1::Tableau_de_la_classeClick()
{
    if (!acces_enseignant()) return;
    const parties_lues lues = parties_de_la_classe(joueur_.classe());
    for (const std::string& a : lues.avertissements) avertir(this, depuis_utf8(a));
    DialogueTableauClasse(this, couleur_qt(Color()), joueur_.classe(), lues.parties).exec();
}

void TForm1::Exporter_les_resultatsClick()
{
    if (!acces_enseignant()) return;
    QFileDialog d(this, QStringLiteral("Exporter les résultats de la classe"));
    d.setObjectName(QStringLiteral("dialogue_export"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilters({QStringLiteral("Tableur CSV (*.csv)"), QStringLiteral("Tableur OpenDocument (*.ods)")});
    d.setDefaultSuffix(QStringLiteral("csv"));
    d.selectFile(QStringLiteral("resultats.csv"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    const resultat_export r = exporter_classe(joueur_.classe(), nom_systeme(d.selectedFiles().first()));
    if (!r.message.empty()) avertir(this, depuis_utf8(r.message));
}
