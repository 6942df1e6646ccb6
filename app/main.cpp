#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "Unit1.hpp"
#include "emplacements.hpp"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    identifier_application();
    // The file and colour dialogs speak French too, when Qt's translations are there.
    QTranslator traduction;
    if (traduction.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(&traduction);
    TForm1 fenetre;  // FormCreate runs before the window shows
    fenetre.show();
    return application.exec();
}
