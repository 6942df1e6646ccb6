// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's options, one check box each.

#include <QColor>
#include <QDialog>
#include <QList>
#include <QString>

#include <optional>

class QCheckBox;

// A later option is a field here and a line in options_preferences().
struct preferences_joueur {
    bool indices = true;
    bool ne_pas_repeter = true;

    bool operator==(const preferences_joueur&) const = default;
};

struct option_preference {
    QString libelle;  // with its mnemonic
    bool preferences_joueur::*valeur;
};
QList<option_preference> options_preferences();

class DialoguePreferences : public QDialog {
    Q_OBJECT
public:
    // fenetre: the window it opens over; fond: its colour.
    DialoguePreferences(QWidget* fenetre, const QColor& fond, const preferences_joueur& actuelles);

    // What the boxes say now.
    preferences_joueur preferences() const;

private:
    preferences_joueur depart_;
    QList<QCheckBox*> cases_;
};

// The options the player confirms, or nothing when he cancels.
std::optional<preferences_joueur> demander_preferences(QWidget* fenetre, const QColor& fond,
                                                       const preferences_joueur& actuelles);
