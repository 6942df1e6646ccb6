// SPDX-License-Identifier: GPL-3.0-or-later
#include "emplacements.hpp"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

#include "core/fichier.hpp"
#include "storage/historique.hpp"
#include "storage/parametres.hpp"
#include "texte_qt.hpp"

namespace {

// The installed layout puts the lists at this path from the program's folder.
QString listes_installees(const QString& dossier_programme)
{
    return QDir::cleanPath(dossier_programme + QStringLiteral("/" TRILVANE_LISTES_INSTALLEES));
}

QString dossier_du_joueur(QStandardPaths::StandardLocation lieu)
{
    const QString dossier = QStandardPaths::writableLocation(lieu);
    QDir().mkpath(dossier);
    return dossier;
}

}  // namespace

emplacements emplacements_pour(const QString& chemin_programme)
{
    const QFileInfo programme(chemin_programme);
    const QString dossier = programme.absolutePath();
    emplacements e;
    e.dossier_programme = nom_systeme(dossier) + separateur_chemin;
    // The folder already ends with a separator; the doubled one is harmless.
    const std::string listes_a_cote = e.dossier_programme + separateur_chemin + "dictionnaires";

    // The installed layout tells an installed copy even where the player may
    // write: root under /usr, a prefix in the home folder.
    const QString installees = listes_installees(dossier);
    const bool layout_installe = QFileInfo(installees).isDir();
    if (!layout_installe && QFileInfo(dossier).isWritable()) {
        e.fichier_parametres = fichier_parametres_pour(nom_systeme(programme.absoluteFilePath()));
        e.fichier_historique = e.dossier_programme + separateur_chemin + nom_fichier_historique;
        e.dossier_listes = listes_a_cote;
        return e;
    }
    e.fichier_parametres = nom_systeme(dossier_du_joueur(QStandardPaths::AppConfigLocation)) + separateur_chemin +
                           "trilvane.ini";
    e.fichier_historique = nom_systeme(dossier_du_joueur(QStandardPaths::AppDataLocation)) + separateur_chemin +
                           nom_fichier_historique;
    e.dossier_listes = layout_installe ? nom_systeme(installees) : listes_a_cote;
    return e;
}

void identifier_application()
{
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName(QStringLiteral("trilvane"));
    QGuiApplication::setDesktopFileName(QStringLiteral(TRILVANE_ID));
}
