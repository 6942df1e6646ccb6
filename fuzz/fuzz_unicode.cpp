// SPDX-License-Identifier: GPL-3.0-or-later
// The decoding of Unicode lists: a file that is not Unicode stays byte for
// byte, a UTF-8 file decodes to the Windows-1252 text that gives it back,
// and the marker shows exactly where a character had no byte.

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/codage.hpp"
#include "lists/unicode.hpp"
#include "verifier.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string octets(reinterpret_cast<const char*>(data), size);
    std::string lu = octets;
    const texte_decode decode = decoder_unicode_et_compter(lu);
    const bool marques = decode.marques;
    VERIFIER(lu.size() <= octets.size());
    VERIFIER(decode.decode == (lu != octets));
    if (decode.decode) {
        VERIFIER(decode.fins_de_ligne == static_cast<std::size_t>(std::count(lu.begin(), lu.end(), '\n')));
    }
    VERIFIER(marques == (lu != octets && lu.find(hors_cp1252) != std::string::npos));

    const bool bom_utf16 = octets.starts_with("\xFF\xFE") || octets.starts_with("\xFE\xFF");
    if (bom_utf16) {
        VERIFIER(lu == octets || (lu.size() <= (octets.size() - 2) / 2 && lu.find('\0') == std::string::npos));
        return 0;
    }
    if (utf16_sans_bom(octets)) {
        // Only text with NULs is taken for it, never Windows-1252.
        VERIFIER(octets.find('\0') != std::string::npos);
        VERIFIER(lu == octets || (lu.size() <= octets.size() / 2 && lu.find('\0') == std::string::npos));
        return 0;
    }
    std::string texte = octets.substr(0, octets.find('\0'));
    const bool bom = texte.starts_with("\xEF\xBB\xBF");
    if (bom) texte.erase(0, 3);
    bool non_ascii = false;
    for (char c : texte) non_ascii = non_ascii || static_cast<unsigned char>(c) >= 0x80;
    if (!utf8_valide(texte) || !(bom || non_ascii)) {
        VERIFIER(lu == octets);
        return 0;
    }
    VERIFIER(lu.find('\0') == std::string::npos);
    if (!marques) VERIFIER(cp1252_vers_utf8(lu) == texte);
    return 0;
}
