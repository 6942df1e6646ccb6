// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <string>
#include <latch>
#include <system_error>
#include <vector>

#include "Unit1.hpp"
#include "emplacements.hpp"
#include "fin_de_session.hpp"
#include "lecture_anticipee.hpp"
#include "plateforme.hpp"

namespace {

// The settings that name the list, found from the program file as the
// system gives it: the window checks the guess before taking the list.
std::vector<std::string> parametres_de_ce_programme()
{
    std::error_code e;
    const std::filesystem::path programme = std::filesystem::canonical("/proc/self/exe", e);
    if (e) return {};
    return parametres_probables(programme.string());
}

}  // namespace

int main(int argc, char* argv[])
{
    // Work that needs no window goes to the other core while Qt starts: the
    // fonts' configuration (its files and caches), which the first caption
    // needs, then the list.
    std::latch polices(1);
    lecture_anticipee liste(parametres_de_ce_programme(), [&polices] {
        FcInit();
        polices.count_down();
    });
    QApplication application(argc, argv);
    polices.wait();
    identifier_application();
    installer_traductions();
    TForm1 fenetre(QCoreApplication::applicationFilePath(), nullptr, &liste);  // FormCreate runs before the window shows
    const fin_de_session session(fenetre);  // a logout or a lost display saves as a close would
    fenetre.show();
    return application.exec();
}
