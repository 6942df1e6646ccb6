// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a large word list against the floor of reading the same file and
// finding its line ends with memchr: what no reading can go below. Run on a
// Release build:
//   bench_liste [--neuf] [file]   (default file: Debian's French word list)
//
// By default the lists already hold the list, as when it is read again:
// mostly the work itself. With --neuf, every reading gets fresh lists and
// fresh memory from the system, as at start-up: page faults weigh in.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/listes.hpp"
#include "system/fichier.hpp"
#include "lists/liste_mots.hpp"

namespace {

std::string chemin_liste = "/usr/share/dict/french";

struct fins_de_ligne {
    std::size_t nombre = 0;
};

void compter_fins(fins_de_ligne& fins) {
    const contenu_fichier c = lire_fichier(chemin_liste);
    const char* p = c.octets.data();
    const char* const fin = p + c.octets.size();
    std::size_t n = 0;
    while ((p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(fin - p)))) != nullptr) {
        ++n;
        ++p;
    }
    fins.nombre = n;
    benchmark::DoNotOptimize(fins.nombre);
}

void lire(listes_de_mots& etat) {
    lire_liste(etat, chemin_liste, longueur_minimale(0));
    benchmark::DoNotOptimize(etat.liste_mots.count());
}

// The lists are made and freed outside the timing.
template <class Liste, void (*lecture)(Liste&)>
void neuf(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto liste = std::make_unique<Liste>();
        state.ResumeTiming();
        lecture(*liste);
        state.PauseTiming();
        liste.reset();
        state.ResumeTiming();
    }
}

template <class Liste, void (*lecture)(Liste&)>
void reutilise(benchmark::State& state) {
    Liste liste;
    lecture(liste);  // untimed: the lists get their memory once
    for (auto _ : state) lecture(liste);
}

// Keeps each benchmark's CPU time per iteration, median and minimum over
// the repetitions, to print the ratios at the end. On a shared machine the
// minimum is the steadier of the two.
class rapport : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> temps;  // key: name + "/" + statistic
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            if (r.run_type == Run::RT_Aggregate) temps[r.run_name.str() + "/" + r.aggregate_name] = r.GetAdjustedCPUTime();
            if (r.run_type == Run::RT_Iteration && r.repetitions <= 1) {
                temps[r.run_name.str() + "/median"] = temps[r.run_name.str() + "/min"] = r.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

void ratio(const rapport& r, const std::string& cas) {
    for (const char* statistique : {"median", "min"}) {
        const auto plancher = r.temps.find("plancher_" + cas + "/" + statistique);
        const auto liste = r.temps.find("lire_liste_" + cas + "/" + statistique);
        if (plancher == r.temps.end() || liste == r.temps.end() || plancher->second <= 0) continue;
        std::printf("lire_liste_%s / plancher_%s (%s) = %.2f\n", cas.c_str(), cas.c_str(), statistique,
                    liste->second / plancher->second);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bool premiere_lecture = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--neuf") {
            premiere_lecture = true;
        } else {
            chemin_liste = argv[i];
        }
    }
    if (lire_fichier(chemin_liste).etat != etat_lecture::lu) {
        const bool par_defaut = chemin_liste == "/usr/share/dict/french";
        std::printf("%s cannot be read%s: nothing measured.\n", chemin_liste.c_str(),
                    par_defaut ? " (Debian package wfrench, not installed here)" : "");
        return 0;
    }

    const char* cas = premiere_lecture ? "neuf" : "reutilise";
    std::vector<benchmark::internal::Benchmark*> enregistres;
    if (premiere_lecture) {
        // Large blocks come from the system and go back to it every time;
        // otherwise glibc's adaptive thresholds decide, run by run, which
        // side reuses pages already mapped.
        mallopt(M_MMAP_THRESHOLD, 1 << 20);
        mallopt(M_TRIM_THRESHOLD, 1 << 20);
        enregistres.push_back(benchmark::RegisterBenchmark("plancher_neuf", neuf<fins_de_ligne, compter_fins>));
        enregistres.push_back(benchmark::RegisterBenchmark("lire_liste_neuf", neuf<listes_de_mots, lire>));
    } else {
        enregistres.push_back(benchmark::RegisterBenchmark("plancher_reutilise", reutilise<fins_de_ligne, compter_fins>));
        enregistres.push_back(benchmark::RegisterBenchmark("lire_liste_reutilise", reutilise<listes_de_mots, lire>));
    }
    for (auto* b : enregistres) {
        b->Unit(benchmark::kMillisecond)->ComputeStatistics("min", [](const std::vector<double>& v) {
            return *std::min_element(v.begin(), v.end());
        });
    }

    rapport r;
    benchmark::RunSpecifiedBenchmarks(&r);
    benchmark::Shutdown();
    ratio(r, cas);
    return 0;
}
