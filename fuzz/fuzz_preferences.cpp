// SPDX-License-Identifier: GPL-3.0-or-later
// Settings lines 6 to 10 as the preferences read them: read, written back,
// read again gives the same; writing changes lines 6 and 7 alone, and
// preferences written read back as they were. Written whole through their
// owner, lines nobody changed go back as read.

#include <cstdint>
#include <string>
#include <string_view>

#include "storage/lignes_reservees.hpp"
#include "storage/preferences.hpp"
#include "verifier.hpp"

namespace {

// The first byte's bits, one a preference.
preferences des_bits(unsigned char b) {
    preferences p;
    p.indices = b & 1;
    p.sans_repetition = b & 2;
    p.voix_fin = b & 4;
    p.nommer_lettres = b & 8;
    p.dictee = b & 16;
    p.couleurs_resultat = b & 32;
    return p;
}

// The rest, one settings line each up to a line feed.
lignes_reservees des_lignes(std::string_view texte) {
    lignes_reservees lignes;
    for (std::string& l : lignes) {
        const std::size_t fin = texte.find('\n');
        l = std::string(texte.substr(0, fin));
        texte = fin == std::string_view::npos ? std::string_view() : texte.substr(fin + 1);
    }
    return lignes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view entree(reinterpret_cast<const char*>(data), size);
    const lignes_reservees lues = des_lignes(entree.substr(1));

    const preferences p = lire_preferences(lues);
    lignes_reservees reecrites = lues;
    ecrire_preferences(p, reecrites);
    VERIFIER(lire_preferences(reecrites) == p);
    for (std::size_t i = 2; i < lues.size(); ++i) VERIFIER(reecrites[i] == lues[i]);
    lignes_reservees encore = reecrites;
    ecrire_preferences(p, encore);
    VERIFIER(encore == reecrites);

    const preferences autres = des_bits(static_cast<unsigned char>(entree[0]));
    lignes_reservees changees = lues;
    ecrire_preferences(autres, changees);
    VERIFIER(lire_preferences(changees) == autres);
    for (std::size_t i = 2; i < lues.size(); ++i) VERIFIER(changees[i] == lues[i]);

    const contenu_reserve contenu = lire_lignes_reservees(lues);
    VERIFIER(lignes_a_ecrire(contenu, lues) == lues);
    const contenu_reserve change{autres, contenu.jour};
    const lignes_reservees ecrites = lignes_a_ecrire(change, lues);
    VERIFIER(lire_lignes_reservees(ecrites) == change);
    for (std::size_t i = 2; i < lues.size(); ++i) VERIFIER(ecrites[i] == lues[i]);
    return 0;
}
