// SPDX-License-Identifier: GPL-3.0-or-later
// A class file and a journal of any bytes: every name kept is one the class
// accepts, once, and written back it reads as itself; every journal line
// read writes back as the same game.

#include <cstdint>
#include <set>
#include <string>

#include "storage/classe.hpp"
#include "storage/journal_eleve.hpp"
#include "verifier.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string entree(reinterpret_cast<const char*>(data), size);

    const noms_lus lus = lire_noms_eleves(entree);
    std::set<std::string> vus;
    for (const std::string& n : lus.noms) {
        VERIFIER(nom_eleve_refuse(n).empty());
        VERIFIER(nom_eleve_nettoye(n) == n);
        VERIFIER(vus.insert(n).second);
    }
    const noms_lus relus = lire_noms_eleves(ecrire_noms_eleves(lus.noms));
    VERIFIER(relus.noms == lus.noms && relus.erreurs.empty());

    for (const partie_de_classe& p : lire_journal(entree).parties) VERIFIER(lire_ligne_de_journal(ligne_de_journal(p)) == p);
    return 0;
}
