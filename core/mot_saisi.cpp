// SPDX-License-Identifier: GPL-3.0-or-later
#include "mot_saisi.hpp"

#include <algorithm>

#include "listes.hpp"
#include "texte.hpp"

namespace {

// Code points: C0 controls, DEL and the C1 range 0x80 to 0x9F.
bool controle(char32_t c) { return c < 32 || c == 127 || (c >= 0x80 && c <= 0x9F); }

// The five bytes that Windows-1252 leaves undefined stand for C1 controls.
bool octet_de_controle(char c) {
    // Besides C0 controls and DEL, the five bytes that Windows-1252 leaves undefined.
    const auto o = static_cast<unsigned char>(c);
    return o < 32 || o == 127 || o == 0x81 || o == 0x8D || o == 0x8F || o == 0x90 || o == 0x9D;
}

message_citant message_controle() {
    return {"Le mot ne doit contenir ni retour \xE0 la ligne, ni tabulation, ni autre caract\xE8re de contr\xF4le.",
            {}, {}};
}

}  // namespace

std::optional<message_citant> refus_mot_saisi(const texte_saisi& saisi) {
    // The ends are trimmed first, so a line end after the word is dropped, while a tab inside it
    // is refused.
    const std::string_view mot = sans_blancs(saisi.octets);
    if (std::any_of(mot.begin(), mot.end(), octet_de_controle))
        return message_controle();
    if (!saisi.hors_cp1252.empty()) {
        // C1 controls are no letters either: quoting one would show nothing.
        char32_t cp = 0;
        // Only the first character of hors_cp1252 is decoded; when it is a control, the control
        // message is given instead of a quote.
        if (caractere_utf8(saisi.hors_cp1252, 0, cp) != 0 && controle(cp)) return message_controle();
        return message_citant{"\xAB\xA0", saisi.hors_cp1252, "\xA0\xBB n'existe pas dans l'alphabet du jeu."};
    }
    // The length is counted in Windows-1252 bytes, one byte a character.
    if (mot.size() > longueur_maximale_ligne)
        return message_citant{"Le mot ne doit pas d\xE9passer " + std::to_string(longueur_maximale_ligne) +
                                  " caract\xE8res.",
                              {}, {}};
    return std::nullopt;
}

std::optional<message_citant> refus_mot_saisi(std::string_view cp1252) {
    // No text outside Windows-1252 is passed, so only the control and length rules can refuse.
    return refus_mot_saisi(texte_saisi{std::string(cp1252), {}});
}
