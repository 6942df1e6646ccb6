// SPDX-License-Identifier: GPL-3.0-or-later
// One copy per history: later starts on the same file, reached by any path,
// hand over to the first; other files play side by side; a first copy that
// ended, was killed or hangs never leaves a later start playing beside it.
// The later starts are this program run again as a child.

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "app/instance_unique.hpp"

namespace {

using depart = instance_unique::depart;
using namespace std::chrono_literals;

using obstacle = instance_unique::obstacle;

// The child's exit code says how its start went.
int code_de(depart d, obstacle o = obstacle::aucun) { return 10 + static_cast<int>(d) + 10 * static_cast<int>(o); }

// On the child's command line, "-" stands for no runtime folder.
const QString sans_dossier = QStringLiteral("-");

// enfant <history> <folder or "-"> <patience ms> <stay>: starts, prints how,
// and when first and asked to stay, answers until killed.
int enfant(int argc, char** argv)
{
    // The program name, "enfant" and four arguments make 6; anything else exits with 2, which no
    // code_de value equals.
    if (argc != 6) return 2;
    // An application object gives the child an event loop in which a first copy can answer.
    QCoreApplication application(argc, argv);
    const QString dossier = QString::fromLocal8Bit(argv[3]);
    instance_unique instance(QString::fromLocal8Bit(argv[2]),
                             dossier == sans_dossier ? std::nullopt : std::optional<QString>(dossier));
    // The third argument is the patience in milliseconds.
    const depart d = instance.demarrer(std::chrono::milliseconds(std::atoi(argv[4])));
    // The code is printed before the child may stay running, so the parent can read it; with start
    // 1 and obstacle 0 it is 10 + 1 + 0 = 11. The flush matters because output to a pipe is
    // buffered.
    std::printf("%d\n", code_de(d, instance.pourquoi()));
    std::fflush(stdout);
    // Only a first copy told "reste" stays, answering until it is killed.
    if (d == depart::premiere && std::strcmp(argv[5], "reste") == 0) return QCoreApplication::exec();
    // Every other start exits with the same code it printed.
    return code_de(d, instance.pourquoi());
}

// Runs this same test program again in child mode with the history, folder, patience and "reste"
// or "part".
std::unique_ptr<QProcess> lancer(const QString& historique, const QString& dossier, int patience_ms,
                                 bool reste = false)
{
    auto p = std::make_unique<QProcess>();
    p->setProgram(QCoreApplication::applicationFilePath());
    p->setArguments({QStringLiteral("enfant"), historique, dossier, QString::number(patience_ms),
                     reste ? QStringLiteral("reste") : QStringLiteral("part")});
    // Starts without waiting; callers read its line or wait for its end.
    p->start();
    return p;
}

// Its first line, once it has started.
int depart_annonce(QProcess& p)
{
    // Waits for a whole line; -1 if 30 seconds pass with nothing new to read.
    while (!p.canReadLine()) {
        if (!p.waitForReadyRead(30000)) return -1;
    }
    return p.readLine().trimmed().toInt();
}

// Spins the event loop meanwhile, so that a first copy in this process answers.
bool finit(QProcess& p)
{
    // qWaitFor processes events while waiting, which a first copy living in this process needs to
    // answer the child; a crash counts as failure.
    return QTest::qWaitFor([&p] { return p.state() == QProcess::NotRunning; }, 60000) &&
           p.exitStatus() == QProcess::NormalExit;
}

void tuer(QProcess& p)
{
    // A kill gives the child no chance to clean up, which premiereFinieOuTuee relies on.
    p.kill();
    p.waitForFinished(30000);
}

mode_t mode_de(const QString& chemin)
{
    // lstat reads a link's own mode, not its target's; only the permission bits are kept, and a
    // missing path gives 0.
    struct stat s {};
    return ::lstat(QFile::encodeName(chemin).constData(), &s) == 0 ? s.st_mode & 07777 : 0;
}

// The environment that picks the folders, put back after each test.
class environnement {
public:
    // qgetenv returns a null array for an unset variable, so a variable that was unset is told
    // apart from one set empty.
    environnement() : xdg_(qgetenv("XDG_RUNTIME_DIR")), tmp_(qgetenv("TMPDIR")) {}
    ~environnement()
    {
        remettre("XDG_RUNTIME_DIR", xdg_);
        remettre("TMPDIR", tmp_);
    }

private:
    static void remettre(const char* nom, const QByteArray& valeur)
    {
        // A variable unset before is unset again rather than set empty.
        if (valeur.isNull()) qunsetenv(nom);
        else qputenv(nom, valeur);
    }
    QByteArray xdg_, tmp_;
};

}  // namespace

class TestInstanceUnique : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Both temporary folders must exist before any test.
        QVERIFY(racine_.isValid() && execution_.isValid());
        QDir r(racine_.path());
        QVERIFY(r.mkpath(QStringLiteral("jeu")) && r.mkpath(QStringLiteral("autre")));
        // lien_vers_jeu points at jeu, and autre/lien.txt at jeu/mem_1.txt, which does not exist
        // yet.
        QFile::link(r.filePath(QStringLiteral("jeu")), r.filePath(QStringLiteral("lien_vers_jeu")));
        QFile::link(r.filePath(QStringLiteral("jeu/mem_1.txt")), r.filePath(QStringLiteral("autre/lien.txt")));
    }
    void cleanup()
    {
        // The root is emptied and made again so the next init can rebuild it.
        QDir(racine_.path()).removeRecursively();
        QDir().mkpath(racine_.path());
        // QDir::System also lists sockets and broken links left in the runtime folder.
        for (const QString& f : QDir(execution_.path()).entryList(QDir::Files | QDir::System)) {
            QFile::remove(execution_.filePath(f));
        }
        for (const QString& d : QDir(execution_.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QDir(execution_.filePath(d)).removeRecursively();
        }
    }

    void deuxiemeDepart_data()
    {
        QTest::addColumn<QString>("premier");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("relaye");
        const QString h = QStringLiteral("jeu/mem_1.txt");
        // Every spelling of the same file hands over; only a file in another folder starts beside
        // the first.
        QTest::newRow("meme chemin") << h << h << true;
        QTest::newRow("dossier lie") << h << QStringLiteral("lien_vers_jeu/mem_1.txt") << true;
        QTest::newRow("points et doubles points") << h << QStringLiteral("autre/.././jeu//mem_1.txt") << true;
        QTest::newRow("lien vers un historique pas encore ecrit") << h << QStringLiteral("autre/lien.txt") << true;
        QTest::newRow("autre dossier") << h << QStringLiteral("autre/mem_1.txt") << false;
    }
    void deuxiemeDepart()
    {
        QFETCH(QString, premier);
        QFETCH(QString, second);
        QFETCH(bool, relaye);
        // The first copy lives in this process, and finit keeps its event loop running.
        instance_unique premiere(chemin(premier), execution_.path());
        QCOMPARE(premiere.demarrer(), depart::premiere);
        // The spy is attached after the start, so it counts only requests from the child.
        QSignalSpy montree(&premiere, &instance_unique::montrer);

        const auto p = lancer(chemin(second), execution_.path(), 30000);
        QVERIFY(finit(*p));
        QCOMPARE(p->exitCode(), code_de(relaye ? depart::relayee : depart::premiere));
        // montrer fires once when the child handed over, never otherwise.
        QCOMPARE(montree.count(), relaye ? 1 : 0);
    }

    // The lock is the history's folder's: the program's one history name
    // keeps a history alone in its folder, and two names there (through
    // links only) are kept apart by asking the later one.
    void autreNomDansLeMemeDossier()
    {
        instance_unique premiere(chemin(QStringLiteral("jeu/mem_1.txt")), execution_.path());
        QCOMPARE(premiere.demarrer(), depart::premiere);
        const auto p = lancer(chemin(QStringLiteral("jeu/mem_2.txt")), execution_.path(), 30000);
        QVERIFY(finit(*p));
        // The later name is neither relayed nor let play: it reports that the first copy cannot be
        // reached, with ailleurs as the reason.
        QCOMPARE(p->exitCode(), code_de(depart::injoignable, obstacle::ailleurs));
    }

    void lHistoriqueEcritNeChangePasLaCle()
    {
        // The key is taken while the file does not exist yet.
        const QString avant = cle_historique(chemin(QStringLiteral("jeu/mem_1.txt")));
        QFile f(chemin(QStringLiteral("jeu/mem_1.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // Writing the file changes neither the key by its own path nor the key through the link.
        QCOMPARE(cle_historique(chemin(QStringLiteral("autre/lien.txt"))), avant);
        QCOMPARE(cle_historique(chemin(QStringLiteral("jeu/mem_1.txt"))), avant);
    }

    // The lock decides, whoever reaches it first.
    void departsSimultanes()
    {
        // Six children start together, all told to stay if first.
        constexpr int copies = 6;
        std::vector<std::unique_ptr<QProcess>> p;
        for (int i = 0; i < copies; ++i) {
            p.push_back(lancer(chemin(QStringLiteral("jeu/mem_1.txt")), execution_.path(), 60000, true));
        }
        int premieres = 0, relayees = 0;
        for (auto& c : p) {
            // Each child's first line says how it started.
            const int d = depart_annonce(*c);
            if (d == code_de(depart::premiere)) ++premieres;
            if (d == code_de(depart::relayee)) ++relayees;
        }
        for (auto& c : p) {
            // A child that already ended must have handed over, since only a first copy stays.
            if (c->state() == QProcess::NotRunning) QCOMPARE(c->exitCode(), code_de(depart::relayee));
        }
        // Every child is killed before the counts are compared, so none outlives a failure.
        for (auto& c : p) tuer(*c);
        QCOMPARE(premieres, 1);
        QCOMPARE(relayees, copies - 1);
    }

    void premiereFinieOuTuee_data()
    {
        QTest::addColumn<bool>("tuee");
        QTest::newRow("fermee") << false;
        QTest::newRow("tuee") << true;
    }
    void premiereFinieOuTuee()
    {
        QFETCH(bool, tuee);
        const QString h = chemin(QStringLiteral("jeu/mem_1.txt"));
        std::unique_ptr<instance_unique> ici;
        if (tuee) {
            // A child first copy, killed without warning.
            const auto p = lancer(h, execution_.path(), 30000, true);
            QCOMPARE(depart_annonce(*p), code_de(depart::premiere));
            tuer(*p);
        } else {
            ici = std::make_unique<instance_unique>(h, execution_.path());
            QCOMPARE(ici->demarrer(), depart::premiere);
            // Destroying the instance is the ordinary end of a first copy.
            ici.reset();
        }
        instance_unique suivante(h, execution_.path());
        // A killed copy leaves its socket behind.
        QCOMPARE(QFile::exists(suivante.chemin_socket()), tuee);
        // The next start becomes first even with an old socket in its place.
        QCOMPARE(suivante.demarrer(), depart::premiere);
        QSignalSpy montree(&suivante, &instance_unique::montrer);
        const auto p = lancer(h, execution_.path(), 30000);
        QVERIFY(finit(*p));
        QCOMPARE(p->exitCode(), code_de(depart::relayee));
        QCOMPARE(montree.count(), 1);
    }

    void premiereQuiNeRepondPas()
    {
        const QString h = chemin(QStringLiteral("jeu/mem_1.txt"));
        const auto p = lancer(h, execution_.path(), 30000, true);
        QCOMPARE(depart_annonce(*p), code_de(depart::premiere));
        ::kill(static_cast<pid_t>(p->processId()), SIGSTOP);
        // The first copy is stopped, alive but unable to answer.
        instance_unique seconde(h, execution_.path());
        // A patience of 300 ms keeps the wait short.
        const depart d = seconde.demarrer(300ms);
        ::kill(static_cast<pid_t>(p->processId()), SIGCONT);
        // The child is continued and killed before the result is checked, so a failure leaves no
        // stopped process.
        tuer(*p);
        // A copy that holds the lock but does not answer within the patience gives sans_reponse.
        QCOMPARE(d, depart::sans_reponse);
    }

    void demandeInconnueSansEffet_data()
    {
        QTest::addColumn<QByteArray>("demande");
        // Only the exact request counts: another word, extra words after it, or 4096 bytes with no
        // line end do nothing.
        QTest::newRow("autre mot") << QByteArray("bonjour\n");
        QTest::newRow("suite apres la demande") << QByteArray("montrer encore\n");
        QTest::newRow("trop longue sans fin de ligne") << QByteArray(4096, 'm');
    }
    void demandeInconnueSansEffet()
    {
        QFETCH(QByteArray, demande);
        instance_unique premiere(chemin(QStringLiteral("jeu/mem_1.txt")), execution_.path());
        QCOMPARE(premiere.demarrer(), depart::premiere);
        QSignalSpy montree(&premiere, &instance_unique::montrer);
        QLocalSocket client;
        // The client speaks to the first copy's socket directly, without the class.
        client.connectToServer(premiere.chemin_socket());
        QVERIFY(client.waitForConnected(30000));
        client.write(demande);
        // The first copy hangs up once it has judged the request.
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), QLocalSocket::UnconnectedState, 30000);
        QCOMPARE(montree.count(), 0);
        // No montrer and no reply bytes.
        QCOMPARE(client.readAll(), QByteArray());
    }

    void dossierDExecution_data()
    {
        QTest::addColumn<QString>("xdg");  // "": unset; "long": past the socket's room
        QTest::addColumn<mode_t>("mode_xdg");
        QTest::addColumn<bool>("xdg_lien");
        QTest::addColumn<QString>("repli_avant");  // "", "ouvert", "lien"
        QTest::addColumn<QString>("attendu");      // "xdg", "repli", "aucun"
        QTest::newRow("xdg prive") << "x" << mode_t(0700) << false << "" << "xdg";
        QTest::newRow("xdg ouvert aux autres") << "x" << mode_t(0755) << false << "" << "repli";
        QTest::newRow("xdg lien") << "x" << mode_t(0700) << true << "" << "repli";
        QTest::newRow("xdg trop long") << "long" << mode_t(0700) << false << "" << "repli";
        QTest::newRow("sans xdg") << "" << mode_t(0700) << false << "" << "repli";
        QTest::newRow("repli ouvert, refermé") << "" << mode_t(0700) << false << "ouvert" << "repli";
        QTest::newRow("repli lien") << "" << mode_t(0700) << false << "lien" << "aucun";
    }
    void dossierDExecution()
    {
        QFETCH(QString, xdg);
        QFETCH(mode_t, mode_xdg);
        QFETCH(bool, xdg_lien);
        QFETCH(QString, repli_avant);
        QFETCH(QString, attendu);
        environnement remis;
        QDir r(racine_.path());
        // "long" makes a folder name of 120 characters, to push the socket's path past its room.
        QString dossier_xdg = r.filePath(xdg == QLatin1String("long") ? QString(120, QLatin1Char('x')) : QStringLiteral("xdg"));
        QVERIFY(r.mkpath(dossier_xdg));
        // The mode is set after mkpath so the row's value is the one the folder keeps.
        QVERIFY(::chmod(QFile::encodeName(dossier_xdg).constData(), mode_xdg) == 0);
        if (xdg_lien) {
            QVERIFY(QFile::link(dossier_xdg, r.filePath(QStringLiteral("lien_xdg"))));
            // The variable then names a link to a private folder, which must still be refused.
            dossier_xdg = r.filePath(QStringLiteral("lien_xdg"));
        }
        if (xdg.isEmpty()) qunsetenv("XDG_RUNTIME_DIR");
        else qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dossier_xdg));

        QVERIFY(r.mkpath(QStringLiteral("tmp")));
        qputenv("TMPDIR", QFile::encodeName(r.filePath(QStringLiteral("tmp"))));
        // The fallback is TMPDIR/trilvane-<effective user id>.
        const QString repli = r.filePath(QStringLiteral("tmp/trilvane-") + QString::number(::geteuid()));
        if (repli_avant == QLatin1String("ouvert")) {
            QVERIFY(r.mkpath(repli));
            // A fallback already made and open to all must be closed back to 0700 and used.
            QVERIFY(::chmod(QFile::encodeName(repli).constData(), 0777) == 0);
        } else if (repli_avant == QLatin1String("lien")) {
            // A fallback that is a link to jeu gives no folder at all.
            QVERIFY(QFile::link(r.filePath(QStringLiteral("jeu")), repli));
        }
        // jeu's mode is kept to show that refusing the link left its target untouched.
        const mode_t cible_du_lien = mode_de(r.filePath(QStringLiteral("jeu")));

        const std::optional<QString> d = dossier_d_execution();
        if (attendu == QLatin1String("aucun")) {
            QVERIFY(!d);
            QCOMPARE(mode_de(r.filePath(QStringLiteral("jeu"))), cible_du_lien);
            return;
        }
        QVERIFY(d);
        QCOMPARE(*d, attendu == QLatin1String("xdg") ? dossier_xdg : repli);
        // Whichever folder is chosen ends with mode 0700.
        QCOMPARE(mode_de(*d), mode_t(0700));
        instance_unique instance(chemin(QStringLiteral("jeu/mem_1.txt")), *d);
        QCOMPARE(instance.demarrer(), depart::premiere);
        // The socket is made in the chosen folder.
        QVERIFY(QFile::exists(instance.chemin_socket()));
    }

    // Whatever keeps the runtime folder's lock or socket from working, the
    // lock on the history's folder still finds the first copy, and the
    // later start says why it cannot reach it instead of waiting.
    void verrouEnPanne_data()
    {
        QTest::addColumn<QString>("panne");
        QTest::addColumn<int>("attendu");
        QTest::newRow("verrou en dossier") << "verrou" << code_de(depart::relayee);
        QTest::newRow("socket en dossier") << "socket" << code_de(depart::injoignable, obstacle::sans_socket);
        QTest::newRow("sans dossier d'execution") << "aucun" << code_de(depart::injoignable, obstacle::sans_dossier);
        // Another user's copy has a runtime folder of its own.
        QTest::newRow("autre dossier d'execution") << "autre" << code_de(depart::injoignable, obstacle::ailleurs);
        // Each save renames a new file over the history.
        QTest::newRow("historique remplace") << "remplace" << code_de(depart::injoignable, obstacle::ailleurs);
    }
    void verrouEnPanne()
    {
        QFETCH(QString, panne);
        QFETCH(int, attendu);
        const QString h = chemin(QStringLiteral("jeu/mem_1.txt"));
        QFile f(h);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // The runtime folder's names for this history are trilvane-<key> with .verrou and .socket
        // appended.
        const QString base = execution_.filePath(QStringLiteral("trilvane-") + cle_historique(h));
        // A folder where the lock file goes.
        if (panne == QLatin1String("verrou")) QVERIFY(QDir().mkpath(base + QStringLiteral(".verrou")));
        // A non-empty folder where the socket goes.
        if (panne == QLatin1String("socket")) QVERIFY(QDir().mkpath(base + QStringLiteral(".socket/dedans")));
        const bool sans = panne == QLatin1String("aucun");
        // In the "aucun" row the first copy has no runtime folder.
        instance_unique premiere(h, sans ? std::nullopt : std::optional<QString>(execution_.path()));
        QCOMPARE(premiere.demarrer(), depart::premiere);
        QSignalSpy montree(&premiere, &instance_unique::montrer);
        if (panne == QLatin1String("remplace")) {
            // Copying then renaming puts a new file in the history's place after the first copy
            // started.
            QVERIFY(QFile::copy(h, h + QStringLiteral(".neuf")));
            QVERIFY(::rename(QFile::encodeName(h + QStringLiteral(".neuf")).constData(), QFile::encodeName(h).constData()) == 0);
        }
        const QString autre = racine_.filePath(QStringLiteral("autre"));
        // The child gets "-" for "aucun", the other folder for "autre" and "remplace", and the
        // shared runtime folder otherwise.
        const QString dossier = sans ? sans_dossier
                                : panne == QLatin1String("autre") || panne == QLatin1String("remplace") ? autre
                                                                                                       : execution_.path();
        const auto p = lancer(h, dossier, 30000);
        QVERIFY(finit(*p));
        QCOMPARE(p->exitCode(), attendu);
        // montrer fires only when the child handed over.
        QCOMPARE(montree.count(), attendu == code_de(depart::relayee) ? 1 : 0);
    }

    void sansAucunVerrou()
    {
        // A history in a folder that does not exist and no runtime folder leave nothing to lock.
        instance_unique a(chemin(QStringLiteral("absent/mem_1.txt")), std::nullopt);
        QCOMPARE(a.demarrer(), depart::sans_verrou);
        // A start without a lock must say why.
        QVERIFY(!a.raison_sans_verrou().empty());
    }

    void rameneeDuTableauDeBord()
    {
        QWidget fenetre;
        fenetre.resize(200, 100);
        fenetre.show();
        fenetre.showMinimized();
        QVERIFY(fenetre.isMinimized());
        // Must bring a minimized window back, visible and not minimized.
        ramener_au_premier_plan(&fenetre);
        QVERIFY(!fenetre.isMinimized());
        QVERIFY(fenetre.isVisible());
    }

private:
    QTemporaryDir racine_;
    QTemporaryDir execution_;

    // Paths in the tests are relative to racine_.
    QString chemin(const QString& relatif) const { return racine_.filePath(relatif); }
};

int main(int argc, char** argv)
{
    // Child mode is chosen before the QApplication is made, so the child builds only its own
    // QCoreApplication.
    if (argc > 1 && std::strcmp(argv[1], "enfant") == 0) return enfant(argc, argv);
    QApplication application(argc, argv);
    TestInstanceUnique t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_instance_unique.moc"
