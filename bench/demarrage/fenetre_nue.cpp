// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start-up: a bare Qt window of the game window's size.
//   fenetre_nue [--textes]
// With --textes, the window also holds one caption in each of the fonts
// the game's window lays its captions out in, each measured before the
// window shows, as the game measures its own: the floor of any window that
// shows those texts.
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include <cstring>

namespace {

struct police {
    int pixels;
    bool gras_italique;
};

// Liberation Sans, which stands for the design's Arial and MS Sans Serif.
constexpr police polices[] = {{27, true}, {67, false}, {11, false}, {27, false}, {40, false},
                              {16, false}, {20, false}, {33, false}, {13, false}};

void poser_textes(QWidget& fenetre)
{
    int y = 0;
    for (const police& p : polices) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(p.pixels);
        f.setBold(p.gras_italique);
        f.setItalic(p.gras_italique);
        auto* l = new QLabel(QStringLiteral("Lettres incorrectes : "), &fenetre);
        l->setFont(f);
        const QFontMetrics m(f);
        l->setGeometry(10, y, m.horizontalAdvance(l->text()), m.height());
        y += m.height();
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget fenetre;
    fenetre.setWindowTitle(QStringLiteral("fenetre nue"));
    fenetre.resize(1394, 802);
    if (argc > 1 && std::strcmp(argv[1], "--textes") == 0) poser_textes(fenetre);
    fenetre.show();
    return application.exec();
}
