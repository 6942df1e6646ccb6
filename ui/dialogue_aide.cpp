// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogue_aide.hpp"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "habillage_dialogue.hpp"

// The page's content, kept as data section by section, each line a gesture and its effect. The
// dialog lays it out in this order, and it can be read without building a window.
QList<section_aide> page_d_aide()
{
    return {
        {QStringLiteral("Au clavier"),
         {{QStringLiteral("une lettre"), QStringLiteral("joue la lettre, comme un clic sur sa case")},
          {QStringLiteral("Ctrl+N"), QStringLiteral("un nouveau mot")},
          {QStringLiteral("Ctrl+I"), QStringLiteral("un indice")},
          {QStringLiteral("Ctrl+M"), QStringLiteral("proposer le mot entier")},
          {QStringLiteral("Ctrl+F12"), QStringLiteral("montre le mot tant que les touches restent enfoncées")},
          {QStringLiteral("F10"), QStringLiteral("ouvre le menu")},
          {QStringLiteral("F1"), QStringLiteral("cette aide")},
          {QStringLiteral("Ctrl+Q"), QStringLiteral("quitter")}}},
        {QStringLiteral("À la souris"),
         {{QStringLiteral("un clic sur une case"), QStringLiteral("joue sa lettre")},
          {QStringLiteral("un double clic sur une ligne de l'historique"),
           QStringLiteral("cherche le mot sur le Web")},
          {QStringLiteral("un double clic sur le fond"), QStringLiteral("change la couleur du fond")}}},
        {QStringLiteral("Les extraits (« création d'extraits »)"),
         {{QStringLiteral("1- Extraction"),
           QStringLiteral("les mots qui commencent par le texte, ou qui le contiennent (Entrée aussi)")},
          {QStringLiteral("2- jouer avec"), QStringLiteral("les parties suivantes se jouent sur l'extrait")},
          {QStringLiteral("annuler"), QStringLiteral("revient à toute la liste")},
          {QStringLiteral("X"), QStringLiteral("ferme le panneau sans rien changer")},
          {QStringLiteral("un double clic sur un mot de l'extrait"), QStringLiteral("cherche le mot sur le Web")}}},
    };
}

namespace {

// Appends a section below the rows the grid already has. The title spans both columns, then each
// line takes one row: the gesture in bold on the left, its effect on the right.
void ajouter_section(QGridLayout* grille, QWidget* parent, const QWidget* fenetre, const section_aide& s)
{
    const int premiere = grille->rowCount();
    QLabel* titre = titre_de_dialogue(parent, fenetre, s.titre);
    grille->addWidget(titre, premiere, 0, 1, 2);
    int ligne = premiere + 1;
    for (const ligne_aide& l : s.lignes) {
        QLabel* geste = ligne_de_texte(parent, l.geste);
        // The bold is set on a copy of the label's own font, so the family and size it inherits
        // from the dialog stay.
        QFont gras = geste->font();
        gras.setBold(true);
        geste->setFont(gras);
        QLabel* effet = ligne_de_texte(parent, l.effet);
        // Wrapping lets a long effect grow downwards within its column instead of widening the
        // grid.
        effet->setWordWrap(true);
        // Read as one line: "F10 : ouvre le menu".
        effet->setAccessibleName(l.geste + QStringLiteral(" : ") + l.effet);
        grille->addWidget(geste, ligne, 0, Qt::AlignTop);
        grille->addWidget(effet, ligne, 1, Qt::AlignTop);
        ++ligne;
    }
    // A section placed below earlier rows gets a title row twice the title's height, which leaves
    // a gap between sections.
    if (premiere > 0) grille->setRowMinimumHeight(premiere, titre->sizeHint().height() * 2);
}

}  // namespace

// Every section goes, in order, into one grid, so the gestures of all sections line up in a single
// column.
DialogueAide::DialogueAide(QWidget* fenetre, const QColor& fond) : QDialog(fenetre)
{
    habiller_dialogue(this, fenetre, fond, QStringLiteral("Trilvane : aide"));
    auto* colonne = new QVBoxLayout(this);
    auto* grille = new QGridLayout;
    for (const section_aide& s : page_d_aide()) ajouter_section(grille, this, fenetre, s);
    // The effects' column is at least 55 average characters wide; with wrapping on, a longer
    // effect breaks into lines at that width.
    grille->setColumnMinimumWidth(1, fontMetrics().averageCharWidth() * 55);
    colonne->addLayout(grille);
    colonne->addWidget(bouton_fermer(this), 0, Qt::AlignHCenter);
    proportionner_marges(this);
    // Spacings are in units of the dialog's font: three average characters between the columns and
    // a quarter of a line between rows.
    grille->setHorizontalSpacing(fontMetrics().averageCharWidth() * 3);
    grille->setVerticalSpacing(fontMetrics().height() / 4);
    // The dialog takes its layout's size and cannot be resized.
    colonne->setSizeConstraint(QLayout::SetFixedSize);
}
