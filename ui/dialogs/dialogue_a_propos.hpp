// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's name, its version and its licence.

#include <QColor>
#include <QDialog>
#include <QString>

// The version the build gives the project ("1.34").
QString version_du_programme();

class DialogueAPropos : public QDialog {
    Q_OBJECT
public:
    // fenetre: the window it opens over; fond: its colour.
    DialogueAPropos(QWidget* fenetre, const QColor& fond, const QString& version = version_du_programme());
};
