// SPDX-License-Identifier: GPL-3.0-or-later
// A quit while the speech server answers nothing (stopped by SIGSTOP, as a
// hung one would be): the window closes and the program ends all the same,
// instead of staying without a window and holding the history for ever.
// The server is the test's own, stopped before the window opens its voice.

#include <QFile>
#include <QProcess>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "outils.hpp"
#include "serveurs_de_son.hpp"

namespace {

const char* const mode_fermer = "--fermer-sans-reponse";

// Speech Dispatcher, without a voice to load: it is listening at once.
const QByteArray sans_langue = "AudioOutputMethod \"libao\"\n"
                               "AddModule \"dummy\" \"sd_dummy\" \"\"\n"
                               "DefaultModule dummy\n";

void dire(const char* ligne)
{
    std::fputs(ligne, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The sockets bound to this path: the server's, then one for each
// connection made to it, answered or still waiting in its queue.
int sockets_a(const QByteArray& chemin)
{
    QFile f(QStringLiteral("/proc/net/unix"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    int n = 0;
    for (const QByteArray& ligne : f.readAll().split('\n'))
        if (ligne.endsWith(' ' + chemin)) ++n;
    return n;
}

// The child: the window as the program runs it, on a voice that opens at
// start, closed once the voice has knocked at the stopped server's door.
int fermer_sans_reponse(const QString& dossier)
{
    const QByteArray socket = qgetenv("SPEECHD_ADDRESS").mid(int(qstrlen("unix_socket:")));
    {
        TForm1 fenetre(dossier + QStringLiteral("/trilvane"));
        fenetre.show();
        QTimer guet;
        QObject::connect(&guet, &QTimer::timeout, [&] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                dire(qPrintable(QStringLiteral("dialogue : ") + m->windowTitle()));
                m->close();
            }
            if (!fenetre.isVisible() || sockets_a(socket) < 2) return;
            dire("fermee");
            fenetre.close();
        });
        guet.start(10);
        QApplication::exec();
    }
    dire("detruite");
    // As the program ends: at once, not through the exit handlers that wait
    // for a voice still at work.
    if (voix_de_synthese::voix_laissee()) std::_Exit(0);
    return 0;
}

}  // namespace

class TestVoixArretee : public QObject {
    Q_OBJECT
private slots:
    void quitter_sans_reponse_du_serveur();
};

void TestVoixArretee::quitter_sans_reponse_du_serveur()
{
    serveur_de_parole serveur;
    if (const QString pourquoi = serveur.demarrer(sans_langue); !pourquoi.isEmpty()) QSKIP(qPrintable(pourquoi));
    serveur.suspendre();

    Dossier d;
    d.ecrire(QStringLiteral("liste.txt"), "chat\r\n");
    d.parametres({d.racine(), QStringLiteral("liste.txt"), QStringLiteral("0"), QStringLiteral("3"),
                  QStringLiteral("11597567"), QString(), QStringLiteral("voix_fin=1")});
    QProcess enfant;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SPEECHD_ADDRESS"), QString::fromLocal8Bit(serveur.adresse()));
    enfant.setProcessEnvironment(env);
    enfant.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    enfant.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode_fermer), d.racine()});
    QVERIFY(enfant.waitForStarted());
    // Generous: the quit waits a few hundred milliseconds; a hang, for ever.
    const bool finie = enfant.waitForFinished(120000);
    if (!finie) {
        enfant.kill();
        enfant.waitForFinished();
    }
    const QByteArray dit = enfant.readAllStandardOutput();
    QVERIFY2(finie, dit.constData());
    QCOMPARE(enfant.exitStatus(), QProcess::NormalExit);
    QCOMPARE(enfant.exitCode(), 0);
    QCOMPARE(dit, QByteArray("fermee\ndetruite\n"));
}  // the server goes on and is ended with its group

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], mode_fermer) == 0) return fermer_sans_reponse(QFile::decodeName(argv[2]));
    QApplication::setQuitOnLastWindowClosed(false);
    TestVoixArretee test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_voix_arretee.moc"
