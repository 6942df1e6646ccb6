// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the window's later additions go, in the design's coordinates: places
// that no control of the design covers in any state of the window (the
// result banner and the definition centred and shrunk, the wait panel over
// the play area, the extract panel, the word shown while Ctrl+F12 is held,
// the hanged man and the statistics button). The long labels are centred
// across the whole width and may overflow it, so these lie below the wait
// panel, under the tiles and to the right of the hanged man.

#include <QRect>

// Left of "Quitter", on its row, below the count of words.
inline constexpr QRect place_bouton_indice{420, 722, 113, 30};
// Under "indice" and "Quitter", left of the hanged man: what the hints
// cost, or why none came. Its longest text ends before the hanged man.
inline constexpr QRect place_legende_indice{300, 760, 370, 20};
// Bottom right, under the credit caption, its right edge on the history's.
inline constexpr QRect place_bouton_menu{1240, 760, 113, 30};
// Between the hanged man and the menu's button, while a guess is typed.
inline constexpr QRect place_champ_proposition{820, 760, 410, 30};
// Under the statistics button, while a day's word is played.
inline constexpr QRect place_legende_du_jour{1008, 704, 230, 28};
// Bottom left, under the list buttons, left of what the hints cost: the
// pupil who plays.
inline constexpr QRect place_nom_eleve{40, 762, 250, 30};
