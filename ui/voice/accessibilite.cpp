// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/voice/accessibilite.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include "ui/window/controles.hpp"

namespace {

// A control that is not shown says nothing: the hidden labels hold the
// word to guess and its definition.
bool cache(const QWidget* w) { return !w->isVisibleTo(w->window()); }

class EtiquetteAccessible : public QAccessibleWidget {
public:
    explicit EtiquetteAccessible(Etiquette* e) : QAccessibleWidget(e, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* e = static_cast<const Etiquette*>(widget());
        if (cache(e)) return {};
        if (t == QAccessible::Name) return e->accessibleName().isEmpty() ? e->caption() : e->accessibleName();
        return QAccessibleWidget::text(t);
    }
};

// A panel that acts as a button (its clicks are listened to) is a push
// button named by its caption; the others are a caption or a frame.
class PanneauAccessible : public QAccessibleWidget {
public:
    explicit PanneauAccessible(Panneau* p) : QAccessibleWidget(p, QAccessible::Pane) {}

    QAccessible::Role role() const override
    {
        if (panneau()->agitCommeBouton()) return QAccessible::Button;
        return panneau()->caption().isEmpty() ? QAccessible::Pane : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        if (cache(panneau())) return {};
        if (t == QAccessible::Name)
            return panneau()->accessibleName().isEmpty() ? panneau()->caption() : panneau()->accessibleName();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return panneau()->agitCommeBouton() ? QStringList{pressAction()} : QAccessibleWidget::actionNames();
    }

    // The click comes once the reader's request has returned: it may open a
    // modal dialog, which must not hold the reader waiting.
    void doAction(const QString& action) override
    {
        if (action != pressAction() || !panneau()->agitCommeBouton()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        QPointer<Panneau> p = panneau();
        QMetaObject::invokeMethod(
            p, [p] {
                if (p && p->isEnabled() && p->isVisible()) emit p->clicked();
            },
            Qt::QueuedConnection);
    }

private:
    Panneau* panneau() const { return static_cast<Panneau*>(widget()); }
};

QAccessibleInterface* fabrique(const QString&, QObject* objet)
{
    if (auto* p = qobject_cast<Panneau*>(objet)) return new PanneauAccessible(p);
    if (auto* e = qobject_cast<Etiquette*>(objet)) return new EtiquetteAccessible(e);
    return nullptr;
}

}  // namespace

void installer_accessibilite()
{
    static const bool installee = [] {
        QAccessible::installFactory(fabrique);
        return true;
    }();
    (void)installee;
}

void nommer_pour_lecteur(QWidget* w, const QString& nom)
{
    if (w->accessibleName() != nom) w->setAccessibleName(nom);
}

void decrire_pour_lecteur(QWidget* w, const QString& description)
{
    if (w->accessibleDescription() != description) w->setAccessibleDescription(description);
}
