// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window asks of the desktop: the screen and the window's size,
// the cursor and the pointer, the browser and the editor.

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <QUrl>

class QWidget;

// ---------------------------------------------------------- window size

// The screen's area that windows may take.
QRect zone_disponible();
// The frame a desktop puts around a window, before the window is shown.
QMargins cadre_estime();
// The client size a window of the given design size starts with: the
// design's when the area holds it with the frame, else the largest of the
// same proportions that fits.
QSize taille_de_depart(const QSize& dessin, const QRect& disponible, const QMargins& cadre);
// Whether the window is shown by a Wayland compositor.
bool session_wayland();
// On Wayland the screen's available area is the whole screen, panels and
// title bar included: only the compositor knows what is left. There the
// window asks to be maximised and scales to the size it is given;
// elsewhere nothing changes.
void agrandir_sous_wayland(QWidget* fenetre);
// Places the window centred on the screen, decalage pixels of the design
// lower (or higher when negative), and never with its title bar outside
// the available area.
void centrer_fenetre(QWidget* fenetre, int decalage);

// ------------------------------------------------------- screen and system

QSize taille_ecran();
void curseur_sablier();
void curseur_fleche();
// A point of the screen given in the design's pixels around the screen's
// centre: at another scale its distance from the centre follows the
// window's.
void deplacer_pointeur(int x, int y);
void peindre_aussitot(QWidget* w);
void attendre(int millisecondes);

// The web search for a word's definition.
QUrl adresse_recherche_web(const QString& mot);
void ouvrir_adresse(const QUrl& adresse);
// A text file in an editor: on Windows the usual ones, elsewhere the
// desktop's application for the file.
void ouvrir_avec_editeur(const QString& chemin);
