// SPDX-License-Identifier: GPL-3.0-or-later
// A history linked to a device: the game keeps no history and never
// replaces it, root or not. As root the devices are made in a tmpfs of a
// mount namespace of the test's own, so that a fault could only harm those.

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "enfant.hpp"
#include "outils.hpp"

namespace {

bool montage_possible = false;
QString pourquoi_pas_de_montage;

struct noeud {
    bool existe = false;
    mode_t genre = 0;
    dev_t numero = 0;
};

noeud examiner(const QString& chemin)
{
    struct stat st {};
    if (::stat(QFile::encodeName(chemin).constData(), &st) != 0) return {};
    return {true, static_cast<mode_t>(st.st_mode & S_IFMT), st.st_rdev};
}

}  // namespace

class TestHistoriquePeripherique : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparer_les_tests_de_fenetre(); }
    void peripherique_data();
    void peripherique();
};

void TestHistoriquePeripherique::peripherique_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("mineur");  // of the memory devices, major 1
    QTest::newRow("null") << QStringLiteral("null") << 3;
    QTest::newRow("zero") << QStringLiteral("zero") << 5;
    QTest::newRow("full") << QStringLiteral("full") << 7;
}

void TestHistoriquePeripherique::peripherique()
{
    QFETCH(QString, nom);
    QFETCH(int, mineur);
    Dossier d;
    d.liste_et_parametres(cp("chat\r\n"), 0, 3);
    QString cible = QStringLiteral("/dev/") + nom;
    const QString dossier_noeud = d.chemin(QStringLiteral("dev"));
    const bool root = ::geteuid() == 0;
    if (root) {
        // Never the machine's own devices: a fault would replace them.
        if (!montage_possible) QSKIP(qPrintable(QStringLiteral("pas d'espace de montage : ") + pourquoi_pas_de_montage));
        QVERIFY(QDir().mkpath(dossier_noeud));
        monter_tmpfs(dossier_noeud.toStdString(), "1m");
        cible = dossier_noeud + QLatin1Char('/') + nom;
        QVERIFY(::mknod(QFile::encodeName(cible).constData(), S_IFCHR | 0666, makedev(1, mineur)) == 0);
    }
    const noeud avant = examiner(cible);
    QVERIFY(avant.existe && avant.genre == S_IFCHR);
    QVERIFY(QFile::link(cible, d.chemin(QStringLiteral("mem_1.txt"))));

    {
        Repondeur r;
        auto f = ouvrir_fenetre(d);
        QVERIFY(lignes(f->Memo1).isEmpty());
        r.puis(cliquer(QStringLiteral("Continuer")));
        jouer(*f, "chat");
        QCOMPARE(lignes(f->Memo1).size(), 1);
        f->close();
        QVERIFY(!f->isVisible());
        QCOMPARE(r.vus.size(), 1);  // no warning, no question: the end of the game only
    }
    const noeud apres = examiner(cible);
    QVERIFY(apres.existe);
    QCOMPARE(apres.genre, avant.genre);
    QCOMPARE(apres.numero, avant.numero);
    QVERIFY(QFileInfo(d.chemin(QStringLiteral("mem_1.txt"))).isSymLink());
    if (root) {
        QCOMPARE(QDir(dossier_noeud).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot), QStringList({nom}));
        ::umount2(QFile::encodeName(dossier_noeud).constData(), MNT_DETACH);
    }
}

int main(int argc, char** argv)
{
    // While there is one thread: the tmpfs mounted later stay in this process.
    pourquoi_pas_de_montage = QString::fromLocal8Bit(essayer_espace_de_montage_prive().c_str());
    montage_possible = pourquoi_pas_de_montage.isEmpty();
    QApplication application(argc, argv);
    TestHistoriquePeripherique test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_historique_peripherique.moc"
