#include "emplacements.hpp"

#include <QFileInfo>

#include "core/fichier.hpp"
#include "plateforme.hpp"
#include "storage/historique.hpp"
#include "storage/parametres.hpp"

emplacements emplacements_pour(const QString& chemin_programme)
{
    const QFileInfo programme(chemin_programme);
    emplacements e;
    e.dossier_programme = en_cp1252(programme.absolutePath()) + separateur_chemin;
    e.fichier_parametres = fichier_parametres_pour(en_cp1252(programme.absoluteFilePath()));
    // The folder already ends with a separator; the doubled one is harmless.
    e.fichier_historique = e.dossier_programme + separateur_chemin + nom_fichier_historique;
    e.dossier_listes = e.dossier_programme + separateur_chemin + "dictionnaires";
    return e;
}
