// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's menu: a small button "menu" in a free place of the window,
// F10, and the shortcuts of its items, which work with the menu closed.
// Screen readers name each item by its text.

#include <QKeySequence>
#include <QMenu>
#include <QObject>
#include <QString>

#include <array>
#include <functional>

#include "ui/window/commandes.hpp"

class Bouton;
class QAction;
class QWidget;

// Who answers F10 and the items' shortcuts: the menu, with shortcuts of its
// own on the window, or the window's key handler, which then decides when
// each key works and lets a key it takes go no further (the menu still
// shows the keys beside its items).
enum class touches_menu { raccourcis, par_la_fenetre };

class MenuPrincipal : public QObject {
    Q_OBJECT
public:
    // fenetre: the game's window, which gets the button and the shortcuts.
    // Its items: those of the commands that have a group, in their order.
    MenuPrincipal(QWidget* fenetre, const table_commandes& commandes, touches_menu touches);
    // The menu's own items alone.
    MenuPrincipal(QWidget* fenetre, const commandes_menu& commandes, touches_menu touches = touches_menu::raccourcis);

    QMenu* menu() const { return menu_; }
    Bouton* bouton() const { return bouton_; }
    QAction* indice() const { return indice_; }
    // The item of the command of that name (commande::nom).
    QAction* article(const char* nom) const;
    // c has a group.
    QAction* ajouter(const commande& c);
    QAction* ajouter(groupe_menu groupe, const QString& texte, std::function<void()> quand,
                     const QKeySequence& raccourci = {});
    // A check item; quand receives its new state.
    QAction* ajouter_coche(groupe_menu groupe, const QString& texte, std::function<void(bool)> quand, bool coche,
                           const QKeySequence& raccourci = {});
    // Above the button, its right edge on the button's, its first item
    // active so that the arrows and Enter work at once.
    void ouvrir();

private:
    QAction* inserer(groupe_menu groupe, const QString& texte, const QKeySequence& raccourci);
    // The groups in their order, one line between two that have items, so
    // that a reader meets no empty group either.
    void recomposer();

    QWidget* fenetre_;
    touches_menu touches_;
    // The window's child, as the button is: it goes with the window.
    QMenu* menu_;
    Bouton* bouton_;
    QAction* indice_ = nullptr;
    std::array<QList<QAction*>, 4> groupes_;
    QList<QAction*> separateurs_;
};

// The button "indice", in its free place of the window.
Bouton* creer_bouton_indice(QWidget* fenetre, std::function<void()> quand);
