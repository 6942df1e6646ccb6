// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the added dialogs share with the statistics: the window's background,
// MS Sans Serif in the design's pixel sizes, and those sizes at the scale of
// the window they open over, so that a dialog grows with the window's text.

#include <QColor>
#include <QDialogButtonBox>
#include <QFont>
#include <QString>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

// fenetre: the window the dialog opens over (its scale); fond: its colour.
void habiller_dialogue(QDialog* d, const QWidget* fenetre, const QColor& fond, const QString& titre);
// Margins and spaces in proportion to the dialog's text, once it is built:
// the style's own are in fixed pixels.
void proportionner_marges(QDialog* d);
// MS Sans Serif of the given design height, at the scale of fenetre.
QFont police_a_l_echelle_de(const QWidget* fenetre, int pixels, bool gras = false);
// A line of plain text in the dialog's font, or in its own.
QLabel* ligne_de_texte(QWidget* parent, const QString& texte);
QLabel* titre_de_dialogue(QWidget* parent, const QWidget* fenetre, const QString& texte);
QPushButton* bouton_de_dialogue(QWidget* parent, const QString& texte);
// The row that ends a dialog: its accepting button (the default) and
// "Annuler", wired to accept and reject.
struct boutons_de_fin {
    QDialogButtonBox* rangee;
    QPushButton* accepter;
    QPushButton* annuler;
};
boutons_de_fin boutons_accepter_annuler(QDialog* d, const QString& accepter);
// The one button "Fermer" of a dialog that only shows, its default.
QPushButton* bouton_fermer(QDialog* d);
