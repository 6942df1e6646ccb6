// SPDX-License-Identifier: GPL-3.0-or-later
// The real program under a file-size limit smaller than its settings, as
// `ulimit -f` leaves it, with SIGXFSZ at its default (which kills): the
// program ignores it itself, so the save at the session's end fails with
// an error instead of killing it, the old settings stay byte for byte and
// no temporary file is left.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

#include "outils.hpp"

namespace {

// The signals that the process ignores or catches, from its status.
quint64 masque(pid_t pid, const char* champ)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& ligne : f.readAll().split('\n'))
        if (ligne.startsWith(champ)) return ligne.mid(int(qstrlen(champ))).trimmed().toULongLong(nullptr, 16);
    return 0;
}

constexpr quint64 bit(int signal) { return quint64{1} << (signal - 1); }

// Started with the limit and every signal at its default, the way a shell
// leaves them; only what is safe between fork and exec runs in the child.
pid_t lancer_sous_limite(const QString& programme, const QString& dossier, const QProcessEnvironment& env, rlim_t octets)
{
    const QByteArray chemin = QFile::encodeName(programme);
    const QByteArray ici = QFile::encodeName(dossier);
    std::vector<std::string> textes;
    for (const QString& v : env.toStringList()) textes.push_back(v.toStdString());
    std::vector<char*> envp;
    for (std::string& t : textes) envp.push_back(t.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(chemin.constData()), nullptr};
    rlimit limite{};
    ::getrlimit(RLIMIT_FSIZE, &limite);
    limite.rlim_cur = octets;

    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::signal(SIGXFSZ, SIG_DFL);
    sigset_t aucun;
    sigemptyset(&aucun);
    ::sigprocmask(SIG_SETMASK, &aucun, nullptr);
    if (::setrlimit(RLIMIT_FSIZE, &limite) != 0 || ::chdir(ici.constData()) != 0) ::_exit(126);
    ::execve(chemin.constData(), argv, envp.data());
    ::_exit(127);
}

// The program itself, past its exec: until then the child is a copy of
// this test, whose handlers QtTest installed.
bool programme_lance(pid_t pid, const QString& programme)
{
    return QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)) == QFileInfo(programme).canonicalFilePath();
}

// Killed when the test leaves it running.
struct garde_processus {
    pid_t pid;
    bool fini = false;
    ~garde_processus()
    {
        if (fini) return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
};

}  // namespace

class TestLimiteDeTaille : public QObject {
    Q_OBJECT
private slots:
    void sauvegarde_sous_limite();
};

void TestLimiteDeTaille::sauvegarde_sous_limite()
{
    Dossier d;
    QVERIFY(QFile::copy(QStringLiteral(PROGRAMME_TRILVANE), d.programme()));
    d.liste_et_parametres(cp("chat;félin\r\nchien\r\n"));
    const QByteArray avant = d.lire(QStringLiteral("trilvane.ini"));
    QVERIFY(avant.size() > 16);
    QTemporaryDir execution, maison;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), execution.path());
    env.insert(QStringLiteral("HOME"), maison.path());
    env.insert(QStringLiteral("XDG_CACHE_HOME"), maison.path());
    env.insert(QStringLiteral("SPEECHD_ADDRESS"), QStringLiteral("unix_socket:") + maison.filePath(QStringLiteral("nulle-part")));
    const pid_t pid = lancer_sous_limite(d.programme(), d.racine(), env, 16);
    QVERIFY(pid > 0);
    garde_processus garde{pid};

    // Once it catches SIGTERM, the window is up and ends a session by saving.
    std::optional<int> statut;
    const auto fini = [&] {
        if (int s = 0; !statut && ::waitpid(pid, &s, WNOHANG) == pid) statut = s;
        garde.fini = statut.has_value();
        return garde.fini;
    };
    const auto pret = [&] {
        return programme_lance(pid, d.programme()) && (masque(pid, "SigCgt:") & bit(SIGTERM));
    };
    QTRY_VERIFY_WITH_TIMEOUT(fini() || pret(), 60000);
    QVERIFY2(!statut, qPrintable(QStringLiteral("fini avant d'être prêt, statut %1").arg(*statut)));
    QVERIFY(masque(pid, "SigIgn:") & bit(SIGXFSZ));
    QCOMPARE(::kill(pid, SIGTERM), 0);
    QTRY_VERIFY_WITH_TIMEOUT(fini(), 60000);
    // Ended by the signal it was sent, once saved, and not by the limit.
    QVERIFY2(WIFSIGNALED(*statut), qPrintable(QString::number(*statut)));
    QCOMPARE(WTERMSIG(*statut), SIGTERM);
    QCOMPARE(d.lire(QStringLiteral("trilvane.ini")), avant);
    const QStringList restes = QDir(d.racine()).entryList({QStringLiteral(".trilvane-*")}, QDir::Files | QDir::Hidden);
    QCOMPARE(restes, QStringList());
}

QTEST_MAIN(TestLimiteDeTaille)

#include "test_limite_de_taille.moc"
