// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/bureau.hpp"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "ui/window/controles.hpp"

// ---------------------------------------------------------- window size

QRect zone_disponible()
{
    // When Qt reports no primary screen, a fixed 1024 by 768 area at the origin stands in, so
    // callers always get a usable rectangle.
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
}

// A title bar and thin borders, as most desktops draw them.
QMargins cadre_estime() { return QMargins(8, 38, 8, 8); }

QSize taille_de_depart(const QSize& dessin, const QRect& disponible, const QMargins& cadre)
{
    // The room left for the client area once the estimated frame is taken off: a 1920x1040 area
    // with the 8, 38, 8, 8 frame leaves 1904x994.
    const int largeur = disponible.width() - cadre.left() - cadre.right();
    const int hauteur = disponible.height() - cadre.top() - cadre.bottom();
    // A design that fits is kept at its own size and never enlarged.
    if (dessin.width() <= largeur && dessin.height() <= hauteur) return dessin;
    // The smaller of the two ratios makes both sides fit. For a 1280x1024 design in 1904x994, f is
    // min(1.4875, 0.9707), so the height binds.
    const double f = std::min(static_cast<double>(largeur) / dessin.width(),
                              static_cast<double>(hauteur) / dessin.height());
    // The rounding never takes a pixel more than the area has.
    auto bord = [f](int n) { return std::max(1, static_cast<int>(std::floor(n * f + 1e-9))); };
    // That design gives floor(1242.5) by floor(994), so 1242x994. With no room at all, each side
    // still gets one pixel.
    return QSize(bord(dessin.width()), bord(dessin.height()));
}

// Matching the prefix accepts every Wayland platform plugin name, such as "wayland" and
// "wayland-egl".
bool session_wayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void agrandir_sous_wayland(QWidget* fenetre)
{
    // The maximised flag is added to the current state bits, so other flags such as fullscreen or
    // minimised stay as they were.
    if (session_wayland()) fenetre->setWindowState(fenetre->windowState() | Qt::WindowMaximized);
}

void centrer_fenetre(QWidget* fenetre, int decalage)
{
    const QSize ecran = taille_ecran();
    const QSize taille = fenetre->size();
    // The centre is taken on the whole screen, panels included. Only the clamps below use the
    // available area.
    const int gauche = (ecran.width() - taille.width()) / 2;
    // The offset is in design pixels, so it follows the window's scale: with an offset of 20 at a
    // factor of 1.5, the window moves 30 pixels.
    int haut = (ecran.height() - taille.height()) / 2
               + static_cast<int>(std::lround(decalage * facteur_echelle(fenetre)));
    const QRect zone = zone_disponible();
    const QMargins cadre = cadre_estime();
    // move() places the frame, so the frame top, the client height and the frame bottom must all
    // end by the area's last row. QRect's bottom is inclusive, hence the +1. With area rows 0 to
    // 1039 and a 994-high window, the top can be at most 0.
    haut = std::min(haut, zone.bottom() + 1 - cadre.bottom() - taille.height() - cadre.top());
    // Applied after the lower bound, so a window taller than the area keeps its title bar at the
    // top and loses its bottom instead.
    haut = std::max(haut, zone.top());
    // Horizontally only the left edge is held inside the area.
    fenetre->move(std::max(gauche, zone.left()), haut);
}

// ------------------------------------------------------- screen and system

QSize taille_ecran()
{
    // Unlike zone_disponible, this is the full screen, panels included.
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->geometry().size() : QSize(1024, 768);
}

namespace {

// Once a wait has set a cursor the whole application keeps one: the next
// wait changes it, none takes it away.
void poser_curseur(Qt::CursorShape forme)
{
    // Changing the top of Qt's override-cursor stack instead of pushing keeps that stack one entry
    // deep, however many waits come.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(forme));
    else
        QGuiApplication::setOverrideCursor(QCursor(forme));
}

}  // namespace

void curseur_sablier() { poser_curseur(Qt::WaitCursor); }
// The arrow is set as an override too, not by restoring the cursor underneath.
void curseur_fleche() { poser_curseur(Qt::ArrowCursor); }

namespace {

double facteur_fenetre_principale()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // The first visible drawing window found gives the scale. With none visible, the design's
        // own scale of 1 applies.
        if (w->isVisible() && dynamic_cast<FenetreDessin*>(w)) return facteur_echelle(w);
    }
    return 1.0;
}

}  // namespace

void deplacer_pointeur(int x, int y)
{
    const QSize ecran = taille_ecran();
    const double f = facteur_fenetre_principale();
    const int cx = ecran.width() / 2;
    const int cy = ecran.height() / 2;
    // On a 1920-wide screen at factor 1.5, x = 1160 lies 200 right of centre 960 and lands at 960
    // + 300 = 1260.
    QCursor::setPos(cx + static_cast<int>(std::lround((x - cx) * f)), cy + static_cast<int>(std::lround((y - cy) * f)));
}

// repaint() paints before returning, where update() would wait for the event loop.
void peindre_aussitot(QWidget* w) { w->repaint(); }

// The calling thread sleeps. On the GUI thread, no event is handled meanwhile.
void attendre(int millisecondes) { QThread::msleep(static_cast<unsigned long>(millisecondes)); }

QUrl adresse_recherche_web(const QString& mot)
{
    QUrl adresse;
    adresse.setScheme(QStringLiteral("https"));
    adresse.setHost(QStringLiteral("www.google.com"));
    adresse.setPath(QStringLiteral("/search"));
    // The word is encoded whole, so that "+", "&" or "#" in it stay part of it.
    const QByteArray valeur = QUrl::toPercentEncoding(QStringLiteral("d\u00e9finition")) + '+'
                              + QUrl::toPercentEncoding(mot);
    // The value is already percent-encoded, and the '+' joining its two parts reads as a space in
    // a search query.
    adresse.setQuery(QString::fromLatin1("q=" + valeur), QUrl::StrictMode);
    return adresse;
}

void ouvrir_adresse(const QUrl& adresse) { QDesktopServices::openUrl(adresse); }

void ouvrir_avec_editeur(const QString& chemin)
{
#ifdef Q_OS_WIN
    QString editeur = QStringLiteral("notepad.exe");
    // The first Notepad++ found in either Program Files folder wins; Notepad is kept otherwise.
    for (const QString& candidat : {QStringLiteral("C:\\Program Files\\Notepad++\\notepad++.exe"),
                                    QStringLiteral("C:\\Program Files (x86)\\Notepad++\\notepad++.exe")}) {
        if (QFileInfo::exists(candidat)) {
            editeur = candidat;
            break;
        }
    }
    // Started detached, so the program does not wait for the editor. The path gets Windows
    // separators.
    QProcess::startDetached(editeur, {QDir::toNativeSeparators(chemin)});
#else
    QDesktopServices::openUrl(QUrl::fromLocalFile(chemin));
#endif
}
