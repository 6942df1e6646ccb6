// SPDX-License-Identifier: GPL-3.0-or-later
#include "code_enseignant.hpp"

#include <sodium.h>

#include <cstdio>

#include "core/codage.hpp"
#include "system/fichier.hpp"

namespace {

std::string fichier_code(const std::string& dossier) {
    std::string c = dossier;
    if (!c.empty() && c.back() != separateur_chemin) c += separateur_chemin;
    return c + nom_fichier_code;
}

std::string guillemets(std::string_view s) { return std::string("«\u00A0").append(s).append("\u00A0»"); }

// The hash as written: its one line, without the line end.
std::string sans_fin_de_ligne(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

}  // namespace

bool code_defini(const std::string& dossier_classe) {
    return decrire(fichier_code(dossier_classe)).genre != genre_fichier::absent;
}

verification_code verifier_code(const std::string& dossier_classe, std::string_view code) {
    const std::string fichier = fichier_code(dossier_classe);
    const description_fichier d = decrire(fichier);
    if (d.genre == genre_fichier::absent) return {etat_code::aucun, {}};
    const std::string devant = "Le fichier du code de l'enseignant " + guillemets(fichier) + " ";
    const std::string apres = " Supprimez-le pour retirer le code, puis choisissez-en un autre.";
    if (d.genre != genre_fichier::ordinaire || d.taille >= crypto_pwhash_STRBYTES + 2)
        return {etat_code::abime, devant + "n'est pas celui que le jeu écrit." + apres};
    const contenu_fichier lu = lire_fichier(fichier);
    if (lu.etat != etat_lecture::lu)
        return {etat_code::abime, devant + "n'a pas pu être lu\u00A0: " + cp1252_vers_utf8(lu.raison) + "." + apres};
    const std::string empreinte = sans_fin_de_ligne(lu.octets);
    if (sodium_init() < 0 || empreinte.size() >= crypto_pwhash_STRBYTES ||
        empreinte.find('\0') != std::string::npos || !empreinte.starts_with(crypto_pwhash_argon2id_STRPREFIX) ||
        // -1 for a string that is no hash at all, which the check alone
        // would take for a wrong code.
        crypto_pwhash_str_needs_rehash(empreinte.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                       crypto_pwhash_MEMLIMIT_INTERACTIVE) < 0)
        return {etat_code::abime, devant + "n'est pas celui que le jeu écrit." + apres};
    const int r = crypto_pwhash_str_verify(empreinte.c_str(), code.data(), code.size());
    return {r == 0 ? etat_code::juste : etat_code::faux, {}};
}

std::string definir_code(const std::string& dossier_classe, std::string_view code) {
    const std::string fichier = fichier_code(dossier_classe);
    if (code.empty()) {
        if (std::remove(fichier.c_str()) != 0 && code_defini(dossier_classe))
            return "Le fichier du code " + guillemets(fichier) + " n'a pas pu être supprimé.";
        return {};
    }
    char empreinte[crypto_pwhash_STRBYTES];
    if (sodium_init() < 0 ||
        crypto_pwhash_str_alg(empreinte, code.data(), code.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        return "Le code n'a pas pu être chiffré\u00A0: mémoire insuffisante.";
    const resultat_ecriture w = ecrire_fichier_atomique(fichier, std::string(empreinte) + "\n");
    if (!w.reussi)
        return "Le fichier du code " + guillemets(fichier) + " n'a pas pu être écrit\u00A0: " +
               cp1252_vers_utf8(w.raison) + ".";
    return {};
}
