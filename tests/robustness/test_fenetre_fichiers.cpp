// SPDX-License-Identifier: GPL-3.0-or-later
// The window facing files that fail: a list replaced by a folder or by a
// file it may not read, a list replaced by a huge file or by one too large
// for memory (on one core or many), a full disk when it closes, a kill after
// a game, file names beyond Windows-1252, a start with no thread to be had.
// It stays usable, says what happened, and loses nothing.

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QColorDialog>
#include <QGuiApplication>
#include <QProcess>
#include <QThread>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

#include "enfant.hpp"
#include "outils.hpp"
#include "support/textes.hpp"
#include "ui/qt/apparence.hpp"
#include "ui/qt/identite_application.hpp"
#include "app/fin_de_session.hpp"
#include "lists/lecture_anticipee.hpp"
#include "storage/parametres.hpp"
#include "ui/qt/texte_qt.hpp"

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

// One line: a word and a definition of half the size each, full of UTF-8 to
// repair, after the lines of avant.
void ecrire_une_ligne(const QString& chemin, std::size_t taille, const std::string& avant = {})
{
    const std::string motif = "\xC3\xA9t\xC3\xA9 ch\xC3\xA2teau ";
    std::string ligne = avant;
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


// The window's game on a list of one word, played to its end.
void gagner_chat(TForm1& f)
{
    for (char c : {'c', 'h', 'a', 't'}) QTest::mouseClick(tuile(f, c), Qt::LeftButton);
}

// An environment variable set for one test, put back afterwards.
class variable_le_temps_d_un_test {
public:
    variable_le_temps_d_un_test(const char* nom, const QByteArray& valeur)
        : nom_(nom), avant_(qgetenv(nom)), existait_(qEnvironmentVariableIsSet(nom))
    {
        if (valeur.isNull()) {
            qunsetenv(nom);
        } else {
            qputenv(nom, valeur);
        }
    }
    ~variable_le_temps_d_un_test()
    {
        if (existait_) {
            qputenv(nom_, avant_);
        } else {
            qunsetenv(nom_);
        }
    }

private:
    const char* nom_;
    QByteArray avant_;
    bool existait_;
};

// ------------------------------------------------------------ child modes
// Started again with one of these and a folder, this program plays the part
// that the parent cannot play in itself: be killed, or run short of memory.

const char* const mode_partie_puis_attente = "--partie-puis-attente";
const char* const mode_liste_sous_limite = "--liste-sous-limite";
const char* const mode_fin_de_session = "--fin-de-session";
const char* const mode_tenir_un_verrou = "--tenir-un-verrou";

void dire(const QByteArray& ligne)
{
    std::fwrite(ligne.constData(), 1, static_cast<std::size_t>(ligne.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Wins a game, says so while the end-of-game dialog is open, and waits there.
int partie_puis_attente(const QString& dossier)
{
    TForm1 f(dossier + QStringLiteral("/trilvane"));
    f.show();
    QTimer guet;
    QObject::connect(&guet, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget()) {
            guet.stop();
            dire("fini");
        }
    });
    guet.start(10);
    gagner_chat(f);
    return 1;  // killed before the dialog closes
}

// The list, replaced by one too large for the memory left, is read again.
int liste_sous_limite(const QString& dossier)
{
    dire("coeurs " + QByteArray::number(coeurs_permis()) + ", fils " + QByteArray::number(QThread::idealThreadCount()));
    TForm1 f(dossier + QStringLiteral("/trilvane"));
    f.show();
    const liste_textes mots = f.seance().listes().liste_mots;
    const QString compte = f.Label14->caption();
    QFile::remove(dossier + QStringLiteral("/liste.txt"));
    QFile::rename(dossier + QStringLiteral("/grande.txt"), dossier + QStringLiteral("/liste.txt"));

    // Room for the 80 MB file and less than one list of its size: the reading
    // needs the file, then room for its words and for its definitions.
    try {
        limiter_la_memoire(160u << 20);
    } catch (const impossible&) {
        return 2;
    }
    QStringList vus;
    QTimer guet;
    QObject::connect(&guet, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            vus << Repondeur::texte(d);
            d->accept();
        }
    });
    guet.start(10);
    cliquer_radio(f.RadioGroup_longueur_mot, 1);  // reads the list again
    guet.stop();

    dire(vus.join(QStringLiteral(" | ")).replace(QLatin1Char('\n'), QLatin1Char(' ')).toUtf8());
    dire(f.seance().listes().liste_mots == mots ? "liste gardee" : "liste perdue");
    dire(f.Label14->caption() == compte ? "compte garde" : "compte change");
    QTest::mouseClick(tuile(f, 'z'), Qt::LeftButton);
    dire(f.seance().partie().nb_rates() == 1 ? "jeu continue" : "jeu arrete");
    f.Memo1->ajouterLigne(QStringLiteral("tapee"));
    f.close();
    dire(f.isVisible() ? "ouverte" : "fermee");
    return 0;
}

const char* const mode_lecture_anticipee = "--lecture-anticipee";

// The start-up's reading ahead, with room for a thread's stack or without:
// says where what it needs first ran, and whether the list was read there.
int lecture_anticipee_seule(const QString& dossier, bool sans_fil)
{
    if (sans_fil) limiter_la_memoire(1u << 20);  // a thread's stack takes 8 MiB
    const auto ici = std::this_thread::get_id();
    std::thread::id ou;
    lecture_anticipee l(liste_des_parametres({nom_systeme(dossier + QStringLiteral("/trilvane.ini"))}),
                        [&] { ou = std::this_thread::get_id(); });
    const bool lue = l.prendre(nom_systeme(dossier + QStringLiteral("/liste.txt")), 1).has_value();
    dire(QByteArray(ou == ici ? "ici" : "ailleurs") + (lue ? ", lue" : ", pas lue"));
    return 0;
}

const QColor couleur_choisie(10, 20, 30);

// Answers as a player would: OK to a warning, "Continuer" at the end of a
// game, a colour in the colour dialog.
void repondre_en_joueur(QWidget* m)
{
    if (auto* c = qobject_cast<QColorDialog*>(m)) {
        c->setCurrentColor(couleur_choisie);
        c->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    } else if (QAbstractButton* b = bouton_nomme(m, QStringLiteral("Continuer"))) {
        b->click();
    } else if (QAbstractButton* ok = bouton_nomme(m, QStringLiteral("OK"))) {
        ok->click();
    }
}

// Says each dialog as it shows, before anyone could answer it.
class rapporteur_de_dialogues : public QObject {
protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Show) {
            if (auto* d = qobject_cast<QDialog*>(objet)) dire("dialogue : " + Repondeur::texte(d).replace('\n', ' ').toUtf8());
        }
        return false;
    }
};

// Two games won, the tries option and the colour changed, as a session
// that ends with the window open leaves them; then "pret", with the
// dialog of a third game's end open when asked, and a wait to be ended.
int fin_de_session_attendue(const QString& dossier, bool dialogue_ouvert)
{
    QTimer joueur;
    QObject::connect(&joueur, &QTimer::timeout, [] {
        if (QWidget* m = QApplication::activeModalWidget()) repondre_en_joueur(m);
    });
    joueur.start(5);
    TForm1 f(dossier + QStringLiteral("/trilvane"));
    const fin_de_session session(f);
    f.show();
    gagner_chat(f);
    gagner_chat(f);
    cliquer_radio(f.RadioGroup_nb_essais, 1);
    f.FormDblClick(&f);
    joueur.stop();

    rapporteur_de_dialogues rapporteur;
    QTimer guet;
    QObject::connect(&guet, &QTimer::timeout, [&] {
        if (dialogue_ouvert && !QApplication::activeModalWidget()) return;
        guet.stop();
        qApp->installEventFilter(&rapporteur);
        dire("pret");
    });
    guet.start(10);
    if (dialogue_ouvert) gagner_chat(f);
    return QApplication::exec();
}

// Holds a lock on the file as a save under way does, until stdin closes.
int tenir_un_verrou(const char* fichier)
{
    const int fd = ::open(fichier, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0) return 1;
    dire("tenu");
    char c = 0;
    while (::read(0, &c, 1) > 0) {
    }
    return 0;
}

// Reads what the child says until it has said the word.
bool attendre_le_mot(QProcess& enfant, const char* mot, QByteArray& dit)
{
    while (!dit.contains(mot) && enfant.waitForReadyRead(60000)) dit += enfant.readAllStandardOutput();
    if (!dit.contains(mot)) dit += enfant.readAllStandardError();
    return dit.contains(mot);
}

// A save under way in another process: its temporary file, locked.
class sauvegarde_en_cours {
public:
    explicit sauvegarde_en_cours(const QString& fichier)
    {
        enfant_.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode_tenir_un_verrou), fichier});
        QByteArray dit;
        tenu_ = enfant_.waitForStarted() && attendre_le_mot(enfant_, "tenu", dit);
    }
    ~sauvegarde_en_cours()
    {
        enfant_.closeWriteChannel();
        if (!enfant_.waitForFinished(10000)) enfant_.kill();
        enfant_.waitForFinished();
    }
    bool tenu() const { return tenu_; }
    // Killed before its rename: the file stays, the lock goes with the process.
    void tuer()
    {
        enfant_.kill();
        enfant_.waitForFinished();
    }

private:
    QProcess enfant_;
    bool tenu_ = false;
};

QStringList noms_dans(const QString& dossier)
{
    return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

class TestFenetreFichiers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void liste_remplacee_illisible_data();
    void liste_remplacee_illisible();
    void liste_remplacee_par_un_gros_fichier();
    void liste_d_une_ligne_de_20_mo_data();
    void liste_d_une_ligne_de_20_mo();
    void ce_que_la_lecture_laisse_de_cote_data();
    void ce_que_la_lecture_laisse_de_cote();
    void avertissement_une_fois_au_demarrage_data();
    void avertissement_une_fois_au_demarrage();
    void disque_plein_a_la_fermeture_data();
    void disque_plein_a_la_fermeture();
    void noms_hors_windows_1252();
    void historique_octet_pour_octet();
    void tue_apres_une_partie();
    void historique_illisible_pas_remplace_apres_une_partie();
    void liste_trop_grande_pour_la_memoire_data();
    void liste_trop_grande_pour_la_memoire();
    void lecture_anticipee_sans_fil_data();
    void lecture_anticipee_sans_fil();
    void fin_de_session_data();
    void fin_de_session();
    void serveur_x_perdu();
    void temporaires_retires_au_demarrage();
    void nom_sur_deux_lignes_refuse_data();
    void nom_sur_deux_lignes_refuse();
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
    const liste_textes mots = f->seance().listes().liste_mots;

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
    QVERIFY(f->seance().listes().liste_mots == mots);
    QCOMPARE(f->Label14->caption(), QStringLiteral(" 2 mots ou expressions"));
    QVERIFY(!f->Panel1->isVisible());
    QCOMPARE(curseur(), Qt::ArrowCursor);
    QVERIFY(f->seance().partie().mot_tire() == "chat" || f->seance().partie().mot_tire() == "chien");
    QCOMPARE(f->seance().partie().lettres_restantes(), 26);
    jouer(*f, "z");
    QCOMPARE(f->seance().partie().lettres_restantes(), 25);
    QCOMPARE(f->seance().partie().nb_rates(), 1);
}

// A huge list is a list: read without a message, and the window plays on it.
void TestFenetreFichiers::liste_remplacee_par_un_gros_fichier()
{
    Dossier d;
    d.liste_et_parametres(deux_mots);
    Repondeur r;
    auto f = ouvrir_fenetre(d);

    const QString liste = d.chemin(QStringLiteral("liste.txt"));
    const std::size_t mots = ecrire_grande_liste(liste, 100'000'000);
    cliquer_radio(f->RadioGroup_longueur_mot, 1);
    QCOMPARE(r.vus, QStringList());
    QCOMPARE(f->seance().listes().liste_mots.count(), mots);
    QCOMPARE(f->Label14->caption(), texte_du_compte(mots));
    QVERIFY(!f->Panel1->isVisible());
    QCOMPARE(curseur(), Qt::ArrowCursor);

    jouer(*f, "t");
    QCOMPARE(f->seance().partie().lettres_restantes(), 25);
    QCOMPARE(f->seance().partie().nb_reussis(), 1);
    QTest::mouseClick(f->Panel_tirage_new_mot, Qt::LeftButton);  // a new word, in mid-game
    QCOMPARE(f->seance().partie().lettres_restantes(), 26);
    QCOMPARE(r.vus, QStringList());
}

void TestFenetreFichiers::liste_d_une_ligne_de_20_mo_data()
{
    QTest::addColumn<bool>("avec_un_mot");
    QTest::newRow("la ligne seule") << false;
    QTest::newRow("la ligne et un mot") << true;
}

// A whole text on one line is no word: the window opens on the list, says
// that it left the line out, and plays the list's other words, whose
// history line is as short as they are.
void TestFenetreFichiers::liste_d_une_ligne_de_20_mo()
{
    QFETCH(bool, avec_un_mot);
    Dossier d;
    d.liste_et_parametres(QByteArray());
    const QString liste = d.chemin(QStringLiteral("liste.txt"));
    ecrire_une_ligne(liste, 20'000'000, avec_un_mot ? "chat\r\n" : "");
    Repondeur r;
    r.puis(cliquer(QStringLiteral("OK")));
    auto f = ouvrir_fenetre(d);
    const QString laissee = QStringLiteral("1 ligne de plus de 4096 octets a été laissée de côté.");
    const QString attendu = avec_un_mot
        ? QStringLiteral("La liste de mots\n<%1>\n: %2").arg(liste, laissee)
        : QStringLiteral("La liste de mots\n<%1>\n: aucun mot lisible\u00A0: la liste n'est peut-être pas en français "
                         "ou pas en texte.\n\n%2").arg(liste, laissee);
    QCOMPARE(r.vus, QStringList{attendu});
    QCOMPARE(f->seance().listes().liste_travail.count(), avec_un_mot ? 2u : 1u);
    QCOMPARE(f->Label14->caption(), texte_du_compte(avec_un_mot ? 1 : 0));
    QVERIFY(!f->Panel1->isVisible());
    QCOMPARE(curseur(), Qt::ArrowCursor);
    if (!avec_un_mot) {
        // Idle, as with no list.
        QCOMPARE(f->Label_masque->caption(), QStringLiteral("--------mot à deviner------------"));
        return;
    }

    QCOMPARE(f->seance().partie().mot_tire(), std::string("chat"));
    jouer(*f, "t");
    QCOMPARE(f->seance().partie().nb_reussis(), 1);
    QCOMPARE(f->seance().partie().lettres_restantes(), 25);
    QCOMPARE(f->Label_masque->caption(), QStringLiteral(" _ _ _ t"));
    r.puis(cliquer(QStringLiteral("Continuer")));
    jouer(*f, "cha");
    QCOMPARE(r.vus.size(), 2);
    QVERIFY(r.vus[1].startsWith(QStringLiteral("\n  Partie gagnée")));
    QVERIFY(d.lire(QStringLiteral("mem_1.txt")).startsWith("<chat>=4        \tgagn\xE9\t"));
    QVERIFY(d.lire(QStringLiteral("mem_1.txt")).size() < 100);
}

void TestFenetreFichiers::ce_que_la_lecture_laisse_de_cote_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QString>("constat");  // empty: no message
    QTest::addColumn<int>("mots");
    const QByteArray longue(5000, 'x');
    const QString aucun = QStringLiteral("aucun mot lisible\u00A0: la liste n'est peut-être pas en français ou pas en texte.");
    QTest::newRow("une ligne trop longue") << "chat\r\n" + longue + "\r\n"
                                           << QStringLiteral("1 ligne de plus de 4096 octets a été laissée de côté.") << 1;
    QTest::newRow("trois lignes trop longues")
        << longue + "\r\nchat\r\n" + longue + "\n" + longue
        << QStringLiteral("3 lignes de plus de 4096 octets ont été laissées de côté.") << 1;
    QTest::newRow("une ligne à la borne") << QByteArray(4096, 'y') + "\r\nchat\r\n" << QString() << 2;
    QTest::newRow("grec") << QByteArray("\xCE\xB1\xCE\xB2\xCE\xB3\r\n\xCE\xB4\xCE\xAD\xCE\xBB\xCF\x84\xCE\xB1\r\n")
                          << aucun << 0;
    QTest::newRow("binaire") << QByteArray("\0\x01\x02\x03 garbage\r\n", 14) << aucun << 0;
    QTest::newRow("vide") << QByteArray() << QString() << 0;
    QTest::newRow("lignes blanches") << QByteArray("\r\n  \r\n\t\r\n") << QString() << 0;
    QTest::newRow("UTF-16 sans BOM") << QByteArray("c\0h\0a\0t\0\r\0\n\0", 12) << QString() << 1;
}

// A list chosen in the dialog: what its reading left out, if anything, is
// said once, naming the file; the count says what was kept.
void TestFenetreFichiers::ce_que_la_lecture_laisse_de_cote()
{
    QFETCH(QByteArray, octets);
    QFETCH(QString, constat);
    QFETCH(int, mots);
    Dossier d;
    d.liste_et_parametres(deux_mots);
    d.ecrire(QStringLiteral("autre liste.txt"), octets);
    const QString liste = d.chemin(QStringLiteral("autre liste.txt"));
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    r.puis(choisir_le_fichier(liste));
    if (!constat.isEmpty()) {
        r.puis([&](QWidget* w) {
            QVERIFY(!f->Panel1->isVisible());
            QCOMPARE(curseur(), Qt::ArrowCursor);
            cliquer(QStringLiteral("OK"))(w);
        });
    }
    QTest::mouseClick(f->SpeedButton1, Qt::LeftButton);
    QCOMPARE(r.restantes(), 0u);
    QStringList attendus{QStringLiteral("fichier source des mots")};
    if (!constat.isEmpty()) attendus << QStringLiteral("La liste de mots\n<%1>\n: %2").arg(liste, constat);
    QCOMPARE(r.vus, attendus);
    QCOMPARE(f->seance().listes().liste_mots.count(), static_cast<std::size_t>(mots));
    QCOMPARE(f->Label14->caption(), texte_du_compte(static_cast<std::size_t>(mots)));
    QCOMPARE(f->Label15->caption(), QStringLiteral("autre liste.txt"));
    QVERIFY(!f->Panel1->isVisible());
    QCOMPARE(curseur(), Qt::ArrowCursor);
}

void TestFenetreFichiers::avertissement_une_fois_au_demarrage_data()
{
    QTest::addColumn<bool>("tuyau");
    QTest::addColumn<QString>("constat");
    QTest::newRow("un tuyau") << true << QStringLiteral("n'a pas pu être lue\u00A0: ce n'est pas un fichier ordinaire.");
    QTest::newRow("une ligne trop longue") << false
                                           << QStringLiteral(": 1 ligne de plus de 4096 octets a été laissée de côté.");
}

// The settings name a list that is gone: the player chooses one in the
// start-up's dialog, which reads it, then the start-up reads it again. What
// is wrong with it is said once; chosen again later, it is said again.
void TestFenetreFichiers::avertissement_une_fois_au_demarrage()
{
    QFETCH(bool, tuyau);
    QFETCH(QString, constat);
    Dossier d;
    d.liste_et_parametres(deux_mots);
    QVERIFY(QFile::remove(d.chemin(QStringLiteral("liste.txt"))));
    const QString choisie = d.chemin(QStringLiteral("choisie"));
    if (tuyau) {
        QVERIFY(::mkfifo(QFile::encodeName(choisie).constData(), 0600) == 0);
    } else {
        d.ecrire(QStringLiteral("choisie"), "chat\r\n" + QByteArray(5000, 'x') + "\r\n");
    }
    const QString message = QStringLiteral("La liste de mots\n<%1>\n%2").arg(choisie, constat);
    Repondeur r;
    r.puis(choisir_le_fichier(choisie)).puis(cliquer(QStringLiteral("OK")));
    auto f = ouvrir_fenetre(d);
    QCOMPARE(r.vus, QStringList({QStringLiteral("fichier source des mots"), message}));
    QCOMPARE(f->Label15->caption(), QStringLiteral("choisie"));

    r.puis(choisir_le_fichier(choisie)).puis(cliquer(QStringLiteral("OK")));
    QTest::mouseClick(f->SpeedButton1, Qt::LeftButton);
    QCOMPARE(r.vus.mid(2), QStringList({QStringLiteral("fichier source des mots"), message}));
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


// An installed copy in the home folder "/home/łukasz", and a list in a folder
// "Łódź": the list loads, the next start finds it again without asking, and
// both files are saved where the player's folders are.
void TestFenetreFichiers::noms_hors_windows_1252()
{
    QTemporaryDir racine;
    const QString maison = racine.path() + QStringLiteral("/home/łukasz");
    const QString programme = racine.path() + QStringLiteral("/prefixe/bin/trilvane");
    QVERIFY(QDir().mkpath(maison));
    QVERIFY(QDir().mkpath(racine.path() + QStringLiteral("/prefixe/share/trilvane/dictionnaires")));
    const QString liste = racine.path() + QStringLiteral("/Łódź/liste ł.txt");
    QVERIFY(QDir().mkpath(QFileInfo(liste).absolutePath()));
    {
        QFile f(liste);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("chat\r\n");
    }
    const variable_le_temps_d_un_test home("HOME", QFile::encodeName(maison));
    const variable_le_temps_d_un_test config("XDG_CONFIG_HOME", QByteArray());
    const variable_le_temps_d_un_test donnees("XDG_DATA_HOME", QByteArray());
    identifier_application();
    const QString parametres = maison + QStringLiteral("/.config/trilvane/trilvane.ini");
    const QString historique = maison + QStringLiteral("/.local/share/trilvane/mem_1.txt");

    Repondeur r;
    {
        TForm1 f(programme);
        f.show();
        QVERIFY(QFileInfo::exists(parametres));
        r.puis(choisir_le_fichier(liste));
        QTest::mouseClick(f.SpeedButton1, Qt::LeftButton);
        QCOMPARE(textes(f.seance().listes().liste_mots), std::vector<std::string>{"chat"});
        QCOMPARE(f.Label15->caption(), QStringLiteral("liste ł.txt"));
        r.puis(cliquer(QStringLiteral("Continuer")));
        gagner_chat(f);
        f.close();
        QVERIFY(!f.isVisible());
    }
    QCOMPARE(r.vus.size(), 2);
    QFile p(parametres);
    QVERIFY(p.open(QIODevice::ReadOnly));
    const QList<QByteArray> lignes_lues = p.readAll().split('\n');
    QCOMPARE(lignes_lues.value(0), QFile::encodeName(QFileInfo(liste).absolutePath()) + "/\r");
    QCOMPARE(lignes_lues.value(1), QByteArray("liste \xC5\x82.txt\r"));
    QFile h(historique);
    QVERIFY(h.open(QIODevice::ReadOnly));
    const QByteArray ligne = h.readAll();
    QVERIFY2(ligne.startsWith("<chat>=4"), ligne.constData());

    // The next start: no dialog, the same list, the same history.
    {
        TForm1 f(programme);
        f.show();
        QCOMPARE(textes(f.seance().listes().liste_mots), std::vector<std::string>{"chat"});
        QCOMPARE(f.Label15->caption(), QStringLiteral("liste ł.txt"));
        QCOMPARE(lignes(f.Memo1).size(), 1);
        f.close();
    }
    QCOMPARE(r.vus.size(), 2);
}

// Every byte of a history line, the no-break space and the bytes that
// Windows-1252 leaves undefined included, survives a load and a save.
void TestFenetreFichiers::historique_octet_pour_octet()
{
    Dossier d;
    d.liste_et_parametres(deux_mots);
    QByteArray tous;
    for (int o = 1; o < 256; ++o) {
        if (o != '\r' && o != '\n') tous += static_cast<char>(o);
    }
    const QByteArray ancien = "<chat>=4\xA0\xA0\tgagn\xE9\r\n" + tous + "\r\n\xA0\r\n";
    d.ecrire(QStringLiteral("mem_1.txt"), ancien);
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    f->close();
    QCOMPARE(r.vus, QStringList());
    QCOMPARE(d.lire(QStringLiteral("mem_1.txt")), ancien);
}

// A game won, then the program killed: the history holds the game.
void TestFenetreFichiers::tue_apres_une_partie()
{
    Dossier d;
    d.liste_et_parametres("chat\r\n");
    d.ecrire(QStringLiteral("mem_1.txt"), ancien_historique);
    QProcess enfant;
    enfant.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode_partie_puis_attente), d.racine()});
    QVERIFY(enfant.waitForStarted());
    QByteArray dit;
    while (!dit.contains("fini") && enfant.waitForReadyRead(60000)) dit += enfant.readAllStandardOutput();
    QVERIFY2(dit.contains("fini"), (dit + enfant.readAllStandardError()).constData());
    enfant.kill();
    QVERIFY(enfant.waitForFinished());
    QCOMPARE(enfant.exitStatus(), QProcess::CrashExit);

    const QByteArray apres = d.lire(QStringLiteral("mem_1.txt"));
    QVERIFY2(apres.startsWith(ancien_historique + "<chat>=4        \tgagn\xE9\t"), apres.constData());
    QVERIFY(apres.endsWith("\r\n"));
    QCOMPARE(apres.count('\n'), 3);
    QCOMPARE(QDir(d.racine()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"liste.txt", "mem_1.txt", "trilvane.ini"}));
}

// A history that could not be read at start-up is not written over by the
// saves after each game: only the player's answer at close decides.
void TestFenetreFichiers::historique_illisible_pas_remplace_apres_une_partie()
{
    Dossier d;
    d.liste_et_parametres("chat\r\n");
    d.ecrire(QStringLiteral("mem_1.txt"), ancien_historique);
    const QString historique = d.chemin(QStringLiteral("mem_1.txt"));
    QVERIFY(::chmod(QFile::encodeName(historique).constData(), 0) == 0);
    QVERIFY(::chmod(QFile::encodeName(d.racine()).constData(), 0777) == 0);
    Repondeur r;
    r.puis(cliquer(QStringLiteral("OK")));
    std::unique_ptr<TForm1> f;
    {
        lecture_sans_droits sans_droits;
        if (!sans_droits.actif()) QSKIP("impossible de lire en tant que nobody");
        f = ouvrir_fenetre(d);
    }
    QCOMPARE(r.vus.size(), 1);
    QVERIFY2(r.vus[0].contains(QStringLiteral("n'a pas pu être lu")), qPrintable(r.vus[0]));
    QVERIFY(::chmod(QFile::encodeName(historique).constData(), 0644) == 0);  // readable and writable again

    r.puis(cliquer(QStringLiteral("Continuer")));
    gagner_chat(*f);
    QCOMPARE(r.vus.size(), 2);
    QCOMPARE(d.lire(QStringLiteral("mem_1.txt")), ancien_historique);

    r.puis(cliquer(QStringLiteral("Non")));  // close without saving the history
    f->close();
    QCOMPARE(r.vus.size(), 3);
    QVERIFY(!f->isVisible());
    QCOMPARE(d.lire(QStringLiteral("mem_1.txt")), ancien_historique);
}

void TestFenetreFichiers::liste_trop_grande_pour_la_memoire_data()
{
    // Qt paints large fills on as many threads as there are cores: with more
    // than two, a thread that could not start once hung the painting.
    QTest::addColumn<int>("coeurs");
    QTest::newRow("1 coeur") << 1;
    QTest::newRow("2 coeurs") << 2;
    QTest::newRow("tous les coeurs") << coeurs_permis();
}

// Under a small address-space limit, a list too large for memory: a
// message naming the file, the previous list kept, the game goes on and the
// history is saved at close. In a child, since the limit stays, kept on that
// many cores (on all it may use, when the machine has fewer).
void TestFenetreFichiers::liste_trop_grande_pour_la_memoire()
{
#ifdef __SANITIZE_ADDRESS__
    QSKIP("AddressSanitizer reserves its own memory and stops at the first allocation that fails");
#endif
    QFETCH(int, coeurs);
    const int attendus = std::min(coeurs, coeurs_permis());
    QVERIFY(attendus >= 1);
    Dossier d;
    d.liste_et_parametres(deux_mots);
    ecrire_grande_liste(d.chemin(QStringLiteral("grande.txt")), 80'000'000);
    QProcess enfant;
    enfant.start(QCoreApplication::applicationFilePath(),
                 {QString::fromLatin1(mode_liste_sous_limite), d.racine(), QString::number(coeurs)});
    QVERIFY(enfant.waitForStarted());
    QVERIFY(enfant.waitForFinished(120000));
    const QString dit = QString::fromUtf8(enfant.readAllStandardOutput());
    QVERIFY2(enfant.exitStatus() == QProcess::NormalExit && enfant.exitCode() == 0,
             qPrintable(dit + QString::fromUtf8(enfant.readAllStandardError())));
    const QStringList lignes_dites = dit.split(QLatin1Char('\n'));
    QCOMPARE(lignes_dites.size(), 7);
    QCOMPARE(lignes_dites[0], QStringLiteral("coeurs %1, fils %1").arg(attendus));
    QVERIFY2(lignes_dites[1].contains(d.chemin(QStringLiteral("liste.txt"))), qPrintable(lignes_dites[1]));
    QVERIFY2(lignes_dites[1].contains(QStringLiteral("mémoire insuffisante")), qPrintable(lignes_dites[1]));
    QVERIFY2(!lignes_dites[1].contains(QLatin1Char('|')), qPrintable(lignes_dites[1]));  // one message only
    QCOMPARE(lignes_dites.mid(2, 4),
             QStringList({"liste gardee", "compte garde", "jeu continue", "fermee"}));
    QCOMPARE(d.lire(QStringLiteral("mem_1.txt")), QByteArray("tapee\r\n"));
}

void TestFenetreFichiers::lecture_anticipee_sans_fil_data()
{
    QTest::addColumn<bool>("sans_fil");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("un fil") << false << QStringLiteral("ailleurs, lue");
    QTest::newRow("aucun fil possible") << true << QStringLiteral("ici, pas lue");
}

// No thread to be had at start: what the start-up needs first runs on its
// own thread, and the start-up reads the list itself. In a fresh child, where
// no stack of a finished thread is left to be taken again.
void TestFenetreFichiers::lecture_anticipee_sans_fil()
{
#ifdef __SANITIZE_ADDRESS__
    QSKIP("AddressSanitizer reserves its own memory and stops at the first allocation that fails");
#endif
    QFETCH(bool, sans_fil);
    QFETCH(QString, attendu);
    Dossier d;
    d.liste_et_parametres(deux_mots);
    QProcess enfant;
    enfant.start(QCoreApplication::applicationFilePath(),
                 {QString::fromLatin1(mode_lecture_anticipee), d.racine(), sans_fil ? "sans" : "avec"});
    QVERIFY(enfant.waitForStarted());
    QVERIFY(enfant.waitForFinished(60000));
    QVERIFY2(enfant.exitStatus() == QProcess::NormalExit && enfant.exitCode() == 0,
             enfant.readAllStandardError().constData());
    QCOMPARE(QString::fromUtf8(enfant.readAllStandardOutput()), attendu + QLatin1Char('\n'));
}

void TestFenetreFichiers::fin_de_session_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("dialogue_ouvert");
    QTest::addColumn<bool>("historique_lisible");
    QTest::newRow("SIGTERM") << SIGTERM << false << true;
    QTest::newRow("SIGHUP") << SIGHUP << false << true;
    QTest::newRow("SIGTERM, dialogue de fin de partie ouvert") << SIGTERM << true << true;
    QTest::newRow("SIGHUP, dialogue de fin de partie ouvert") << SIGHUP << true << true;
    QTest::newRow("SIGTERM, historique illisible au démarrage") << SIGTERM << false << false;
}

// What a desktop sends at logout: the settings changed during the run are
// saved with the games, no question is asked, and the program ends.
void TestFenetreFichiers::fin_de_session()
{
    QFETCH(int, signal);
    QFETCH(bool, dialogue_ouvert);
    QFETCH(bool, historique_lisible);
    Dossier d;
    d.liste_et_parametres("chat\r\n", 0, 3);
    if (!historique_lisible) QVERIFY(QDir().mkpath(d.chemin(QStringLiteral("mem_1.txt/dedans"))));
    const QStringList avant = d.lignes_parametres();
    QProcess enfant;
    enfant.start(QCoreApplication::applicationFilePath(),
                 {QString::fromLatin1(mode_fin_de_session), d.racine(), dialogue_ouvert ? "dialogue" : "fenetre"});
    QVERIFY(enfant.waitForStarted());
    QByteArray dit;
    QVERIFY2(attendre_le_mot(enfant, "pret", dit), dit.constData());
    QVERIFY(::kill(static_cast<pid_t>(enfant.processId()), signal) == 0);
    QVERIFY(enfant.waitForFinished(60000));
    dit += enfant.readAllStandardOutput();
    QCOMPARE(enfant.exitStatus(), QProcess::CrashExit);  // ended by the signal, once saved
    QVERIFY2(!dit.contains("dialogue"), dit.constData());

    const QStringList apres = d.lignes_parametres();
    QCOMPARE(apres.size(), 10);
    QCOMPARE(apres.mid(0, 3), avant.mid(0, 3));
    QCOMPARE(apres[3], QStringLiteral("1"));
    QCOMPARE(apres[4], QString::number(couleur_bgr(couleur_choisie)));
    if (historique_lisible) {
        const QList<QByteArray> parties = d.lire(QStringLiteral("mem_1.txt")).split('\n');
        QCOMPARE(parties.size(), dialogue_ouvert ? 4 : 3);
        for (const QByteArray& p : parties.mid(0, parties.size() - 1)) QVERIFY2(p.startsWith("<chat>=4"), p.constData());
    } else {
        QVERIFY(QFileInfo(d.chemin(QStringLiteral("mem_1.txt"))).isDir());
    }
    QCOMPARE(noms_dans(d.racine()), QStringList({"liste.txt", "mem_1.txt", "trilvane.ini"}));
}

// Qt's xcb plugin calls exit(1) when the X server goes away: the settings
// are written then from the copy the window keeps.
void TestFenetreFichiers::serveur_x_perdu()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) QSKIP("Xvfb n'est pas installé");
    QProcess serveur;
    serveur.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                         QStringLiteral("tcp")});
    QVERIFY(serveur.waitForStarted());
    QByteArray ecran;
    QVERIFY2(attendre_le_mot(serveur, "\n", ecran), ecran.constData());

    Dossier d;
    d.liste_et_parametres("chat\r\n", 0, 3);
    QProcess enfant;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(ecran.trimmed()));
#ifdef __SANITIZE_ADDRESS__
    // The child ends in exit() within Qt's xcb plugin, which frees nothing;
    // libxkbcommon-x11 hands strndup lengths past the end of its buffers.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0:strict_string_checks=0"));
#endif
    enfant.setProcessEnvironment(env);
    enfant.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode_fin_de_session), d.racine(), "fenetre"});
    QVERIFY(enfant.waitForStarted());
    QByteArray dit;
    QVERIFY2(attendre_le_mot(enfant, "pret", dit), dit.constData());
    serveur.terminate();
    QVERIFY(serveur.waitForFinished(30000));
    QVERIFY(enfant.waitForFinished(60000));
    dit += enfant.readAllStandardOutput();
    const QByteArray erreurs = enfant.readAllStandardError();
    QVERIFY2(enfant.exitStatus() == QProcess::NormalExit && enfant.exitCode() == 1, erreurs.constData());
    QVERIFY2(erreurs.contains("The X11 connection broke"), erreurs.constData());
    QVERIFY2(!dit.contains("dialogue"), dit.constData());

    const QStringList apres = d.lignes_parametres();
    QCOMPARE(apres.size(), 10);
    QCOMPARE(apres[3], QStringLiteral("1"));
    QCOMPARE(apres[4], QString::number(couleur_bgr(couleur_choisie)));
    QCOMPARE(d.lire(QStringLiteral("mem_1.txt")).count('\n'), 2);
    QCOMPARE(noms_dans(d.racine()), QStringList({"liste.txt", "mem_1.txt", "trilvane.ini"}));
}

// An installed copy keeps its settings and its history in two folders. What
// killed saves left in each is gone once the window has started, before it
// writes anything; the file of a save under way elsewhere stays.
void TestFenetreFichiers::temporaires_retires_au_demarrage()
{
    QTemporaryDir racine;
    const QString maison = racine.path() + QStringLiteral("/home/joueur");
    const QString programme = racine.path() + QStringLiteral("/prefixe/bin/trilvane");
    const QString config = maison + QStringLiteral("/.config/trilvane");
    const QString donnees = maison + QStringLiteral("/.local/share/trilvane");
    for (const QString& dossier : {config, donnees, racine.path() + QStringLiteral("/prefixe/share/trilvane/dictionnaires")})
        QVERIFY(QDir().mkpath(dossier));
    const variable_le_temps_d_un_test home("HOME", QFile::encodeName(maison));
    const variable_le_temps_d_un_test variable_config("XDG_CONFIG_HOME", QByteArray());
    const variable_le_temps_d_un_test variable_donnees("XDG_DATA_HOME", QByteArray());
    identifier_application();
    {
        QFile liste(racine.path() + QStringLiteral("/liste.txt"));
        QVERIFY(liste.open(QIODevice::WriteOnly));
        liste.write("chat\r\n");
        QFile p(config + QStringLiteral("/trilvane.ini"));
        QVERIFY(p.open(QIODevice::WriteOnly));
        p.write(QFile::encodeName(racine.path()) + "/\r\nliste.txt\r\n0\r\n3\r\n11597567\r\n\r\n\r\n\r\n\r\n\r\n");
        QFile h(donnees + QStringLiteral("/mem_1.txt"));
        QVERIFY(h.open(QIODevice::WriteOnly));
        h.write(ancien_historique);
    }
    for (const QString& tuee : {config + QStringLiteral("/.trilvane-tuee000001"), donnees + QStringLiteral("/.trilvane-tuee000002")}) {
        sauvegarde_en_cours s(tuee);
        QVERIFY(s.tenu());
        s.tuer();
    }
    sauvegarde_en_cours en_cours(donnees + QStringLiteral("/.trilvane-encours123"));
    QVERIFY(en_cours.tenu());
    QCOMPARE(noms_dans(config), QStringList({".trilvane-tuee000001", "trilvane.ini"}));

    Repondeur r;
    TForm1 f(programme);
    f.show();
    QCOMPARE(textes(f.seance().listes().liste_mots), std::vector<std::string>{"chat"});
    QCOMPARE(noms_dans(config), QStringList({"trilvane.ini"}));
    QCOMPARE(noms_dans(donnees), QStringList({".trilvane-encours123", "mem_1.txt"}));
    QCOMPARE(r.vus, QStringList());
}

void TestFenetreFichiers::nom_sur_deux_lignes_refuse_data()
{
    QTest::addColumn<QString>("relatif");
    QTest::addColumn<QString>("montre");  // how the message names it
    QTest::newRow("dossier avec un saut de ligne") << "mes\nlistes/liste.txt" << "mes␊listes/liste.txt";
    QTest::newRow("dossier avec un retour chariot") << "mes\rlistes/liste.txt" << "mes␍listes/liste.txt";
    QTest::newRow("nom avec un saut de ligne") << "listes/liste\n2.txt" << "listes/liste␊2.txt";
}

// A folder or a file name that would take two lines of the settings file
// is refused as a cancelled dialog would be: the list, the caption and every
// settings line stay, then and after the close.
void TestFenetreFichiers::nom_sur_deux_lignes_refuse()
{
    QFETCH(QString, relatif);
    QFETCH(QString, montre);
    Dossier d;
    d.liste_et_parametres(deux_mots, 1, 4);
    const QByteArray lignes_6_a_10 = "six\r\n\r\nhuit\r\n\r\ndix\r\n";
    d.ecrire(QStringLiteral("trilvane.ini"), d.lire(QStringLiteral("trilvane.ini")) + lignes_6_a_10);
    d.ecrire(relatif, "autre\r\n");
    const QByteArray avant = d.lire(QStringLiteral("trilvane.ini"));
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    const liste_textes mots = f->seance().listes().liste_mots;
    const std::string chemin = f->seance().chemin_liste();

    r.puis(choisir_le_fichier(d.chemin(relatif))).puis(cliquer(QStringLiteral("OK")));
    QTest::mouseClick(f->SpeedButton1, Qt::LeftButton);
    QCOMPARE(r.vus.size(), 2);
    QVERIFY2(r.vus[1].contains(d.racine() + QLatin1Char('/') + montre), qPrintable(r.vus[1]));
    QVERIFY2(r.vus[1].contains(QStringLiteral("saut de ligne")), qPrintable(r.vus[1]));
    QCOMPARE(f->seance().chemin_liste(), chemin);
    QVERIFY(f->seance().listes().liste_mots == mots);
    QCOMPARE(f->Label15->caption(), QStringLiteral("liste.txt"));
    QCOMPARE(d.lire(QStringLiteral("trilvane.ini")), avant);

    f->close();
    QCOMPARE(r.vus.size(), 2);
    QCOMPARE(d.lire(QStringLiteral("trilvane.ini")), avant);
}

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], mode_tenir_un_verrou) == 0) return tenir_un_verrou(argv[2]);
    if (argc == 4 && qstrcmp(argv[1], mode_fin_de_session) == 0) {
        QApplication application(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        return fin_de_session_attendue(QFile::decodeName(argv[2]), qstrcmp(argv[3], "dialogue") == 0);
    }
    if (argc == 4 && qstrcmp(argv[1], mode_lecture_anticipee) == 0)
        return lecture_anticipee_seule(QFile::decodeName(argv[2]), qstrcmp(argv[3], "sans") == 0);
    const bool partie = argc == 3 && qstrcmp(argv[1], mode_partie_puis_attente) == 0;
    const bool sous_limite = argc == 4 && qstrcmp(argv[1], mode_liste_sous_limite) == 0;
    if (partie || sous_limite) {
        // Before Qt starts a thread, so that all of them keep to these cores.
        if (sous_limite) garder_les_coeurs(std::atoi(argv[3]));
        QApplication application(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        const QString dossier = QFile::decodeName(argv[2]);
        return partie ? partie_puis_attente(dossier) : liste_sous_limite(dossier);
    }
    // While there is one thread: the tmpfs mounted later stay in this process.
    pourquoi_pas_de_montage = QString::fromLocal8Bit(essayer_espace_de_montage_prive().c_str());
    montage_possible = pourquoi_pas_de_montage.isEmpty();
    QApplication application(argc, argv);
    TestFenetreFichiers test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_fenetre_fichiers.moc"
