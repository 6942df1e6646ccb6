// SPDX-License-Identifier: GPL-3.0-or-later
// A friend's word, in UTF-8 as the window hands it over: a word played holds
// no control byte and fits a list line, the session judges its bytes as the
// dialog did, and the game on it leaves one whole history line. Any line at
// all stays one line in the history.

#include <cstdint>
#include <string>

#include "core/mot_ami.hpp"
#include "core/texte.hpp"
#include "storage/historique.hpp"
#include "saisie.hpp"
#include "verifier.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string entree(reinterpret_cast<const char*>(data), size);

    historique brut;
    brut.ajouter(entree);
    const std::string& ecrit = *brut.octets();
    VERIFIER(ecrit.size() == entree.size() + 2 && ecrit.ends_with("\r\n"));
    VERIFIER(ligne_entiere(std::string_view(ecrit).substr(0, entree.size())));

    const texte_saisi saisi = saisie_de_utf8(entree);
    const auto refus = refus_mot_ami(saisi);
    seance_sur_un_mot jeu("chien\n");
    const bool joue = jeu.s.jouer_mot_ami(saisi.octets, "");
    if (refus) {
        VERIFIER(!refus->avant.empty());
        // Without the letter the bytes lost, the session sees the same word.
        if (saisi.hors_cp1252.empty()) VERIFIER(!joue && jeu.s.partie().mot_tire() == "chien");
        return 0;
    }
    const std::string_view mot = sans_blancs(saisi.octets);
    VERIFIER(joue);
    VERIFIER(saisi.hors_cp1252.empty());
    VERIFIER(sans_controle(mot));
    VERIFIER(!mot.empty() && mot.size() <= longueur_maximale_ligne);

    const std::string tire = jeu.s.partie().mot_tire();
    VERIFIER(tire.size() == mot.size());
    for (char l = 'a'; l <= 'z' && jeu.o.ligne.empty(); ++l) jeu.s.jouer_lettre(l);
    const std::string& ligne = jeu.o.ligne;
    VERIFIER(ligne.starts_with("<" + tire + ">=" + std::to_string(tire.size())));
    VERIFIER(ligne_entiere(ligne));
    historique h;
    h.ajouter(ligne);
    VERIFIER(*h.octets() == ligne + "\r\n");
    return 0;
}
