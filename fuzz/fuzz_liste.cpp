// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a word list from any bytes, at every minimum length of the filter.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/seance.hpp"
#include "lists/liste_mots.hpp"
#include "support/observateur_enregistreur.hpp"
#include "support/reference.hpp"
#include "support/textes.hpp"
#include "verifier.hpp"

namespace {

// The literal reading repairs each line with a quadratic loop.
constexpr std::size_t ligne_reference = 512;

// Checks the word-count text: it must end with " mots ou expressions", and the part before it,
// once its spaces are dropped, must spell the exact count, so spacing inside the number is
// allowed.
void verifier_compte(const listes_de_mots& etat) {
    const std::string texte = texte_nombre_mots(etat);
    const std::string fin = " mots ou expressions";
    VERIFIER(texte.ends_with(fin));
    std::string chiffres = texte.substr(0, texte.size() - fin.size());
    // Below 1000 words the number must start with at least one space, so 7 words needs " 7" or
    // wider; from 1000 up it may start with a digit.
    VERIFIER(chiffres.size() >= 2 && (etat.liste_mots.count() >= 1000 || chiffres.front() == ' '));
    std::erase(chiffres, ' ');
    VERIFIER(chiffres == std::to_string(etat.liste_mots.count()));
}

// The word and its definition, as a draw gave them.
void verifier_tirage(const listes_de_mots& etat, const std::string& mot, const std::string& definition) {
    // An empty list has nothing to find, and the draw must then give the empty word.
    if (etat.liste_mots.count() == 0) {
        VERIFIER(mot.empty());
        return;
    }
    bool trouve = false;
    // The word and the definition must match at the same index, so a word paired with another
    // entry's definition fails.
    for (std::size_t k = 0; k < etat.liste_mots.count() && !trouve; ++k) {
        trouve = etat.liste_mots[k] == mot && etat.liste_definitions[k] == definition;
    }
    VERIFIER(trouve);
}

// Builds a small list with minimum 1, here only to give the session a list before the fuzzed one.
listes_de_mots analyser(const std::string& octets) {
    listes_de_mots l;
    analyser_liste(l, octets, 1);
    return l;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view octets(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lignes = reference::lignes_liste(octets);
    // The literal reading runs only when every line is at most 512 bytes, since its repair is
    // quadratic in the line length.
    const bool lignes_courtes =
        std::all_of(lignes.begin(), lignes.end(), [](const std::string& l) { return l.size() <= ligne_reference; });

    listes_de_mots tous;
    analyser_liste(tous, std::string(octets), 1);
    // The working list keeps every line as the reference splits them, whether or not the line
    // makes a word.
    VERIFIER(textes(tous.liste_travail) == lignes);
    const auto longues = std::count_if(lignes.begin(), lignes.end(),
                                       [](const std::string& l) { return l.size() > longueur_maximale_ligne; });
    // Only lines longer than longueur_maximale_ligne are counted as too long; a line of exactly
    // that length is not.
    VERIFIER(tous.bilan_lecture.lignes_trop_longues == static_cast<std::size_t>(longues));
    // The "no readable word" flag may be set only when the word list is empty.
    VERIFIER(!tous.bilan_lecture.aucun_mot_lisible || tous.liste_mots.count() == 0);
    // Against the literal reading once; the other minimums follow from this one.
    if (lignes_courtes) {
        const reference::liste_lue lue = reference::lire_liste(lignes, 1);
        VERIFIER(textes(tous.liste_mots) == lue.mots);
        VERIFIER(textes(tous.liste_definitions) == lue.definitions);
    }

    // Six runs, one for each index from -1 to 4 that longueur_minimale maps to a minimum length.
    for (int index = -1; index <= 4; ++index) {
        const std::size_t minimum = longueur_minimale(index);
        listes_de_mots lues;
        analyser_liste(lues, std::string(octets), minimum);
        // Taken by a session in extract mode, whose definition was another list's.
        observateur_enregistreur o;
        seance s(o);
        s.charger_liste(analyser("ab;ancienne\n"));
        s.commencer_extrait("ab");
        s.charger_liste(std::move(lues));
        const listes_de_mots& etat = s.listes();

        VERIFIER(textes(etat.liste_travail) == lignes);
        VERIFIER(etat.liste_mots.count() == etat.liste_definitions.count());
        VERIFIER(etat.liste_mots.count() <= lignes.size());
        VERIFIER(!s.mode_extrait() && s.motif_extrait().empty());
        // The draw that judged the case gave the word in play and the definition.
        verifier_tirage(etat, s.partie().mot_tire(), s.definition());

        // A longer minimum keeps the same words, in order, less the short ones.
        std::vector<std::string> attendus, definitions;
        // The expected words come from filtering the minimum-1 reading, so with minimum 3 "ab" is
        // dropped while "abc" and its definition keep their order.
        for (std::size_t k = 0; k < tous.liste_mots.count(); ++k) {
            if (tous.liste_mots[k].size() < minimum) continue;
            attendus.emplace_back(tous.liste_mots[k]);
            definitions.emplace_back(tous.liste_definitions[k]);
        }
        VERIFIER(textes(etat.liste_mots) == attendus);
        VERIFIER(textes(etat.liste_definitions) == definitions);

        for (const std::string& mot : textes(etat.liste_mots)) {
            // Each word must lie between the minimum and the longest list line, be trimmed and
            // hold no ';', which separates a word from its definition.
            VERIFIER(mot.size() >= minimum && mot.size() <= longueur_maximale_ligne);
            VERIFIER(mot.front() != ' ' && mot.back() != ' ');
            VERIFIER(mot.find(';') == std::string::npos);
        }
        for (const std::string& d : textes(etat.liste_definitions)) {
            VERIFIER(d.empty() || (d.front() != ' ' && d.back() != ' '));
            VERIFIER(d.find(';') == std::string::npos);
        }

        verifier_compte(etat);
        std::string definition = "ancienne";
        const std::string mot = tirer_mot(etat, false, definition);
        verifier_tirage(etat, mot, definition);
        if (etat.liste_mots.count() == 0) VERIFIER(definition == "ancienne");
    }
    return 0;
}
