// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Word list files written in Unicode, turned into the Windows-1252 bytes
// that the list reading expects, before it walks them.
//
// A file that is valid UTF-8 (with or without a byte-order mark) or UTF-16
// (little- or big-endian, with a byte-order mark or recognised without one
// by utf16_sans_bom) is decoded in place; any
// other file (Windows-1252, ASCII, invalid UTF-8, mixed) is left byte for
// byte as it is. Only the text before the first NUL is judged, since the
// reading stops there.
//
// A character that Windows-1252 cannot hold becomes the byte
// `hors_cp1252`. Decoded text never holds that byte otherwise: it is one of
// the five bytes that Windows-1252 leaves undefined, and their code points
// count as outside it. The reading leaves out a word that holds it and
// shows "?" for it elsewhere; it only looks for it when the decoding said
// so, since a Windows-1252 file may hold the byte itself.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

inline constexpr char hors_cp1252 = '\x81';
inline constexpr char remplacant_hors_cp1252 = '?';

// Whether bytes without a byte-order mark are UTF-16, and big-endian:
// judged on their first 4 KiB, whose units must nearly all be Latin-1
// characters (a NUL high byte), with no control character, NUL included,
// and hardly any other NUL byte. Binary data and Windows-1252 text are not.
std::optional<bool> utf16_sans_bom(std::string_view octets);

// True when the decoded text holds at least one hors_cp1252.
bool decoder_unicode(std::string& octets);

struct texte_decode {
    bool decode = false;  // false: the bytes are as they were
    bool marques = false;
    // Of a decoded text, which holds no NUL: its count of LF.
    std::size_t fins_de_ligne = 0;
};
// The same decoding, which also counts the line ends on its way.
texte_decode decoder_unicode_et_compter(std::string& octets);
