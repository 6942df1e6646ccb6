#include <QApplication>

#include "Unit1.hpp"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    TForm1 fenetre;  // FormCreate runs before the window shows
    fenetre.show();
    return application.exec();
}
