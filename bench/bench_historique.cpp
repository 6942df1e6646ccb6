// SPDX-License-Identifier: GPL-3.0-or-later
// A long results history in the window: how long the window takes to open
// (built and first painted), how long until the history memo holds every
// line and the longest the window could not answer meanwhile, what the end
// of a game costs (from the last letter to the end-of-game dialog, the line
// added and saved), and the close. Run on a Release build, with a display
// (xvfb-run) or QT_QPA_PLATFORM=offscreen:
//   bench_historique [lines...]        (default: 0 100000 1000000)

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battement.hpp"
#include "ui/window/Unit1.hpp"

namespace {

constexpr int essais = 3;

double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double ms(qint64 ns) { return static_cast<double>(ns) / 1e6; }

// Game lines as the window writes them, about 37 bytes each.
QByteArray historique_de(long lignes)
{
    QByteArray texte;
    texte.reserve(lignes * 40);
    for (long i = 0; i < lignes; ++i) {
        const QByteArray mot = "mot" + QByteArray::number(1000000 + i);
        texte += "<" + mot + ">=10      \t" + (i % 3 ? "gagn\xE9" : "perdu") + "\t" + QByteArray::number(i % 9) +
                 " ok\t" + QByteArray::number(i % 7) + " faux\r\n";
    }
    return texte;
}

struct mesure {
    double ouverture_ms = 0;
    double remplissage_ms = 0;
    double plus_long_arret_ms = 0;
    double fin_de_partie_ms = 0;
    double fermeture_ms = 0;
};

bool ecrire(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(octets) == octets.size();
}

// The end-of-game dialog answered "Continuer" as soon as it shows; the time
// taken is from the last letter to the dialog.
double finir_une_partie(TForm1& f)
{
    QElapsedTimer horloge;
    qint64 duree = -1;
    QTimer guet;
    QObject::connect(&guet, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        if (duree < 0) duree = horloge.nsecsElapsed();
        d->done(1);
    });
    guet.start(0);
    const std::string mot = f.seance().partie().mot_tire();
    for (std::size_t i = 0; i < mot.size(); ++i) {
        if (i + 1 == mot.size()) horloge.start();
        f.jouer_lettre(mot[i]);
    }
    guet.stop();
    return ms(duree);
}

mesure mesurer(long lignes)
{
    QTemporaryDir dossier;
    const QString liste = dossier.filePath(QStringLiteral("liste.txt"));
    ecrire(liste, "chat\r\n");
    ecrire(dossier.filePath(QStringLiteral("trilvane.ini")),
           (QDir::toNativeSeparators(dossier.path()) + QStringLiteral("\r\nliste.txt\r\n0\r\n4\r\n11597567\r\n")).toUtf8());
    ecrire(dossier.filePath(QStringLiteral("mem_1.txt")), historique_de(lignes));

    mesure m;
    QElapsedTimer horloge;
    horloge.start();
    auto f = std::make_unique<TForm1>(dossier.filePath(QStringLiteral("trilvane")));
    f->show();
    f->repaint();
    m.ouverture_ms = ms(horloge.nsecsElapsed());
    battement b;
    m.plus_long_arret_ms = b.attendre([&] { return f->Memo1->nombreLignes() >= lignes; });
    m.remplissage_ms = ms(horloge.nsecsElapsed());
    m.fin_de_partie_ms = finir_une_partie(*f);
    horloge.start();
    f->close();
    m.fermeture_ms = ms(horloge.nsecsElapsed());
    f.reset();
    return m;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    std::vector<long> tailles;
    for (int i = 1; i < argc; ++i) tailles.push_back(std::stol(argv[i]));
    if (tailles.empty()) tailles = {0, 100000, 1000000};

    std::printf("%9s %12s %14s %14s %14s %12s\n", "lignes", "ouverture", "tout affiche", "plus long arret",
                "fin de partie", "fermeture");
    for (const long n : tailles) {
        std::vector<double> ouverture, remplissage, fin, fermeture;
        double arret = 0;
        for (int i = 0; i < essais; ++i) {
            const mesure m = mesurer(n);
            ouverture.push_back(m.ouverture_ms);
            remplissage.push_back(m.remplissage_ms);
            fin.push_back(m.fin_de_partie_ms);
            fermeture.push_back(m.fermeture_ms);
            arret = std::max(arret, m.plus_long_arret_ms);
        }
        std::printf("%9ld %9.1f ms %11.1f ms %11.1f ms %11.1f ms %9.1f ms\n", n, mediane(ouverture),
                    mediane(remplissage), arret, mediane(fin), mediane(fermeture));
    }
    std::printf("(medianes de %d essais ; plus long arret : le pire des essais)\n", essais);
    return 0;
}
