// SPDX-License-Identifier: GPL-3.0-or-later
// One letter played in the window, as a click on its tile does, on a word
// of a few letters and on the longest word a list may hold: the display of
// the mask, its fitting in the window, what the screen reader is told.
// Also the play that wins, with its end-of-game dialog answered at once.
// Run on a Release build, with a display (xvfb-run) or
// QT_QPA_PLATFORM=offscreen:
//   bench_coup

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <map>
#include <memory>
#include <string>

#include "lists/liste_mots.hpp"
#include "ui/window/Unit1.hpp"

namespace {

// Every letter but "z", so that a game on it never ends unless asked to.
std::string mot_de(std::size_t longueur)
{
    std::string mot;
    while (mot.size() < longueur) mot += static_cast<char>('a' + mot.size() % 25);
    return mot;
}

// A program folder whose settings name a list of one word, and the window
// on it, with tries without limit.
struct fenetre_sur_un_mot {
    QTemporaryDir dossier;
    std::unique_ptr<TForm1> f;

    explicit fenetre_sur_un_mot(const std::string& mot)
    {
        QFile liste(dossier.filePath(QStringLiteral("liste.txt")));
        if (!liste.open(QIODevice::WriteOnly)) return;
        liste.write(QByteArray::fromStdString(mot + "\r\n"));
        liste.close();
        QFile parametres(dossier.filePath(QStringLiteral("trilvane.ini")));
        if (!parametres.open(QIODevice::WriteOnly)) return;
        parametres.write((dossier.path() + QStringLiteral("\r\nliste.txt\r\n0\r\n4\r\n11597567\r\n")).toUtf8());
        parametres.close();
        f = std::make_unique<TForm1>(dossier.filePath(QStringLiteral("trilvane")));
        f->show();
        QApplication::processEvents();
    }

    Panneau* tuile(char lettre) const { return f->tuiles().value(tuile_de_lettre(lettre)); }
};

// Closed before the application ends.
std::map<std::size_t, std::unique_ptr<fenetre_sur_un_mot>> fenetres;

fenetre_sur_un_mot& fenetre(std::size_t longueur)
{
    auto& p = fenetres[longueur];
    if (!p) p = std::make_unique<fenetre_sur_un_mot>(mot_de(longueur));
    return *p;
}

// A new game on the list's one word, without the flash of the panel.
void nouvelle_partie(TForm1& f)
{
    f.seance().nouvelle_partie(demande_de_partie::option);  // the game in play is dropped, unreported
    QApplication::processEvents();
}

// The same letter again and again: each play shows the whole display anew.
// The 26th play of a game ends it, whatever the letters: a new game comes
// well before, outside the timing.
void coup(benchmark::State& state, char lettre)
{
    fenetre_sur_un_mot& w = fenetre(static_cast<std::size_t>(state.range(0)));
    if (!w.f || w.f->seance().partie().mot_tire().size() != static_cast<std::size_t>(state.range(0))) {
        state.SkipWithError("la liste n'a pas donné le mot");
        return;
    }
    Panneau* t = w.tuile(lettre);
    nouvelle_partie(*w.f);
    int joues = 0;
    for (auto _ : state) {
        if (++joues % 20 == 0) {
            state.PauseTiming();
            nouvelle_partie(*w.f);
            state.ResumeTiming();
        }
        w.f->PanelClick(t);
        QApplication::processEvents();  // the repaint it asked for
    }
    benchmark::DoNotOptimize(w.f->seance().partie().nb_rates());
}

void coup_juste(benchmark::State& state) { coup(state, 'a'); }
void coup_rate(benchmark::State& state) { coup(state, 'z'); }

// The last letter: the banner, the history line, the dialog and the next
// game. The letters before it are played outside the timing.
void coup_gagnant(benchmark::State& state)
{
    const auto longueur = static_cast<std::size_t>(state.range(0));
    fenetre_sur_un_mot& w = fenetre(longueur);
    if (!w.f) {
        state.SkipWithError("pas de fenetre");
        return;
    }
    QTimer reponse;
    QObject::connect(&reponse, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->done(1);
    });
    reponse.start(0);
    const std::size_t lettres = std::min<std::size_t>(longueur, 25);
    for (auto _ : state) {
        state.PauseTiming();
        nouvelle_partie(*w.f);
        for (std::size_t k = 0; k + 1 < lettres; ++k) w.f->PanelClick(w.tuile(static_cast<char>('a' + k)));
        QApplication::processEvents();
        state.ResumeTiming();
        w.f->PanelClick(w.tuile(static_cast<char>('a' + lettres - 1)));
        QApplication::processEvents();
    }
    reponse.stop();
    // The history file grows by a line each game.
    QFile::remove(w.dossier.filePath(QStringLiteral("mem_1.txt")));
}

}  // namespace

BENCHMARK(coup_juste)->Arg(8)->Arg(longueur_maximale_ligne)->Unit(benchmark::kMillisecond);
BENCHMARK(coup_rate)->Arg(8)->Arg(longueur_maximale_ligne)->Unit(benchmark::kMillisecond);
BENCHMARK(coup_gagnant)->Arg(8)->Arg(longueur_maximale_ligne)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fenetres.clear();
    return 0;
}
