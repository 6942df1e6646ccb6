// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The daily word's result as players pass it around: the day's number, the
// outcome and one square per play, never the word nor any of its letters.

#include <QDate>
#include <QString>

#include "core/mot_du_jour.hpp"

jour_calendaire jour_de(QDate date);
// The player's own day, by the local clock.
jour_calendaire aujourd_hui();
QDate date_de(jour_calendaire jour);

// The squares, a pair that colour-blind players tell apart, or the form
// with no emoji at all ('O' a hit, 'X' a miss).
enum class forme_du_partage { carres, texte };

// "Trilvane n° 42 — trouvé, 2 ratés sur 7\n🟦🟧🟧🟦🟦🟦"
QString texte_a_partager(std::int32_t numero, const resultat_du_jour& r, forme_du_partage forme);
// The text, put on the clipboard; it is also returned.
QString copier_le_resultat(std::int32_t numero, const resultat_du_jour& r, forme_du_partage forme);

// Whether some installed font draws emoji in colour (fontconfig's answer):
// without one, the squares show as empty boxes.
bool police_emoji_en_couleur();
