// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Contraste élevé" look: black on white, every caption at 7:1 or more
// on what lies behind it, every tile's edge at 3:1 or more on the panel,
// and each tile state drawn with a mark of its own, not only a colour.

#include <QColor>

enum class etat_tuile { a_jouer, reussie, ratee, donnee };

// How a tile draws its state besides its colours.
enum class marque_tuile { aucune, soulignee, croisee, tirets };

struct aspect_contraste {
    QColor fond, texte, bord;
    marque_tuile marque = marque_tuile::aucune;
};

struct palette_contraste {
    QColor fond;   // the window, the letters' panel, the extract panel
    QColor texte;  // every caption and drawing on it
    QColor fond_gagne, texte_gagne, fond_perdu, texte_perdu;  // the result banner
    aspect_contraste a_jouer, reussie, ratee, donnee;

    const aspect_contraste& tuile(etat_tuile e) const;
};

const palette_contraste& contraste_eleve();
