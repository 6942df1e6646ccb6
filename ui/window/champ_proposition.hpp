// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The field where the player types the whole word: it opens over a free
// place of the window, Enter gives its text and closes it, Escape closes it.
// The window lets typed text through to an edit, so no tile plays meanwhile.

#include <QLineEdit>
#include <QString>

#include <functional>

#include "ui/window/controles.hpp"

class ChampProposition : public AuDessin<QLineEdit> {
    Q_OBJECT
public:
    ChampProposition(QWidget* fenetre, std::function<void(const QString&)> proposer);

    // Empty, shown, with the focus.
    void ouvrir();

protected:
    void keyPressEvent(QKeyEvent* evenement) override;

private:
    void fermer();

    std::function<void(const QString&)> proposer_;
};
