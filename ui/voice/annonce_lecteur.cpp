// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/voice/annonce_lecteur.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace {

// No name of its own: Orca leaves out of speech and braille a label that
// says what the notification's name already says.
class AnnonceAccessible : public QAccessibleWidget {
public:
    explicit AnnonceAccessible(annonce_lecteur* a) : QAccessibleWidget(a, QAccessible::Notification) {}
};

QAccessibleInterface* fabrique(const QString&, QObject* objet)
{
    if (auto* a = qobject_cast<annonce_lecteur*>(objet)) return new AnnonceAccessible(a);
    return nullptr;
}

}  // namespace

annonce_lecteur::annonce_lecteur(QWidget* fenetre) : QWidget(fenetre), texte_(new QLabel(this))
{
    static const bool installee = [] {
        QAccessible::installFactory(fabrique);
        return true;
    }();
    (void)installee;
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    texte_->setTextFormat(Qt::PlainText);
    texte_->setGeometry(0, 0, 0, 0);
    setGeometry(0, 0, 0, 0);
    hide();
}

// The label's text goes first: a reader reads it when the notification
// shows.
void annonce_lecteur::annoncer(const QString& phrase)
{
    phrase_ = phrase;
    texte_->setText(phrase);
    hide();
    show();
}
