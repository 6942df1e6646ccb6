// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pupil's own files in their folder: the results history in the game's
// own format ("mem_1.txt", which the memo shows), and beside it the journal
// of their games with what the history's lines leave out (when, on which
// list, the hints, the tries rule), for the teacher's table and export.
//
// A journal line: date, tries option, hints, hits, misses, outcome, list,
// word, separated by tabs. The word comes last, so that a tab of its own
// stays in it; the word and the outcome are Windows-1252 as in the history,
// the list's file name is the system's bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "system/fichier.hpp"

class classe;
struct eleve;

inline constexpr const char* nom_journal_eleve = "parties.txt";

struct partie_de_classe {
    std::string date;   // local time, "AAAA-MM-JJ HH:MM:SS"
    int regle = -1;     // the tries option's index, 0 to 4; -1 with none selected
    std::int32_t indices = 0;
    std::int32_t reussis = 0;
    std::int32_t rates = 0;
    bool gagnee = false;
    std::string liste;
    std::string mot;

    bool operator==(const partie_de_classe&) const = default;
};

// The tries option's caption as the window shows it, in Windows-1252; empty
// for no option.
std::string_view libelle_regle(int regle);
// The moment given, as local time in the journal's form.
std::string date_locale(std::int64_t secondes_depuis_1970);

std::string ligne_de_journal(const partie_de_classe& p);
std::optional<partie_de_classe> lire_ligne_de_journal(std::string_view ligne);
// Lines that are not the journal's are passed over, each counted.
struct journal_lu {
    std::vector<partie_de_classe> parties;
    std::size_t lignes_ignorees = 0;
};
journal_lu lire_journal(std::string_view octets);

// The words still to review (core/revision.hpp), first the one to come back
// first: lost, or won with a hint, and not won since twice in a row without one.
std::vector<std::string> mots_a_revoir(const std::vector<partie_de_classe>& parties);

// Reads the journal, adds the line, writes it back atomically.
resultat_ecriture ajouter_au_journal(const std::string& chemin, const partie_de_classe& p);

// Removes the pupil's history and journal, both or neither, under their
// lock so that no copy where they play writes them meanwhile. Empty when
// done; else why not, in UTF-8, naming the pupil or the file.
std::string effacer_resultats(const classe& c, const eleve& e);
