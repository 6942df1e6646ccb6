// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/dessin_pendu.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include <algorithm>

#include "ui/qt/apparence.hpp"
#include "ui/window/controles.hpp"
#include "ui/qt/texte_qt.hpp"

namespace {

// The pieces in the drawing's own pixels: a box of 136 × 130 at the
// window's designed size.
constexpr int largeur_dessinee = 136;
constexpr int hauteur_dessinee = 130;

constexpr QLineF sol{6, 124, 130, 124};
constexpr QLineF poteau{22, 124, 22, 8};
constexpr QLineF poutre{22, 8, 92, 8};
constexpr QLineF jambe_de_force{22, 30, 44, 8};
constexpr QLineF corde{92, 8, 92, 26};
constexpr QPointF centre_tete{92, 36};
constexpr qreal rayon_tete = 10;

// The figure hanging under the rope, piece 5 (head) to 10 (right leg).
constexpr QLineF membres_pendus[] = {
    {92, 46, 92, 82},   // body
    {92, 54, 78, 70},   // left arm
    {92, 54, 106, 70},  // right arm
    {92, 82, 80, 108},  // left leg
    {92, 82, 104, 108}, // right leg
};

// Freed: the rope cut short, the figure standing on the ground, arms up.
constexpr QLineF corde_coupee{92, 8, 92, 17};
constexpr QPointF centre_tete_liberee{114, 62};
constexpr QLineF membres_liberes[] = {
    {114, 72, 114, 102}, {114, 80, 102, 66}, {114, 80, 126, 66}, {114, 102, 106, 124}, {114, 102, 122, 124},
};

constexpr qreal trait_potence = 3;
constexpr qreal trait_figure = 2.5;

QPen plume(const QColor& couleur, qreal epaisseur)
{
    return QPen(couleur, epaisseur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The gallows in wood, the figure in the play's blue; a lost game wears
// the banner's colour, a won one the colour of the hits.
couleur_t couleur_potence(aspect_pendu a) { return a == aspect_pendu::pendu ? clPurple : clMaroon; }
couleur_t couleur_figure(aspect_pendu a)
{
    switch (a) {
    case aspect_pendu::pendu: return clPurple;
    case aspect_pendu::libere: return clGreen;
    case aspect_pendu::en_cours: break;
    }
    return clBlue;
}

QAccessibleInterface* accessibilite_image(const QString& classe, QObject* objet)
{
    if (classe == QLatin1String("DessinPendu") && objet && objet->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(objet), QAccessible::Graphic);
    return nullptr;
}

}  // namespace

DessinPendu::DessinPendu(QWidget* parent, const QRect& place)
    : AuDessin<QWidget>(parent), taille_dessinee_(largeur_dessinee, hauteur_dessinee)
{
    static const bool installee = [] {
        QAccessible::installFactory(accessibilite_image);
        return true;
    }();
    (void)installee;
    // Clicks go to the window's background, as before it was there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    poserPlaceDessin(place);
    setAccessibleName(QStringLiteral("pendu"));
    montrer(dessin_pendu{});
}

void DessinPendu::montrer(const dessin_pendu& d)
{
    dessin_ = d;
    setAccessibleDescription(en_qt(description_du_pendu(d)));
    update();
}

void DessinPendu::poserEncre(const QColor& encre)
{
    encre_ = encre;
    update();
}

QColor DessinPendu::couleur(couleur_t propre) const { return encre_.isValid() ? encre_ : couleur_qt(propre); }

void DessinPendu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(QWidget::width() / qreal(taille_dessinee_.width()), QWidget::height() / qreal(taille_dessinee_.height()));
    dessiner_potence(p);
    if (dessin_.aspect == aspect_pendu::libere)
        dessiner_figure_liberee(p);
    else
        dessiner_figure_pendue(p);
    if (dessin_.sans_limite) dessiner_rates(p);
}

void DessinPendu::dessiner_potence(QPainter& p) const
{
    int pieces = dessin_.sans_limite ? pieces_de_la_potence : std::min(dessin_.etapes, pieces_de_la_potence);
    // The freed figure stands on the ground.
    if (dessin_.aspect == aspect_pendu::libere) pieces = std::max(pieces, 1);
    p.setPen(plume(couleur(couleur_potence(dessin_.aspect)), trait_potence));
    if (pieces >= 1) p.drawLine(sol);
    if (pieces >= 2) p.drawLine(poteau);
    if (pieces >= 3) {
        p.drawLine(poutre);
        p.drawLine(jambe_de_force);
    }
    if (pieces >= 4) p.drawLine(dessin_.aspect == aspect_pendu::libere ? corde_coupee : corde);
}

void DessinPendu::dessiner_figure_pendue(QPainter& p) const
{
    const int pieces = dessin_.etapes - pieces_de_la_potence;
    if (pieces <= 0) return;
    p.setPen(plume(couleur(couleur_figure(dessin_.aspect)), trait_figure));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre_tete, rayon_tete, rayon_tete);
    for (int i = 0; i + 1 < pieces; ++i) p.drawLine(membres_pendus[i]);
}

void DessinPendu::dessiner_figure_liberee(QPainter& p) const
{
    p.setPen(plume(couleur(couleur_figure(dessin_.aspect)), trait_figure));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre_tete_liberee, rayon_tete, rayon_tete);
    for (const QLineF& membre : membres_liberes) p.drawLine(membre);
}

// Beside the post, under the beam: the misses, in the colour of "ratés".
void DessinPendu::dessiner_rates(QPainter& p) const
{
    p.setPen(couleur(clRed));
    p.setFont(police(QStringLiteral("Arial"), 27));
    const QRectF nombre(28, 36, 58, 34);
    p.drawText(nombre, Qt::AlignCenter, QString::number(dessin_.rates));
    p.setFont(police(QStringLiteral("Arial"), 13));
    p.drawText(QRectF(28, 70, 58, 18), Qt::AlignCenter, dessin_.rates >= 2 ? QStringLiteral("ratés") : QStringLiteral("raté"));
}
