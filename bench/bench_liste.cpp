// Reading a large word list against the floor of reading the same file and
// cutting it into lines. Run on a Release build:
//   bench_liste [file]   (default: Debian's French word list)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/fichier.hpp"
#include "core/liste_textes.hpp"
#include "lists/liste_mots.hpp"

namespace {

std::string chemin_liste = "/usr/share/dict/french";

void plancher_lignes(benchmark::State& state) {
    liste_textes lignes;
    for (auto _ : state) {
        const contenu_fichier c = lire_fichier(chemin_liste);
        lignes.charger_texte(c.octets);
        benchmark::DoNotOptimize(lignes.entrees.data());
    }
    state.counters["lignes"] = static_cast<double>(lignes.count());
}

void plancher_vues(benchmark::State& state) {
    std::vector<std::string_view> vues;
    for (auto _ : state) {
        const contenu_fichier c = lire_fichier(chemin_liste);
        vues.clear();
        std::string_view reste = c.octets;
        while (!reste.empty()) {
            const auto fin = reste.find_first_of("\r\n");
            vues.push_back(reste.substr(0, fin));
            if (fin == std::string_view::npos) break;
            reste.remove_prefix(fin + (reste.substr(fin, 2) == "\r\n" ? 2 : 1));
        }
        benchmark::DoNotOptimize(vues.data());
    }
}

void lecture_liste(benchmark::State& state) {
    etat_programme etat;
    for (auto _ : state) {
        lire_liste(etat, chemin_liste, longueur_minimale(static_cast<int>(state.range(0))));
        benchmark::DoNotOptimize(etat.liste_mots.entrees.data());
    }
    state.counters["mots"] = static_cast<double>(etat.liste_mots.count());
}

// Keeps each benchmark's CPU time per iteration (the median when repeated)
// to print the ratios at the end.
class rapport : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> temps;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            const bool mediane = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (mediane || (r.run_type == Run::RT_Iteration && r.repetitions <= 1)) {
                temps[r.run_name.str()] = r.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc > 1) chemin_liste = argv[1];
    if (lire_fichier(chemin_liste).etat != etat_lecture::lu) {
        std::printf("%s is missing (Debian package wfrench): nothing measured.\n", chemin_liste.c_str());
        return 0;
    }
    benchmark::RegisterBenchmark("plancher_lignes", plancher_lignes)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("plancher_vues", plancher_vues)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("lire_liste", lecture_liste)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

    rapport r;
    benchmark::RunSpecifiedBenchmarks(&r);
    benchmark::Shutdown();

    const auto plancher = r.temps.find("plancher_lignes");
    if (plancher == r.temps.end() || plancher->second <= 0) return 0;
    for (const auto& [nom, t] : r.temps) {
        std::printf("%-20s %6.2f x plancher_lignes (CPU)\n", nom.c_str(), t / plancher->second);
    }
    return 0;
}
