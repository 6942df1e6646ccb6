// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/options_impression.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/dialogs/habillage_dialogue.hpp"

namespace {

// Items are the 26 capital letters A to Z in order, so an item's index is its letter's distance
// from 'A': 'Z' preselects index 25, and choix() turns the index back into a letter the same way.
// The name serves both as the object's name and as the name read by accessibility tools.
QComboBox* choix_de_lettre(QWidget* parent, const QString& nom, char lettre)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(nom);
    c->setAccessibleName(nom);
    for (char l = 'A'; l <= 'Z'; ++l) c->addItem(QString(QLatin1Char(l)));
    c->setCurrentIndex(lettre - 'A');
    return c;
}

// The button's id in the group is the enum value it stands for, so the group's checkedId() can be
// cast straight back to the enum in choix().
QRadioButton* option(QButtonGroup* groupe, QWidget* parent, const QString& texte, int id)
{
    auto* b = new QRadioButton(texte, parent);
    groupe->addButton(b, id);
    return b;
}

}  // namespace

// Builds a column of three boxes: the span of words, the content, and the pupil's line. The span
// box holds the whole list, the extract, and a letter range whose two combo boxes share one grid
// row. The accept and cancel buttons come last. extrait both enables the extract option and picks
// which span starts checked.
DialogueOptionsImpression::DialogueOptionsImpression(QWidget* fenetre, const QColor& fond, const QString& titre,
                                                     const QString& accepter, bool extrait)
    : QDialog(fenetre)
{
    habiller_dialogue(this, fenetre, fond, titre);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(titre_de_dialogue(this, fenetre, titre));

    auto* mots = new QGroupBox(QStringLiteral("Mots"), this);
    auto* grille_mots = new QGridLayout(mots);
    etendue_ = new QButtonGroup(this);
    // Spanning all five grid columns keeps the first two options on rows of their own, while the
    // letter row below uses columns 0 to 3.
    grille_mots->addWidget(option(etendue_, mots, QStringLiteral("toute la &liste"), int(etendue_a_imprimer::liste)), 0, 0, 1, 5);
    QRadioButton* par_extrait = option(etendue_, mots, QStringLiteral("l'e&xtrait"), int(etendue_a_imprimer::extrait));
    // Without an extract to play on, the option stays visible but cannot be chosen.
    par_extrait->setEnabled(extrait);
    grille_mots->addWidget(par_extrait, 1, 0, 1, 5);
    grille_mots->addWidget(option(etendue_, mots, QStringLiteral("les mots de la le&ttre"), int(etendue_a_imprimer::lettres)), 2, 0);
    premiere_ = choix_de_lettre(mots, QStringLiteral("première lettre"), 'A');
    derniere_ = choix_de_lettre(mots, QStringLiteral("dernière lettre"), 'Z');
    grille_mots->addWidget(premiere_, 2, 1);
    grille_mots->addWidget(ligne_de_texte(mots, QStringLiteral("à la lettre")), 2, 2);
    grille_mots->addWidget(derniere_, 2, 3);
    // The empty fifth column takes the spare width, which keeps the letter controls packed on the
    // left.
    grille_mots->setColumnStretch(4, 1);
    // Checked once every span button is in the group, so the group's exclusivity applies: the
    // extract when one is played on, otherwise the whole list.
    etendue_->button(int(extrait ? etendue_a_imprimer::extrait : etendue_a_imprimer::liste))->setChecked(true);
    // A letter chosen means the range.
    for (QComboBox* c : {premiere_, derniere_})
        connect(c, &QComboBox::activated, this, [this] { etendue_->button(int(etendue_a_imprimer::lettres))->setChecked(true); });
    colonne->addWidget(mots);

    auto* forme = new QGroupBox(QStringLiteral("Contenu"), this);
    auto* colonne_forme = new QVBoxLayout(forme);
    contenu_ = new QButtonGroup(this);
    colonne_forme->addWidget(option(contenu_, forme, QStringLiteral("mots et &définitions"), int(contenu_a_imprimer::mots_et_definitions)));
    colonne_forme->addWidget(option(contenu_, forme, QStringLiteral("mots &seuls"), int(contenu_a_imprimer::mots_seuls)));
    // The space before the colon becomes a no-break space, so wrapping cannot leave the colon
    // alone at the start of a line.
    colonne_forme->addWidget(option(contenu_, forme,
                                    QStringLiteral("&fiche d'exercice : chaque définition avec les cases du mot, "
                                                   "et le corrigé à part").replace(QStringLiteral(" :"), QStringLiteral("\u00A0:")),
                                    int(contenu_a_imprimer::fiche)));
    contenu_->button(int(contenu_a_imprimer::mots_et_definitions))->setChecked(true);
    colonne->addWidget(forme);

    ligne_eleve_ = new QCheckBox(QStringLiteral("une ligne pour le &nom de l'élève et la date"), this);
    ligne_eleve_->setObjectName(QStringLiteral("ligne_eleve"));
    colonne->addWidget(ligne_eleve_);

    // Only the row of buttons is placed here; the two buttons themselves are not needed.
    const auto [boutons, ok, annuler] = boutons_accepter_annuler(this, accepter);
    Q_UNUSED(ok);
    Q_UNUSED(annuler);
    colonne->addWidget(boutons);
    proportionner_marges(this);
    // SetFixedSize makes the dialog take its layout's size hint and keeps the user from resizing
    // it.
    colonne->setSizeConstraint(QLayout::SetFixedSize);
}

// Reads the widgets as they are at the time of the call. Letters come from combo indices (index 0
// is 'A', 25 is 'Z'), and the span and content come from the checked ids.
choix_d_impression DialogueOptionsImpression::choix() const
{
    choix_d_impression c;
    c.etendue = etendue_a_imprimer(etendue_->checkedId());
    c.premiere = char('A' + premiere_->currentIndex());
    c.derniere = char('A' + derniere_->currentIndex());
    c.contenu = contenu_a_imprimer(contenu_->checkedId());
    c.ligne_eleve = ligne_eleve_->isChecked();
    return c;
}
