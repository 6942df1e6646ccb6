// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <latch>
#include <optional>
#include <system_error>
#include <vector>

#include "lists/lecteur_de_fichiers.hpp"
#include "lists/lecture_anticipee.hpp"
#include "storage/classe.hpp"
#include "storage/emplacements.hpp"
#include "storage/export_classe.hpp"
#include "storage/parametres.hpp"
#include "ui/window/Unit1.hpp"
#include "ui/qt/apparence.hpp"
#include "ui/dialogs/dialogues.hpp"
#include "ui/qt/identite_application.hpp"
#include "app/memoire_au_demarrage.hpp"
#include "app/fin_de_session.hpp"
#include "app/instance_unique.hpp"
#include "ui/qt/texte_qt.hpp"
#include "ui/voice/voix.hpp"

namespace {

// The list that the settings name, found from the program file as the
// system gives it, where the window will find them: the window still checks
// the guess before taking the list.
std::optional<liste_a_lire> liste_de_ce_programme()
{
    std::error_code e;
    const std::filesystem::path programme = std::filesystem::canonical("/proc/self/exe", e);
    if (e) return std::nullopt;
    return liste_des_parametres({emplacements_prevus(programme.string()).fichier_parametres});
}

QString historique_de_ce_programme()
{
    return nom_qt(emplacements_pour(nom_systeme(QCoreApplication::applicationFilePath())).fichier_historique);
}

// On the standard error: a window would wait for the thread that failed.
int dire_que_la_memoire_manque()
{
    std::fputs("Trilvane ne peut pas démarrer : mémoire insuffisante.\n", stderr);
    return EXIT_FAILURE;
}

// "--exporter-classe FICHIER", for a teacher's scripts: no window, the
// messages on the standard error.
int exporter_la_classe(const char* fichier)
{
    std::error_code e;
    const std::filesystem::path programme = std::filesystem::canonical("/proc/self/exe", e);
    if (e) return EXIT_FAILURE;
    classe c;
    const std::string dossier = dossier_classe_pres_de(emplacements_pour(programme.string()).fichier_historique);
    if (const std::string m = c.charger(dossier); !m.empty()) {
        std::fprintf(stderr, "%s\n", m.c_str());
        return EXIT_FAILURE;
    }
    const resultat_export r = exporter_classe(c, fichier);
    if (!r.message.empty()) std::fprintf(stderr, "%s\n", r.message.c_str());
    return r.ecrit ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char* argv[])
{
    // A file-size limit then fails the write with its message, instead of
    // killing the program mid-save. First, so that every thread inherits it.
    std::signal(SIGXFSZ, SIG_IGN);
    if (argc == 3 && std::string_view(argv[1]) == "--exporter-classe") return exporter_la_classe(argv[2]);
    if (!preparer_le_demarrage()) return dire_que_la_memoire_manque();
    // Work that needs no window goes to the other core while Qt starts: the
    // fonts' configuration (its files and caches), which the first caption
    // needs, then the list.
    std::latch polices(1);
    lecture_anticipee liste(liste_de_ce_programme(), [&polices] {
        FcInit();
        polices.count_down();
    });
    QApplication application(argc, argv);
    identifier_application();
    // Before the fonts: a second start on the same history only hands over.
    const QString historique = historique_de_ce_programme();
    instance_unique instance(historique);
    const instance_unique::depart depart = instance.demarrer();
    // Nothing was written; the list read ahead is no one's now, and a long
    // one would hold the exit.
    if (depart == instance_unique::depart::relayee) std::_Exit(EXIT_SUCCESS);
    polices.wait();
    installer_traductions();
    const suite_du_depart suite = decider_du_depart(instance, depart, historique);
    if (suite == suite_du_depart::quitter) return depart == instance_unique::depart::sans_reponse ? 1 : 0;
    int code = 0;
    {
        lecteur_de_fichiers lecteur(&liste);  // the first reading takes the one made ahead, when it is the same
        TForm1 fenetre(QCoreApplication::applicationFilePath(), nullptr, &lecteur);  // FormCreate runs before the window shows
        if (suite == suite_du_depart::jouer_sans_enregistrer) fenetre.historique().jouer_sans_enregistrer();
        const fin_de_session session(fenetre);  // a logout or a lost display saves as a close would
        fenetre.show();
        QObject::connect(&instance, &instance_unique::montrer, &fenetre,
                         [&fenetre] { ramener_au_premier_plan(&fenetre); });
        code = application.exec();
    }
    // The window is gone, its files written: a voice stuck in a server that
    // does not answer must not hold the exit.
    if (voix_de_synthese::voix_laissee()) std::_Exit(code);
    return code;
}
