// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hanged man drawn as the game goes: the gallows and the figure, piece
// by piece, over the window's background.

#include <QSize>
#include <QWidget>

#include "ui/qt/apparence.hpp"
#include "ui/window/controles.hpp"
#include "core/pendu.hpp"

class QPainter;

// Placed in the design's coordinates, like the controls, so that it scales
// with the window.
class DessinPendu : public AuDessin<QWidget> {
    Q_OBJECT
public:
    // place: where the window puts it at its designed size. The drawing
    // follows whatever size the widget is given later.
    DessinPendu(QWidget* parent, const QRect& place);

    void montrer(const dessin_pendu& d);
    const dessin_pendu& dessin() const { return dessin_; }
    // One ink for every line and figure, as a high-contrast look wants;
    // an invalid colour gives the drawing its own colours back.
    void poserEncre(const QColor& encre);
    QColor encre() const { return encre_; }

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    void dessiner_potence(QPainter& p) const;
    void dessiner_figure_pendue(QPainter& p) const;
    void dessiner_figure_liberee(QPainter& p) const;
    void dessiner_rates(QPainter& p) const;

    QColor couleur(couleur_t propre) const;

    dessin_pendu dessin_;
    QSize taille_dessinee_;
    QColor encre_;
};
