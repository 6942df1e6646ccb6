// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/dialogue_qui_joue.hpp"

#include <QGridLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

#include "ui/dialogs/habillage_dialogue.hpp"

DialogueQuiJoue::DialogueQuiJoue(QWidget* fenetre, const QColor& fond, const QStringList& noms)
    : QDialog(fenetre), noms_(noms)
{
    const QString titre = QStringLiteral("Qui joue\u00A0?");
    habiller_dialogue(this, fenetre, fond, titre);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(titre_de_dialogue(this, fenetre, titre));
    auto* defilement = new QScrollArea(this);
    defilement->setWidgetResizable(true);
    defilement->setFrameShape(QFrame::NoFrame);
    auto* grille_w = new QWidget(defilement);
    auto* grille = new QGridLayout(grille_w);
    // A class of 30 shows as 6 rows of 5; a big one scrolls.
    colonnes_ = std::max(1, std::min(5, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(noms.size()))))));
    for (qsizetype i = 0; i < noms.size(); ++i) {
        auto* b = new QPushButton(noms[i], grille_w);
        b->setObjectName(QStringLiteral("eleve_%1").arg(i));
        b->setAccessibleName(noms[i]);
        b->setFont(police_a_l_echelle_de(fenetre, 22, true));
        b->setMinimumHeight(police_a_l_echelle_de(fenetre, 22).pixelSize() * 3);
        b->setAutoDefault(true);
        b->installEventFilter(this);
        // The index is captured by value, so choisi_ is the pupil's place in noms; the click then
        // closes the dialog as accepted.
        connect(b, &QPushButton::clicked, this, [this, i] {
            choisi_ = i;
            accept();
        });
        // Button i goes to row i / colonnes_ and column i % colonnes_; with 5 columns, button 7
        // sits in row 1, column 2. The arrow keys rely on this numbering.
        grille->addWidget(b, static_cast<int>(i / colonnes_), static_cast<int>(i % colonnes_));
        boutons_ << b;
    }
    defilement->setWidget(grille_w);
    colonne->addWidget(defilement);
    if (!boutons_.isEmpty()) boutons_.first()->setFocus();
}

void DialogueQuiJoue::aller_a(qsizetype i)
{
    if (boutons_.isEmpty()) return;
    // Out-of-range moves stop at an end. With five columns, Up from button 2 asks for -3 and lands
    // on 0; Down past the last row lands on the last button.
    i = std::clamp<qsizetype>(i, 0, boutons_.size() - 1);
    boutons_[i]->setFocus(Qt::OtherFocusReason);
}

// The letters typed so far, and this one; a text that leads nowhere starts
// again from its last letter, so that no delay has to end a search.
bool DialogueQuiJoue::taper(const QString& texte)
{
    const auto chercher = [this](const QString& debut) -> qsizetype {
        for (qsizetype i = 0; i < noms_.size(); ++i)
            if (noms_[i].startsWith(debut, Qt::CaseInsensitive)) return i;
        return -1;
    };
    // With "Léa", "Louis" and "Marc": "l" finds Léa and "o" makes "lo", which finds Louis. Then
    // "m" makes "lom", which finds nothing, so the search restarts from "m" alone and finds Marc.
    // A letter no name starts with clears tape_.
    qsizetype i = chercher(tape_ + texte);
    if (i >= 0) {
        tape_ += texte;
    } else {
        i = chercher(texte);
        tape_ = i >= 0 ? texte : QString();
    }
    if (i >= 0) aller_a(i);
    return i >= 0;
}

bool DialogueQuiJoue::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() != QEvent::KeyPress) return QDialog::eventFilter(objet, evenement);
    auto* touche = static_cast<QKeyEvent*>(evenement);
    // ici is -1 when the key reaches the filter from an object that is not one of the buttons.
    const qsizetype ici = boutons_.indexOf(qobject_cast<QPushButton*>(objet));
    switch (touche->key()) {
        // Any arrow clears the typed letters, so the next letter starts a new search.
        case Qt::Key_Left: aller_a(ici - 1); tape_.clear(); return true;
        case Qt::Key_Right: aller_a(ici + 1); tape_.clear(); return true;
        case Qt::Key_Up: aller_a(ici - colonnes_); tape_.clear(); return true;
        case Qt::Key_Down: aller_a(ici + colonnes_); tape_.clear(); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter is consumed even when no button has the focus.
            if (ici >= 0) boutons_[ici]->click();
            return true;
        default: break;
    }
    const QString texte = touche->text();
    // A printable key without Ctrl or Alt is consumed whether or not a name matches. Other keys,
    // such as Tab or Escape, go on to the dialog.
    if (!texte.isEmpty() && texte.at(0).isPrint() && !(touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        taper(texte);
        return true;
    }
    return QDialog::eventFilter(objet, evenement);
}

std::optional<qsizetype> demander_qui_joue(QWidget* fenetre, const QColor& fond, const QStringList& noms)
{
    DialogueQuiJoue d(fenetre, fond, noms);
    // The result of exec is not used. choisi_ is set only by a button's click, so Escape or
    // closing the window returns nothing.
    d.exec();
    return d.choisi();
}
