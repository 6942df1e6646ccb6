// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's commands, each written once: its row gives the menu its
// item, the window's key handler its key and the help page its line, so
// that no key works that the help does not name.

#include <QKeySequence>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The menu's groups, in their order, a line between two of them. Items added
// later go at the end of their group.
enum class groupe_menu { partie, listes, reglages, aide };

struct commande {
    // The menu item's caption, & before its mnemonic; empty for a key alone.
    QString texte{};
    // None: the menu alone.
    QKeySequence touche{};
    // None: not in the menu.
    std::optional<groupe_menu> groupe{};
    // What the help page says it does.
    QString aide{};
    std::function<void()> quand{};
    // The item's object name, for the window to find it and show its state.
    const char* nom = nullptr;
    // A check item: the window shows its state, a choice of it calls quand.
    bool a_cocher = false;
    // Held down: the key acts whatever else is held with it, and goes on to
    // the control that has the focus (its release is the window's too).
    bool tenue = false;
    // One of the menu's own items, which every window of the game has.
    bool du_menu = false;
};
using table_commandes = std::vector<commande>;

// What the menu's own items do.
struct commandes_menu {
    std::function<void()> indice;
    std::function<void()> proposer_le_mot;
    std::function<void()> mot_pour_un_ami;
    std::function<void()> preferences;
    std::function<void()> statistiques;
    std::function<void()> aide;
    std::function<void()> a_propos;
};

// What the window's other commands do.
struct commandes_fenetre : commandes_menu {
    std::function<void()> nouveau_mot;
    std::function<void()> montrer_le_mot;
    std::function<void()> mot_du_jour;
    std::function<void()> copier_resultat_du_jour;
    std::function<void()> jours_passes;
    std::function<void()> listes_fournies;
    std::function<void()> imprimer_la_liste;
    std::function<void()> enregistrer_en_pdf;
    std::function<void()> dictee;
    std::function<void()> redire;
    std::function<void()> etat_de_la_partie;
    std::function<void()> ouvrir_le_menu;
    // With large text, what the window leaves out.
    std::function<void()> reglages_et_historique;
    std::function<void()> quitter;
    // Class mode's.
    std::function<void()> changer_de_joueur;
    std::function<void()> classe;
    std::function<void()> tableau_de_la_classe;
    std::function<void()> exporter_les_resultats;
};

// Every command of the game's window, in the help page's order (the menu
// keeps that order within each group).
table_commandes commandes_du_jeu(const commandes_fenetre& c);
// The menu's own items alone.
table_commandes commandes_du_menu(const commandes_menu& c);

// The command of the key pressed with these modifiers: Ctrl, Alt and Meta
// held as its key says, Shift whatever it is.
const commande* commande_de_la_touche(const table_commandes& table, int touche, Qt::KeyboardModifiers modificateurs);

// A key as the help page writes it, in French: "Ctrl+Espace".
QString nom_de_touche(const QKeySequence& touche);
// The caption without its mnemonic's mark.
QString texte_sans_mnemonique(const QString& texte);
