// SPDX-License-Identifier: GPL-3.0-or-later
#include "typographie.hpp"

namespace {

constexpr char guillemet_ouvrant = '\xAB';
constexpr char guillemet_fermant = '\xBB';

bool signe_double(char c) { return c == ':' || c == ';' || c == '!' || c == '?'; }

bool blanc(char c) { return c == ' ' || c == espace_insecable; }

// Whether the sign at i ends a phrase rather than sitting inside a word or
// a number: it is followed by a blank, the end, a closing sign or another
// double sign.
bool signe_en_fin(std::string_view texte, std::size_t i) {
    if (i + 1 >= texte.size()) return true;
    const char suivant = texte[i + 1];
    return suivant == ' ' || suivant == espace_insecable || suivant == '\n' || suivant == '\r' || suivant == '\t' ||
           suivant == guillemet_fermant || suivant == ')' || suivant == '"' || signe_double(suivant);
}

// Spaces written before position i become one no-break space, or one is
// added when the sign touches the word before it.
void espace_avant(std::string& sortie) {
    while (!sortie.empty() && blanc(sortie.back())) sortie.pop_back();
    sortie += espace_insecable;
}

}  // namespace

std::string typographie_francaise(std::string_view texte) {
    std::string sortie;
    sortie.reserve(texte.size() + 8);
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (signe_double(c) && i > 0 && !signe_double(texte[i - 1]) && texte[i - 1] != '\n' &&
            (blanc(texte[i - 1]) || signe_en_fin(texte, i))) {
            espace_avant(sortie);
        } else if (c == guillemet_fermant && i > 0 && texte[i - 1] != '\n') {
            espace_avant(sortie);
        }
        sortie += c;
        if (c == guillemet_ouvrant && i + 1 < texte.size() && texte[i + 1] != '\n') {
            sortie += espace_insecable;
            while (i + 1 < texte.size() && blanc(texte[i + 1])) ++i;
        }
    }
    return sortie;
}
