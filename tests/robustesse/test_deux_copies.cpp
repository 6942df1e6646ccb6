// SPDX-License-Identifier: GPL-3.0-or-later
// The real program started twice on one history: the later start hands over
// and leaves at once, and the first plays on with its history untouched.
// Copies in two folders have two histories and both play. The copies run
// offscreen, each from a temporary folder, with a runtime folder of the
// test's own.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#include "outils.hpp"

namespace {

const QByteArray deux_mots = cp("chat;félin\r\nchien\r\n");
const QByteArray ancien_historique = cp("<chat>=4        \tgagné\t4 ok\t0 faux\r\n");

// The ".verrou" files of the folder that a running copy holds.
int verrous_tenus(const QString& dossier)
{
    // Counts a lock as held when a non-blocking exclusive flock on it fails; when this process
    // gets the lock, close drops it again. A file that cannot be opened is not counted.
    int tenus = 0;
    for (const QString& nom : QDir(dossier).entryList({QStringLiteral("*.verrou")}, QDir::Files)) {
        const int fd = ::open(QFile::encodeName(dossier + QLatin1Char('/') + nom).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) ++tenus;
        ::close(fd);
    }
    return tenus;
}

// Bytes and modification time together, to the nanosecond, so a file rewritten with the same
// content still compares unequal.
struct empreinte {
    QByteArray octets;
    timespec date{};
    bool operator==(const empreinte& autre) const
    {
        return octets == autre.octets && date.tv_sec == autre.date.tv_sec && date.tv_nsec == autre.date.tv_nsec;
    }
};

// Empty when stat fails, for example when the file is absent.
std::optional<empreinte> empreinte_de(const Dossier& d, const QString& nom)
{
    struct stat s {};
    if (::stat(QFile::encodeName(d.chemin(nom)).constData(), &s) != 0) return std::nullopt;
    return empreinte{d.lire(nom), s.st_mtim};
}

}  // namespace

class TestDeuxCopies : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // A fresh runtime folder for each test, so sockets and locks left by one test never reach
        // the next.
        execution_ = std::make_unique<QTemporaryDir>();
        QVERIFY(execution_->isValid());
    }
    void cleanup()
    {
        // Every copy is killed and reaped before the runtime folder is deleted.
        for (auto& p : lancees_) {
            p->kill();
            p->waitForFinished(30000);
        }
        lancees_.clear();
        execution_.reset();
    }

    void laSecondeRendLaMainEtSortAussitot()
    {
        Dossier d;
        preparer(d);
        QProcess& premiere = lancer(d);
        // Waits until the first copy holds a lock, so it is the one that plays before any other
        // start; without this wait, the second start could take the history instead.
        QTRY_COMPARE_WITH_TIMEOUT(verrous_tenus(execution_->path()), 1, 60000);
        // Taken only after the first copy has started, so any write it makes while starting is
        // already in the reference.
        const auto avant = empreinte_de(d, QStringLiteral("mem_1.txt"));
        QVERIFY(avant);

        // Done twice, so the first copy must take the hand-over more than once and still be
        // running afterwards.
        for (int fois = 0; fois < 2; ++fois) {
            QProcess& seconde = lancer(d);
            QVERIFY(seconde.waitForFinished(60000));
            QCOMPARE(seconde.exitStatus(), QProcess::NormalExit);
            QCOMPARE(seconde.exitCode(), 0);
        }
        QCOMPARE(premiere.state(), QProcess::Running);
        // Both sides are optionals, so a vanished file fails too; otherwise the bytes and the
        // modification time must both match, and even a rewrite with the same bytes fails.
        QCOMPARE(empreinte_de(d, QStringLiteral("mem_1.txt")), avant);
        // The lock that remains is the first copy's: starting and leaving twice did not free it.
        QCOMPARE(verrous_tenus(execution_->path()), 1);
    }

    void deuxDossiersDeuxParties()
    {
        Dossier a, b;
        preparer(a);
        preparer(b);
        QProcess& pa = lancer(a);
        QProcess& pb = lancer(b);
        // Each folder's copy holds its own lock in the one shared runtime folder, so their lock
        // files must differ.
        QTRY_COMPARE_WITH_TIMEOUT(verrous_tenus(execution_->path()), 2, 60000);
        QCOMPARE(pa.state(), QProcess::Running);
        QCOMPARE(pb.state(), QProcess::Running);
    }

    // A killed first copy leaves its socket; the next start plays, and
    // answers the one after.
    void apresLaPremiereTueeLaSuivanteJoue()
    {
        Dossier d;
        preparer(d);
        QProcess& tuee = lancer(d);
        QTRY_COMPARE_WITH_TIMEOUT(verrous_tenus(execution_->path()), 1, 60000);
        // The copy listens just after it takes the lock.
        QTRY_COMPARE_WITH_TIMEOUT(sockets(), 1, 60000);
        tuee.kill();
        QVERIFY(tuee.waitForFinished(30000));
        // The kernel drops a flock when its holder dies, so nothing holds a lock now, yet the
        // socket file is still there.
        QCOMPARE(verrous_tenus(execution_->path()), 0);
        QCOMPARE(sockets(), 1);

        // This start must get past the leftover socket and play. Once it holds the lock, the next
        // start must hand over to it and leave with code 0.
        QProcess& suivante = lancer(d);
        QTRY_COMPARE_WITH_TIMEOUT(verrous_tenus(execution_->path()), 1, 60000);
        QProcess& apres = lancer(d);
        QVERIFY(apres.waitForFinished(60000));
        QCOMPARE(apres.exitCode(), 0);
        QCOMPARE(suivante.state(), QProcess::Running);
    }

private:
    std::unique_ptr<QTemporaryDir> execution_;

    qsizetype sockets() const
    {
        // Sockets are not regular files, so only the System filter lists them.
        return QDir(execution_->path()).entryList({QStringLiteral("*.socket")}, QDir::System).size();
    }
    // Owns every started copy. The unique_ptr keeps each QProcess at one address, so the
    // references lancer returns stay valid when the vector grows.
    std::vector<std::unique_ptr<QProcess>> lancees_;

    static void preparer(const Dossier& d)
    {
        QVERIFY(QFile::copy(QStringLiteral(PROGRAMME_TRILVANE), d.programme()));
        d.liste_et_parametres(deux_mots);
        d.ecrire(QStringLiteral("mem_1.txt"), ancien_historique);
    }

    QProcess& lancer(const Dossier& d)
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Points the copies at the test's runtime folder, where verrous_tenus and sockets() look
        // for locks and sockets.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), execution_->path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p->setProcessEnvironment(env);
        p->setProgram(d.programme());
        p->setWorkingDirectory(d.racine());
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Returns without waiting for the start; callers poll for its lock or wait for it to
        // finish.
        p->start();
        lancees_.push_back(std::move(p));
        return *lancees_.back();
    }
};

QTEST_MAIN(TestDeuxCopies)

#include "test_deux_copies.moc"
