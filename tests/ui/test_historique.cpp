// SPDX-License-Identifier: GPL-3.0-or-later
// The history file in every shape it comes in: bytes no memo line can hold,
// something else than a file in its place, a link, a long history that the
// memo takes a slice at a time. Nothing is cut or replaced behind the
// player's back, and every finished game reaches the file.

#include <sys/stat.h>
#include <unistd.h>

#include "outils.hpp"

namespace {

const QByteArray liste_chat = cp("chat;félin\r\n");

QByteArray ligne_de(int i) { return "<mot" + QByteArray::number(i) + ">=4        \tgagn\xE9\t4 ok\t0 faux"; }

// 100 lines, line 51 with a NUL inside, or one far too long.
QByteArray cent_lignes_dont_une_a_part(bool nul = true)
{
    QByteArray t;
    for (int i = 1; i <= 100; ++i) {
        QByteArray l = ligne_de(i);
        if (i == 51) l = nul ? l.insert(3, '\0') : l + QByteArray(70000, 'x');
        t += l + "\r\n";
    }
    return t;
}

void gagner_chat(TForm1& f, Repondeur& r)
{
    r.puis(cliquer(QStringLiteral("Continuer")));
    jouer(f, "chat");
}

QByteArray ligne_chat() { return QByteArray("<chat>=4        \tgagn\xE9\t4 ok\t0 faux\r\n"); }

void taper_dans_l_historique(TForm1& f)
{
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    f.Memo1->setFocus();
    QTRY_VERIFY(f.Memo1->hasFocus());
}

bool est_un_tube(const QString& chemin)
{
    struct stat st {};
    return ::stat(QFile::encodeName(chemin).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

}  // namespace

class TestHistorique : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparer_les_tests_de_fenetre(); }
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("."))); }
    void ligne_a_part_gardee_data();
    void ligne_a_part_gardee();
    void octet_nul_puis_memo_modifie_data();
    void octet_nul_puis_memo_modifie();
    void pas_un_fichier_data();
    void pas_un_fichier();
    void lien_nomme_le_vrai_fichier();
    void partie_pendant_le_remplissage();
    void lignes_tapees_puis_partie();
};

void TestHistorique::ligne_a_part_gardee_data()
{
    QTest::addColumn<bool>("nul");
    QTest::addColumn<QString>("dit");
    QTest::addColumn<QString>("montre");
    QTest::newRow("octet nul") << true << QStringLiteral("un octet nul (ligne 51)")
                               << QString::fromLatin1(ligne_de(51).insert(3, ' '));
    QTest::newRow("ligne trop longue") << false << QStringLiteral("une ligne de plus de 65536 octets (ligne 51)")
                                       << QString::fromLatin1(ligne_de(51) + QByteArray(65536 - ligne_de(51).size(), 'x'))
                                              + QChar(0x2026);
}

// The memo shows every line, a NUL as a space, a line far too long cut;
// the file keeps its bytes and takes each game at its end.
void TestHistorique::ligne_a_part_gardee()
{
    QFETCH(bool, nul);
    QFETCH(QString, dit);
    QFETCH(QString, montre);
    Dossier d;
    d.liste_et_parametres(liste_chat, 0, 3);
    const QByteArray ancien = cent_lignes_dont_une_a_part(nul);
    d.ecrire(QStringLiteral("mem_1.txt"), ancien);
    Repondeur r;
    r.puis(cliquer(QStringLiteral("OK")));
    auto f = ouvrir_fenetre(d);
    QCOMPARE(r.vus.size(), 1);
    QVERIFY2(r.vus[0].contains(d.chemin(QStringLiteral("mem_1.txt"))), qPrintable(r.vus[0]));
    QVERIFY2(r.vus[0].contains(dit), qPrintable(r.vus[0]));
    QTRY_VERIFY(!f->Memo1->enRemplissage());
    QCOMPARE(f->Memo1->nombreLignes(), 100);
    QCOMPARE(f->Memo1->ligne(50), montre);

    gagner_chat(*f, r);
    QCOMPARE(d.lire(QStringLiteral("mem_1.txt")), ancien + ligne_chat());
    f->close();
    QCOMPARE(r.vus.size(), 2);  // no question at close
    QCOMPARE(d.lire(QStringLiteral("mem_1.txt")), ancien + ligne_chat());
}

void TestHistorique::octet_nul_puis_memo_modifie_data()
{
    QTest::addColumn<QString>("reponse");
    QTest::newRow("garder le fichier") << "Non";
    QTest::newRow("le remplacer") << "Oui";
}

// Once the player changes the memo, saving it would drop the NUL: games stop
// being saved until the player says so at close.
void TestHistorique::octet_nul_puis_memo_modifie()
{
    QFETCH(QString, reponse);
    Dossier d;
    d.liste_et_parametres(liste_chat, 0, 3);
    const QByteArray ancien = cent_lignes_dont_une_a_part();
    d.ecrire(QStringLiteral("mem_1.txt"), ancien);
    Repondeur r;
    r.puis(cliquer(QStringLiteral("OK")));
    auto f = ouvrir_fenetre(d);
    QTRY_VERIFY(!f->Memo1->enRemplissage());
    gagner_chat(*f, r);
    taper_dans_l_historique(*f);
    f->Memo1->moveCursor(QTextCursor::End);
    QTest::keyClicks(f->Memo1, QStringLiteral("note"));
    gagner_chat(*f, r);
    QCOMPARE(d.lire(QStringLiteral("mem_1.txt")), ancien + ligne_chat());

    r.puis(cliquer(reponse));
    f->close();
    QCOMPARE(r.vus.size(), 4);
    QVERIFY2(r.vus[3].contains(d.chemin(QStringLiteral("mem_1.txt"))), qPrintable(r.vus[3]));
    QVERIFY2(r.vus[3].contains(QStringLiteral("lignes que le mémo modifié ne garde pas entières")), qPrintable(r.vus[3]));
    const QByteArray apres = d.lire(QStringLiteral("mem_1.txt"));
    if (reponse == QLatin1String("Non")) {
        QCOMPARE(apres, ancien + ligne_chat());
    } else {
        QVERIFY(!apres.contains('\0'));
        QVERIFY(apres.endsWith(ligne_chat() + "note\r\n" + ligne_chat()));
        QCOMPARE(apres.count('\n'), 103);
    }
}

void TestHistorique::pas_un_fichier_data()
{
    QTest::addColumn<bool>("par_un_lien");
    QTest::newRow("un tube") << false;
    QTest::newRow("un lien vers un tube") << true;
}

// Something else than a file in the history's place means "keep none": no
// warning, no question, and it stays what it was.
void TestHistorique::pas_un_fichier()
{
    QFETCH(bool, par_un_lien);
    Dossier d;
    d.liste_et_parametres(liste_chat, 0, 3);
    const QString tube = d.chemin(par_un_lien ? QStringLiteral("ailleurs/tube") : QStringLiteral("mem_1.txt"));
    QVERIFY(QDir().mkpath(QFileInfo(tube).absolutePath()));
    QVERIFY(::mkfifo(QFile::encodeName(tube).constData(), 0600) == 0);
    if (par_un_lien) QVERIFY(QFile::link(tube, d.chemin(QStringLiteral("mem_1.txt"))));
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    gagner_chat(*f, r);
    QCOMPARE(lignes(f->Memo1), QStringList({QString::fromLatin1(ligne_chat().chopped(2))}));
    f->close();
    QVERIFY(!f->isVisible());
    QCOMPARE(r.vus.size(), 1);  // the end of the game only
    QVERIFY(est_un_tube(tube));
    QVERIFY(est_un_tube(d.chemin(QStringLiteral("mem_1.txt"))));
    QCOMPARE(QFileInfo(d.chemin(QStringLiteral("mem_1.txt"))).isSymLink(), par_un_lien);
}

// The questions about a linked history name the file it leads to.
void TestHistorique::lien_nomme_le_vrai_fichier()
{
    Dossier d;
    d.liste_et_parametres(liste_chat, 0, 3);
    const QString vrai = d.chemin(QStringLiteral("ailleurs/vrai historique.txt"));
    QVERIFY(QDir().mkpath(QFileInfo(vrai).absolutePath()));
    {
        QFile trop_grand(vrai);
        QVERIFY(trop_grand.open(QIODevice::WriteOnly));
        QVERIFY(trop_grand.resize((qint64{1} << 30) + 1));
    }
    QVERIFY(QFile::link(vrai, d.chemin(QStringLiteral("mem_1.txt"))));
    Repondeur r;
    r.puis(cliquer(QStringLiteral("OK")));
    auto f = ouvrir_fenetre(d);
    r.puis(cliquer(QStringLiteral("Non")));
    f->close();
    QCOMPARE(r.vus.size(), 2);
    for (const QString& vu : r.vus) QVERIFY2(vu.contains(vrai), qPrintable(vu));
    QCOMPARE(QFileInfo(vrai).size(), (qint64{1} << 30) + 1);
}

// A game that ends while the memo still fills comes after every old line,
// in the memo and in the file.
void TestHistorique::partie_pendant_le_remplissage()
{
    Dossier d;
    d.liste_et_parametres(liste_chat, 0, 3);
    QByteArray ancien;
    const int n = 100000;
    for (int i = 0; i < n; ++i) ancien += ligne_de(i) + "\r\n";
    d.ecrire(QStringLiteral("mem_1.txt"), ancien);
    Repondeur r;
    auto f = std::make_unique<TForm1>(d.programme());
    jouer(*f, "cha");
    QVERIFY(f->Memo1->enRemplissage());
    QVERIFY(f->Memo1->isReadOnly());  // no edit of half a history
    r.puis(cliquer(QStringLiteral("Continuer")));
    jouer(*f, "t");
    QCOMPARE(d.lire(QStringLiteral("mem_1.txt")), ancien + ligne_chat());
    QTRY_VERIFY_WITH_TIMEOUT(!f->Memo1->enRemplissage(), 120000);
    QVERIFY(!f->Memo1->isReadOnly());
    QCOMPARE(f->Memo1->nombreLignes(), n + 1);
    QCOMPARE(f->Memo1->ligne(n - 1), QString::fromLatin1(ligne_de(n - 1)));
    QCOMPARE(f->Memo1->ligne(n), QString::fromLatin1(ligne_chat().chopped(2)));
    f->close();
    QCOMPARE(d.lire(QStringLiteral("mem_1.txt")), ancien + ligne_chat());
}

// What the player types is saved with the next game, in the memo's order.
void TestHistorique::lignes_tapees_puis_partie()
{
    Dossier d;
    d.liste_et_parametres(liste_chat, 0, 3);
    d.ecrire(QStringLiteral("mem_1.txt"), "un\r\ndeux\r\n");
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    taper_dans_l_historique(*f);
    f->Memo1->moveCursor(QTextCursor::Start);
    QTest::keyClick(f->Memo1, Qt::Key_Delete);
    QTest::keyClick(f->Memo1, Qt::Key_Delete);
    gagner_chat(*f, r);
    QCOMPARE(d.lire(QStringLiteral("mem_1.txt")), "\r\ndeux\r\n" + ligne_chat());
    gagner_chat(*f, r);
    QCOMPARE(d.lire(QStringLiteral("mem_1.txt")), "\r\ndeux\r\n" + ligne_chat() + ligne_chat());
}

QTEST_MAIN(TestHistorique)
#include "test_historique.moc"
