// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A short page of what the keys and the mouse do in the window.

#include <QColor>
#include <QDialog>
#include <QList>
#include <QString>

// One line of the page: the key or the gesture, and what it does.
struct ligne_aide {
    QString geste;
    QString effet;
};
struct section_aide {
    QString titre;
    QList<ligne_aide> lignes;
};

QList<section_aide> page_d_aide();

class DialogueAide : public QDialog {
    Q_OBJECT
public:
    // fenetre: the window it opens over; fond: its colour.
    DialogueAide(QWidget* fenetre, const QColor& fond);
};
