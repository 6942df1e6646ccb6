// SPDX-License-Identifier: GPL-3.0-or-later
// A class of 35 pupils with 2,000 games each: its table read and built, and
// its export as CSV and as .ods. Run on a Release build.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "storage/classe.hpp"
#include "storage/export_classe.hpp"
#include "storage/journal_eleve.hpp"
#include "system/fichier.hpp"

namespace {

namespace fs = std::filesystem;

// A temporary class folder holding 35 pupils with 2,000 game lines each, built once and shared by
// every benchmark below.
struct classe_de_banc {
    fs::path racine;
    classe c;

    classe_de_banc() {
        std::string modele = (fs::temp_directory_path() / "bench_classe.XXXXXX").string();
        // mkdtemp fills in the XXXXXX of the template in place, so the string must stay writable;
        // the folder it makes becomes the root.
        racine = ::mkdtemp(modele.data());
        const std::string dossier = (racine / "classe").string();
        fs::create_directory(dossier);
        std::string noms;
        for (int i = 0; i < 35; ++i) noms += "Élève " + std::to_string(i) + "\n";
        ecrire_fichier_atomique(dossier + "/eleves.txt", noms);
        // The class is loaded from the names file first, since its pupils and their file paths
        // come from it.
        c.charger(dossier);
        for (const eleve& e : c.eleves()) {
            verrou_eleve v;
            v.prendre(c, e);
            std::string journal;
            for (int j = 0; j < 2000; ++j) {
                // The modulo fields vary from game to game: for j = 10 they give 1, 3 and true (10
                // % 4 is not 0), and the word "mot10".
                const partie_de_classe p{"2026-12-18 10:00:00", 3, j % 3, 5, j % 7, j % 4 != 0,
                                         "mini liste 1461 mots.txt", "mot" + std::to_string(j % 300)};
                journal += ligne_de_journal(p) + "\n";
            }
            ecrire_fichier_atomique(c.fichier_de(e, nom_journal_eleve), journal);
        }
    }
    ~classe_de_banc() { fs::remove_all(racine); }
};

classe_de_banc& banc() {
    // Built on its first call and kept until the program exits, when the destructor removes the
    // whole folder.
    static classe_de_banc b;
    return b;
}

void BM_tableau(benchmark::State& etat) {
    for (auto _ : etat) {
        // Each iteration reads every journal again, so the time covers both the reading and the
        // table.
        const parties_lues lues = parties_de_la_classe(banc().c);
        benchmark::DoNotOptimize(tableau_de_la_classe(banc().c, lues.parties));
    }
}

void BM_export(benchmark::State& etat, const char* extension) {
    // Every iteration writes to the same path in the temporary folder.
    const std::string fichier = (banc().racine / (std::string("export") + extension)).string();
    for (auto _ : etat) benchmark::DoNotOptimize(exporter_classe(banc().c, fichier));
}

}  // namespace

BENCHMARK(BM_tableau)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_export, csv, ".csv")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_export, ods, ".ods")->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
