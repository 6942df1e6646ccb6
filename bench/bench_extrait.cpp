// SPDX-License-Identifier: GPL-3.0-or-later
// The extract of the words containing "e" on Debian's French word list
// (wfrench), shown in the window's extract memo, against Qt's own
// setPlainText of the same text in a memo of the same kind. A timer beats
// every millisecond meanwhile: the longest gap between two beats is the
// longest the window could not answer. Run on a Release build, with a
// display (xvfb-run) or QT_QPA_PLATFORM=offscreen:
//   bench_extrait [file] [text]

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "battement.hpp"
#include "lists/liste_mots.hpp"
#include "ui/window/Unit1.hpp"
#include "ui/qt/texte_qt.hpp"

namespace {

constexpr int essais = 5;

struct mesure {
    double total_ms = 0;
    double plus_long_arret_ms = 0;
};

double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

mesure extraire_dans_la_fenetre(TForm1& f, std::size_t attendus)
{
    battement b;
    QElapsedTimer horloge;
    bool clique = false;
    qint64 fin = 0;
    QTimer::singleShot(20, [&] {
        horloge.start();
        f.Button_extraitClick(f.Button_extrait);
        clique = true;
    });
    mesure m;
    m.plus_long_arret_ms = b.attendre([&] {
        if (!clique || !f.Memo2->isVisible() || static_cast<std::size_t>(f.Memo2->nombreLignes()) != attendus)
            return false;
        f.Memo2->viewport()->repaint();
        fin = horloge.nsecsElapsed();
        return true;
    });
    m.total_ms = static_cast<double>(fin) / 1e6;
    return m;
}

mesure poser_avec_qt(QPlainTextEdit& memo, const QString& texte)
{
    battement b;
    QElapsedTimer horloge;
    qint64 fin = 0;
    QTimer::singleShot(20, [&] {
        horloge.start();
        memo.setPlainText(texte);
        memo.viewport()->repaint();
        fin = horloge.nsecsElapsed();
    });
    mesure m;
    m.plus_long_arret_ms = b.attendre([&] { return fin != 0; });
    m.total_ms = static_cast<double>(fin) / 1e6;
    return m;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QString chemin = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/usr/share/dict/french");
    const std::string contenu = argc > 2 ? argv[2] : "e";
    if (!QFile::exists(chemin)) {
        std::printf("%s is missing (Debian package wfrench): nothing measured.\n", qPrintable(chemin));
        return 0;
    }

    // A program folder of its own, whose settings name the list.
    QTemporaryDir dossier;
    const QFileInfo liste(chemin);
    QFile parametres(dossier.filePath(QStringLiteral("trilvane.ini")));
    if (!parametres.open(QIODevice::WriteOnly)) return 1;
    parametres.write((liste.absolutePath() + QStringLiteral("\r\n") + liste.fileName() + QStringLiteral("\r\n0\r\n3\r\n11597567\r\n"))
                         .toUtf8());
    parametres.close();

    TForm1 f(dossier.filePath(QStringLiteral("trilvane")));
    f.show();
    f.Button3Click(f.Button3);
    f.Edit_contenant->setText(QString::fromStdString(contenu));

    // The same text as the memo shows, each word on its line.
    listes_de_mots copie = f.seance().listes();
    const std::size_t n = extraire_mots(copie, "", contenu).value_or(0);
    std::string lignes;
    for (std::size_t i = 0; i < n; ++i) {
        lignes += copie.liste_travail[i];
        lignes += '\n';
    }
    const QString texte = en_qt(lignes);

    // A memo of the same kind and size, in a window of its own.
    Memo reference(nullptr, QString(), f.Memo2->placeDessin(), false);
    reference.show();

    std::vector<double> fenetre_total, qt_total;
    double fenetre_arret = 0, qt_arret = 0;
    for (int i = 0; i < essais; ++i) {
        const mesure a = extraire_dans_la_fenetre(f, n);
        const mesure b = poser_avec_qt(reference, texte);
        fenetre_total.push_back(a.total_ms);
        qt_total.push_back(b.total_ms);
        fenetre_arret = std::max(fenetre_arret, a.plus_long_arret_ms);
        qt_arret = std::max(qt_arret, b.plus_long_arret_ms);
        std::printf("essai %d : fenetre %7.1f ms (arret %6.1f ms), setPlainText %7.1f ms (arret %6.1f ms)\n", i + 1,
                    a.total_ms, a.plus_long_arret_ms, b.total_ms, b.plus_long_arret_ms);
    }
    std::printf("extrait contenant \"%s\" : %zu mots\n", contenu.c_str(), n);
    std::printf("fenetre      : total %7.1f ms (mediane de %d), plus long arret %7.1f ms\n", mediane(fenetre_total),
                essais, fenetre_arret);
    std::printf("setPlainText : total %7.1f ms (mediane de %d), plus long arret %7.1f ms\n", mediane(qt_total), essais,
                qt_arret);
    std::printf("fenetre / setPlainText = %.2f\n", mediane(fenetre_total) / mediane(qt_total));
    return 0;
}
