// The window facing files that fail: a list replaced by a folder or by a
// file it may not read, a list replaced by a huge file, a full disk when it
// closes. It stays usable, says what happened, and loses nothing.

#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QGuiApplication>

#include <fstream>
#include <optional>

#include "enfant.hpp"
#include "outils.hpp"

namespace {

const QByteArray deux_mots = cp("chat;félin\r\nchien\r\n");
const QByteArray ancien_historique = cp("<chat>=4        \tgagné\t4 ok\t0 faux\r\n<chien>=5       \tperdu\t2 ok\t9 faux\r\n");

bool montage_possible = false;
QString pourquoi_pas_de_montage;

Qt::CursorShape curseur()
{
    const QCursor* c = QGuiApplication::overrideCursor();
    return c ? c->shape() : Qt::BitmapCursor;
}

// While it lives, this thread opens files as nobody would: root reads
// everything otherwise.
class lecture_sans_droits {
public:
    lecture_sans_droits()
    {
        if (::geteuid() != 0) return;
        ::setfsuid(personne);
        actif_ = static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1))) == personne;
    }
    ~lecture_sans_droits()
    {
        if (::geteuid() == 0) ::setfsuid(0);
    }
    bool actif() const { return actif_; }

private:
    static constexpr uid_t personne = 65534;
    bool actif_ = true;
};

// A tmpfs mounted over a folder, taken off before the folder goes.
class tmpfs_monte {
public:
    explicit tmpfs_monte(const QString& dossier) : dossier_(dossier) { monter_tmpfs(dossier.toStdString(), "1m"); }
    ~tmpfs_monte() { ::umount2(QFile::encodeName(dossier_).constData(), MNT_DETACH); }

private:
    QString dossier_;
};

// Lines "motNNNNNNN;définition NNNNNNN" up to the size; returns their count.
std::size_t ecrire_grande_liste(const QString& chemin, std::size_t taille)
{
    std::ofstream f(QFile::encodeName(chemin).toStdString(), std::ios::binary | std::ios::trunc);
    std::size_t ecrit = 0, lignes = 0;
    while (ecrit < taille) {
        const std::string n = std::to_string(1000000 + lignes);
        const std::string ligne = "mot" + n + ";d\xE9" "finition num\xE9ro " + n + "\r\n";
        f << ligne;
        ecrit += ligne.size();
        ++lignes;
    }
    return lignes;
}

// One line: a word and a definition of about 5 MB each, full of UTF-8 to repair.
void ecrire_une_ligne(const QString& chemin, std::size_t taille)
{
    const std::string motif = "\xC3\xA9t\xC3\xA9 ch\xC3\xA2teau ";
    std::string ligne;
    while (ligne.size() < taille / 2) ligne += motif;
    ligne += ", ";
    while (ligne.size() < taille) ligne += motif;
    std::ofstream(QFile::encodeName(chemin).toStdString(), std::ios::binary | std::ios::trunc) << ligne;
}

QString texte_du_compte(std::size_t n)
{
    if (n < 1000) return QStringLiteral(" %1 mots ou expressions").arg(n);
    return QStringLiteral("%1 %2 mots ou expressions").arg(n / 1000).arg(n % 1000, 3, 10, QLatin1Char('0'));
}

}  // namespace

class TestFenetreFichiers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void liste_remplacee_illisible_data();
    void liste_remplacee_illisible();
    void liste_remplacee_par_un_gros_fichier_data();
    void liste_remplacee_par_un_gros_fichier();
    void disque_plein_a_la_fermeture_data();
    void disque_plein_a_la_fermeture();
};

void TestFenetreFichiers::liste_remplacee_illisible_data()
{
    QTest::addColumn<bool>("dossier");
    QTest::addColumn<QString>("raison");
    QTest::newRow("un dossier") << true << QStringLiteral("c'est un dossier");
    QTest::newRow("sans droit de lecture") << false << QStringLiteral("accès refusé");
}

// The list changes under the window, which reads it again when the length
// option changes: the reading fails, the previous list stays.
void TestFenetreFichiers::liste_remplacee_illisible()
{
    QFETCH(bool, dossier);
    QFETCH(QString, raison);
    Dossier d;
    d.liste_et_parametres(deux_mots);
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    QCOMPARE(f->Label14->caption(), QStringLiteral(" 2 mots ou expressions"));
    const liste_textes mots = f->etat.liste_mots;

    const QString liste = d.chemin(QStringLiteral("liste.txt"));
    QVERIFY(QFile::remove(liste));
    if (dossier) {
        QVERIFY(QDir().mkpath(liste + QStringLiteral("/dedans")));
    } else {
        d.ecrire(QStringLiteral("liste.txt"), cp("autre\r\nliste\r\n"));
        QVERIFY(::chmod(QFile::encodeName(liste).constData(), 0) == 0);
        QVERIFY(::chmod(QFile::encodeName(d.racine()).constData(), 0755) == 0);
    }

    r.puis([&](QWidget* w) {
        // The wait is over before the message shows.
        QVERIFY(!f->Panel1->isVisible());
        QCOMPARE(curseur(), Qt::ArrowCursor);
        cliquer(QStringLiteral("OK"))(w);
    });
    {
        std::optional<lecture_sans_droits> sans_droits;
        if (!dossier) {
            sans_droits.emplace();
            if (!sans_droits->actif()) QSKIP("impossible de lire en tant que nobody");
        }
        cliquer_radio(f->RadioGroup_longueur_mot, 1);  // ">= 5 lettres": reads the list again
    }
    QCOMPARE(r.vus.size(), 1);
    QVERIFY2(r.vus[0].contains(liste), qPrintable(r.vus[0]));
    QVERIFY2(r.vus[0].contains(raison), qPrintable(r.vus[0]));

    // "chat", shorter than 5, is still there: nothing was read.
    QVERIFY(f->etat.liste_mots == mots);
    QCOMPARE(f->Label14->caption(), QStringLiteral(" 2 mots ou expressions"));
    QVERIFY(!f->Panel1->isVisible());
    QCOMPARE(curseur(), Qt::ArrowCursor);
    QVERIFY(f->etat.partie.mot_tire() == "chat" || f->etat.partie.mot_tire() == "chien");
    QCOMPARE(f->etat.partie.lettres_restantes(), 26);
    jouer(*f, "z");
    QCOMPARE(f->etat.partie.lettres_restantes(), 25);
    QCOMPARE(f->etat.partie.nb_rates(), 1);
}

void TestFenetreFichiers::liste_remplacee_par_un_gros_fichier_data()
{
    QTest::addColumn<bool>("une_ligne");
    QTest::newRow("100 Mo") << false;
    QTest::newRow("une ligne de 10 Mo") << true;
}

// A huge list is a list: read without a message, and the window plays on it.
void TestFenetreFichiers::liste_remplacee_par_un_gros_fichier()
{
    QFETCH(bool, une_ligne);
    Dossier d;
    d.liste_et_parametres(deux_mots);
    Repondeur r;
    auto f = ouvrir_fenetre(d);

    const QString liste = d.chemin(QStringLiteral("liste.txt"));
    std::size_t mots = 1;
    if (une_ligne) {
        ecrire_une_ligne(liste, 10'000'000);
    } else {
        mots = ecrire_grande_liste(liste, 100'000'000);
    }
    cliquer_radio(f->RadioGroup_longueur_mot, 1);
    QCOMPARE(r.vus, QStringList());
    QCOMPARE(f->etat.liste_mots.count(), mots);
    QCOMPARE(f->Label14->caption(), texte_du_compte(mots));
    QVERIFY(!f->Panel1->isVisible());
    QCOMPARE(curseur(), Qt::ArrowCursor);
    if (une_ligne) {
        QCOMPARE(f->etat.partie.mot_tire().substr(0, 12), std::string("\xE9t\xE9 ch\xE2teau "));
        QCOMPARE(f->etat.definition.substr(0, 12), std::string("\xE9t\xE9 ch\xE2teau "));
    }

    jouer(*f, "t");
    QCOMPARE(f->etat.partie.lettres_restantes(), 25);
    QCOMPARE(f->etat.partie.nb_reussis(), 1);
    QTest::mouseClick(f->Panel_tirage_new_mot, Qt::LeftButton);  // a new word, in mid-game
    QCOMPARE(f->etat.partie.lettres_restantes(), 26);
    QCOMPARE(r.vus, QStringList());
    if (!une_ligne) return;

    // Played to its end: the dialog, the history line, the next game.
    r.puis(cliquer(QStringLiteral("Continuer")));
    jouer(*f, "etchau");
    QCOMPARE(r.vus.size(), 1);
    QVERIFY(r.vus[0].startsWith(QStringLiteral("\n  Partie gagnée")));
    QCOMPARE(lignes(f->Memo1).size(), 1);
    QCOMPARE(f->etat.partie.lettres_restantes(), 26);
}

void TestFenetreFichiers::disque_plein_a_la_fermeture_data()
{
    QTest::addColumn<bool>("tmpfs");
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<QString>("raison");
    QTest::newRow("disque plein, fermer quand même") << true << "Oui" << QStringLiteral("disque plein");
    QTest::newRow("disque plein, rester ouvert") << true << "Non" << QStringLiteral("disque plein");
    QTest::newRow("taille limitée, fermer quand même") << false << "Oui" << QStringLiteral("fichier trop volumineux");
    QTest::newRow("taille limitée, rester ouvert") << false << "Non" << QStringLiteral("fichier trop volumineux");
}

// Closing on a full disk: the history says why and asks; the settings fail
// silently; both files stay as they were, with nothing beside them.
void TestFenetreFichiers::disque_plein_a_la_fermeture()
{
    QFETCH(bool, tmpfs);
    QFETCH(QString, reponse);
    QFETCH(QString, raison);
    Dossier d;
    std::optional<tmpfs_monte> monte;
    if (tmpfs) {
        if (!montage_possible) QSKIP(qPrintable(QStringLiteral("pas de tmpfs ici : ") + pourquoi_pas_de_montage));
        monte.emplace(d.racine());
    }
    d.liste_et_parametres(deux_mots, 0, 3);
    d.ecrire(QStringLiteral("mem_1.txt"), ancien_historique);
    const QByteArray anciens_parametres = d.lire(QStringLiteral("trilvane.ini"));
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    QCOMPARE(lignes(f->Memo1).size(), 2);
    f->Memo1->ajouterLigne(QStringLiteral("nouvelle"));
    cliquer_radio(f->RadioGroup_nb_essais, 1);

    const QString remplissage = d.chemin(QStringLiteral("remplissage"));
    if (tmpfs) {
        remplir(remplissage.toStdString(), 0);
    } else {
        limiter_taille_des_fichiers(16);
    }
    auto lever_la_panne = [&] {
        if (tmpfs) {
            QFile::remove(remplissage);
        } else {
            lever_la_limite_de_taille();
        }
    };

    r.puis(cliquer(reponse));
    f->close();
    if (reponse == QLatin1String("Oui")) lever_la_panne();
    QCOMPARE(r.vus.size(), 1);  // the settings say nothing
    QVERIFY2(r.vus[0].contains(d.chemin(QStringLiteral("mem_1.txt"))), qPrintable(r.vus[0]));
    QVERIFY2(r.vus[0].contains(raison), qPrintable(r.vus[0]));
    QCOMPARE(d.lire(QStringLiteral("mem_1.txt")), ancien_historique);
    QCOMPARE(d.lire(QStringLiteral("trilvane.ini")), anciens_parametres);

    if (reponse == QLatin1String("Oui")) {
        QVERIFY(!f->isVisible());
    } else {
        // Still open; once there is room again, closing saves both.
        QVERIFY(f->isVisible());
        lever_la_panne();
        f->close();
        QCOMPARE(r.vus.size(), 1);
        QVERIFY(!f->isVisible());
        QCOMPARE(d.lire(QStringLiteral("mem_1.txt")), ancien_historique + "nouvelle\r\n");
        QCOMPARE(d.lignes_parametres()[3], QStringLiteral("1"));
    }
    QCOMPARE(QDir(d.racine()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"liste.txt", "mem_1.txt", "trilvane.ini"}));
}

int main(int argc, char** argv)
{
    // While there is one thread: the tmpfs mounted later stay in this process.
    try {
        espace_de_montage_prive(false);
        montage_possible = true;
    } catch (const impossible& e) {
        pourquoi_pas_de_montage = QString::fromLocal8Bit(e.what());
    }
    QApplication application(argc, argv);
    TestFenetreFichiers test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_fenetre_fichiers.moc"
