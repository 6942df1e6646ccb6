// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Mots des jours passés": any day's word since the first, to play again or
// for the first time; such a game never counts in the series.

#include <QColor>
#include <QDialog>

#include "core/mot_du_jour.hpp"

class QDateEdit;
class QLabel;

class DialogueJoursPasses : public QDialog {
    Q_OBJECT
public:
    // fenetre: the window it opens over; fond: its colour. Days from the
    // first to the day before aujourd_hui, the latest proposed.
    DialogueJoursPasses(QWidget* fenetre, const QColor& fond, jour_calendaire aujourd_hui);

    jour_calendaire jour() const;
    void choisirJour(jour_calendaire jour);

private:
    void montrerNumero();
    QDateEdit* date_;
    QLabel* numero_;
};
