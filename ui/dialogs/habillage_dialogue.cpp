// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/habillage_dialogue.hpp"

#include <QDialog>
#include <QFontMetrics>
#include <QLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include <algorithm>

#include "ui/window/controles.hpp"

namespace {

const QString ms_sans_serif = QStringLiteral("MS Sans Serif");
// Design heights in pixels, before scaling: 16 for a dialog's text, 20 for its title.
constexpr int pixels_du_texte = 16;
constexpr int pixels_du_titre = 20;
// The window's buttons are 113 by 30 at the design's size.
constexpr int largeur_bouton = 113;
constexpr int hauteur_bouton = 30;

}  // namespace

// Builds the MS Sans Serif font at the design height, then hands it to police_a_l_echelle with the
// window's facteur_echelle, so a dialog's text follows the window's scale.
QFont police_a_l_echelle_de(const QWidget* fenetre, int pixels, bool gras)
{
    return police_a_l_echelle(police(ms_sans_serif, pixels, gras), facteur_echelle(fenetre));
}

// The palette's Window colour is painted only because autoFillBackground is on. The font is set on
// the dialog itself, so labels and buttons created in it take the scaled text font unless they set
// their own.
void habiller_dialogue(QDialog* d, const QWidget* fenetre, const QColor& fond, const QString& titre)
{
    d->setWindowTitle(titre);
    d->setModal(true);
    QPalette p = d->palette();
    p.setColor(QPalette::Window, fond);
    d->setPalette(p);
    d->setAutoFillBackground(true);
    d->setFont(police_a_l_echelle_de(fenetre, pixels_du_texte));
}

void proportionner_marges(QDialog* d)
{
    // Everything derives from the height of the dialog's font. findChildren also returns the top
    // layout, so it is set a second time afterwards to get its larger values. Example: h = 16
    // gives nested spacing 5, side margins 20, top and bottom margins 16, top-level spacing 8.
    const int h = QFontMetrics(d->font()).height();
    for (QLayout* l : d->findChildren<QLayout*>()) l->setSpacing(h / 3);
    if (QLayout* l = d->layout()) {
        l->setContentsMargins(h * 5 / 4, h, h * 5 / 4, h);
        l->setSpacing(h / 2);
    }
}

QLabel* ligne_de_texte(QWidget* parent, const QString& texte)
{
    auto* l = new QLabel(texte, parent);
    // Plain text, so a '<' or '&' in a word is shown as typed rather than read as markup.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLabel* titre_de_dialogue(QWidget* parent, const QWidget* fenetre, const QString& texte)
{
    QLabel* l = ligne_de_texte(parent, texte);
    l->setFont(police_a_l_echelle_de(fenetre, pixels_du_titre));
    QPalette p = l->palette();
    // Titles are pure blue, at the 20-pixel design height.
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    l->setPalette(p);
    return l;
}

// As wide as the window's buttons at its scale, wider when the caption needs it.
QPushButton* bouton_de_dialogue(QWidget* parent, const QString& texte)
{
    auto* b = new QPushButton(texte, parent);
    const QFontMetrics fm(b->font());
    // echelle is the ratio of the button's font height to the unscaled 16-pixel font's height.
    // Example: a font 1.5 times as tall gives a minimum of 169 by 45.
    const double echelle = fm.height() / double(QFontMetrics(police(ms_sans_serif, pixels_du_texte)).height());
    b->setMinimumSize(std::max(int(largeur_bouton * echelle), b->sizeHint().width()), int(hauteur_bouton * echelle));
    return b;
}

boutons_de_fin boutons_accepter_annuler(QDialog* d, const QString& accepter)
{
    // The roles decide which button emits accepted and which rejected. Setting the first button as
    // default makes Enter accept.
    auto* rangee = new QDialogButtonBox(d);
    QPushButton* oui = bouton_de_dialogue(d, accepter);
    QPushButton* non = bouton_de_dialogue(d, QStringLiteral("&Annuler"));
    oui->setDefault(true);
    rangee->addButton(oui, QDialogButtonBox::AcceptRole);
    rangee->addButton(non, QDialogButtonBox::RejectRole);
    QObject::connect(rangee, &QDialogButtonBox::accepted, d, &QDialog::accept);
    QObject::connect(rangee, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return {rangee, oui, non};
}

QPushButton* bouton_fermer(QDialog* d)
{
    // Clicking it, or Enter through the default, accepts and closes the dialog.
    QPushButton* fermer = bouton_de_dialogue(d, QStringLiteral("&Fermer"));
    fermer->setDefault(true);
    QObject::connect(fermer, &QPushButton::clicked, d, &QDialog::accept);
    return fermer;
}
