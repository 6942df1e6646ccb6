// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The daily word's result as players pass it around: the day, the outcome
// and one square per play, never the word nor any of its letters.

#include <QDate>
#include <QString>

#include "core/mot_du_jour.hpp"

jour_calendaire jour_de(QDate date);
// The player's own day, by the local clock.
jour_calendaire aujourd_hui();

// "Trilvane — mot du jour du 17/12/2026\ngagné, 2 ratés sur 7 essais\n🟩🟥🟩…"
QString texte_a_partager(jour_calendaire jour, const resultat_du_jour& r);
// The same text, put on the clipboard; it is also returned.
QString copier_le_resultat(jour_calendaire jour, const resultat_du_jour& r);
