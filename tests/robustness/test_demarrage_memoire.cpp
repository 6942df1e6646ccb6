// SPDX-License-Identifier: GPL-3.0-or-later
// The real program started with little address space, or with no thread to
// be had, on an X server of the test's own and with no D-Bus session: it
// either opens its window, which a SIGTERM then closes once the settings are
// saved, or says on its standard error that memory is short and leaves with
// a failure. It never hangs.

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "outils.hpp"

namespace {

// Far past a start, even on a loaded machine: only a hang reaches it.
constexpr int borne_ms = 60000;

// Root is not held to a count of processes: the child becomes nobody, who
// runs nothing else.
void limiter_a_un_fil()
{
    constexpr uid_t personne = 65534;
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(personne) != 0 || ::setuid(personne) != 0)) {
        ::_exit(125);
    }
    const rlimit un{1, 1};
    ::setrlimit(RLIMIT_NPROC, &un);
}

// The program, its list and its settings, and the home, open to nobody.
void ouvrir_a_personne(const Dossier& d, const QString& maison)
{
    for (const QString& chemin : {d.racine(), maison}) ::chmod(QFile::encodeName(chemin).constData(), 0777);
}

bool lire_jusqu_a_la_ligne(QProcess& p, QByteArray& lu)
{
    while (!lu.contains('\n') && p.waitForReadyRead(borne_ms)) lu += p.readAllStandardOutput();
    return lu.contains('\n');
}

}  // namespace

class TestDemarrageMemoire : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
#ifdef __SANITIZE_ADDRESS__
        QSKIP("AddressSanitizer's shadow memory needs far more address space than the limits tested");
#endif
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xvfb.isEmpty() || xdotool_.isEmpty()) QSKIP("Xvfb ou xdotool n'est pas installé");
        // -noreset: a reset when the last client leaves would drop a start
        // connecting at that moment.
        serveur_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                              QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("1920x1200x24")});
        QVERIFY(serveur_.waitForStarted());
        QByteArray ecran;
        QVERIFY2(lire_jusqu_a_la_ligne(serveur_, ecran), ecran.constData());
        ecran_ = QLatin1Char(':') + QString::fromLatin1(ecran.trimmed());
    }
    void cleanupTestCase()
    {
        if (serveur_.state() == QProcess::NotRunning) return;
        serveur_.terminate();
        serveur_.waitForFinished(30000);
    }

    void demarrageSansBlocage_data()
    {
        QTest::addColumn<rlim_t>("limite");
        QTest::addColumn<bool>("un_seul_fil");
        QTest::newRow("150 Mo") << rlim_t{150'000'000} << false;
        QTest::newRow("200 Mo") << rlim_t{200'000'000} << false;
        QTest::newRow("250 Mo") << rlim_t{250'000'000} << false;
        // No thread for Qt's D-Bus, with all the memory wanted.
        QTest::newRow("un seul fil") << RLIM_INFINITY << true;
    }
    void demarrageSansBlocage()
    {
        QFETCH(rlim_t, limite);
        QFETCH(bool, un_seul_fil);
        Dossier d;
        QVERIFY(QFile::copy(QStringLiteral(PROGRAMME_TRILVANE), d.programme()));
        d.liste_et_parametres(cp("chat;félin\r\nchien\r\n"));
        QTemporaryDir maison;
        QVERIFY(maison.isValid());

        QProcess jeu;
        jeu.setProcessEnvironment(environnement(maison.path()));
        jeu.setProgram(d.programme());
        jeu.setWorkingDirectory(d.racine());
        if (un_seul_fil) ouvrir_a_personne(d, maison.path());
        jeu.setChildProcessModifier([limite, un_seul_fil] {
            const rlimit l{limite, limite};
            ::setrlimit(RLIMIT_AS, &l);
            if (un_seul_fil) limiter_a_un_fil();
        });
        jeu.start();
        QVERIFY(jeu.waitForStarted());

        const bool fenetre = attendre_la_fenetre_ou_la_fin(jeu);
        qInfo("%s", fenetre ? "fenêtre ouverte" : "pas de fenêtre");
        if (fenetre) {
            jeu.terminate();
            QVERIFY2(jeu.waitForFinished(borne_ms), "la fenêtre ne se ferme pas");
            QCOMPARE(jeu.exitStatus(), QProcess::CrashExit);  // ended by the signal, once saved
            QCOMPARE(d.lignes_parametres().size(), 10);
        } else {
            QVERIFY2(jeu.state() == QProcess::NotRunning, "ni fenêtre ni fin : le démarrage est bloqué");
            const QByteArray erreurs = jeu.readAllStandardError();
            QVERIFY2(jeu.exitStatus() == QProcess::NormalExit && jeu.exitCode() == 1, erreurs.constData());
            QVERIFY2(QString::fromUtf8(erreurs).contains(QStringLiteral("mémoire insuffisante")), erreurs.constData());
        }
    }

private:
    QProcess serveur_;
    QString ecran_;
    QString xdotool_;

    // The test's X server, and a session bus address where nothing answers.
    QProcessEnvironment environnement(const QString& maison) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), ecran_);
        env.insert(QStringLiteral("HOME"), maison);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), maison);
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + maison + "/aucun-bus");
        env.remove(QStringLiteral("XDG_CONFIG_HOME"));
        env.remove(QStringLiteral("XDG_DATA_HOME"));
        return env;
    }

    bool fenetre_visible(qint64 pid) const
    {
        QProcess recherche;
        QProcessEnvironment env;
        env.insert(QStringLiteral("DISPLAY"), ecran_);
        recherche.setProcessEnvironment(env);
        recherche.start(xdotool_, {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                   QString::number(pid)},
                        QIODevice::ReadOnly);
        return recherche.waitForFinished(borne_ms) && recherche.exitCode() == 0 &&
               !recherche.readAllStandardOutput().trimmed().isEmpty();
    }

    // True once the program's window shows; false when the program ended
    // first, or when neither came within the bound.
    bool attendre_la_fenetre_ou_la_fin(QProcess& jeu) const
    {
        QElapsedTimer temps;
        temps.start();
        const qint64 pid = jeu.processId();
        while (temps.elapsed() < borne_ms) {
            if (jeu.waitForFinished(200) || jeu.state() == QProcess::NotRunning) return false;
            if (fenetre_visible(pid)) return true;
        }
        return false;
    }
};

QTEST_MAIN(TestDemarrageMemoire)

#include "test_demarrage_memoire.moc"
