// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a list prints: the whole list, the extract or the words from one
// letter to another; with their definitions, alone, or as a worksheet; and
// whether a line takes the pupil's name and the date. Shown before the
// print dialog and before the PDF's file dialog.

#include <QColor>
#include <QDialog>
#include <QString>

#include "core/impression_liste.hpp"

class QButtonGroup;
class QCheckBox;
class QComboBox;

class DialogueOptionsImpression : public QDialog {
    Q_OBJECT
public:
    // titre: the command's; extrait: whether an extract is played on, and
    // so chosen first.
    DialogueOptionsImpression(QWidget* fenetre, const QColor& fond, const QString& titre, const QString& accepter,
                              bool extrait);

    choix_d_impression choix() const;

private:
    QButtonGroup* etendue_;
    QButtonGroup* contenu_;
    QComboBox* premiere_;
    QComboBox* derniere_;
    QCheckBox* ligne_eleve_;
};
