// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/contraste.hpp"

const aspect_contraste& palette_contraste::tuile(etat_tuile e) const
{
    switch (e) {
    case etat_tuile::reussie: return reussie;
    case etat_tuile::ratee: return ratee;
    case etat_tuile::donnee: return donnee;
    case etat_tuile::a_jouer: break;
    }
    return a_jouer;
}

// Hits and misses are both dark, so that the letters still to play stand
// out; the bar or the cross tells them apart, and a hint's tile is the
// only one with a dashed edge.
const palette_contraste& contraste_eleve()
{
    static const palette_contraste p = {
        .fond = QColor(255, 255, 255),
        .texte = QColor(0, 0, 0),
        .fond_gagne = QColor(0, 0, 0),
        .texte_gagne = QColor(255, 255, 255),
        .fond_perdu = QColor(0, 0, 0),
        .texte_perdu = QColor(255, 255, 0),
        .a_jouer = {QColor(255, 255, 255), QColor(0, 0, 0), QColor(0, 0, 0), marque_tuile::aucune},
        .reussie = {QColor(0, 0, 128), QColor(255, 255, 255), QColor(0, 0, 0), marque_tuile::soulignee},
        .ratee = {QColor(0, 0, 0), QColor(255, 255, 255), QColor(0, 0, 0), marque_tuile::croisee},
        .donnee = {QColor(255, 255, 255), QColor(70, 70, 70), QColor(0, 0, 0), marque_tuile::tirets},
    };
    return p;
}
