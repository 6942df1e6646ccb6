// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "Unit1.hpp"
#include "emplacements.hpp"
#include "plateforme.hpp"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    identifier_application();
    installer_traductions();
    TForm1 fenetre;  // FormCreate runs before the window shows
    fenetre.show();
    return application.exec();
}
