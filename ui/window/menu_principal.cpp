// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/menu_principal.hpp"

#include <QAction>
#include <QPushButton>
#include <QShortcut>

#include "ui/window/controles.hpp"
#include "ui/dialogs/habillage_dialogue.hpp"
#include "ui/window/places_libres.hpp"

namespace {

const QString ms_sans_serif = QStringLiteral("MS Sans Serif");

Bouton* bouton_ajoute(QWidget* fenetre, const char* nom, const QString& caption, const QRect& place)
{
    // Parented to the window and named so that it can be found by its object name. show() is
    // called because a child created after its parent is visible would otherwise stay hidden.
    auto* b = new Bouton(fenetre, caption, place);
    b->setObjectName(QString::fromLatin1(nom));
    b->poserPoliceDessin(police(ms_sans_serif, 16));
    b->show();
    return b;
}

}  // namespace

MenuPrincipal::MenuPrincipal(QWidget* fenetre, const table_commandes& commandes, touches_menu touches)
    : QObject(fenetre), fenetre_(fenetre), touches_(touches), menu_(new QMenu(fenetre))
{
    menu_->setObjectName(QStringLiteral("Menu_principal"));
    menu_->setTitle(QStringLiteral("menu"));
    menu_->setAccessibleName(QStringLiteral("menu"));
    // Commands without a group get no item; the others keep their order in the table.
    for (const commande& c : commandes) {
        if (c.groupe) ajouter(c);
    }
    // nullptr when no command is named "Indice".
    indice_ = article("Indice");

    bouton_ = bouton_ajoute(fenetre, "Button_menu", QStringLiteral("☰ menu"), place_bouton_menu);
    bouton_->setAccessibleName(QStringLiteral("menu"));
    bouton_->setToolTip(QStringLiteral(" le menu du jeu (F10)  "));
    connect(bouton_, &QPushButton::clicked, this, &MenuPrincipal::ouvrir);
    // In this mode the window's key handler takes F10, so no shortcut of the menu's own is added.
    if (touches_ == touches_menu::par_la_fenetre) return;
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), fenetre);
    connect(f10, &QShortcut::activated, this, &MenuPrincipal::ouvrir);
}

MenuPrincipal::MenuPrincipal(QWidget* fenetre, const commandes_menu& commandes, touches_menu touches)
    : MenuPrincipal(fenetre, commandes_du_menu(commandes), touches)
{
}

QAction* MenuPrincipal::article(const char* nom) const
{
    // The items are the menu's direct children, since each action is created with menu_ as its
    // parent. The separators are children too, but they have no name.
    return menu_->findChild<QAction*>(QString::fromLatin1(nom), Qt::FindDirectChildrenOnly);
}

QAction* MenuPrincipal::inserer(groupe_menu groupe, const QString& texte, const QKeySequence& raccourci)
{
    auto* a = new QAction(texte, menu_);
    a->setShortcut(raccourci);
    // Fires while the game's window is active, not only while the menu is open.
    a->setShortcutContext(Qt::WindowShortcut);
    // The group's enum value indexes the four lists; the menu is then rebuilt in full after each
    // insertion.
    groupes_[std::size_t(groupe)] << a;
    recomposer();
    // On the window too: a menu's shortcuts work only while it is open.
    if (!raccourci.isEmpty() && touches_ == touches_menu::raccourcis) fenetre_->addAction(a);
    return a;
}

// A check item answers its choice, not each change of its state: the
// window sets that state itself.
QAction* MenuPrincipal::ajouter(const commande& c)
{
    QAction* a = ajouter(*c.groupe, c.texte, c.quand, c.touche);
    a->setCheckable(c.a_cocher);
    // Only named commands can be found later through article().
    if (c.nom) a->setObjectName(QString::fromLatin1(c.nom));
    return a;
}

QAction* MenuPrincipal::ajouter(groupe_menu groupe, const QString& texte, std::function<void()> quand,
                                const QKeySequence& raccourci)
{
    QAction* a = inserer(groupe, texte, raccourci);
    // An empty function makes the item do nothing when chosen.
    connect(a, &QAction::triggered, this, [quand = std::move(quand)] {
        if (quand) quand();
    });
    return a;
}

QAction* MenuPrincipal::ajouter_coche(groupe_menu groupe, const QString& texte, std::function<void(bool)> quand,
                                      bool coche, const QKeySequence& raccourci)
{
    QAction* a = inserer(groupe, texte, raccourci);
    a->setCheckable(true);
    // Set before the connection, so the initial state never calls quand.
    a->setChecked(coche);
    connect(a, &QAction::toggled, this, [quand = std::move(quand)](bool etat) {
        if (quand) quand(etat);
    });
    return a;
}

void MenuPrincipal::recomposer()
{
    // removeAction deletes nothing; the items stay owned by menu_. The separators, created by
    // addSeparator, are deleted explicitly.
    for (QAction* a : menu_->actions()) menu_->removeAction(a);
    qDeleteAll(separateurs_);
    separateurs_.clear();
    for (const QList<QAction*>& groupe : groupes_) {
        if (groupe.isEmpty()) continue;
        // For example, with groups 0 and 2 empty, group 1 holding two items and group 3 one item,
        // the result is the two items, one separator, then the last item.
        if (!menu_->actions().isEmpty()) separateurs_ << menu_->addSeparator();
        menu_->addActions(groupe);
    }
}

void MenuPrincipal::ouvrir()
{
    // Scaled to the window's current size before sizeHint, so the size measured below matches what
    // is shown.
    menu_->setFont(police_a_l_echelle_de(fenetre_, 16));
    const QSize taille = menu_->sizeHint();
    const QRect b = bouton_->QWidget::geometry();
    // right() is left + width − 1, so right()+1 − width puts the two right edges together. With
    // the button at {1240, 760, 113, 30} and a menu 200 × 150, the corner is (1153, 610) in the
    // parent's coordinates.
    const QPoint coin = bouton_->parentWidget()->mapToGlobal(QPoint(b.right() + 1 - taille.width(), b.top() - taille.height()));
    for (QAction* a : menu_->actions()) {
        // When no item is visible and enabled, the menu does not open at all.
        if (!a->isSeparator() && a->isVisible() && a->isEnabled()) {
            menu_->popup(coin);
            menu_->setActiveAction(a);
            return;
        }
    }
}

Bouton* creer_bouton_indice(QWidget* fenetre, std::function<void()> quand)
{
    Bouton* b = bouton_ajoute(fenetre, "Button_indice", QStringLiteral("indice"), place_bouton_indice);
    b->setAccessibleName(QStringLiteral("indice"));
    b->setToolTip(QStringLiteral(" une lettre du mot (Ctrl+I)  "));
    // b is the context object, so the connection ends when the button is destroyed; an empty
    // function is ignored.
    QObject::connect(b, &QPushButton::clicked, b, [quand = std::move(quand)] {
        if (quand) quand();
    });
    return b;
}
