// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Un mot pour un ami": one player types a word or expression, hidden from
// the other, and may add its definition. The game's rules say whether the
// word can be played; while they refuse it the dialog stays open and says
// why.

#include <QColor>
#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;

// The reason the word cannot be played, or nothing when it can.
using validation_mot = std::function<std::optional<QString>(const QString&)>;

class DialogueMotAmi : public QDialog {
    Q_OBJECT
public:
    // fenetre: the window it opens over; fond: its colour.
    DialogueMotAmi(QWidget* fenetre, const QColor& fond, validation_mot valider);

    QString mot() const;
    QString definition() const;
    // What the dialog says of the last word refused; empty when none was.
    QString erreur() const;

    void accept() override;

private:
    validation_mot valider_;
    QLineEdit* mot_;
    QCheckBox* montrer_;
    QLineEdit* definition_;
    QLabel* erreur_;
};
