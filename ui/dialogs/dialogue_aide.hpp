// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A short page of what the keys, the menu and the mouse do in the window,
// what a hint costs and what each tries option grants.

#include <QColor>
#include <QDialog>
#include <QList>
#include <QString>

#include "ui/window/commandes.hpp"

// One line of the page: the key or the gesture, and what it does.
struct ligne_aide {
    QString geste;
    QString effet;
};
struct section_aide {
    QString titre;
    QList<ligne_aide> lignes;
};

// The commands' lines come from their rows: every key has its line.
QList<section_aide> page_d_aide(const table_commandes& commandes = commandes_du_jeu({}));

class DialogueAide : public QDialog {
    Q_OBJECT
public:
    // fenetre: the window it opens over; fond: its colour.
    DialogueAide(QWidget* fenetre, const QColor& fond, const table_commandes& commandes = commandes_du_jeu({}));
};
