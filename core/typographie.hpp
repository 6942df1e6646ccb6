// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// French typography for the texts the program adds to the designed ones:
// a no-break space before « : ; ! ? » and inside « », so that a line never
// breaks before them. The no-break space and the guillemets have the same
// codes in Windows-1252 and in Unicode (0xA0, 0xAB, 0xBB), so one rule
// serves the core's bytes and the window's UTF-16 texts.

#include <string>
#include <string_view>

// The no-break space, as a Windows-1252 byte.
inline constexpr char espace_insecable = '\xA0';

// texte with each space before : ; ! ? and inside « » made a no-break
// space; one is put where the word touches the sign ("oui!" gives
// "oui\xA0!", "«oui»" gives "«\xA0oui\xA0»"). A sign inside a word or a
// number is left alone ("http://", "12:30", "?!"), and a text already
// typeset comes back unchanged.
std::string typographie_francaise(std::string_view texte);
std::u16string typographie_francaise(std::u16string_view texte);
