#include "parametres.hpp"

#include <array>
#include <string_view>

#include "core/fichier.hpp"
#include "core/lignes.hpp"

namespace {

// The lines of the file as the text-file reader sees them: Ctrl-Z ends the
// file; CR LF, CR and a lone LF end a line.
template <class Fonction>
void lire_lignes(const std::string& fichier, Fonction&& f) {
    const contenu_fichier contenu = lire_fichier(fichier);
    if (contenu.etat != etat_lecture::lu) return;  // missing or unreadable: empty lines
    std::string_view texte = contenu.octets;
    texte = texte.substr(0, texte.find('\x1A'));
    pour_chaque_ligne(texte, f);
}

}  // namespace

std::string fichier_parametres_pour(const std::string& programme) {
    const auto point = programme.rfind('.');
    const auto separateur = programme.rfind(separateur_chemin);
    if (point == std::string::npos || (separateur != std::string::npos && point < separateur)) {
        return programme + ".ini";
    }
    return programme.substr(0, point) + ".ini";
}

std::string lire_parametre(const std::string& fichier, int n) {
    std::string ligne;
    int numero = 0;
    lire_lignes(fichier, [&](std::string_view l) {
        if (++numero == n) ligne.assign(l);
    });
    return ligne;
}

std::optional<std::string> ecrire_parametre(const std::string& valeur, const std::string& fichier, int n) {
    std::optional<std::string> message;
    if (n > max_parametre) {
        message = " max_parametre = " + std::to_string(max_parametre) + "\n augmenter ce nombre dans le source...";
    }

    std::array<std::string, max_parametre> lignes;
    std::size_t lues = 0;
    lire_lignes(fichier, [&](std::string_view l) {
        if (lues < lignes.size()) lignes[lues++].assign(l);
    });
    if (n >= 1 && n <= max_parametre) lignes[static_cast<std::size_t>(n - 1)] = valeur;

    std::string texte;
    for (const auto& l : lignes) {
        texte += l;
        texte += "\r\n";
    }
    ecrire_fichier_atomique(fichier, texte);  // a failed write passes silently
    return message;
}
