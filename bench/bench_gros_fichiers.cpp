// SPDX-License-Identifier: GPL-3.0-or-later
// Reading lists far bigger than any real one: a generated list of 100 MB,
// 20 MB of one-letter lines and a list of a single 10 MB line, beside the
// French word list of wfrench for scale. The time should grow with the size
// alone. Before the timings, each list is read once in a child process of
// its own, whose peak resident memory is printed against the file size;
// the generated list again with draws from the no-repeat bag after it, whose
// peak should not rise above the reading's.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/listes.hpp"
#include "core/regles_listes.hpp"
#include "core/sac_de_tirage.hpp"
#include "system/fichier.hpp"
#include "lists/liste_mots.hpp"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t mega = 1000 * 1000;
const char* const liste_francaise = "/usr/share/dict/french";

class dossier_des_fichiers {
public:
    dossier_des_fichiers() {
        std::string modele = (fs::temp_directory_path() / "trilvane-bench-XXXXXX").string();
        if (::mkdtemp(modele.data()) == nullptr) std::abort();
        chemin_ = modele;
    }
    ~dossier_des_fichiers() {
        std::error_code ignore;
        fs::remove_all(chemin_, ignore);
    }
    std::string chemin(const char* nom) const { return (chemin_ / nom).string(); }

private:
    fs::path chemin_;
};

const dossier_des_fichiers& dossier() {
    static const dossier_des_fichiers d;
    return d;
}

// Lines like those of real lists: plain words, accents in Windows-1252 and in
// UTF-8 read byte by byte, expressions, definitions after ";" or ",".
// Written as it goes, so that the generation does not weigh on the peak.
std::string liste_generee(std::size_t taille) {
    const std::string chemin = dossier().chemin("liste 100 Mo.txt");
    if (fs::exists(chemin)) return chemin;
    std::ofstream f(chemin, std::ios::binary);
    std::mt19937 alea(2024);
    const char* syllabes[] = {"ba", "ch", "ri", "mon", "t\xE9", "\xC3\xA9", "li", "qu", "\xC3\xA8r", "on", "pa", "\xE7o"};
    std::size_t ecrit = 0;
    std::string ligne;
    while (ecrit < taille) {
        ligne.clear();
        const int n = 2 + static_cast<int>(alea() % 5);
        for (int i = 0; i < n; ++i) ligne += syllabes[alea() % 12];
        if (alea() % 8 == 0) ligne += " de " + std::string(syllabes[alea() % 12]) + "mer";
        switch (alea() % 4) {
            case 0: ligne += ";un mot de la liste, avec sa d\xC3\xA9" "finition"; break;
            case 1: ligne += ", nom masculin; vieilli"; break;
            default: break;
        }
        ligne += "\r\n";
        f << ligne;
        ecrit += ligne.size();
    }
    return chemin;
}

// One line, its word and its definition each about 5 MB, full of the UTF-8
// sequences that the repair replaces.
std::string ligne_unique(std::size_t taille) {
    const std::string chemin = dossier().chemin("une ligne 10 Mo.txt");
    if (fs::exists(chemin)) return chemin;
    std::string motif = "\xC3\xA9t\xC3\xA9 ch\xC3\xA2teau \xC5\x93uvre ";
    std::string ligne;
    while (ligne.size() < taille / 2) ligne += motif;
    ligne += ", ";
    while (ligne.size() < taille) ligne += motif;
    std::ofstream(chemin, std::ios::binary) << ligne;
    return chemin;
}

// Two bytes a line: the index of the lines weighs more than their text.
std::string lignes_d_une_lettre(std::size_t taille) {
    const std::string chemin = dossier().chemin("lignes d'une lettre 20 Mo.txt");
    if (fs::exists(chemin)) return chemin;
    std::ofstream f(chemin, std::ios::binary);
    for (std::size_t ecrit = 0; ecrit < taille; ecrit += 2) f << static_cast<char>('a' + ecrit / 2 % 26) << '\n';
    return chemin;
}

// Words drawn as a long session would, every one of them read.
bool tirer_du_sac(const listes_de_mots& etat) {
    sac_de_tirage sac(etat.liste_mots.count());
    std::string definition;
    std::size_t octets = 0;
    for (int i = 0; i < 1000; ++i) octets += tirer_mot_du_sac(etat, false, sac, definition).size();
    return octets > 0;
}

// The peak resident memory of a child that reads the list (and draws from
// the bag, if asked) and ends, in MB; the child starts from this process, a
// few MB.
double pic_lecture_mo(const std::string& chemin, bool avec_le_sac) {
    const pid_t enfant = ::fork();
    if (enfant < 0) return -1;
    if (enfant == 0) {
        listes_de_mots etat;
        lire_liste(etat, chemin, 1);
        const bool lu = etat.liste_mots.count() > 0 && (!avec_le_sac || tirer_du_sac(etat));
        ::_exit(lu ? 0 : 1);
    }
    int statut = 0;
    rusage r{};
    if (::wait4(enfant, &statut, 0, &r) != enfant || !WIFEXITED(statut) || WEXITSTATUS(statut) != 0) return -1;
    return static_cast<double>(r.ru_maxrss) * 1024 / static_cast<double>(mega);
}

void afficher_pic(const char* nom, const std::string& chemin, bool avec_le_sac = false) {
    if (!fichier_existe(chemin)) return;
    const double taille = static_cast<double>(fs::file_size(chemin)) / mega;
    const double pic = pic_lecture_mo(chemin, avec_le_sac);
    std::printf("%-28s %8.1f Mo lus, pic %8.1f Mo : %.2f fois la taille\n", nom, taille, pic, pic / taille);
}

void lire(benchmark::State& etat_bench, const std::string& chemin) {
    if (!fichier_existe(chemin)) {
        etat_bench.SkipWithError(("fichier absent : " + chemin).c_str());
        return;
    }
    const auto taille = static_cast<std::int64_t>(fs::file_size(chemin));
    std::size_t mots = 0;
    for (auto _ : etat_bench) {
        listes_de_mots etat;
        lire_liste(etat, chemin, 1);
        mots = etat.liste_mots.count();
        benchmark::DoNotOptimize(mots);
    }
    etat_bench.SetBytesProcessed(taille * etat_bench.iterations());
    etat_bench.counters["taille_Mo"] = static_cast<double>(taille) / mega;
    etat_bench.counters["mots"] = static_cast<double>(mots);
}

void BM_liste_francaise(benchmark::State& s) { lire(s, liste_francaise); }
void BM_liste_generee_100_Mo(benchmark::State& s) { lire(s, liste_generee(100 * mega)); }
void BM_lignes_d_une_lettre_20_Mo(benchmark::State& s) { lire(s, lignes_d_une_lettre(20 * mega)); }
void BM_une_ligne_de_10_Mo(benchmark::State& s) { lire(s, ligne_unique(10 * mega)); }

// One draw, whatever the bag's size: a few words, a list as big as the one
// above, and more words than any memory could index.
void BM_tirage_du_sac(benchmark::State& s) {
    sac_de_tirage sac(static_cast<std::size_t>(s.range(0)), tirage_seme(1));
    for (auto _ : s) benchmark::DoNotOptimize(sac.tirer());
}

BENCHMARK(BM_liste_francaise)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_liste_generee_100_Mo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_lignes_d_une_lettre_20_Mo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_une_ligne_de_10_Mo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_tirage_du_sac)->Arg(5)->Arg(4'000'000)->Arg((std::int64_t{1} << 40) + 1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    afficher_pic("liste francaise", liste_francaise);
    afficher_pic("liste generee 100 Mo", liste_generee(100 * mega));
    afficher_pic("la meme, puis le sac", liste_generee(100 * mega), true);
    afficher_pic("lignes d'une lettre 20 Mo", lignes_d_une_lettre(20 * mega));
    afficher_pic("une ligne de 10 Mo", ligne_unique(10 * mega));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
