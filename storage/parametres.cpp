// SPDX-License-Identifier: GPL-3.0-or-later
#include "parametres.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/codage.hpp"
#include "system/fichier.hpp"
#include "core/lignes.hpp"
#include "core/regles_listes.hpp"
#include "core/texte.hpp"

namespace {

// The lines of the file as the text-file reader sees them: Ctrl-Z ends the
// file; CR LF, CR and a lone LF end a line. Missing or unreadable: no line.
template <class Fonction>
etat_lecture lire_lignes(const std::string& fichier, Fonction&& f) {
    const contenu_fichier contenu = lire_fichier(fichier);
    // The state is returned so that callers can tell a missing file, which may be created, from an
    // unreadable one, which must not be rewritten.
    if (contenu.etat != etat_lecture::lu) return contenu.etat;
    std::string_view texte = contenu.octets;
    // Without a Ctrl-Z, find gives npos and substr keeps the whole text; with one, the bytes after
    // it are never read as lines.
    texte = texte.substr(0, texte.find('\x1A'));
    pour_chaque_ligne(texte, f);
    return contenu.etat;
}

using dix_lignes = std::array<std::string, max_parametre>;

// The file's first ten lines, the missing ones empty; none for a file that
// exists but cannot be read, which no write may rebuild from empty lines.
std::optional<dix_lignes> lignes_du_fichier(const std::string& fichier) {
    dix_lignes lignes;
    std::size_t lues = 0;
    const etat_lecture lu = lire_lignes(fichier, [&](std::string_view l) {
        // Only the first ten lines are kept. Because recrire writes exactly ten, any later line is
        // dropped by the next write.
        if (lues < lignes.size()) lignes[lues++].assign(l);
    });
    // A missing file gives ten empty lines, which a write may then fill.
    if (lu == etat_lecture::illisible) return std::nullopt;
    return lignes;
}

// Line n (from 1) takes the value, when it is a line and the value fits on one.
void poser(dix_lignes& lignes, int n, std::string_view valeur) {
    // A value for an n outside 1 to 10, or one holding a CR, LF or Ctrl-Z, leaves the line as it
    // was read: poser(l, 11, "x") does nothing.
    if (n >= 1 && n <= max_parametre && tient_sur_une_ligne(valeur)) lignes[static_cast<std::size_t>(n - 1)] = valeur;
}

void recrire(const std::string& fichier, const dix_lignes& lignes) {
    // Every line gets CR LF, the empty ones too, so after a write the file always has exactly ten
    // lines.
    std::string texte;
    for (const auto& l : lignes) {
        texte += l;
        texte += "\r\n";
    }
    ecrire_fichier_atomique(fichier, texte);  // a failed write passes silently
}

bool utf8_avec_non_ascii(std::string_view s) {
    bool non_ascii = false;
    // Pure ASCII reads the same in either encoding, so it is not counted as UTF-8 here; the result
    // is true only when there is a byte of 0x80 or above and the whole text is valid UTF-8.
    for (char c : s) non_ascii = non_ascii || static_cast<unsigned char>(c) >= 0x80;
    return non_ascii && utf8_valide(s);
}

}  // namespace

std::string fichier_parametres_pour(const std::string& programme) {
    const auto point = programme.rfind('.');
    const auto separateur = programme.rfind(separateur_chemin);
    // A dot that comes before the last separator belongs to a folder, not to an extension.
    // "prog.exe" gives "prog.ini", and "prog" gives "prog.ini" too.
    if (point == std::string::npos || (separateur != std::string::npos && point < separateur)) {
        return programme + ".ini";
    }
    return programme.substr(0, point) + ".ini";
}

std::string lire_parametre(const std::string& fichier, int n) {
    std::string ligne;
    int numero = 0;
    // Lines are counted from 1. An n of 0 or below, an n past the last line, or a missing or
    // unreadable file gives an empty string.
    lire_lignes(fichier, [&](std::string_view l) {
        if (++numero == n) ligne.assign(l);
    });
    return ligne;
}

bool tient_sur_une_ligne(std::string_view valeur) { return valeur.find_first_of("\r\n\x1A") == std::string_view::npos; }

std::optional<std::string> ecrire_parametre(const std::string& valeur, const std::string& fichier, int n) {
    std::optional<std::string> message;
    // The message does not stop the write: poser then ignores the out-of-range n, so a readable
    // file is rewritten with its lines unchanged.
    if (n > max_parametre) {
        message = " max_parametre = " + std::to_string(max_parametre) + "\n augmenter ce nombre dans le source...";
    }
    auto lignes = lignes_du_fichier(fichier);
    // An unreadable file is not rewritten at all, though a message for n may still be returned.
    if (!lignes) return message;
    poser(*lignes, n, valeur);
    recrire(fichier, *lignes);
    return message;
}

std::string nom_en_parametre(std::string_view nom_systeme) {
    if (!utf8_avec_non_ascii(nom_systeme)) return std::string(nom_systeme);  // ASCII, or bytes of no known text
    const std::string cp1252 = utf8_vers_cp1252(nom_systeme);
    // Characters beyond Windows-1252 became "?"; bytes that read as UTF-8 would read as another name.
    if (cp1252_vers_utf8(cp1252) != nom_systeme || utf8_avec_non_ascii(cp1252)) return std::string(nom_systeme);
    return cp1252;
}

std::string nom_depuis_parametre(std::string_view ligne) {
    // The reverse of nom_en_parametre's test: a line that is UTF-8 with a non-ASCII byte is kept
    // as it is, and any other line is read as Windows-1252, which leaves ASCII unchanged.
    if (utf8_avec_non_ascii(ligne)) return std::string(ligne);
    return cp1252_vers_utf8(ligne);
}

std::string lire_nom_parametre(const std::string& fichier, int n) {
    return nom_depuis_parametre(lire_parametre(fichier, n));
}

std::optional<std::string> ecrire_nom_parametre(const std::string& nom_systeme, const std::string& fichier, int n) {
    return ecrire_parametre(nom_en_parametre(nom_systeme), fichier, n);
}

const ligne_non_numerique* lecture_reglages::non_numerique(int ligne) const {
    for (const auto& n : non_numeriques) {
        if (n.ligne == ligne) return &n;
    }
    return nullptr;
}

int index_d_option(std::int32_t index, int nombre_options) {
    // With 4 options: 7 gives 3, 2 gives 2, and -5 gives -1.
    if (index >= nombre_options) return nombre_options - 1;
    return index < 0 ? -1 : index;
}

namespace {

std::int32_t nombre_ou_defaut(lecture_reglages& l, const dix_lignes& lignes, int n, std::int32_t defaut) {
    const std::string& texte = lignes[static_cast<std::size_t>(n - 1)];
    if (const auto valeur = entier_ou_defaut(texte, defaut)) return *valeur;
    l.non_numeriques.push_back({n, texte, defaut});
    return defaut;
}

}  // namespace

lecture_reglages lire_reglages(const std::string& fichier) {
    lecture_reglages l;
    // existe is checked separately, so a file that is there but unreadable is reported as existing
    // while every value falls back to its default.
    l.existe = fichier_existe(fichier);
    const dix_lignes lignes = lignes_du_fichier(fichier).value_or(dix_lignes{});
    reglages& r = l.valeurs;
    r.dossier_liste = nom_depuis_parametre(lignes[0]);
    r.nom_liste = nom_depuis_parametre(lignes[1]);
    r.index_longueur = index_d_option(nombre_ou_defaut(l, lignes, 3, 0), nombre_options_longueur);
    r.index_essais = index_d_option(nombre_ou_defaut(l, lignes, 4, 0), nombre_options_essais);
    r.couleur = nombre_ou_defaut(l, lignes, 5, couleur_fond_defaut);
    for (int n = premiere_ligne_reservee; n <= max_parametre; ++n)
        ligne_reservee(r.reservees, n) = lignes[static_cast<std::size_t>(n - 1)];
    return l;
}

void ecrire_reglages(const reglages& r, const std::string& fichier) {
    auto lignes = lignes_du_fichier(fichier);
    if (!lignes) return;
    // Each name is written in Windows-1252 when it can come back unchanged, in UTF-8 otherwise.
    poser(*lignes, 1, nom_en_parametre(r.dossier_liste));
    poser(*lignes, 2, nom_en_parametre(r.nom_liste));
    poser(*lignes, 3, std::to_string(r.index_longueur));
    poser(*lignes, 4, std::to_string(r.index_essais));
    poser(*lignes, 5, std::to_string(r.couleur));
    // A reserved line holding a CR, LF or Ctrl-Z leaves the file's own line in place.
    for (int n = premiere_ligne_reservee; n <= max_parametre; ++n) poser(*lignes, n, ligne_reservee(r.reservees, n));
    recrire(fichier, *lignes);
}

void ecrire_liste_reglages(const std::string& dossier, const std::string& nom, const std::string& fichier) {
    auto lignes = lignes_du_fichier(fichier);
    if (!lignes) return;
    poser(*lignes, 1, nom_en_parametre(dossier));
    poser(*lignes, 2, nom_en_parametre(nom));
    recrire(fichier, *lignes);
}

std::optional<liste_a_lire> liste_des_parametres(const std::vector<std::string>& fichiers) {
    const auto parametres =
        std::find_if(fichiers.begin(), fichiers.end(), [](const std::string& f) { return fichier_existe(f); });
    if (parametres == fichiers.end()) return std::nullopt;
    const reglages r = lire_reglages(*parametres).valeurs;
    // Only the first existing file is read: if it cannot be read, its empty names and index 0 are
    // used rather than those of the next file.
    return liste_a_lire{chemin_de_liste(r.dossier_liste, r.nom_liste), longueur_minimale(r.index_longueur)};
}
