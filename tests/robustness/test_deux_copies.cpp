// SPDX-License-Identifier: GPL-3.0-or-later
// The real program started twice on one history: the later start hands over
// and leaves at once, and the first plays on with its history untouched.
// Copies in two folders have two histories and both play. The copies run
// offscreen, each from a temporary folder, with a runtime folder of the
// test's own. When the runtime folder fails, or two users share the history,
// copies that play games (this program run again, through the program's own
// start) show that the games of the copy that saves are all kept.

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "outils.hpp"
#include "storage/emplacements.hpp"
#include "app/instance_unique.hpp"
#include "ui/qt/texte_qt.hpp"

namespace {

// The two-word list that preparer writes for every copy started with lancer; the first line
// carries a definition after the ";".
const QByteArray deux_mots = cp("chat;félin\r\nchien\r\n");
// The history present before any copy runs; the tests compare mem_1.txt against it, either
// unchanged or with lines added after it.
const QByteArray ancien_historique = cp("<chat>=4        \tgagné\t4 ok\t0 faux\r\n");

// The ".verrou" files of the folder that a running copy holds.
int verrous_tenus(const QString& dossier)
{
    // Counts a lock file as held when a non-blocking exclusive flock on a fresh descriptor fails,
    // which happens while another process holds it; any other failure also counts. A file that
    // cannot be opened is not counted.
    int tenus = 0;
    for (const QString& nom : QDir(dossier).entryList({QStringLiteral("*.verrou")}, QDir::Files)) {
        const int fd = ::open(QFile::encodeName(dossier + QLatin1Char('/') + nom).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        // Closing releases the lock this function may just have taken, so counting never keeps a
        // copy from locking.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) ++tenus;
        ::close(fd);
    }
    return tenus;
}

// Contents plus modification time, so equality also catches a rewrite that put back the same
// bytes.
struct empreinte {
    QByteArray octets;
    timespec date{};
    bool operator==(const empreinte& autre) const
    {
        return octets == autre.octets && date.tv_sec == autre.date.tv_sec && date.tv_nsec == autre.date.tv_nsec;
    }
};

// Gives nullopt when stat fails, such as for a missing file, so it never compares equal to the
// fingerprint of a present file.
std::optional<empreinte> empreinte_de(const Dossier& d, const QString& nom)
{
    struct stat s {};
    if (::stat(QFile::encodeName(d.chemin(nom)).constData(), &s) != 0) return std::nullopt;
    return empreinte{d.lire(nom), s.st_mtim};
}

// The uid of the copies that run as nobody; copie also uses it as their gid.
constexpr uid_t personne = 65534;
// Games per "jouer" command; the final check expects exactly this many winning lines from the
// first copy.
constexpr int parties = 3;
// The line one won game of "chat" appends to the history.
const QByteArray partie_gagnee = cp("<chat>=4        \tgagné\t4 ok\t0 faux\r\n");

void dire(const QByteArray& ligne)
{
    // std::endl flushes, so the parent's readLine sees each step as soon as it is said.
    std::cout << ligne.toStdString() << std::endl;
}

void jouer_les_parties(TForm1& f, Repondeur& r, const char* lettres)
{
    for (int i = 0; i < parties; ++i) {
        // The "Continuer" answer is queued before the letters, so the end-of-game dialog that the
        // last letter opens finds it waiting.
        r.puis(cliquer(QStringLiteral("Continuer")));
        for (const char* c = lettres; *c; ++c) QTest::mouseClick(tuile(f, *c), Qt::LeftButton);
    }
}

// copie <folder> <uid or -1> <sans|quitter> <letters>: starts as the program
// does, answers the start's question, then on "jouer" plays its games, on
// "fermer" closes the window; says each step on a line.
int copie(char** argv)
{
    // argv holds "copie", the folder, the uid, the answer and the letters, in that order; -1 keeps
    // the test's own identity. Groups and gid are dropped before the uid, since after setuid the
    // process could no longer change them; any failure ends the copy with 3.
    const int uid = std::atoi(argv[3]);
    if (uid >= 0 && (::setgroups(0, nullptr) != 0 || ::setgid(static_cast<gid_t>(uid)) != 0 ||
                     ::setuid(static_cast<uid_t>(uid)) != 0))
        return 3;
    // QApplication sees only the program name, not the copie arguments.
    int argc = 1;
    QApplication application(argc, argv);
    preparer_les_tests_de_fenetre();
    // The same program path the test uses at the history check, so both derive the same history
    // file.
    const QString programme = QFile::decodeName(argv[2]) + QStringLiteral("/trilvane");
    const QString historique = nom_qt(emplacements_pour(nom_systeme(programme)).fichier_historique);
    instance_unique instance(historique);
    // A relayed start means another copy already holds this history and has been handed the start;
    // this one exits 0 without a window.
    const instance_unique::depart depart = instance.demarrer();
    if (depart == instance_unique::depart::relayee) {
        dire("relayee");
        return 0;
    }
    auto r = std::make_unique<Repondeur>();
    // The start's question, if one is shown, gets "Jouer sans enregistrer" or "Quitter" according
    // to argv[4].
    r->puis(cliquer(qstrcmp(argv[4], "sans") == 0 ? QStringLiteral("Jouer sans enregistrer") : QStringLiteral("Quitter")));
    const suite_du_depart suite = decider_du_depart(instance, depart, historique);
    // Newlines become spaces so that each question takes exactly one stdout line for attendre.
    for (QString vu : r->vus) dire("question " + vu.replace(QLatin1Char('\n'), QLatin1Char(' ')).toUtf8());
    // A new responder for the games, so that what they show is recorded apart from the start's
    // question.
    r = std::make_unique<Repondeur>();
    if (suite == suite_du_depart::quitter) {
        dire("quitte");
        return 0;
    }
    TForm1 f(programme);
    // Playing without saving is set before the window shows, so no game of this copy reaches the
    // history.
    if (suite == suite_du_depart::jouer_sans_enregistrer) f.historique().jouer_sans_enregistrer();
    f.show();
    // Commands read within the event loop, so that this copy answers the later starts meanwhile.
    QByteArray recu;
    // Watches descriptor 0, the parent's write channel, from within the event loop.
    QSocketNotifier entree(0, QSocketNotifier::Read);
    QObject::connect(&entree, &QSocketNotifier::activated, [&] {
        char tampon[256];
        const ssize_t n = ::read(0, tampon, sizeof tampon);
        // End of input or a read error quits, so a parent that closes the channel or dies also
        // ends the copy.
        if (n <= 0) {
            entree.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        recu.append(tampon, n);
        // A read may bring part of a line or several lines; only complete lines are taken, and the
        // rest waits in recu. For example, "jouer\nfermer\n" in one read plays, then quits.
        for (qsizetype fin; (fin = recu.indexOf('\n')) >= 0;) {
            const QByteArray ligne = recu.left(fin);
            recu.remove(0, fin + 1);
            if (ligne == "fermer") {
                entree.setEnabled(false);
                QCoreApplication::quit();
                return;
            }
            // Lines other than "jouer" and "fermer" are ignored.
            if (ligne != "jouer") continue;
            // Disabled while playing, so the dialogs' nested event loops cannot run this handler
            // again in the middle of a game.
            entree.setEnabled(false);
            jouer_les_parties(f, *r, argv[5]);
            entree.setEnabled(true);
            dire("joue");
        }
    });
    // Said only once the window is shown and the commands are connected, so the parent can start
    // the next copy.
    dire("pret");
    QCoreApplication::exec();
    // Closed after the loop, while the game's responder still lives to answer whatever the close
    // shows.
    f.close();
    for (const QString& vu : r->vus) {
        // Dialog texts starting with "IMPRÉVU" are reported on their own lines before "ferme", for
        // the parent to check.
        if (vu.startsWith(QStringLiteral("IMPRÉVU"))) dire("imprevu " + vu.toUtf8());
    }
    dire("ferme");
    return 0;
}

// The child's lines up to one that starts with one of the words, or its end.
QByteArray attendre(QProcess& p, const QByteArrayList& mots)
{
    // Keeps every line read, including the matching one, so callers can search the whole output.
    QByteArray tout;
    for (;;) {
        while (p.canReadLine()) {
            const QByteArray l = p.readLine();
            tout += l;
            for (const QByteArray& m : mots)
                if (l.startsWith(m)) return tout;
        }
        // After 60 seconds with no data and no full line buffered, or once the child has ended, it
        // returns what was read with stderr appended.
        if (!p.waitForReadyRead(60000) && !p.canReadLine()) return tout + p.readAllStandardError();
    }
}

bool chown_ou_rien(const QString& chemin, uid_t uid)
{
    // Sets owner and group to the same number, as copie does with setgid and setuid.
    return ::chown(QFile::encodeName(chemin).constData(), uid, uid) == 0;
}

}  // namespace

class TestDeuxCopies : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Each test function and each data row gets a fresh temporary folder, used as the runtime
        // folder or as the parent of HOME, TMPDIR and the runtime folders.
        execution_ = std::make_unique<QTemporaryDir>();
        QVERIFY(execution_->isValid());
    }
    void cleanup()
    {
        // Every started copy is killed and waited for before the temporary folder goes, so no
        // process still uses files inside it.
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
        // The first copy is known to run once it holds exactly one lock in the runtime folder.
        QTRY_COMPARE_WITH_TIMEOUT(verrous_tenus(execution_->path()), 1, 60000);
        const auto avant = empreinte_de(d, QStringLiteral("mem_1.txt"));
        QVERIFY(avant);

        // Two later starts in turn, each of which must end normally with code 0 while the first
        // runs.
        for (int fois = 0; fois < 2; ++fois) {
            QProcess& seconde = lancer(d);
            QVERIFY(seconde.waitForFinished(60000));
            QCOMPARE(seconde.exitStatus(), QProcess::NormalExit);
            QCOMPARE(seconde.exitCode(), 0);
        }
        QCOMPARE(premiere.state(), QProcess::Running);
        // Unchanged bytes and modification time: the later starts neither wrote nor rewrote the
        // history.
        QCOMPARE(empreinte_de(d, QStringLiteral("mem_1.txt")), avant);
        QCOMPARE(verrous_tenus(execution_->path()), 1);
    }

    void deuxDossiersDeuxParties()
    {
        Dossier a, b;
        preparer(a);
        preparer(b);
        QProcess& pa = lancer(a);
        QProcess& pb = lancer(b);
        // Two folders mean two histories, so two distinct locks are held at once.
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
        // The lock went with the killed process, but its socket file stays behind.
        QCOMPARE(verrous_tenus(execution_->path()), 0);
        QCOMPARE(sockets(), 1);

        QProcess& suivante = lancer(d);
        QTRY_COMPARE_WITH_TIMEOUT(verrous_tenus(execution_->path()), 1, 60000);
        // With a stale socket cleared by the next start, the one after must exit 0 while the next
        // start keeps running.
        QProcess& apres = lancer(d);
        QVERIFY(apres.waitForFinished(60000));
        QCOMPARE(apres.exitCode(), 0);
        QCOMPARE(suivante.state(), QProcess::Running);
    }

    void pannesEtDeuxUtilisateurs_data()
    {
        QTest::addColumn<QString>("panne");
        QTest::addColumn<bool>("deux_utilisateurs");
        QTest::addColumn<QString>("reponse");
        QTest::addColumn<QString>("attendu");  // what the second copy does
        QTest::addColumn<QString>("fragment");  // what its question says
        // panne is what occupies or breaks the runtime folder: a folder in place of the lock or
        // the socket, a runtime folder in 0500, or no XDG_RUNTIME_DIR and a fallback folder owned
        // by nobody. fragment holds the "|"-separated parts the question must contain.
        QTest::newRow("rien") << "" << false << "sans" << "relayee" << "";
        QTest::newRow("verrou en dossier") << "verrou" << false << "sans" << "relayee" << "";
        QTest::newRow("socket en dossier")
            << "socket" << false << "sans" << "pret" << "sa socket|un dossier occupe sa place";
        QTest::newRow("dossier d'execution en 0500") << "0500" << false << "sans" << "pret" << "n'a pas pu être créé ni pris";
        QTest::newRow("dossier temporaire d'un autre")
            << "tmp" << false << "sans" << "pret" << "aucun dossier d'exécution à soi";
        QTest::newRow("deux utilisateurs") << "" << true << "sans" << "pret" << "peut-être par un autre utilisateur";
        QTest::newRow("deux utilisateurs, quitter") << "" << true << "quitter" << "quitte" << "un autre utilisateur";
    }
    // The first copy wins its games, the second (asked, playing without
    // saving) loses one letter each time and closes last: it must not have
    // written over the first's games.
    void pannesEtDeuxUtilisateurs()
    {
        QFETCH(QString, panne);
        QFETCH(bool, deux_utilisateurs);
        QFETCH(QString, reponse);
        QFETCH(QString, attendu);
        QFETCH(QString, fragment);
        const bool root = ::geteuid() == 0;
        if (deux_utilisateurs && !root) QSKIP("deux utilisateurs : il faut être root pour lancer l'autre (uid 65534)");
        if (panne == QLatin1String("tmp") && !root) QSKIP("le dossier d'un autre utilisateur : il faut être root pour le faire");
        Dossier d;
        // A one-word list, so every game of the first copy is the same won "chat" line.
        d.liste_et_parametres(QByteArray("chat\r\n"));
        d.ecrire(QStringLiteral("mem_1.txt"), ancien_historique);
        // The empty name gets 0777 like a folder and the files 0666, so that a copy running as
        // nobody can read and write them.
        for (const QString& f : {QString(), QStringLiteral("mem_1.txt"), QStringLiteral("liste.txt"), QStringLiteral("trilvane.ini")})
            QVERIFY(::chmod(QFile::encodeName(d.chemin(f)).constData(), f.isEmpty() ? 0777 : 0666) == 0);
        const QString historique = nom_qt(emplacements_pour(nom_systeme(d.programme())).fichier_historique);
        // The history the copies derive must be the folder's mem_1.txt, which the last check
        // reads.
        QCOMPARE(QDir::cleanPath(historique), d.chemin(QStringLiteral("mem_1.txt")));

        // Both copies run as nobody where the fault is one that root would not meet.
        const int uid_premiere = panne == QLatin1String("0500") && root ? int(personne) : -1;
        // The second copy runs as nobody in the two-user rows and otherwise as the first copy
        // does.
        const int uid_seconde = deux_utilisateurs ? int(personne) : uid_premiere;
        const QDir e(execution_->path());
        QVERIFY(e.mkpath(QStringLiteral("maison")) && e.mkpath(QStringLiteral("tmp")) && e.mkpath(QStringLiteral("xdg2")));
        // 0755 lets nobody pass through the temporary folder to reach maison, tmp and the runtime
        // folders.
        QVERIFY(::chmod(QFile::encodeName(execution_->path()).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(e.filePath(QStringLiteral("maison"))).constData(), 0777) == 0);
        QVERIFY(::chmod(QFile::encodeName(e.filePath(QStringLiteral("tmp"))).constData(), 0777) == 0);
        QString xdg = e.filePath(QStringLiteral("xdg"));
        QVERIFY(e.mkpath(xdg));
        // The runtime folder is 0500 only for that fault; it is owned by nobody when the first
        // copy runs as nobody, so the mode applies to its owner.
        QVERIFY(::chmod(QFile::encodeName(xdg).constData(), panne == QLatin1String("0500") ? 0500 : 0700) == 0);
        if (uid_premiere >= 0) QVERIFY(chown_ou_rien(xdg, personne));
        if (deux_utilisateurs) QVERIFY(chown_ou_rien(e.filePath(QStringLiteral("xdg2")), personne));
        // The names the program derives from the history key; folders put at them occupy the lock
        // or the socket.
        const QString base = xdg + QStringLiteral("/trilvane-") + cle_historique(historique);
        if (panne == QLatin1String("verrou")) QVERIFY(QDir().mkpath(base + QStringLiteral(".verrou")));
        if (panne == QLatin1String("socket")) QVERIFY(QDir().mkpath(base + QStringLiteral(".socket/dedans")));
        if (panne == QLatin1String("tmp")) {
            // An empty xdg makes copie remove XDG_RUNTIME_DIR, leaving the fallback under TMPDIR
            // named with the test's euid, which is also the copies' euid here, and owned by
            // nobody.
            xdg.clear();
            const QString repli = e.filePath(QStringLiteral("tmp/trilvane-") + QString::number(::geteuid()));
            QVERIFY(e.mkpath(repli));
            QVERIFY(chown_ou_rien(repli, personne));
        }

        // The first copy must start with no question; the second, started after it, plays "zchat".
        QProcess& premiere = copie(d, uid_premiere, xdg, reponse, "chat");
        QByteArray dit = attendre(premiere, {"pret", "question", "relayee"});
        QVERIFY2(dit.startsWith("pret"), dit.constData());
        QProcess& seconde = copie(d, uid_seconde, deux_utilisateurs ? e.filePath(QStringLiteral("xdg2")) : xdg,
                                  reponse, "zchat");
        dit = attendre(seconde, {"pret", "quitte", "relayee"});
        // Each fragment, and the cleaned history path, must appear in the second copy's output.
        QVERIFY2(dit.contains(attendu.toUtf8()), dit.constData());
        for (const QString& morceau : fragment.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            QVERIFY2(dit.contains(morceau.toUtf8()), dit.constData());
            QVERIFY2(dit.contains(QDir::cleanPath(historique).toUtf8()), dit.constData());
        }
        QVERIFY2(!dit.contains("ne répond pas"), dit.constData());

        premiere.write("jouer\n");
        QVERIFY2(attendre(premiere, {"joue"}).contains("joue"), "la première n'a pas joué");
        // Only a second copy that said "pret" has a window to play and close; a relayed or
        // quitting one has already ended.
        const bool seconde_joue = attendu == QLatin1String("pret");
        if (seconde_joue) {
            seconde.write("jouer\n");
            QVERIFY2(attendre(seconde, {"joue"}).contains("joue"), "la seconde n'a pas joué");
        }
        // The first closes before the second, so the second, which closes last, is the one that
        // could write over the first's games.
        premiere.write("fermer\n");
        dit = attendre(premiere, {"ferme"});
        QVERIFY2(dit.startsWith("ferme"), dit.constData());
        if (seconde_joue) {
            seconde.write("fermer\n");
            dit = attendre(seconde, {"ferme"});
            QVERIFY2(dit.startsWith("ferme"), dit.constData());
        }
        QVERIFY(seconde.waitForFinished(60000));
        QCOMPARE(seconde.exitCode(), 0);
        // Only the first copy's three wins follow the old history, whatever the second did.
        QCOMPARE(d.lire(QStringLiteral("mem_1.txt")), ancien_historique + partie_gagnee.repeated(parties));
    }

    // A history this user cannot save is said at start, naming it; playing
    // without saving leaves it as it was, with nothing more said at close. A
    // history that is no regular file asks nothing, as before.
    void historiqueQuOnNePeutPasEcrire_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("fragment");
        QTest::newRow("fichier d'un autre en 0644") << "0644" << "accès refusé";
        QTest::newRow("dossier en lecture seule") << "lecture seule" << "accès refusé";
        // An empty fragment means no question at all.
        QTest::newRow("pas un fichier ordinaire") << "nul" << "";
    }
    void historiqueQuOnNePeutPasEcrire()
    {
        QFETCH(QString, cas);
        QFETCH(QString, fragment);
        const bool root = ::geteuid() == 0;
        if (cas == QLatin1String("0644") && !root) QSKIP("le fichier d'un autre : il faut être root pour le faire");
        Dossier d;
        d.liste_et_parametres(QByteArray("chat\r\n"));
        // The folder is 0777 so that a copy running as nobody can work in it.
        QVERIFY(::chmod(QFile::encodeName(d.racine()).constData(), 0777) == 0);
        for (const QString& f : {QStringLiteral("liste.txt"), QStringLiteral("trilvane.ini")})
            QVERIFY(::chmod(QFile::encodeName(d.chemin(f)).constData(), 0666) == 0);
        QString cible = d.chemin(QStringLiteral("mem_1.txt"));
        if (cas == QLatin1String("lecture seule")) {
            // The history through a link, into a folder nobody may write.
            cible = d.chemin(QStringLiteral("lu/mem_1.txt"));
            d.ecrire(QStringLiteral("lu/mem_1.txt"), ancien_historique);
            QVERIFY(QFile::link(cible, d.chemin(QStringLiteral("mem_1.txt"))));
            QVERIFY(::chmod(QFile::encodeName(d.chemin(QStringLiteral("lu"))).constData(), 0555) == 0);
        } else if (cas == QLatin1String("nul")) {
            // A link to /dev/null: a history that is no regular file.
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), d.chemin(QStringLiteral("mem_1.txt"))));
        } else {
            d.ecrire(QStringLiteral("mem_1.txt"), ancien_historique);
            // Written by the test and set to 0644, so a copy running as nobody under root may read
            // it but not write it.
            QVERIFY(::chmod(QFile::encodeName(cible).constData(), 0644) == 0);
        }
        // Read through cible, which follows no link, to compare with what is left after the close.
        const QByteArray avant = lire_fichier(cible);
        const QDir e(execution_->path());
        QVERIFY(e.mkpath(QStringLiteral("maison")) && e.mkpath(QStringLiteral("xdg")));
        QVERIFY(::chmod(QFile::encodeName(execution_->path()).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(e.filePath(QStringLiteral("maison"))).constData(), 0777) == 0);
        // Under root the copy runs as nobody, with a runtime folder of its own; otherwise as the
        // test's user.
        const int uid = root ? int(personne) : -1;
        if (root) QVERIFY(chown_ou_rien(e.filePath(QStringLiteral("xdg")), personne));

        QProcess& p = copie(d, uid, e.filePath(QStringLiteral("xdg")), QStringLiteral("sans"), "chat");
        QByteArray dit = attendre(p, {"pret", "quitte", "relayee"});
        QVERIFY2(dit.contains("pret"), dit.constData());
        if (fragment.isEmpty()) {
            QVERIFY2(!dit.contains("question"), dit.constData());
        } else {
            // The message puts a no-break space before the colon, then the reason.
            QVERIFY2(dit.contains("ne pourra pas être enregistré\u00A0: " + fragment.toUtf8()), dit.constData());
            QVERIFY2(dit.contains(QDir::cleanPath(cible).toUtf8()), dit.constData());
        }
        // Both commands in one write: the handler splits the lines, plays, then closes.
        p.write("jouer\nfermer\n");
        // Stops at "imprevu" too, so an unexpected dialog fails the check instead of waiting for
        // "ferme".
        dit = attendre(p, {"ferme", "imprevu"});
        QVERIFY2(dit.contains("ferme") && !dit.contains("imprevu"), dit.constData());
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(lire_fichier(cible), avant);
    }

private:
    std::unique_ptr<QTemporaryDir> execution_;

    // Runs this same test program in its copie mode, with HOME, TMPDIR and the runtime folder
    // inside the temporary folder, offscreen.
    QProcess& copie(const Dossier& d, int uid, const QString& xdg, const QString& reponse, const char* lettres)
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // An empty xdg removes XDG_RUNTIME_DIR instead of setting it empty.
        if (xdg.isEmpty()) env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        else env.insert(QStringLiteral("XDG_RUNTIME_DIR"), xdg);
        env.insert(QStringLiteral("TMPDIR"), execution_->path() + QStringLiteral("/tmp"));
        env.insert(QStringLiteral("HOME"), execution_->path() + QStringLiteral("/maison"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p->setProcessEnvironment(env);
        p->setProgram(QCoreApplication::applicationFilePath());
        p->setArguments({QStringLiteral("copie"), d.racine(), QString::number(uid), reponse, QString::fromLatin1(lettres)});
        // The child's stderr goes straight to the test's, and attendre reads its stdout.
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start();
        // The vector holds pointers, so the returned reference stays valid as later copies are
        // added; cleanup kills every entry.
        lancees_.push_back(std::move(p));
        return *lancees_.back();
    }

    qsizetype sockets() const
    {
        // QDir::System lists sockets, which plain file filters leave out.
        return QDir(execution_->path()).entryList({QStringLiteral("*.socket")}, QDir::System).size();
    }
    std::vector<std::unique_ptr<QProcess>> lancees_;

    static void preparer(const Dossier& d)
    {
        // The built program is copied into the folder, so that its paths are derived from that
        // folder.
        QVERIFY(QFile::copy(QStringLiteral(PROGRAMME_TRILVANE), d.programme()));
        d.liste_et_parametres(deux_mots);
        d.ecrire(QStringLiteral("mem_1.txt"), ancien_historique);
    }

    QProcess& lancer(const Dossier& d)
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The runtime folder is the temporary folder itself, where verrous_tenus and sockets look.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), execution_->path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p->setProcessEnvironment(env);
        p->setProgram(d.programme());
        p->setWorkingDirectory(d.racine());
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start();
        lancees_.push_back(std::move(p));
        return *lancees_.back();
    }
};

int main(int argc, char** argv)
{
    // Six arguments starting with "copie" make this process a copy, which builds its own
    // QApplication; any other start runs the tests.
    if (argc == 6 && qstrcmp(argv[1], "copie") == 0) return copie(argv);
    QApplication application(argc, argv);
    TestDeuxCopies t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_deux_copies.moc"
