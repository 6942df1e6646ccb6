// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's options, one check box each.

#include <QColor>
#include <QDialog>
#include <QList>
#include <QString>

#include <optional>

#include "core/preferences.hpp"

class QCheckBox;
class QLabel;
class voix_de_synthese;

// A later option is a field of preferences (core/preferences.hpp), a key in
// storage/preferences.cpp and a line in options_preferences().
struct option_preference {
    QString libelle;  // with its mnemonic
    bool ::preferences::*valeur;
    bool de_la_voix = false;  // greyed while there is no voice
};
QList<option_preference> options_preferences();

class DialoguePreferences : public QDialog {
    Q_OBJECT
public:
    // fenetre: the window it opens over; fond: its colour.
    DialoguePreferences(QWidget* fenetre, const QColor& fond, const ::preferences& actuelles);

    // What the boxes say now.
    ::preferences preferences() const;
    // The voice's boxes follow what the engine says of itself, once it knows.
    void suivre_la_voix(voix_de_synthese& voix);

private:
    void montrer_la_voix(bool disponible, const QString& raison);

    ::preferences depart_;
    QList<QCheckBox*> cases_;
    QLabel* etat_voix_ = nullptr;
};

// The options the player confirms, or nothing when he cancels.
// voix: the engine the voice's boxes depend on, opened now if not yet.
std::optional<::preferences> demander_preferences(QWidget* fenetre, const QColor& fond,
                                                  const ::preferences& actuelles, voix_de_synthese* voix = nullptr);
