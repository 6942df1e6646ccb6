// SPDX-License-Identifier: GPL-3.0-or-later
#include "typographie.hpp"

namespace {

template <class C>
struct signes {
    static constexpr C insecable = static_cast<C>(0xA0);
    static constexpr C ouvrant = static_cast<C>(0xAB);
    static constexpr C fermant = static_cast<C>(0xBB);

    static bool double_(C c) { return c == C(':') || c == C(';') || c == C('!') || c == C('?'); }
    static bool blanc(C c) { return c == C(' ') || c == insecable; }
    static bool fin_de_ligne(C c) { return c == C('\n') || c == C('\r'); }
};

// Whether the sign at i ends a phrase rather than sitting inside a word or
// a number: a blank, the end, a closing sign or another double sign follows.
template <class C>
bool signe_en_fin(std::basic_string_view<C> texte, std::size_t i) {
    using s = signes<C>;
    if (i + 1 >= texte.size()) return true;
    const C suivant = texte[i + 1];
    return s::blanc(suivant) || s::fin_de_ligne(suivant) || suivant == C('\t') || suivant == s::fermant ||
           suivant == C(')') || suivant == C('"') || s::double_(suivant);
}

// The spaces written before the sign become one no-break space, or one is
// added when the sign touches the word before it.
template <class C>
void espace_avant(std::basic_string<C>& sortie) {
    while (!sortie.empty() && signes<C>::blanc(sortie.back())) sortie.pop_back();
    sortie += signes<C>::insecable;
}

template <class C>
std::basic_string<C> composer(std::basic_string_view<C> texte) {
    using s = signes<C>;
    std::basic_string<C> sortie;
    sortie.reserve(texte.size() + 8);
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const C c = texte[i];
        const bool apres_un_mot = i > 0 && !s::fin_de_ligne(texte[i - 1]);
        if (s::double_(c) && apres_un_mot && !s::double_(texte[i - 1]) &&
            (s::blanc(texte[i - 1]) || signe_en_fin(texte, i)))
            espace_avant(sortie);
        else if (c == s::fermant && apres_un_mot)
            espace_avant(sortie);
        sortie += c;
        if (c == s::ouvrant && i + 1 < texte.size() && !s::fin_de_ligne(texte[i + 1])) {
            sortie += s::insecable;
            while (i + 1 < texte.size() && s::blanc(texte[i + 1])) ++i;
        }
    }
    return sortie;
}

}  // namespace

std::string typographie_francaise(std::string_view texte) { return composer(texte); }

std::u16string typographie_francaise(std::u16string_view texte) { return composer(texte); }
