// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Large text: the play laid out again at half as large again, in the
// window's own coordinates, and the other controls, the same widgets, in a
// dialog of their own, "Réglages et historique", at the same size. Off, each
// control goes back to its designed place and font.

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QRect>

#include <vector>

#include "ui/window/controles.hpp"

inline constexpr double facteur_grands_caracteres = 1.5;

// Where a control lies with large text: in the window or in the dialog; at
// a place of its own, centred across its parent at a height, or at its
// design's place in its parent, scaled (the tiles, the extract panel's).
enum class ou_en_grand { fenetre, reglages };
enum class ancrage { fixe, centre, agrandi };
struct place_en_grand {
    QWidget* controle = nullptr;
    ou_en_grand ou = ou_en_grand::fenetre;
    ancrage ancre = ancrage::fixe;
    QRect place{};
};

// The dialog's client size, in its own pixels.
inline constexpr QSize taille_reglages{1200, 710};

// The place that p gives a control whose design place is dessin; a centred
// one is as wide as its caption, largeur_texte, in a parent of that width.
QRect place_grande(const place_en_grand& p, const QRect& dessin, int largeur_texte, int largeur_parent);

// Moves the controls between the window and the dialog, keeping what the
// window's design needs back: their stacking and the Tab order.
class DispositionEnGrand {
public:
    explicit DispositionEnGrand(FenetreDessin& fenetre);
    // The table's controls, at its places, with fonts at 1.5.
    void grossir(const std::vector<place_en_grand>& table);
    // Every control back at its design's place, stacking and font.
    void revenir();
    bool active() const { return active_; }
    QDialog* reglages() const { return reglages_; }

private:
    FenetreDessin& fenetre_;
    QPointer<QDialog> reglages_;
    bool active_ = false;
    QList<QWidget*> empilement_;   // the window's children, bottom first
    QList<QWidget*> ordre_tab_;    // what Tab reaches, in its order
    std::vector<QWidget*> deplaces_;
    std::vector<bool> caches_;
};
