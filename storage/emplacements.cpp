// SPDX-License-Identifier: GPL-3.0-or-later
#include "emplacements.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "system/fichier.hpp"
#include "historique.hpp"
#include "parametres.hpp"

const std::array<std::string_view, 3> listes_installees_depuis_programme = {
    TRILVANE_LISTES_INSTALLEES, "../share/trilvane/dictionnaires", "../share/games/trilvane/dictionnaires"};

namespace {

constexpr std::string_view nom_application = "trilvane";

std::string variable(const char* nom)
{
    const char* valeur = std::getenv(nom);
    return valeur ? valeur : "";
}

// Lexically, as QDir::cleanPath: empty and "." segments go, ".." takes off
// the segment before it, and one with nothing to take off stays, even
// after the root.
std::string chemin_nettoye(std::string_view chemin)
{
    if (chemin.empty()) return {};
    std::vector<std::string_view> segments;
    for (std::size_t debut = 0; debut <= chemin.size();) {
        const std::size_t fin = std::min(chemin.find(separateur_chemin, debut), chemin.size());
        const std::string_view s = chemin.substr(debut, fin - debut);
        if (s == ".." && !segments.empty() && segments.back() != "..") {
            segments.pop_back();
        } else if (!s.empty() && s != ".") {
            segments.push_back(s);
        }
        debut = fin + 1;
    }
    const bool absolu = chemin.front() == separateur_chemin;
    std::string net = absolu ? std::string(1, separateur_chemin) : std::string();
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (i > 0) net += separateur_chemin;
        net += segments[i];
    }
    return net.empty() ? "." : net;
}

std::string dossier_personnel()
{
    const std::string maison = variable("HOME");
    return maison.empty() ? std::string(1, separateur_chemin) : chemin_nettoye(maison);
}

std::string dossier_xdg(const char* nom_variable, std::string_view sous_la_maison)
{
    std::string dossier = variable(nom_variable);
    if (dossier.empty()) dossier = dossier_personnel() + std::string(sous_la_maison);
    return dossier + separateur_chemin + std::string(nom_application);
}

std::string chemin_absolu(const std::string& chemin)
{
    if (!chemin.empty() && chemin.front() == separateur_chemin) return chemin_nettoye(chemin);
    std::error_code e;
    const std::string courant = std::filesystem::current_path(e).string();
    return chemin_nettoye(courant + separateur_chemin + chemin);
}

std::string dossier_de(const std::string& chemin_absolu)
{
    const std::size_t separateur = chemin_absolu.rfind(separateur_chemin);
    if (separateur == 0 || separateur == std::string::npos) return std::string(1, separateur_chemin);
    return chemin_absolu.substr(0, separateur);
}

bool est_un_dossier(const std::string& chemin)
{
    std::error_code e;
    return std::filesystem::is_directory(chemin, e);
}

// The first installed layout found beside the program's folder, or empty.
std::string listes_installees_pres_de(const std::string& dossier)
{
    for (const std::string_view relatif : listes_installees_depuis_programme) {
        std::string listes = chemin_nettoye(dossier + separateur_chemin + std::string(relatif));
        if (est_un_dossier(listes)) return listes;
    }
    return {};
}

bool inscriptible(const std::string& dossier) { return ::access(dossier.c_str(), W_OK) == 0; }

void creer_dossier(const std::string& dossier)
{
    std::error_code e;
    std::filesystem::create_directories(dossier, e);  // a folder that cannot be made fails the save, which says so
}

}  // namespace

std::string dossier_configuration_du_joueur() { return dossier_xdg("XDG_CONFIG_HOME", "/.config"); }

std::string dossier_donnees_du_joueur() { return dossier_xdg("XDG_DATA_HOME", "/.local/share"); }

emplacements emplacements_prevus(const std::string& chemin_programme)
{
    const std::string programme = chemin_absolu(chemin_programme);
    const std::string dossier = dossier_de(programme);
    emplacements e;
    e.dossier_programme = dossier + separateur_chemin;
    // The folder already ends with a separator; the doubled one is harmless.
    const std::string listes_a_cote = e.dossier_programme + separateur_chemin + "dictionnaires";

    // The installed layout tells an installed copy even where the player may
    // write: root under /usr, a prefix in the home folder.
    const std::string installees = listes_installees_pres_de(dossier);
    const bool layout_installe = !installees.empty();
    if (!layout_installe && inscriptible(dossier)) {
        e.fichier_parametres = fichier_parametres_pour(programme);
        e.fichier_historique = e.dossier_programme + separateur_chemin + nom_fichier_historique;
        e.dossier_listes = listes_a_cote;
        e.dossier_sons = e.dossier_programme + separateur_chemin + "sons";
        return e;
    }
    e.chez_le_joueur = true;
    e.fichier_parametres = dossier_configuration_du_joueur() + separateur_chemin + std::string(nom_application) + ".ini";
    e.fichier_historique = dossier_donnees_du_joueur() + separateur_chemin + nom_fichier_historique;
    e.dossier_listes = layout_installe ? installees : listes_a_cote;
    e.dossier_sons = layout_installe ? dossier_de(installees) + separateur_chemin + "sons"
                                     : e.dossier_programme + separateur_chemin + "sons";
    return e;
}

emplacements emplacements_pour(const std::string& chemin_programme)
{
    emplacements e = emplacements_prevus(chemin_programme);
    if (e.chez_le_joueur) {
        creer_dossier(dossier_configuration_du_joueur());
        creer_dossier(dossier_donnees_du_joueur());
    }
    return e;
}
