// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the start-up: a bare Qt window of the game window's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget fenetre;
    fenetre.setWindowTitle(QStringLiteral("fenetre nue"));
    fenetre.resize(1394, 802);
    fenetre.show();
    return application.exec();
}
