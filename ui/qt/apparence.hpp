// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window looks like on any desktop: the design's colours, the
// palette, the style, the fonts and Qt's own texts in French.

#include <QColor>
#include <QPalette>
#include <QString>

#include <cstdint>

// ---------------------------------------------------------------- colours

// A colour as the settings file stores it: 0x00BBGGRR.
using couleur_t = std::int32_t;

inline constexpr couleur_t clBlue = 0xFF0000;
inline constexpr couleur_t clGreen = 0x008000;
inline constexpr couleur_t clRed = 0x0000FF;
inline constexpr couleur_t clTeal = 0x808000;
inline constexpr couleur_t clMaroon = 0x000080;
inline constexpr couleur_t clAqua = 0xFFFF00;
inline constexpr couleur_t clLime = 0x00FF00;
inline constexpr couleur_t clNavy = 0x800000;
inline constexpr couleur_t clPurple = 0x800080;
inline constexpr couleur_t clYellow = 0x00FFFF;

constexpr couleur_t couleur_rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

QColor couleur_qt(couleur_t bgr);
couleur_t couleur_bgr(const QColor& c);
// The button face of the system colours the design assumes.
QColor clBtnFace();

// The system colours the design assumes: black text, white edits, grey
// buttons, pale yellow hints. The window and our own dialogs use them
// whatever the desktop's theme.
QPalette palette_classique();

// How a tile looks: its fill, its letter's colour, and whether the letter
// is struck through.
struct aspect_tuile {
    QColor fond;
    QColor texte;
    bool barree = false;
};
// A tile not played yet, as designed.
aspect_tuile aspect_tuile_libre();
// A tile played: the design's one orange; with "Couleurs selon le
// résultat", a hit in dark blue and a miss in that orange, struck through
// so that it reads without colour.
aspect_tuile aspect_tuile_jouee(bool selon_le_resultat, bool dans_le_mot);

// ------------------------------------------------------------ appearance

// Gives the design's Windows font names metric-compatible faces here.
void installer_polices();
// The family a design font is drawn in here: its own when it is installed,
// else its first installed substitute.
QString famille_installee(const QString& famille);
// The style, the hints' colours and font, the fonts: what the window looks
// like on any desktop. Called again, it does nothing.
void preparer_apparence();
// Qt's own dialogs in French, when Qt's translations are installed.
void installer_traductions();
