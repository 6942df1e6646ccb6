// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/voice/annonce_lecteur.hpp"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class AnnonceAccessible : public QAccessibleWidget {
public:
    explicit AnnonceAccessible(annonce_lecteur* a) : QAccessibleWidget(a, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) return static_cast<const annonce_lecteur*>(widget())->phrase();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* fabrique(const QString&, QObject* objet)
{
    if (auto* a = qobject_cast<annonce_lecteur*>(objet)) return new AnnonceAccessible(a);
    return nullptr;
}

}  // namespace

annonce_lecteur::annonce_lecteur(QWidget* fenetre) : QWidget(fenetre)
{
    static const bool installee = [] {
        QAccessible::installFactory(fabrique);
        return true;
    }();
    (void)installee;
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

// The name goes first: a reader reads it when the notification shows, and
// keeps the one it was last told of.
void annonce_lecteur::annoncer(const QString& phrase)
{
    phrase_ = phrase;
    QAccessibleEvent nom(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nom);
    hide();
    show();
}
