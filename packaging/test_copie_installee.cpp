// SPDX-License-Identifier: GPL-3.0-or-later
// The window started from a copy that the player cannot write beside: the
// installed program under a scratch DESTDIR, and a portable copy in a
// read-only folder. HOME and the XDG folders point into a scratch folder,
// so every file the window keeps must land there and nowhere else.

#include <QDirIterator>
#include <QStandardPaths>

#include <unistd.h>

#include "outils.hpp"
#include "ui/qt/identite_application.hpp"
#include "ui/qt/texte_qt.hpp"

namespace {

// Every file and folder below a root, with its size and time: a write, a
// new file or a removed one changes it.
QStringList releve(const QString& racine)
{
    QStringList l;
    QDirIterator it(racine, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        l << QStringLiteral("%1 %2 %3").arg(f.filePath()).arg(f.size()).arg(f.lastModified().toMSecsSinceEpoch());
    }
    l.sort();
    return l;
}

QByteArray lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines of one of the window's files, Windows-1252 with CR LF.
QStringList lignes_crlf(const QString& chemin)
{
    const QByteArray octets = lire(chemin);
    QStringList l = en_qt(std::string_view(octets.constData(), octets.size())).split(QStringLiteral("\r\n"));
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}

// A player's own folders, empty, for one test.
class Maison {
public:
    Maison()
    {
        const QString r = tmp_.path();
        qputenv("HOME", QFile::encodeName(r));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(r + "/config"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(r + "/donnees"));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(r + "/cache"));
        qputenv("XDG_STATE_HOME", QFile::encodeName(r + "/etat"));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(r + "/etc-xdg"));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(r + "/share"));
    }
    QString parametres() const { return tmp_.path() + "/config/trilvane/trilvane.ini"; }
    QString historique() const { return tmp_.path() + "/donnees/trilvane/mem_1.txt"; }

private:
    QTemporaryDir tmp_;
};

// A folder made read-only for as long as the guard lives, so that it can
// still be removed after a failed check.
class LectureSeule {
public:
    explicit LectureSeule(QString dossier) : dossier_(std::move(dossier))
    {
        QFile::setPermissions(dossier_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                            QFile::ReadOther | QFile::ExeOther);
    }
    ~LectureSeule() { QFile::setPermissions(dossier_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }

private:
    QString dossier_;
};

// Plays tiles from A on until a game ends, and goes on to the next word.
void finir_une_partie(TForm1& f, Repondeur& r)
{
    r.puis(cliquer(QStringLiteral("Continuer")));
    for (char c = 'a'; c <= 'z' && lignes(f.Memo1).isEmpty(); ++c) jouer(f, QByteArray(1, c).constData());
    QCOMPARE(r.restantes(), std::size_t{0});
    QCOMPARE(lignes(f.Memo1).size(), 1);
}

}  // namespace

class TestCopieInstallee : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void copie_installee();
    void copie_en_lecture_seule();
};

void TestCopieInstallee::copie_installee()
{
    const QString racine = QStringLiteral(INSTALLATION);
    const QString programme = racine + QStringLiteral(PROGRAMME_INSTALLE);
    QVERIFY2(QFileInfo(programme).isExecutable(), qPrintable(programme));
    const QString listes = QDir::cleanPath(racine + QStringLiteral(LISTES_INSTALLEES));
    const QStringList avant = releve(racine);
    Maison m;
    Repondeur r;
    QStringList historique;
    {
        auto f = std::make_unique<TForm1>(programme);
        f->show();
        QCOMPARE(f->Label14->caption(), QStringLiteral("1 461 mots ou expressions"));
        QCOMPARE(en_qt(f->seance().chemin_liste()), listes + QStringLiteral("/mini liste 1461 mots.txt"));
        // The first run writes its settings at once, in the player's folder.
        QCOMPARE(lignes_crlf(m.parametres()),
                 (QStringList{listes, "mini liste 1461 mots.txt", "0", "3", "11597567", "", "", "", "", ""}));

        finir_une_partie(*f, r);
        historique = lignes(f->Memo1);
        cliquer_radio(f->RadioGroup_nb_essais, 1);
        f->close();
        QVERIFY(!f->isVisible());
    }
    QCOMPARE(lignes_crlf(m.historique()), historique);
    QCOMPARE(lignes_crlf(m.parametres()).size(), 10);
    QCOMPARE(lignes_crlf(m.parametres())[3], QStringLiteral("1"));
    QCOMPARE(releve(racine), avant);

    // The next start finds both files again.
    auto f = std::make_unique<TForm1>(programme);
    QCOMPARE(lignes(f->Memo1), historique);
    QCOMPARE(f->RadioGroup_nb_essais->itemIndex(), 1);
    QCOMPARE(r.vus.size(), 1);
}

void TestCopieInstallee::copie_en_lecture_seule()
{
    // Root writes into any folder: the case exists for players only.
    QVERIFY2(::geteuid() != 0, "à lancer sous un compte ordinaire");
    Dossier d;
    d.liste_par_defaut(cp("chat;félin\r\nchien\r\n"));
    const LectureSeule verrou(d.racine());
    QVERIFY(!QFileInfo(d.racine()).isWritable());
    const QStringList avant = releve(d.racine());
    Maison m;
    Repondeur r;
    {
        auto f = std::make_unique<TForm1>(d.programme());
        f->show();
        // The lists beside the program are still the default ones.
        QCOMPARE(f->Label14->caption(), QStringLiteral(" 2 mots ou expressions"));
        QCOMPARE(lignes_crlf(m.parametres()).mid(0, 2),
                 (QStringList{d.racine() + "//dictionnaires", "mini liste 1461 mots.txt"}));
        finir_une_partie(*f, r);
        f->close();
        QVERIFY(!f->isVisible());
    }
    QCOMPARE(lignes_crlf(m.historique()).size(), 1);
    QCOMPARE(lignes_crlf(m.parametres()).size(), 10);
    QCOMPARE(releve(d.racine()), avant);
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    identifier_application();
    TestCopieInstallee t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_copie_installee.moc"
