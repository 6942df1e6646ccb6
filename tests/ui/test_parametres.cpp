// SPDX-License-Identifier: GPL-3.0-or-later
// Where the settings live, checked against Qt's own answer, and the settings
// file as the window reads it at start-up and writes it at close.

#include "outils.hpp"

#include <sys/stat.h>


#include "lists/lecture_anticipee.hpp"
#include "ui/qt/identite_application.hpp"
#include "ui/qt/texte_qt.hpp"
#include "lists/liste_mots.hpp"
#include "storage/emplacements.hpp"
#include "storage/parametres.hpp"

namespace {

// QStandardPaths answers only outside its test mode, which the window's
// tests otherwise keep on.
class chemins_reels {
public:
    // Turns QStandardPaths' test mode off for as long as the object lives, and back on when it
    // goes, so that a local object covers exactly one test body. Copying is deleted so that no
    // second destructor can turn test mode back on early.
    chemins_reels() { QStandardPaths::setTestModeEnabled(false); }
    ~chemins_reels() { QStandardPaths::setTestModeEnabled(true); }
    chemins_reels(const chemins_reels&) = delete;
    chemins_reels& operator=(const chemins_reels&) = delete;
};

// Replaces every "@" with the scratch folder's path in the system's encoding, so "@/maison" under
// a root "/tmp/x" becomes "/tmp/x/maison". A value without "@", such as "rel/config" or an empty
// one, comes back unchanged.
QByteArray sous(const QTemporaryDir& racine, QByteArray valeur)
{
    return valeur.replace("@", QFile::encodeName(racine.path()));
}

// The places as the window found them with Qt, before they were decided
// without it.
emplacements selon_qt(const QString& chemin_programme)
{
    // dossier_programme keeps a trailing "/", and a_cote then adds "/dictionnaires". For
    // "/r/portable/trilvane" this gives "/r/portable/" and "/r/portable//dictionnaires", which is
    // the doubled slash that the "aucune" row also expects.
    const QFileInfo programme(chemin_programme);
    const QString dossier = programme.absolutePath();
    emplacements e;
    e.dossier_programme = nom_systeme(dossier) + "/";
    const std::string a_cote = e.dossier_programme + "/dictionnaires";
    QString installees;
    for (const std::string_view relatif : listes_installees_depuis_programme) {
        installees = QDir::cleanPath(dossier + QLatin1Char('/') +
                                     QString::fromUtf8(relatif.data(), static_cast<qsizetype>(relatif.size())));
        if (QFileInfo(installees).isDir()) break;
    }
    const bool installe = QFileInfo(installees).isDir();
    // A copy counts as portable only when no installed lists were found and its own folder is
    // writable. In that case settings, history and lists all sit beside the program.
    if (!installe && QFileInfo(dossier).isWritable()) {
        e.fichier_parametres = fichier_parametres_pour(nom_systeme(programme.absoluteFilePath()));
        e.fichier_historique = e.dossier_programme + "/mem_1.txt";
        e.dossier_listes = a_cote;
        return e;
    }
    // Otherwise the player's config and data folders come from Qt. The lists still fall back
    // beside the program when no installed folder exists, which covers, for example, a read-only
    // folder with no install.
    e.chez_le_joueur = true;
    e.fichier_parametres = nom_systeme(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)) + "/trilvane.ini";
    e.fichier_historique = nom_systeme(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)) + "/mem_1.txt";
    e.dossier_listes = installe ? nom_systeme(installees) : a_cote;
    return e;
}

// Builds the exact warning expected for a settings line that is not a number, with non-breaking
// spaces before the colon and inside the guillemets. Comparing it with what the answering object
// saw checks the wording, the line number, the text and the default all at once.
QString message_pas_un_nombre(const Dossier& d, int ligne, const QString& texte, int defaut)
{
    return QStringLiteral("Le fichier de paramètres\n<%1>\n\nligne %2\u00A0: «\u00A0%3\u00A0» n'est pas un nombre.\n\n"
                          "La valeur par défaut %4 est utilisée.")
        .arg(d.chemin(QStringLiteral("trilvane.ini")))
        .arg(ligne)
        .arg(texte)
        .arg(defaut);
}

// resize pads with empty lines up to max_parametre, or cuts any lines beyond it. Every line, the
// last one included, ends in CRLF, so three values give three filled lines followed by empty CRLF
// lines.
QByteArray dix_lignes(QList<QByteArray> l)
{
    l.resize(max_parametre);
    QByteArray octets;
    for (const QByteArray& x : l) octets += x + "\r\n";
    return octets;
}

}  // namespace

class TestParametres : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every test: it sets up the window environment and the application identity
    // that Qt's standard paths depend on.
    void initTestCase()
    {
        preparer_les_tests_de_fenetre();
        identifier_application();
    }

    void dossiers_du_joueur_data();
    void dossiers_du_joueur();
    void emplacements_du_programme_data();
    void emplacements_du_programme();
    void listes_des_deux_dispositions_data();
    void listes_des_deux_dispositions();
    void dossiers_du_joueur_crees();
    void lecture_anticipee_des_parametres_du_demarrage();
    void options_hors_limites_et_lignes_reservees();
    void lignes_non_numeriques_dites_dans_l_ordre();
};

// "@" is a scratch folder. Values that are not UTF-8 are left out: Qt turns
// them into U+FFFD, where the program keeps the system's bytes.
void TestParametres::dossiers_du_joueur_data()
{
    // Raw bytes for HOME, XDG_CONFIG_HOME and XDG_DATA_HOME. The row names set apart a variable
    // left unset (non_definie) from one set to an empty value.
    QTest::addColumn<QByteArray>("maison");
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QByteArray>("donnees");
    QTest::newRow("XDG non définies") << QByteArray("@/maison") << non_definie << non_definie;
    QTest::newRow("XDG vides") << QByteArray("@/maison") << QByteArray() << QByteArray();
    QTest::newRow("XDG absolues") << QByteArray("@/maison") << QByteArray("@/xdg/config") << QByteArray("@/xdg/donnees");
    QTest::newRow("XDG relatives") << QByteArray("@/maison") << QByteArray("rel/config") << QByteArray("./donnees");
    QTest::newRow("XDG pas nettes") << QByteArray("@/maison") << QByteArray("@//c/./d/../") << QByteArray("@/e//");
    QTest::newRow("une seule XDG") << QByteArray("@/maison") << QByteArray("@/c") << non_definie;
    QTest::newRow("HOME pas net") << QByteArray("@//maison/./a/../b/") << non_definie << non_definie;
    QTest::newRow("HOME relatif") << QByteArray("rel/../maison") << non_definie << QByteArray();
    QTest::newRow("HOME point") << QByteArray(".") << non_definie << non_definie;
    QTest::newRow("HOME au-dessus de la racine") << QByteArray("/../..") << non_definie << non_definie;
    QTest::newRow("HOME racine") << QByteArray("/") << non_definie << non_definie;
    QTest::newRow("HOME vide") << QByteArray() << non_definie << non_definie;
    QTest::newRow("HOME non défini") << non_definie << non_definie << non_definie;
    QTest::newRow("accents") << QByteArray("@/h\xC3\xA9l\xC3\xA8ne") << QByteArray("@/\xC5\x82\xC3\xB3" "d\xC5\xBA")
                             << non_definie;
}

// Locals are destroyed in reverse order. The three variables are therefore put back first, then
// test mode returns, and the scratch folder goes last.
void TestParametres::dossiers_du_joueur()
{
    QFETCH(QByteArray, maison);
    QFETCH(QByteArray, config);
    QFETCH(QByteArray, donnees);
    QTemporaryDir racine;
    const chemins_reels reels;
    const variable_posee h("HOME", sous(racine, maison));
    const variable_posee c("XDG_CONFIG_HOME", sous(racine, config));
    const variable_posee d("XDG_DATA_HOME", sous(racine, donnees));
    // Both sides are turned into the system's bytes, so the comparison is made on what the program
    // keeps rather than on Qt strings.
    QCOMPARE(dossier_configuration_du_joueur(),
             nom_systeme(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)));
    QCOMPARE(dossier_donnees_du_joueur(), nom_systeme(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
}

// "@" is a scratch folder holding "portable/", "prefixe/bin/" beside
// "prefixe/share/trilvane/dictionnaires/", "jeux/games/" beside
// "jeux/share/games/trilvane/dictionnaires/", and "lecture_seule/" (mode 555).
void TestParametres::emplacements_du_programme_data()
{
    QTest::addColumn<QString>("programme");
    QTest::newRow("copie portable") << "@/portable/trilvane";
    QTest::newRow("avec une extension") << "@/portable/trilvane.bin";
    QTest::newRow("installée") << "@/prefixe/bin/trilvane";
    QTest::newRow("installée, chemin pas net") << "@/prefixe/./bin/../bin//trilvane";
    QTest::newRow("dossier absent") << "@/absent/trilvane";
    QTest::newRow("dossier en lecture seule") << "@/lecture_seule/trilvane";
    QTest::newRow("relatif") << "portable/trilvane";
    QTest::newRow("relatif, installée") << "./prefixe/bin/trilvane";
    QTest::newRow("installée parmi les jeux") << "@/jeux/games/trilvane";
    QTest::newRow("à la racine") << "/trilvane";
}

// Each row rebuilds the layout that the data comment describes. Mode 555 makes "lecture_seule"
// unwritable, which pushes that copy towards the player's folders.
void TestParametres::emplacements_du_programme()
{
    QFETCH(QString, programme);
    QTemporaryDir racine;
    for (const char* dossier : {"portable", "prefixe/bin", "prefixe/share/trilvane/dictionnaires", "jeux/games",
                                "jeux/share/games/trilvane/dictionnaires", "lecture_seule"})
        QVERIFY(QDir().mkpath(racine.filePath(QString::fromLatin1(dossier))));
    QVERIFY(::chmod(QFile::encodeName(racine.filePath(QStringLiteral("lecture_seule"))).constData(), 0555) == 0);
    const chemins_reels reels;
    const variable_posee h("HOME", sous(racine, "@/maison"));
    const variable_posee c("XDG_CONFIG_HOME", non_definie);
    const variable_posee d("XDG_DATA_HOME", non_definie);
    // The current folder becomes the scratch root so that the relative rows resolve inside it. "@"
    // is replaced only after this, so absolute rows point there as well.
    const QString courant = QDir::currentPath();
    QVERIFY(QDir::setCurrent(racine.path()));
    programme.replace(QLatin1Char('@'), racine.path());

    // Both answers are computed while the scratch root is current. The old folder is restored
    // before any QCOMPARE, because a failing comparison returns from the test.
    const emplacements attendus = selon_qt(programme);
    const emplacements vus = emplacements_prevus(nom_systeme(programme));
    QVERIFY(QDir::setCurrent(courant));
    QCOMPARE(vus.dossier_programme, attendus.dossier_programme);
    QCOMPARE(vus.fichier_parametres, attendus.fichier_parametres);
    QCOMPARE(vus.fichier_historique, attendus.fichier_historique);
    QCOMPARE(vus.dossier_listes, attendus.dossier_listes);
    QCOMPARE(vus.chez_le_joueur, attendus.chez_le_joueur);
    // Restoring write permission lets QTemporaryDir delete the read-only folder when it is
    // destroyed.
    QVERIFY(::chmod(QFile::encodeName(racine.filePath(QStringLiteral("lecture_seule"))).constData(), 0755) == 0);
}

// Whichever layout this build installs, the program finds the lists of the
// plain layout and of Debian's games one, and only those of its own prefix.
void TestParametres::listes_des_deux_dispositions_data()
{
    // Columns give the program path and the folders to create, both relative to the scratch root,
    // then the lists folder expected.
    QTest::addColumn<QString>("programme");
    QTest::addColumn<QStringList>("dossiers");
    QTest::addColumn<QString>("listes");
    QTest::newRow("bin et share/trilvane")
        << "usr/bin/trilvane" << QStringList{"usr/share/trilvane/dictionnaires"} << "usr/share/trilvane/dictionnaires";
    QTest::newRow("games et share/games/trilvane")
        << "usr/games/trilvane" << QStringList{"usr/share/games/trilvane/dictionnaires"}
        << "usr/share/games/trilvane/dictionnaires";
    QTest::newRow("les listes d'un autre préfixe ne comptent pas")
        << "usr/local/games/trilvane"
        << QStringList{"usr/share/trilvane/dictionnaires", "usr/local/share/games/trilvane/dictionnaires"}
        << "usr/local/share/games/trilvane/dictionnaires";
    // None of the install layouts exists beside "usr/games", so the lists fall back beside the
    // program, with the doubled slash that a_cote produces.
    QTest::newRow("aucune") << "usr/games/trilvane" << QStringList{"usr/games/dictionnaires"}
                            << "usr/games//dictionnaires";
}

void TestParametres::listes_des_deux_dispositions()
{
    QFETCH(QString, programme);
    QFETCH(QStringList, dossiers);
    QFETCH(QString, listes);
    QTemporaryDir racine;
    // Only the program's folder is made; the program file itself never exists.
    QVERIFY(QDir().mkpath(QFileInfo(racine.filePath(programme)).absolutePath()));
    for (const QString& d : dossiers) QVERIFY(QDir().mkpath(racine.filePath(d)));
    // HOME points into the scratch root, so any player's folder that gets chosen lands there.
    const variable_posee h("HOME", QFile::encodeName(racine.filePath(QStringLiteral("maison"))));
    const emplacements e = emplacements_prevus(nom_systeme(racine.filePath(programme)));
    QCOMPARE(QString::fromStdString(e.dossier_listes), racine.filePath(listes));
}

// The start-up makes the player's folders that it is about to write in,
// and none for a copy that keeps its files beside it.
void TestParametres::dossiers_du_joueur_crees()
{
    QTemporaryDir racine;
    QVERIFY(QDir().mkpath(racine.filePath(QStringLiteral("portable"))));
    const variable_posee h("HOME", QFile::encodeName(racine.filePath(QStringLiteral("maison"))));
    const variable_posee c("XDG_CONFIG_HOME", non_definie);
    const variable_posee d("XDG_DATA_HOME", QFile::encodeName(racine.filePath(QStringLiteral("donnees"))));

    // The portable copy's folder exists and is writable, so nothing under HOME or XDG_DATA_HOME
    // may be created.
    emplacements_pour(nom_systeme(racine.filePath(QStringLiteral("portable/trilvane"))));
    QVERIFY(!QFileInfo::exists(racine.filePath(QStringLiteral("maison"))));
    QVERIFY(!QFileInfo::exists(racine.filePath(QStringLiteral("donnees"))));

    // The "absent" folder cannot be written to, so the player's folders are used. Config comes
    // from HOME/.config because XDG_CONFIG_HOME is unset, and data comes from XDG_DATA_HOME; the
    // program's own missing folder stays uncreated.
    const emplacements e = emplacements_pour(nom_systeme(racine.filePath(QStringLiteral("absent/trilvane"))));
    QCOMPARE(e.fichier_parametres, nom_systeme(racine.filePath(QStringLiteral("maison/.config/trilvane/trilvane.ini"))));
    QVERIFY(QFileInfo(racine.filePath(QStringLiteral("maison/.config/trilvane"))).isDir());
    QVERIFY(QFileInfo(racine.filePath(QStringLiteral("donnees/trilvane"))).isDir());
    QVERIFY(!QFileInfo::exists(racine.filePath(QStringLiteral("absent"))));
}

// An installed copy reads the player's settings, even with an old settings
// file beside the program: the list read ahead is the one the start-up takes.
void TestParametres::lecture_anticipee_des_parametres_du_demarrage()
{
    QTemporaryDir racine;
    QVERIFY(QDir().mkpath(racine.filePath(QStringLiteral("prefixe/share/trilvane/dictionnaires"))));
    QVERIFY(QDir().mkpath(racine.filePath(QStringLiteral("maison/.config/trilvane"))));
    const variable_posee h("HOME", QFile::encodeName(racine.filePath(QStringLiteral("maison"))));
    const variable_posee c("XDG_CONFIG_HOME", non_definie);
    const QString programme = racine.filePath(QStringLiteral("prefixe/bin/trilvane"));
    // Creates the parent folders, then writes the bytes as given, with no line-ending conversion.
    const auto ecrire = [](const QString& chemin, const QByteArray& octets) {
        QVERIFY(QDir().mkpath(QFileInfo(chemin).absolutePath()));
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(octets);
    };
    // Both lists have the same content, so only the folder named in the settings tells which list
    // was read ahead.
    for (const char* liste : {"a/liste.txt", "b/liste.txt"}) ecrire(racine.filePath(QString::fromLatin1(liste)), "chat\r\n");
    // The old file beside the program names b, while the player's file names a. The existing
    // prefixe/share/trilvane/dictionnaires folder makes this copy an installed one, so the
    // player's file is the one to read.
    ecrire(racine.filePath(QStringLiteral("prefixe/bin/trilvane.ini")),
           dix_lignes({QFile::encodeName(racine.filePath(QStringLiteral("b"))) + "/", "liste.txt", "0"}));
    ecrire(racine.filePath(QStringLiteral("maison/.config/trilvane/trilvane.ini")),
           dix_lignes({QFile::encodeName(racine.filePath(QStringLiteral("a"))) + "/", "liste.txt", "-3"}));

    // The read-ahead is started on whichever settings file emplacements_prevus picks, then waited
    // on before it is queried.
    lecture_anticipee anticipee(liste_des_parametres({emplacements_prevus(nom_systeme(programme)).fichier_parametres}));
    anticipee.attendre();
    // This holds only if the read-ahead took the list in a, the one the player's file names, and
    // not the one in b.
    QVERIFY(anticipee.prendre(chemin_de_liste(nom_systeme(racine.filePath(QStringLiteral("a"))) + "/", "liste.txt"),
                              longueur_minimale(-1)));
}

// An index beyond the options selects as the option group does, the close
// writes that selection, and lines 6 to 10 come back byte for byte.
void TestParametres::options_hors_limites_et_lignes_reservees()
{
    Dossier d;
    d.ecrire(QStringLiteral("liste.txt"), "chat\r\nchien\r\n");
    const QByteArray dossier = QFile::encodeName(d.racine()) + "/";
    // The reserved lines mix leading and trailing spaces, an empty line, bytes that are not UTF-8,
    // a tab and a "0". All of them must survive the round trip unchanged.
    const QList<QByteArray> reservees = {" six ", "", "\xE9\x80", "\t", "0"};
    d.ecrire(QStringLiteral("trilvane.ini"),
             dix_lignes(QList<QByteArray>{dossier, "liste.txt", "9", "-4", "255"} + reservees) + "onze\r\n");
    Repondeur r;
    {
        auto f = ouvrir_fenetre(d);
        QCOMPARE(f->RadioGroup_longueur_mot->count(), nombre_options_longueur);
        QCOMPARE(f->RadioGroup_nb_essais->count(), nombre_options_essais);
        // Values 9 and -4 lie outside the options. The groups show 3 and -1, and the close writes
        // "1" after the click and "-1" for the untouched group.
        QCOMPARE(f->RadioGroup_longueur_mot->itemIndex(), 3);
        QCOMPARE(f->RadioGroup_nb_essais->itemIndex(), -1);
        QCOMPARE(f->Color(), 255);
        cliquer_radio(f->RadioGroup_longueur_mot, 1);
        QCOMPARE(f->RadioGroup_longueur_mot->itemIndex(), 1);
        f->close();
    }
    QCOMPARE(r.vus, QStringList());
    QCOMPARE(d.lire(QStringLiteral("trilvane.ini")),
             dix_lignes(QList<QByteArray>{dossier, "liste.txt", "1", "-1", "255"} + reservees));
}

// Lines 3 and 4 are said once the list is chosen, line 5 after them; the
// close writes the defaults used over them.
void TestParametres::lignes_non_numeriques_dites_dans_l_ordre()
{
    Dossier d;
    d.ecrire(QStringLiteral("ailleurs/liste.txt"), "chat\r\nchien\r\n");
    d.parametres({d.racine(), QStringLiteral("manquante.txt"), QStringLiteral("trois"), QStringLiteral(" 4x"),
                  QStringLiteral("rouge")});
    Repondeur r;
    // Answers are used in queue order: first the file chooser picks the list in "ailleurs", then
    // three OK clicks dismiss the three warnings.
    r.puis(choisir_le_fichier(d.chemin(QStringLiteral("ailleurs/liste.txt"))));
    for (int i = 0; i < 3; ++i) r.puis(cliquer(QStringLiteral("OK")));
    {
        auto f = ouvrir_fenetre(d);
        QCOMPARE(f->RadioGroup_longueur_mot->itemIndex(), 0);
        QCOMPARE(f->RadioGroup_nb_essais->itemIndex(), 0);
        QCOMPARE(f->Color(), couleur_fond_defaut);
        f->close();
    }
    QCOMPARE(r.vus, (QStringList{QStringLiteral("fichier source des mots"),
                                 message_pas_un_nombre(d, 3, QStringLiteral("trois"), 0),
                                 message_pas_un_nombre(d, 4, QStringLiteral(" 4x"), 0),
                                 message_pas_un_nombre(d, 5, QStringLiteral("rouge"), couleur_fond_defaut)}));
    // The close writes the folder of the list actually chosen, with its trailing "/", and the
    // defaults in place of the bad lines.
    QCOMPARE(d.lire(QStringLiteral("trilvane.ini")),
             dix_lignes({QFile::encodeName(d.chemin(QStringLiteral("ailleurs"))) + "/", "liste.txt", "0", "0",
                         "11597567"}));
}

QTEST_MAIN(TestParametres)
#include "test_parametres.moc"
