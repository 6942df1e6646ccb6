// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Splitting a text into lines: CR LF, CR and LF each end a line; a last
// line without a line end counts, an empty text has no line.

#include <cstddef>
#include <string_view>

template <class Fonction>
void pour_chaque_ligne(std::string_view texte, Fonction&& f) {
    std::size_t debut = 0;
    const std::size_t n = texte.size();
    while (debut < n) {
        std::size_t fin = debut;
        while (fin < n && texte[fin] != '\r' && texte[fin] != '\n') ++fin;
        f(texte.substr(debut, fin - debut));
        if (fin < n && texte[fin] == '\r' && fin + 1 < n && texte[fin + 1] == '\n') ++fin;
        debut = fin + 1;
    }
}
