// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "Unit1.hpp"
#include "emplacements.hpp"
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

// Fontconfig's set-up (its configuration files and caches) on a thread of
// its own; the first caption needs it.
class polices_en_preparation {
public:
    polices_en_preparation()
    {
        try {
            fil_ = std::thread([] { FcInit(); });
        } catch (const std::system_error&) {
            // Qt sets it up itself when it needs it.
        }
    }
    ~polices_en_preparation() { attendre(); }
    polices_en_preparation(const polices_en_preparation&) = delete;
    polices_en_preparation& operator=(const polices_en_preparation&) = delete;

    void attendre()
    {
        if (fil_.joinable()) fil_.join();
    }

private:
    std::thread fil_;
};

}  // namespace

int main(int argc, char* argv[])
{
    // Work that needs no window goes to the other core while Qt starts: the
    // fonts' configuration, which the first caption needs, and the list.
    polices_en_preparation polices;
    lecture_anticipee liste(parametres_de_ce_programme());
    QApplication application(argc, argv);
    polices.attendre();
    identifier_application();
    installer_traductions();
    TForm1 fenetre(QCoreApplication::applicationFilePath(), nullptr, &liste);  // FormCreate runs before the window shows
    fenetre.show();
    return application.exec();
}
