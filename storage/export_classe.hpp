// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every game of the class, one row a game, for a spreadsheet: as CSV for
// LibreOffice and Excel in a French locale (UTF-8 with a byte-order mark,
// ';' between fields, quoted as RFC 4180 says), or as an OpenDocument
// spreadsheet. Texts here are UTF-8, as the class's are.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "classe.hpp"
#include "journal_eleve.hpp"
#include "system/fichier.hpp"

struct partie_d_eleve {
    std::string eleve;  // UTF-8
    partie_de_classe partie;
};

struct parties_lues {
    std::vector<partie_d_eleve> parties;
    // One French sentence per pupil's file that could not be read, naming
    // it; every other pupil's games are there all the same.
    std::vector<std::string> avertissements;
};

// The pupils in the class's order, each one's games in the order played.
parties_lues parties_de_la_classe(const classe& c);

// The teacher's table: one row per pupil, in the class's order.
struct ligne_tableau {
    std::string eleve;
    int parties = 0;
    int gagnees = 0;
    std::int64_t rates = 0;
    std::int64_t indices = 0;
    std::string derniere;  // the last game's date; empty with none
    std::vector<std::string> a_revoir;  // Windows-1252, as the lists' words
};
std::vector<ligne_tableau> tableau_de_la_classe(const classe& c, const std::vector<partie_d_eleve>& parties);

// The table's filter: one list (its file name as the journal keeps it) and
// a range of days, "AAAA-MM-JJ", both ends kept; an empty field keeps all.
struct filtre_tableau {
    std::string liste;
    std::string du;
    std::string au;
};
std::vector<partie_d_eleve> parties_filtrees(const std::vector<partie_d_eleve>& parties, const filtre_tableau& f);
// The lists played, each once, in byte order, for the filter to offer.
std::vector<std::string> listes_jouees(const std::vector<partie_d_eleve>& parties);

// The rows as the spreadsheet shows them, the header first, each field UTF-8.
std::vector<std::vector<std::string>> lignes_d_export(const std::vector<partie_d_eleve>& parties);
std::string texte_csv(const std::vector<std::vector<std::string>>& lignes);
// The .ods file's bytes; empty with the reason when the zip library failed.
struct octets_ods {
    std::string octets;
    std::string raison;
};
octets_ods document_ods(const std::vector<std::vector<std::string>>& lignes);

// By the file's extension, ".csv" or ".ods" (any case); written atomically.
// The message names the file when it was not written, and the pupils' files
// left out when it was.
struct resultat_export {
    bool ecrit = false;
    std::string message;
};
resultat_export exporter_classe(const classe& c, const std::string& fichier);
