// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/champ_proposition.hpp"

#include <QKeyEvent>

#include "ui/window/places_libres.hpp"
#include "ui/qt/texte_qt.hpp"

// A line edit that stays hidden at its drawn place until ouvrir shows it empty and focused. Enter
// passes the trimmed text to the proposer callback and Escape only closes; both hide and clear the
// field and give the focus back to the window.
ChampProposition::ChampProposition(QWidget* fenetre, std::function<void(const QString&)> proposer)
    : AuDessin<QLineEdit>(fenetre), proposer_(std::move(proposer))
{
    setObjectName(QStringLiteral("Champ_proposition"));
    setAccessibleName(QStringLiteral("proposer le mot"));
    setAccessibleDescription(QStringLiteral("Entrée pour proposer, Échap pour fermer"));
    setPlaceholderText(typographie_qt(QStringLiteral("le mot ? (Entrée pour proposer, Échap pour fermer)")));
    poserPoliceDessin(police(QStringLiteral("MS Sans Serif"), 16));
    poserPlaceDessin(place_champ_proposition);
    hide();
}

void ChampProposition::ouvrir()
{
    clear();
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void ChampProposition::keyPressEvent(QKeyEvent* evenement)
{
    switch (evenement->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const QString mot = text().trimmed();
        // The field closes before proposing, so it is already hidden and empty when the callback
        // runs.
        fermer();
        // Enter on nothing typed proposes nothing.
        if (proposer_ && !mot.isEmpty()) proposer_(mot);
        return;
    }
    case Qt::Key_Escape:
        fermer();
        return;
    default:
        // Every other key edits the text as a plain line edit does.
        AuDessin<QLineEdit>::keyPressEvent(evenement);
    }
}

// The focus goes back to the window, where letters play again.
void ChampProposition::fermer()
{
    hide();
    clear();
    if (QWidget* f = window()) f->setFocus(Qt::OtherFocusReason);
}
