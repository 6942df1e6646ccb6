// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/dialogue_a_propos.hpp"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogs/habillage_dialogue.hpp"

// The text comes from the TRILVANE_VERSION macro given at build time, pasted as a string literal.
QString version_du_programme() { return QStringLiteral(TRILVANE_VERSION); }

DialogueAPropos::DialogueAPropos(QWidget* fenetre, const QColor& fond, const QString& version) : QDialog(fenetre)
{
    habiller_dialogue(this, fenetre, fond, QStringLiteral("Trilvane\u00A0: à propos"));
    auto* colonne = new QVBoxLayout(this);
    QLabel* nom = titre_de_dialogue(this, fenetre, QStringLiteral("Trilvane"));
    nom->setObjectName(QStringLiteral("nom"));
    QFont grand = police_a_l_echelle_de(fenetre, 27, true);
    grand.setItalic(true);
    nom->setFont(grand);
    colonne->addWidget(nom, 0, Qt::AlignHCenter);
    // Each row pairs an object name with the text shown, so each label can be found by its object
    // name rather than by its wording, which changes with the version.
    const QString lignes[][2] = {
        {QStringLiteral("version"), QStringLiteral("version ") + version},
        {QStringLiteral("description"), QStringLiteral("Jeu du pendu en français")},
        {QStringLiteral("licence"), QStringLiteral("Licence\u00A0: GPL 3 ou ultérieure")},
    };
    for (const auto& [objet, texte] : lignes) {
        QLabel* l = ligne_de_texte(this, texte);
        l->setObjectName(objet);
        colonne->addWidget(l, 0, Qt::AlignHCenter);
    }
    colonne->addSpacing(fontMetrics().height());
    colonne->addWidget(bouton_fermer(this), 0, Qt::AlignHCenter);
    proportionner_marges(this);
    // Margins are in line heights of the dialog's font, twice at the sides and once above and
    // below, so they grow and shrink with the font.
    colonne->setContentsMargins(fontMetrics().height() * 2, fontMetrics().height(), fontMetrics().height() * 2,
                                fontMetrics().height());
    // The dialog keeps the size its contents ask for, and the player cannot resize it.
    colonne->setSizeConstraint(QLayout::SetFixedSize);
}
