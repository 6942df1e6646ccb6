// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The caption under the button "indice": what the hints of the game cost,
// and, for a few seconds, why a hint was refused. Hidden while no hint was
// asked in the game, so that the window shows what it always showed.

#include <QString>
#include <QTimer>

#include "ui/window/controles.hpp"

class LegendeIndice : public Etiquette {
    Q_OBJECT
public:
    explicit LegendeIndice(QWidget* fenetre);

    // After a hint: its cost and the hints taken, until the game ends.
    void montrerCout(const QString& cout);
    // A refusal, shown for a few seconds, then the cost again if any.
    void montrerRefus(const QString& raison);
    // A new game: nothing taken yet.
    void effacer();
    // How long a refusal stays.
    const QTimer& minuteur() const { return minuteur_; }
    QTimer& minuteur() { return minuteur_; }

private:
    void revenirAuCout();

    QString cout_;
    QTimer minuteur_;
};
