// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <latch>
#include <system_error>
#include <vector>

#include "lists/lecture_anticipee.hpp"
#include "storage/emplacements.hpp"
#include "ui/Unit1.hpp"
#include "ui/apparence.hpp"
#include "ui/dialogues.hpp"
#include "ui/emplacements.hpp"
#include "ui/fin_de_session.hpp"
#include "ui/instance_unique.hpp"
#include "ui/texte_qt.hpp"

namespace {

// The settings that name the list, found from the program file as the
// system gives it, where the window will find them: the window still checks
// the guess before taking the list.
std::vector<std::string> parametres_de_ce_programme()
{
    std::error_code e;
    const std::filesystem::path programme = std::filesystem::canonical("/proc/self/exe", e);
    if (e) return {};
    return parametres_probables(programme.string());
}

QString historique_de_ce_programme()
{
    return nom_qt(emplacements_pour(nom_systeme(QCoreApplication::applicationFilePath())).fichier_historique);
}

void dire_que_la_premiere_ne_repond_pas()
{
    avertir(nullptr, QStringLiteral("Trilvane est déjà ouvert sur cet historique des parties, mais il ne répond "
                                    "pas.\n\nAttendez qu'il réponde ou fermez-le, puis relancez le jeu."));
}

}  // namespace

int main(int argc, char* argv[])
{
    // A file-size limit then fails the write with its message, instead of
    // killing the program mid-save. First, so that every thread inherits it.
    std::signal(SIGXFSZ, SIG_IGN);
    // Work that needs no window goes to the other core while Qt starts: the
    // fonts' configuration (its files and caches), which the first caption
    // needs, then the list.
    std::latch polices(1);
    lecture_anticipee liste(parametres_de_ce_programme(), [&polices] {
        FcInit();
        polices.count_down();
    });
    QApplication application(argc, argv);
    identifier_application();
    // Before the fonts: a second start on the same history only hands over.
    instance_unique instance(historique_de_ce_programme());
    const instance_unique::depart depart = instance.demarrer();
    // Nothing was written; the list read ahead is no one's now, and a long
    // one would hold the exit.
    if (depart == instance_unique::depart::relayee) std::_Exit(EXIT_SUCCESS);
    polices.wait();
    installer_traductions();
    if (depart == instance_unique::depart::sans_reponse) {
        dire_que_la_premiere_ne_repond_pas();
        return 1;
    }
    TForm1 fenetre(QCoreApplication::applicationFilePath(), nullptr, &liste);  // FormCreate runs before the window shows
    const fin_de_session session(fenetre);  // a logout or a lost display saves as a close would
    fenetre.show();
    QObject::connect(&instance, &instance_unique::montrer, &fenetre, [&fenetre] { ramener_au_premier_plan(&fenetre); });
    return application.exec();
}
