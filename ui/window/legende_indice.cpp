// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/legende_indice.hpp"

#include "ui/qt/apparence.hpp"
#include "ui/window/places_libres.hpp"

namespace {

const QString ms_sans_serif = QStringLiteral("MS Sans Serif");

// Long enough to read the longest reason twice.
constexpr int duree_du_refus_ms = 5000;

}  // namespace

LegendeIndice::LegendeIndice(QWidget* fenetre) : Etiquette(fenetre, QString(), place_legende_indice, police(ms_sans_serif, 13))
{
    setObjectName(QStringLiteral("Label_indice"));
    setFontColor(couleur_qt(clBlue));
    // Single-shot, so that each refusal ends with a single return to the cost after five seconds.
    minuteur_.setSingleShot(true);
    minuteur_.setInterval(duree_du_refus_ms);
    connect(&minuteur_, &QTimer::timeout, this, &LegendeIndice::revenirAuCout);
    // Hidden at first because no cost is held yet; revenirAuCout keeps the same rule later on.
    hide();
}

void LegendeIndice::montrerCout(const QString& cout)
{
    // A refusal still on screen gives way to the new cost at once, and stopping the timer keeps
    // its timeout from firing later.
    minuteur_.stop();
    cout_ = cout;
    revenirAuCout();
}

void LegendeIndice::montrerRefus(const QString& raison)
{
    setCaption(raison);
    show();
    // start() restarts a running timer, so a second refusal still gets its full five seconds.
    minuteur_.start();
}

void LegendeIndice::effacer()
{
    minuteur_.stop();
    cout_.clear();
    revenirAuCout();
}

void LegendeIndice::revenirAuCout()
{
    setCaption(cout_);
    // With no cost held, the caption disappears when a refusal ends instead of showing an empty
    // text.
    setVisible(!cout_.isEmpty());
}
