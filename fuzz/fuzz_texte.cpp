// SPDX-License-Identifier: GPL-3.0-or-later
// The text helpers on any input, against the literal versions.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/texte.hpp"
#include "support/reference.hpp"
#include "verifier.hpp"

namespace {

// A blank is any byte from 0 to 32 taken as unsigned, so space and every control byte count.
bool blanc(char c) { return static_cast<unsigned char>(c) <= 32; }

void verifier_champs(const std::string& s, unsigned n, char sep) {
    const std::size_t separateurs = compter_caractere(sep, s);
    // Fields tried: the fuzzed n, 0, 1, 2, the last field and the one past it, both capped at 255;
    // "a;b;c" with ';' has 2 separators, so fields 3 and 4.
    const unsigned champs[] = {n, 0, 1, 2, static_cast<unsigned>(std::min<std::size_t>(separateurs + 1, 255)),
                               static_cast<unsigned>(std::min<std::size_t>(separateurs + 2, 255))};
    for (unsigned k : champs) {
        const std::string champ = extraire_champ(s, k, sep);
        VERIFIER(champ == reference::extraire_champ(s, k, sep));
        VERIFIER(champ_vue(s, k, sep) == champ);
        VERIFIER(champ.empty() || (champ.front() != ' ' && champ.back() != ' '));
        VERIFIER(champ.find(sep) == std::string::npos);
    }
}

void verifier_remplacement(const std::string& motif, const std::string& remplacement, const std::string& s) {
    std::string rapide = s, lent = s;
    remplacer_premier(motif, remplacement, rapide);
    reference::remplacer_premier(motif, remplacement, lent);
    VERIFIER(rapide == lent);
}

void verifier_casse(const std::string& s) {
    const std::string sans = sans_accents(s);
    // Length is kept and a second pass changes nothing, so each byte maps to exactly one
    // unaccented byte.
    VERIFIER(sans.size() == s.size());
    VERIFIER(sans == reference::sans_accents(s));
    VERIFIER(sans_accents(sans) == sans);

    const std::string haut = majuscules(s), bas = minuscules(s);
    VERIFIER(haut.size() == s.size() && bas.size() == s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Only ASCII letters count: OR with 0x20 folds 'A' to 'Z' onto 'a' to 'z'; every other
        // byte, accented ones included, must come out unchanged.
        const bool lettre = (s[i] | 0x20) >= 'a' && (s[i] | 0x20) <= 'z';
        VERIFIER(lettre || (haut[i] == s[i] && bas[i] == s[i]));
        VERIFIER(!lettre || (haut[i] == (s[i] & ~0x20) && bas[i] == (s[i] | 0x20)));
    }
}

void verifier_completion(const std::string& s, std::size_t w, char c) {
    const std::string r = completer_a_droite(s, w, c);
    if (s.size() > w) {
        VERIFIER(r == s);
        return;
    }
    // A string no longer than w is padded to w + 1 bytes, so "ab" with w = 4 and '.' gives
    // "ab...".
    VERIFIER(r.size() == w + 1);
    VERIFIER(r.compare(0, s.size(), s) == 0);
    VERIFIER(std::all_of(r.begin() + static_cast<std::ptrdiff_t>(s.size()), r.end(), [c](char x) { return x == c; }));
}

void verifier_blancs(const std::string& s) {
    const std::string_view r = sans_blancs(s);
    VERIFIER(r.empty() || (!blanc(r.front()) && !blanc(r.back())));
    VERIFIER(r.empty() || s.find(r) != std::string::npos);
    // The view points into s, so every byte before it must be blank; when the view is empty, the
    // whole string must be blank.
    VERIFIER(std::all_of(s.data(), r.empty() ? s.data() + s.size() : r.data(), blanc));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider entree(data, size);
    // The consume order is fixed and s takes the remaining bytes, so changing this order changes
    // what every saved input means.
    const auto n = entree.ConsumeIntegral<std::uint8_t>();
    const auto sep = entree.ConsumeIntegral<char>();
    const auto largeur = entree.ConsumeIntegralInRange<std::size_t>(0, 300);
    const auto remplissage = entree.ConsumeIntegral<char>();
    const auto defaut = entree.ConsumeIntegral<std::int32_t>();
    const std::string nombre = entree.ConsumeRandomLengthString(24);
    const std::string motif = entree.ConsumeRandomLengthString(16);
    const std::string remplacement = entree.ConsumeRandomLengthString(16);
    const std::string s = entree.ConsumeRemainingBytesAsString();

    // The number parser and its default must agree with the literal version on any string of up to
    // 24 bytes.
    VERIFIER(entier_ou_defaut(nombre, defaut) == reference::entier_ou_defaut(nombre, defaut));
    verifier_champs(s, n, sep);
    verifier_remplacement(motif, remplacement, s);
    verifier_casse(s);
    verifier_completion(s, largeur, remplissage);
    verifier_blancs(s);
    return 0;
}
