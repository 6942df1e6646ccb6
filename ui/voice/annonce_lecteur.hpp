// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says after each play, while its focus stays on the
// tile or the key the player used: a notification, shown again for each
// sentence, holding the sentence in a label of its own. Orca speaks a
// notification that shows wherever its focus is, and puts on the braille
// line only the text of its labels, never its name; Qt 6.4 has no other way
// to ask a reader to speak.

#include <QString>
#include <QWidget>

class QLabel;

class annonce_lecteur : public QWidget {
    Q_OBJECT
public:
    // Takes no room, no click and no focus in the window it is put in.
    explicit annonce_lecteur(QWidget* fenetre);

    // Said even when it is the sentence said last.
    void annoncer(const QString& phrase);
    const QString& phrase() const { return phrase_; }

private:
    QString phrase_;
    QLabel* texte_;
};
