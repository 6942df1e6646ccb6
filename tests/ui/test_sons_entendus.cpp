// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds as the player hears them: two games played with "Sons" on,
// through a PulseAudio of the test's own whose null sink is recorded. Each
// play is one sound, and each sound has the pitch of its own file.

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "outils.hpp"
#include "serveurs_de_son.hpp"

namespace {

// 10 ms stretches: sound when their RMS passes the threshold; the null
// sink's silence is all zeros.
constexpr std::size_t tranche = serveur_de_son::frequence / 100;
constexpr double seuil = 300;
// A sound begins after this many silent stretches.
constexpr int silence_entre_deux = 4;

struct morceau {
    std::size_t debut, fin;  // in samples
};

// The sounds recorded, each from its first loud stretch to its last.
std::vector<morceau> sons_du_son(const std::vector<std::int16_t>& e)
{
    std::vector<morceau> sons;
    int silencieuses = silence_entre_deux;
    for (std::size_t d = 0; d + tranche <= e.size(); d += tranche) {
        double somme = 0;
        for (std::size_t i = d; i < d + tranche; ++i) somme += double(e[i]) * e[i];
        const bool sonore = std::sqrt(somme / tranche) > seuil;
        if (sonore && silencieuses >= silence_entre_deux) sons.push_back({d, d + tranche});
        if (sonore) sons.back().fin = d + tranche;
        silencieuses = sonore ? 0 : silencieuses + 1;
    }
    return sons;
}

// Whether the recording ends in silence after its last sound.
bool tout_s_est_tu(const std::vector<std::int16_t>& e, std::size_t n)
{
    const auto sons = sons_du_son(e);
    return sons.size() == n && e.size() >= sons.back().fin + silence_entre_deux * tranche;
}

// The loudest frequency in sox's spectrum of a sound file (stat -freq).
double frequence_dominante(const QStringList& entree)
{
    QProcess sox;
    sox.start(QStringLiteral("sox"), entree + QStringList{QStringLiteral("-n"), QStringLiteral("stat"),
                                                          QStringLiteral("-freq")});
    if (!sox.waitForFinished(60000)) return 0;
    double meilleure = 0, plus_forte = -1;
    for (const QByteArray& ligne : sox.readAllStandardError().split('\n')) {
        const QList<QByteArray> champs = ligne.simplified().split(' ');
        bool f_ok = false, p_ok = false;
        if (champs.size() != 2) continue;
        const double f = champs[0].toDouble(&f_ok), p = champs[1].toDouble(&p_ok);
        if (f_ok && p_ok && f > 0 && p > plus_forte) {
            plus_forte = p;
            meilleure = f;
        }
    }
    return meilleure;
}

double frequence_du_morceau(const std::vector<std::int16_t>& e, const morceau& m, const QTemporaryDir& dossier)
{
    const QString chemin = dossier.filePath(QStringLiteral("morceau.raw"));
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly)) return 0;
    f.write(reinterpret_cast<const char*>(e.data() + m.debut), qint64((m.fin - m.debut) * 2));
    f.close();
    return frequence_dominante({QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-r"),
                                QString::number(serveur_de_son::frequence), QStringLiteral("-e"),
                                QStringLiteral("signed"), QStringLiteral("-b"), QStringLiteral("16"),
                                QStringLiteral("-c"), QStringLiteral("1"), chemin});
}

bool proches(double a, double b) { return std::abs(a - b) <= 0.08 * b; }

}  // namespace

class TestSonsEntendus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { preparer_les_tests_de_fenetre(); }
    void un_son_par_coup();
};

void TestSonsEntendus::un_son_par_coup()
{
    for (const char* p : {"parec", "sox", "pulseaudio"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(p)).isEmpty())
            QSKIP(qPrintable(QString::fromLatin1(p) + QStringLiteral(" n'est pas installé")));
    const QDir fichiers(QStringLiteral(TRILVANE_SONS));
    const QStringList noms = {"lettre_trouvee", "lettre_ratee", "indice", "partie_gagnee", "partie_perdue"};
    // Each file told from the others by its pitch.
    QMap<QString, double> hauteurs;
    for (const QString& n : noms) hauteurs[n] = frequence_dominante({fichiers.filePath(n + QStringLiteral(".wav"))});
    for (const QString& a : noms)
        for (const QString& b : noms)
            QVERIFY2(a == b || !proches(hauteurs[a], hauteurs[b]), qPrintable(a + QStringLiteral(" / ") + b));

    serveur_de_son son;
    if (const QString pourquoi = son.demarrer(); !pourquoi.isEmpty()) QSKIP(qPrintable(pourquoi));
    QProcessEnvironment env;
    son.preparer_un_client(env);
    for (const QString& cle : env.keys()) qputenv(cle.toLocal8Bit().constData(), env.value(cle).toLocal8Bit());
    enregistrement e;
    const QString pourquoi = e.demarrer(son);
    QVERIFY2(pourquoi.isEmpty(), qPrintable(pourquoi));
    QTRY_VERIFY_WITH_TIMEOUT(!e.echantillons().empty(), 60000);

    Dossier d;
    d.ecrire(QStringLiteral("liste.txt"), cp("chat;félin\r\n"));
    d.parametres({d.racine(), QStringLiteral("liste.txt"), QStringLiteral("0"), QStringLiteral("0"),
                  QStringLiteral("11597567"), QString(), QStringLiteral("voix_fin=0;nommer_lettres=0;dictee=0;sons=1")});
    QDir(d.racine()).mkdir(QStringLiteral("sons"));
    for (const QString& n : noms)
        QVERIFY(QFile::copy(fichiers.filePath(n + QStringLiteral(".wav")),
                            QDir(d.racine()).filePath(QStringLiteral("sons/") + n + QStringLiteral(".wav"))));
    Repondeur r;
    r.puis(cliquer(QStringLiteral("Continuer")));
    r.puis(cliquer(QStringLiteral("Continuer")));
    auto f = ouvrir_fenetre(d);

    // A game won with a hint, then one lost; the last play of each sounds
    // as its end alone.
    const QList<QPair<QString, QString>> coups = {
        {"c", "lettre_trouvee"}, {"z", "lettre_ratee"}, {"ctrl+i", "indice"}, {"h", "lettre_trouvee"},
        {"a", "lettre_trouvee"}, {"t", "partie_gagnee"}, {"y", "lettre_ratee"}, {"x", "lettre_ratee"},
        {"w", "lettre_ratee"}, {"v", "lettre_ratee"}, {"u", "partie_perdue"}};
    std::size_t entendus = 0;
    for (const auto& [touche, attendu] : coups) {
        if (touche == QLatin1String("ctrl+i"))
            QTest::keyClick(destinataire(f.get()), Qt::Key_I, Qt::ControlModifier);
        else
            taper(f.get(), touche);
        // Each sound heard to its end before the next play: the sink plays
        // in real time, however slow the machine.
        ++entendus;
        QTRY_VERIFY2_WITH_TIMEOUT(tout_s_est_tu(e.echantillons(), entendus),
                                  qPrintable(touche + QStringLiteral(" : ") +
                                             QString::number(sons_du_son(e.echantillons()).size()) +
                                             QStringLiteral(" sons")),
                                  30000);
    }
    QCOMPARE(r.restantes(), 0u);
    const std::vector<std::int16_t> enregistre = e.echantillons();
    const std::vector<morceau> sons = sons_du_son(enregistre);
    QCOMPARE(sons.size(), std::size_t(coups.size()));
    QTemporaryDir dossier;
    for (qsizetype i = 0; i < coups.size(); ++i) {
        const morceau& m = sons[std::size_t(i)];
        const double hauteur = frequence_du_morceau(enregistre, m, dossier);
        const QString dit = QStringLiteral("%1 : %2 Hz pour %3 (%4 Hz), %5 ms")
                                .arg(coups[i].first)
                                .arg(hauteur)
                                .arg(coups[i].second)
                                .arg(hauteurs[coups[i].second])
                                .arg((m.fin - m.debut) * 1000 / serveur_de_son::frequence);
        qInfo("%s", qPrintable(dit));
        QVERIFY2(proches(hauteur, hauteurs[coups[i].second]), qPrintable(dit));
        // 250 ms at the most, give or take a stretch.
        QVERIFY2(m.fin - m.debut <= serveur_de_son::frequence * 26 / 100, qPrintable(dit));
    }
}

QTEST_MAIN(TestSonsEntendus)
#include "test_sons_entendus.moc"
