// SPDX-License-Identifier: GPL-3.0-or-later
// A guessed word, in UTF-8 as the window hands it over: refused exactly when
// it holds a control character, a character outside Windows-1252 or more
// than a list line, and then nothing changes; a wrong word is listed whole,
// and the word played by a friend is won by its guess with one whole
// history line.

#include <cstdint>
#include <string>
#include <vector>

#include "core/mot_ami.hpp"
#include "core/texte.hpp"
#include "saisie.hpp"
#include "verifier.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string entree(reinterpret_cast<const char*>(data), size);
    const texte_saisi saisi = saisie_de_utf8(entree);
    const std::string mot(sans_blancs(saisi.octets));
    const bool a_refuser = !sans_controle(mot) || !saisi.hors_cp1252.empty() || mot.size() > longueur_maximale_ligne;

    seance_sur_un_mot jeu("chien\n");
    const auto refus = jeu.s.proposer_mot(saisi);
    VERIFIER(refus.has_value() == a_refuser);
    const partie& p = jeu.s.partie();
    if (refus) {
        VERIFIER(!refus->avant.empty());
        VERIFIER(p.mots_faux().empty() && p.nb_rates() == 0 && jeu.o.evenements.empty());
        return 0;
    }
    const bool le_mot = majuscules(sans_accents(mot)) == "CHIEN";
    if (!mot.empty() && !le_mot) VERIFIER(p.mots_faux() == std::vector<std::string>{mot});
    if (le_mot)
        VERIFIER(jeu.o.ligne.starts_with("<chien>=5 ") && jeu.o.ligne.find("\tgagn\xE9\t") != std::string::npos);

    if (refus_mot_ami(saisi)) return 0;
    seance_sur_un_mot ami("chien\n");
    VERIFIER(ami.s.jouer_mot_ami(saisi.octets, ""));
    const std::string tire = ami.s.partie().mot_tire();
    // As played: the case of letters that the tiles do not fold may differ.
    VERIFIER(!ami.s.proposer_mot(tire));
    VERIFIER(ami.o.ligne.starts_with("<" + tire + ">="));
    VERIFIER(ligne_entiere(ami.o.ligne));
    VERIFIER(ami.o.ligne.find("\tgagn\xE9\t") != std::string::npos);
    return 0;
}
