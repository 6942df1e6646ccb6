// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Qui joue ?": one large button per pupil, named as the pupil for screen
// readers; the arrows move between them, Enter chooses, and typing a name's
// first letters goes to it.

#include <QColor>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QPushButton;

class DialogueQuiJoue : public QDialog {
    Q_OBJECT
public:
    DialogueQuiJoue(QWidget* fenetre, const QColor& fond, const QStringList& noms);

    // The pupil's place in noms, once one is chosen.
    std::optional<qsizetype> choisi() const { return choisi_; }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void aller_a(qsizetype i);
    bool taper(const QString& texte);

    QList<QPushButton*> boutons_;
    QStringList noms_;
    QString tape_;
    std::optional<qsizetype> choisi_;
    int colonnes_ = 1;
};

// The pupil chosen, by their place in noms; nothing when the dialog is closed.
std::optional<qsizetype> demander_qui_joue(QWidget* fenetre, const QColor& fond, const QStringList& noms);
