// SPDX-License-Identifier: GPL-3.0-or-later
// The day's word in the window (from its own list, played to its end or
// given up, kept in the settings, its caption, its result shown and copied,
// its series in the statistics, past days), the list printed and saved as a
// PDF from the menu, and the shipped lists' dialog.

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTimer>

#include <signal.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/mot_du_jour.hpp"
#include "lists/liste_mots.hpp"
#include "ui/dialogs/dialogue_listes.hpp"
#include "ui/dialogs/dialogue_jours_passes.hpp"
#include "ui/dialogs/dialogue_statistiques.hpp"
#include "ui/qt/texte_qt.hpp"
#include "ui/window/places_libres.hpp"
#include "ui/dialogs/impression.hpp"
#include "ui/dialogs/options_impression.hpp"
#include "ui/dialogs/partage_mot_du_jour.hpp"
#include "outils.hpp"

namespace {

// The date every window test sets its clock to. The captions the tests expect agree with the first
// day, 6 November 2026, being n° 1: 17 December is 41 days later, so its word is n° 42.
constexpr jour_calendaire jour_j{std::chrono::year(2026), std::chrono::December, std::chrono::day(17)};

// The day's list as the tests write it: eight "word;definition" entries on CRLF lines. None of
// these words holds a "z", and coups_gagnants relies on that for its opening miss.
const QByteArray animaux = cp("chat;félin\r\nchien;canidé\r\nrat;rongeur\r\nours;plantigrade\r\nlion;fauve\r\n"
                              "loup;canidé\r\nbouc;caprin\r\npoule;gallinacé\r\n");

// The day's word, worked out from the words and the date alone.
std::string mot_du_jour_de(const std::vector<std::string>& mots, jour_calendaire jour)
{
    // Precondition: the index must hold a value for this day and list size. The tests only call
    // this with days from the first day on and with the eight animals.
    return mots[*indice_du_mot_du_jour(mots.size(), jour)];
}

// Relative to the folder root: where the window reads the day's words. It is kept apart from the
// list in play, and the tests check that the day's word never comes from the list in play.
const QString liste_du_jour = QStringLiteral("dictionnaires/mots du jour.txt");

// Goes through sys_days, so month and year ends roll over. For example, plus(jour_j, 1) is 18
// December and plus(jour_j, -30) is 17 November.
jour_calendaire plus(jour_calendaire jour, int jours)
{
    return jour_calendaire{std::chrono::sys_days(jour) + std::chrono::days(jours)};
}

// Must be in the same order as the lines of animaux, so that the same index gives the same word
// here as in the window.
const std::vector<std::string> mots_animaux{"chat", "chien", "rat", "ours", "lion", "loup", "bouc", "poule"};

// The day's list holds the animals, unless the test wrote its own.
std::unique_ptr<TForm1> fenetre_du_jour(const Dossier& d, jour_calendaire jour)
{
    // Written only when absent, so a test that wrote its own day's list first keeps it. A test
    // that removes the file after this call sees the window without its day's list.
    if (!d.existe(liste_du_jour)) d.ecrire(liste_du_jour, animaux);
    auto f = ouvrir_fenetre(d);
    // The window's clock is fixed to the given day, and choisir_horloge can change it later in a
    // test to move to another day.
    f->choisir_horloge([jour] { return jour; });
    // Colour emoji are forced on, so the shared result uses squares unless a test switches this
    // off, as boutons_du_resultat does.
    f->choisir_emoji_en_couleur([] { return true; });
    return f;
}

// Every letter of the word once, after a letter it does not hold.
QByteArray coups_gagnants(const std::string& mot)
{
    // The "z" is the one miss each winning sequence starts with, so every game played this way
    // ends won with exactly one miss.
    QByteArray lettres("z");
    for (char c : mot)
        if (!lettres.contains(c)) lettres += c;
    return lettres;
}

// One page as pdftotext reads it, its spaces and line ends made one space.
QString texte_du_pdf(const QString& pdf, int page)
{
    // pdftotext is asked for this page only (-f and -l), in UTF-8, writing to standard output
    // ("-").
    QProcess texte;
    const QString n = QString::number(page);
    texte.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), n, QStringLiteral("-l"), n, QStringLiteral("-enc"),
                                              QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // On a timeout or error exit, the result is a marker text instead of a test failure. Each
    // later contains() check then fails and prints that marker.
    if (!texte.waitForFinished(30000) || texte.exitCode() != 0) return QStringLiteral("(pdftotext en échec)");
    // No-break spaces become plain spaces before the whitespace is collapsed, so expected strings
    // typed with ordinary spaces match what the PDF holds.
    return QString::fromUtf8(texte.readAllStandardOutput()).replace(QChar(0xA0), QLatin1Char(' ')).simplified();
}

// The PDF as a reader of it sees it (poppler-utils): its first page holds
// the title and the first word with its definition; that page is also saved
// as an image, to be looked at.
void verifier_le_texte_du_pdf(const QString& pdf, const QString& titre, const QString& mot,
                              const QString& definition, bool extrait)
{
    // QSKIP here leaves this helper only; the caller's earlier checks still count.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext absent : installer poppler-utils");
    // Reads only page 1, in UTF-8, to standard output; pdftotext must exit within 30 seconds with
    // status 0.
    QProcess texte;
    texte.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("1"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                              pdf, QStringLiteral("-")});
    QVERIFY(texte.waitForFinished(30000));
    QCOMPARE(texte.exitCode(), 0);
    // Lines wrap in their column: compare with the spaces of the text gone.
    const QString lu = QString::fromUtf8(texte.readAllStandardOutput()).simplified().remove(QLatin1Char(' '));
    // Each expected text loses its spaces too, so a title or definition wrapped across lines in
    // the PDF still matches. On failure, the message shows the first 300 characters read.
    for (const QString& attendu : {titre, mot, definition})
        QVERIFY2(lu.contains(QString(attendu).remove(QLatin1Char(' '))), qPrintable(attendu + QStringLiteral(" ? ") + lu.left(300)));
    // The page image is only made when pdftoppm exists, and its exit status is not checked. It is
    // a picture for a person to look at, not a check.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                           QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-singlefile"), pdf,
                           QStringLiteral(DOSSIER_IMAGES "/pdf_page_1_") + (extrait ? QStringLiteral("extrait") : QStringLiteral("liste"))});
}

}  // namespace

// Lets QTest data columns hold these std::function values, which the abandon rows pass to the
// test.
Q_DECLARE_METATYPE(std::function<void(TForm1&, Repondeur&, Repondeur::action)>)

class TestJour : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparer_les_tests_de_fenetre(); }
    void partie_du_jour_jusqu_au_bout();
    void partie_du_jour_abandonnee_data();
    void partie_du_jour_abandonnee();
    void partie_du_jour_fermee();
    void legende_et_mot_cache();
    void jours_passes();
    void boutons_du_resultat_data();
    void boutons_du_resultat();
    void meme_mot_dans_deux_fenetres_data();
    void meme_mot_dans_deux_fenetres();
    void jour_sans_la_liste_data();
    void jour_sans_la_liste();
    void jour_de_la_liste_en_jeu();
    void lecture_hors_du_fil_de_la_fenetre();
    void horloge_reculee_sur_le_vrai_programme();
    void serie_dans_les_statistiques_data();
    void serie_dans_les_statistiques();
    void pdf_depuis_le_menu_data();
    void pdf_depuis_le_menu();
    void fiche_d_exercice_en_pdf();
    void impression_par_ctrl_p();
    void listes_fournies_au_clavier();
    void listes_fournies_puis_mes_listes();
    void reglages_intacts_sans_le_jour_data();
    void reglages_intacts_sans_le_jour();
    void articles_par_le_lecteur();
};

// Ctrl+J, a miss then the word: recorded as any game, the day in line 8
// after the close, its result copied from its end dialog, and shown and
// copied when asked again.
void TestJour::partie_du_jour_jusqu_au_bout()
{
    // The list in play is the animals too, with length option 0 and tries option 3.
    Dossier d;
    d.liste_et_parametres(animaux, 0, 3);
    // Repondeur takes queued answers, one per dialog in order, and records each dialog's text or
    // title in vus. QTRY waits until every queued answer has been used.
    Repondeur r;
    const std::string mot = mot_du_jour_de(mots_animaux, jour_j);
    QString attendu_copie;
    {
        auto f = fenetre_du_jour(d, jour_j);
        // The copy item stays disabled until a day's game has ended.
        QVERIFY(!article(*f, QStringLiteral("Copier le résultat du jour"))->isEnabled());
        QTest::keyClick(destinataire(f.get()), Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(f->seance().partie().mot_tire(), mot);
        QVERIFY(!f->seance().definition().empty());

        // Cleared first, so the clipboard comparison proves that the end dialog's button did the
        // copy.
        QGuiApplication::clipboard()->clear();
        r.puis(cliquer(QStringLiteral("Copier le résultat")));
        jouer(*f, coups_gagnants(mot).constData());
        QTRY_COMPARE(r.restantes(), 0u);
        QVERIFY2(r.vus.value(0).contains(QStringLiteral("Partie gagnée")), qPrintable(r.vus.join('|')));
        // 42 is the day's number for jour_j.
        QCOMPARE(QGuiApplication::clipboard()->text(), texte_a_partager(42, f->etat_du_jour().resultat, forme_du_partage::carres));
        // The game is written to Memo1 like any game, with the word between angle brackets on the
        // last line.
        QVERIFY(lignes(f->Memo1).constLast().contains(QStringLiteral("<%1>").arg(QString::fromStdString(mot))));

        const etat_mot_du_jour& e = f->etat_du_jour();
        QCOMPARE(e.dernier_jour, std::optional(jour_j));
        QVERIFY(e.resultat.gagne);
        // One miss, from the leading "z". The tries are 7 even though the tries option is 3,
        // because the day's game does not use the window's own setting.
        QCOMPARE(e.resultat.rates, 1);
        QCOMPARE(e.resultat.coups.size(), std::size_t(coups_gagnants(mot).size()));
        // The result keeps one entry per press, in order, so the first is the miss.
        QCOMPARE(e.resultat.coups.front(), coup_du_jour::rate);
        QCOMPARE(e.serie, 1);
        QCOMPARE(e.resultat.essais, 7);
        QVERIFY(article(*f, QStringLiteral("Copier le résultat du jour"))->isEnabled());
        QGuiApplication::clipboard()->clear();
        article(*f, QStringLiteral("Copier le résultat du jour"))->trigger();
        attendu_copie = texte_a_partager(42, e.resultat, forme_du_partage::carres);
        QCOMPARE(QGuiApplication::clipboard()->text(), attendu_copie);
        // The shared text must not give the word away.
        QVERIFY(!attendu_copie.contains(QString::fromStdString(mot), Qt::CaseInsensitive));
        f->close();
    }
    // The eighth settings line (index 7) holds the day's state once the window has closed. Reading
    // it back proves it was saved, not just kept in memory.
    const etat_mot_du_jour lu = lire_mot_du_jour(d.lignes_parametres().value(7).toStdString());
    QCOMPARE(lu.dernier_jour, std::optional(jour_j));
    QCOMPARE(lu.serie, 1);

    // The same day again: the result, and its copy, instead of a game.
    auto f = fenetre_du_jour(d, jour_j);
    const std::string avant = f->seance().partie().mot_tire();
    QGuiApplication::clipboard()->clear();
    // The answers recorded by the first window are dropped, so the counts below only concern this
    // window.
    r.vus.clear();
    r.puis(cliquer(QStringLiteral("Copier le résultat")));
    QTest::keyClick(destinataire(f.get()), Qt::Key_J, Qt::ControlModifier);
    // A single dialog: the earlier result, with its copy button, and no new game.
    QTRY_COMPARE(r.vus.size(), 1);
    QVERIFY(r.vus[0].startsWith(QStringLiteral("Le mot du jour a déjà été joué aujourd'hui.")));
    QVERIFY(r.vus[0].endsWith(attendu_copie));
    QCOMPARE(QGuiApplication::clipboard()->text(), attendu_copie);
    QCOMPARE(f->seance().partie().mot_tire(), avant);
    // No move has been made in the game on screen.
    QCOMPARE(f->seance().partie().nb_reussis() + f->seance().partie().nb_rates(), 0);

    // The next day is a new game, and the series goes on.
    f->choisir_horloge([] { return plus(jour_j, 1); });
    QTest::keyClick(destinataire(f.get()), Qt::Key_J, Qt::ControlModifier);
    // Still one dialog, which proves the new day gave no message and no question.
    QCOMPARE(r.vus.size(), 1);
    QCOMPARE(f->seance().partie().mot_tire(), mot_du_jour_de(mots_animaux, plus(jour_j, 1)));
}

using abandon = std::function<void(TForm1&, Repondeur&, Repondeur::action)>;

void TestJour::partie_du_jour_abandonnee_data()
{
    QTest::addColumn<abandon>("faire");
    // An empty attendu means no check on the first dialog seen.
    QTest::addColumn<QString>("attendu");  // the dialog before the question, if any
    // Each row queues the answer to the leave question first, then does the action that leaves the
    // game.
    QTest::newRow("Ctrl+N") << abandon([](TForm1& f, Repondeur& r, Repondeur::action a) {
        r.puis(a);
        QTest::keyClick(destinataire(&f), Qt::Key_N, Qt::ControlModifier);
    }) << QString();
    QTest::newRow("changer de mot") << abandon([](TForm1& f, Repondeur& r, Repondeur::action a) {
        r.puis(a);
        QTest::mouseClick(f.Panel_tirage_new_mot, Qt::LeftButton);
    }) << QString();
    QTest::newRow("longueur") << abandon([](TForm1& f, Repondeur& r, Repondeur::action a) {
        r.puis(a);
        // Index 2 differs from the starting length option 0, so the click is a real change.
        cliquer_radio(f.RadioGroup_longueur_mot, 2);
    }) << QString();
    QTest::newRow("essais") << abandon([](TForm1& f, Repondeur& r, Repondeur::action a) {
        r.puis(a);
        // Index 4 differs from the starting tries option 3.
        cliquer_radio(f.RadioGroup_nb_essais, 4);
    }) << QString();
    QTest::newRow("une liste choisie") << abandon([](TForm1& f, Repondeur& r, Repondeur::action a) {
        // The file dialog comes before the question, so its choice is queued first. The same file
        // is chosen again, and that is still a change of list. This is why the row expects the
        // dialog's title first.
        r.puis(choisir_le_fichier(nom_qt(f.seance().chemin_liste())));
        r.puis(a);
        f.SpeedButton1Click(f.SpeedButton1);
    }) << QStringLiteral("fichier source des mots");
}

// Once started, the day's game is the day's until it ends: leaving it asks
// first; kept, nothing changed, the options as they were; given up, it is
// lost for the day, and Ctrl+J shows that result rather than the word afresh.
void TestJour::partie_du_jour_abandonnee()
{
    QFETCH(abandon, faire);
    QFETCH(QString, attendu);
    Dossier d;
    d.liste_et_parametres(animaux, 0, 3);
    Repondeur r;
    auto f = fenetre_du_jour(d, jour_j);
    // Starts the day's game directly, without the shortcut.
    f->Mot_du_jourClick();
    const std::string mot = f->seance().partie().mot_tire();
    // One miss, so a given-up game has something to record.
    jouer(*f, "z");
    const QString question = QStringLiteral("La partie du mot du jour est en cours\u00A0: l'abandonner\u00A0?\n\n"
                                            "Elle comptera comme perdue pour aujourd'hui.");
    // The answer is "Non" first: the game must go on untouched.
    faire(*f, r, cliquer(QStringLiteral("Non")));
    QTRY_COMPARE(r.restantes(), 0u);
    QCOMPARE(r.vus.last(), question);
    QCOMPARE(f->seance().partie().mot_tire(), mot);
    QCOMPARE(f->seance().partie().nb_rates(), 1);
    QCOMPARE(f->RadioGroup_longueur_mot->itemIndex(), 0);
    QCOMPARE(f->RadioGroup_nb_essais->itemIndex(), 3);
    // Nothing is recorded while the game is merely kept: the day's state stays the default one.
    QCOMPARE(f->etat_du_jour(), etat_mot_du_jour{});

    r.vus.clear();
    faire(*f, r, cliquer(QStringLiteral("Oui")));
    QTRY_COMPARE(r.restantes(), 0u);
    QCOMPARE(r.vus.last(), question);
    // Giving up records the day as played, lost, with the one miss as its only entry.
    QCOMPARE(f->etat_du_jour().dernier_jour, std::optional(jour_j));
    QVERIFY(!f->etat_du_jour().resultat.gagne);
    QCOMPARE(f->etat_du_jour().resultat.coups, std::vector<coup_du_jour>{coup_du_jour::rate});
    QVERIFY(article(*f, QStringLiteral("Copier le résultat du jour"))->isEnabled());
    // The day's caption goes away with the game it labelled.
    QVERIFY(!f->Label_mot_du_jour->isVisible());
    if (!attendu.isEmpty()) QCOMPARE(r.vus.first(), attendu);

    r.vus.clear();
    r.puis(cliquer(QStringLiteral("Fermer")));
    f->Mot_du_jourClick();
    QTRY_COMPARE(r.restantes(), 0u);
    // The result shows "perdu" and one miss out of 7, with one orange square for that miss.
    QVERIFY2(r.vus.value(0).endsWith(QStringLiteral("perdu, 1 raté sur 7\n🟧")), qPrintable(r.vus.value(0)));
}

// Closed in the middle of it, the day is lost too: the next start does not
// give the word afresh.
void TestJour::partie_du_jour_fermee()
{
    Dossier d;
    d.liste_et_parametres(animaux, 0, 3);
    Repondeur r;
    {
        auto f = fenetre_du_jour(d, jour_j);
        f->Mot_du_jourClick();
        // Closing the window in the middle of the game records the day as lost.
        f->close();
    }
    // The expected eighth settings line: lost, no move, 7 tries, with a series of 1.
    QCOMPARE(d.lignes_parametres().value(7), QStringLiteral("jour=2026-12-17;fin=perdu;rates=0;essais=7;coups=;serie=1;meilleure=1"));
    // Closing asks nothing.
    QCOMPARE(r.vus, QStringList());
}

// While the day's word is played, the caption says which; Ctrl+F12 shows
// nothing of it, and no letter comes as a hint past the definition; the
// next game has the caption gone and the word to peek at again.
void TestJour::legende_et_mot_cache()
{
    Dossier d;
    d.liste_et_parametres(animaux, 0, 3);
    Repondeur r;
    auto f = fenetre_du_jour(d, jour_j);
    // The caption is hidden before any day's game.
    QVERIFY(!f->Label_mot_du_jour->isVisible());
    f->Mot_du_jourClick();
    QVERIFY(f->Label_mot_du_jour->isVisible());
    QCOMPARE(f->Label_mot_du_jour->caption(), QStringLiteral("Mot du jour n°\u00A042"));
    // The caption's drawing place must lie inside place_legende_du_jour.
    QVERIFY(place_legende_du_jour.contains(f->Label_mot_du_jour->placeDessin()));
    QVERIFY(f->grab().save(QStringLiteral(DOSSIER_IMAGES "/mot_du_jour_legende.png")));
    // A screen reader must find the caption visible and under the same text.
    QAccessibleInterface* lu = QAccessible::queryAccessibleInterface(f->Label_mot_du_jour);
    QVERIFY(lu && !lu->state().invisible);
    QCOMPARE(lu->text(QAccessible::Name), QStringLiteral("Mot du jour n°\u00A042"));
    // Ctrl+F12, held down, shows the hidden word in an ordinary game. During the day's game,
    // neither label appears while it is held.
    QTest::keyPress(destinataire(f.get()), Qt::Key_F12, Qt::ControlModifier);
    QVERIFY(!f->Label_mot_a_deviner->isVisible());
    QVERIFY(!f->Label2->isVisible());
    QTest::keyRelease(destinataire(f.get()), Qt::Key_F12, Qt::ControlModifier);
    // Three hint requests give no letter during the day's game, while the definition stays shown.
    for (int i = 0; i < 3; ++i) f->donner_indice();
    QVERIFY(f->seance().partie().lettres_indices().empty());
    QVERIFY(f->Label_definition->isVisible());

    // The end dialog is answered with "Continuer", which goes on to an ordinary game.
    r.puis(cliquer(QStringLiteral("Continuer")));
    jouer(*f, coups_gagnants(f->seance().partie().mot_tire()).constData());
    QTRY_COMPARE(r.restantes(), 0u);
    QVERIFY(!f->Label_mot_du_jour->isVisible());
    // In that ordinary game, Ctrl+F12 shows the word again.
    QTest::keyPress(destinataire(f.get()), Qt::Key_F12, Qt::ControlModifier);
    QVERIFY(f->Label_mot_a_deviner->isVisible());
    QTest::keyRelease(destinataire(f.get()), Qt::Key_F12, Qt::ControlModifier);
}

// A past day's word from its dialog: its caption, no question to leave it,
// no copy at its end, and the day's state as it was.
void TestJour::jours_passes()
{
    Dossier d;
    d.liste_et_parametres(animaux, 0, 3);
    Repondeur r;
    auto f = fenetre_du_jour(d, jour_j);
    QDate premiere, derniere;
    // The past days' dialog: records its date range, picks the day 30 days before, checks its
    // number, then accepts.
    r.puis([&](QWidget* w) {
        auto* dialogue = qobject_cast<DialogueJoursPasses*>(w);
        QVERIFY(dialogue);
        auto* date = dialogue->findChild<QDateEdit*>(QStringLiteral("date"));
        premiere = date->minimumDate();
        derniere = date->maximumDate();
        // 17 November is 11 days after the first day, so it is n° 12.
        dialogue->choisirJour(plus(jour_j, -30));
        QCOMPARE(dialogue->findChild<QLabel*>(QStringLiteral("numero"))->text(), QStringLiteral("Mot du jour n°\u00A012"));
        dialogue->accept();
    });
    article(*f, QStringLiteral("Mots des jours passés…"))->trigger();
    QTRY_COMPARE(r.restantes(), 0u);
    // The range runs from the first day to the day before the clock's day; the clock's own day is
    // not offered.
    QCOMPARE(premiere, QDate(2026, 11, 6));
    QCOMPARE(derniere, QDate(2026, 12, 16));
    QCOMPARE(f->seance().partie().mot_tire(), mot_du_jour_de(mots_animaux, plus(jour_j, -30)));
    QCOMPARE(f->Label_mot_du_jour->caption(), QStringLiteral("Mot du jour n°\u00A012"));
    // A past day is played with the day's 7 tries too.
    QCOMPARE(f->seance().partie().nb_essais(), 7);

    r.puis([](QWidget* w) {
        // Unlike the clock's own day, a past day's end dialog has no copy button.
        QVERIFY(!bouton_nomme(w, QStringLiteral("Copier le résultat")));
        bouton_nomme(w, QStringLiteral("Continuer"))->click();
    });
    jouer(*f, coups_gagnants(f->seance().partie().mot_tire()).constData());
    QTRY_COMPARE(r.restantes(), 0u);
    // Winning a past day leaves the clock day's state, and its series, as they were.
    QCOMPARE(f->etat_du_jour(), etat_mot_du_jour{});
    QCOMPARE(f->partie_du_jour().serie(jour_j), 0);

    // Left before its end: no question, nothing recorded.
    r.puis([](QWidget* w) { qobject_cast<QDialog*>(w)->accept(); });
    article(*f, QStringLiteral("Mots des jours passés…"))->trigger();
    QTRY_COMPARE(r.restantes(), 0u);
    QTest::keyClick(destinataire(f.get()), Qt::Key_N, Qt::ControlModifier);
    // Three dialogs: the two past-day dialogs and one end dialog. Ctrl+N added no question.
    QCOMPARE(r.vus.size(), 3);
    QCOMPARE(f->etat_du_jour(), etat_mot_du_jour{});

    // The first day has no day before it, and a clock before it no day's word.
    const std::string avant = f->seance().partie().mot_tire();
    // Two clocks: on the first day, the past days' item must refuse (there is no earlier day); the
    // day before it, the day's word item must refuse. Each gives one OK message and leaves the
    // word in play.
    for (const jour_calendaire jour : {premier_jour_du_mot, plus(premier_jour_du_mot, -1)}) {
        r.vus.clear();
        r.puis(cliquer(QStringLiteral("OK")));
        f->choisir_horloge([jour] { return jour; });
        if (jour == premier_jour_du_mot) {
            article(*f, QStringLiteral("Mots des jours passés…"))->trigger();
        } else {
            f->Mot_du_jourClick();
        }
        QTRY_COMPARE(r.restantes(), 0u);
        QCOMPARE(r.vus.size(), 1);
        QCOMPARE(f->seance().partie().mot_tire(), avant);
    }
    // vus is cleared on each pass, so this is the message from the last pass, the clock before the
    // first day.
    QCOMPARE(r.vus.first(), QStringLiteral("Le premier mot du jour est celui du 06/11/2026."));
}

void TestJour::boutons_du_resultat_data()
{
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<bool>("couleur");
    // Four window sizes; the last one checks the result's text form when no colour emoji font is
    // there.
    QTest::newRow("taille du dessin") << QSize(1394, 802) << true;
    QTest::newRow("1366 × 768") << QSize(1366, 768) << true;
    QTest::newRow("1920 × 1200") << QSize(1920, 1200) << true;
    QTest::newRow("1920 × 1200, sans emoji en couleur") << QSize(1920, 1200) << false;
}

// Every button of the result's dialog and of the day's end dialog shows
// its whole text at the window's scale; without a colour emoji font the
// result shows in letters.
void TestJour::boutons_du_resultat()
{
    QFETCH(QSize, taille);
    QFETCH(bool, couleur);
    Dossier d;
    d.liste_et_parametres(animaux, 0, 3);
    Repondeur r;
    auto f = fenetre_du_jour(d, jour_j);
    f->choisir_emoji_en_couleur([couleur] { return couleur; });
    // The cast reaches QWidget's resize; the window is then given a chance to lay out before the
    // dialogs are measured.
    static_cast<QWidget&>(*f).resize(taille);
    QCoreApplication::processEvents();
    QStringList coupes;
    const auto verifier = [&](QWidget* w) {
        for (auto* b : w->findChildren<QPushButton*>()) {
            const int texte = b->fontMetrics().horizontalAdvance(b->text());
            // A button counts as cut when its text plus an 8-pixel margin is wider than the
            // button, or when the button sticks out of its dialog. The cut texts are collected so
            // that all of them are reported at once.
            if (texte + 8 > b->width() || !QRect(QPoint(), w->size()).contains(b->geometry())) coupes << b->text();
        }
    };
    r.puis([&](QWidget* w) {
        verifier(w);
        // The end dialog of the day's game offers the copy.
        QVERIFY(bouton_nomme(w, QStringLiteral("Copier le résultat")));
        bouton_nomme(w, QStringLiteral("Continuer"))->click();
    });
    // The first Mot_du_jourClick starts the game; the second, once it is won, shows the result
    // dialog.
    f->Mot_du_jourClick();
    jouer(*f, coups_gagnants(f->seance().partie().mot_tire()).constData());
    QTRY_COMPARE(r.restantes(), 0u);
    QString montre;
    r.puis([&](QWidget* w) {
        verifier(w);
        // The message is kept so its ending can be checked below, in the form the colour option
        // chose.
        montre = qobject_cast<DialogueMessage*>(w)->message();
        if (QTest::currentDataTag() == QByteArray("1366 × 768"))
            QVERIFY(w->grab().save(QStringLiteral(DOSSIER_IMAGES "/resultat_du_jour.png")));
        // "Copier sans emoji" copies the text form whatever the colour option says, which the last
        // two checks show.
        bouton_nomme(w, QStringLiteral("Copier sans emoji"))->click();
    });
    f->Mot_du_jourClick();
    QTRY_COMPARE(r.restantes(), 0u);
    QVERIFY2(coupes.isEmpty(), qPrintable(coupes.join(QLatin1Char('|'))));
    const auto forme = couleur ? forme_du_partage::carres : forme_du_partage::texte;
    QVERIFY(montre.endsWith(texte_a_partager(42, f->etat_du_jour().resultat, forme)));
    QCOMPARE(QGuiApplication::clipboard()->text(), texte_a_partager(42, f->etat_du_jour().resultat, forme_du_partage::texte));
    QVERIFY(!QGuiApplication::clipboard()->text().contains(QStringLiteral("🟦")));
}

void TestJour::meme_mot_dans_deux_fenetres_data()
{
    QTest::addColumn<int>("decalage");
    QTest::addColumn<int>("longueur");  // the second window's length option
    // Day offsets up to a year, each with the second window's length option at 0 and then at 1.
    for (int j : {0, 1, 2, 40, 365}) QTest::newRow(qPrintable(QString::number(j))) << j << 0;
    for (int j : {0, 1, 2, 40, 365}) QTest::newRow(qPrintable(QStringLiteral(">= 5 lettres, %1").arg(j))) << j << 1;
}

// Another folder, another list, another length option, other tries: the
// same word, under the same tries.
void TestJour::meme_mot_dans_deux_fenetres()
{
    QFETCH(int, decalage);
    QFETCH(int, longueur);
    // Both windows get the same day, jour_j moved by the offset.
    const jour_calendaire jour{std::chrono::sys_days(jour_j) + std::chrono::days(decalage)};
    Dossier a, b;
    a.liste_et_parametres(animaux, 0, 3);
    // The second folder has a fruit list in upper case, its own length option and tries option 4,
    // but the same day's list.
    b.liste_et_parametres(cp("POMME;fruit\r\nPOIRE\r\nCERISE\r\nABRICOT\r\n"), longueur, 4);
    b.ecrire(liste_du_jour, animaux);
    Repondeur r;
    auto fa = fenetre_du_jour(a, jour);
    auto fb = fenetre_du_jour(b, jour);
    fa->Mot_du_jourClick();
    fb->Mot_du_jourClick();
    QCOMPARE(fa->seance().partie().mot_tire(), mot_du_jour_de(mots_animaux, jour));
    // The same word, in the case of the list in play: the second list is upper case, so the word
    // is upper-cased.
    QCOMPARE(fb->seance().partie().mot_tire(),
             QString::fromStdString(fa->seance().partie().mot_tire()).toUpper().toStdString());
    // The tries and the caption do not depend on either window's options.
    QCOMPARE(fb->seance().partie().nb_essais(), fa->seance().partie().nb_essais());
    QCOMPARE(fb->Label_mot_du_jour->caption(), fa->Label_mot_du_jour->caption());
    QCOMPARE(r.vus, QStringList());
}

void TestJour::jour_sans_la_liste_data()
{
    QTest::addColumn<bool>("dossier");
    QTest::addColumn<QString>("attendu");
    // Two ways to lose the day's list: the file is gone, or a folder stands in its place. Each has
    // its own message.
    QTest::newRow("liste effacée") << false << QStringLiteral("est introuvable\u00A0: pas de mot du jour.");
    QTest::newRow("liste remplacée par un dossier") << true << QStringLiteral("n'a pas pu être lue\u00A0: ");
}

// The day's list is gone: the player is told which file, and no word of
// the list in play is given in its place.
void TestJour::jour_sans_la_liste()
{
    QFETCH(bool, dossier);
    QFETCH(QString, attendu);
    Dossier d;
    d.liste_et_parametres(animaux, 1, 3);
    Repondeur r;
    auto f = fenetre_du_jour(d, jour_j);
    const std::string avant = f->seance().partie().mot_tire();
    // Removed after the window has opened, so only the day's word sees the loss.
    QVERIFY(QFile::remove(d.chemin(liste_du_jour)));
    if (dossier) QVERIFY(QDir().mkpath(d.chemin(liste_du_jour)));
    r.puis(cliquer(QStringLiteral("OK")));
    f->Mot_du_jourClick();
    QTRY_COMPARE(r.restantes(), 0u);
    QCOMPARE(r.vus.size(), 1);
    // The message names the file with the platform's separators.
    QVERIFY2(r.vus[0].contains(QDir::toNativeSeparators(d.chemin(liste_du_jour))), qPrintable(r.vus[0]));
    QVERIFY2(r.vus[0].contains(attendu), qPrintable(r.vus[0]));
    QCOMPARE(f->seance().partie().mot_tire(), avant);
    // The waiting panel is hidden once the message has been answered.
    QVERIFY(!f->Panel1->isVisible());

    // The game in play, won, is no day's game.
    r.puis(cliquer(QStringLiteral("Continuer")));
    jouer(*f, coups_gagnants(avant).constData());
    QTRY_COMPARE(r.restantes(), 0u);
    QCOMPARE(f->etat_du_jour(), etat_mot_du_jour{});
}

// A list chosen but missing, or one in upper case: the day's word all the
// same, in the list's case.
void TestJour::jour_de_la_liste_en_jeu()
{
    Dossier d;
    // The list in play is upper case, with length option 1.
    d.liste_et_parametres(cp("POMME\r\nPOIRE\r\n"), 1, 3);
    Repondeur r;
    auto f = fenetre_du_jour(d, jour_j);
    // A file that does not exist is chosen. The session takes its name all the same, as the next
    // check shows.
    r.puis(choisir_le_fichier(d.chemin(QStringLiteral("absente.txt"))));
    f->SpeedButton1Click(f->SpeedButton1);
    QTRY_COMPARE(r.restantes(), 0u);
    QCOMPARE(f->seance().nom_liste(), std::string("absente.txt"));
    f->Mot_du_jourClick();
    // The day's word comes from the day's list even so, in upper case like the list in play.
    const std::string mot = QString::fromStdString(mot_du_jour_de(mots_animaux, jour_j)).toUpper().toStdString();
    QCOMPARE(f->seance().partie().mot_tire(), mot);
    r.puis(cliquer(QStringLiteral("Continuer")));
    // The keys are upper-cased to match the word.
    jouer(*f, QByteArray(coups_gagnants(mot).constData()).toUpper().constData());
    QTRY_COMPARE(r.restantes(), 0u);
    QVERIFY(f->etat_du_jour().resultat.gagne);
    // The first dialog was the file chooser, by its title.
    QCOMPARE(r.vus.first(), QStringLiteral("fichier source des mots"));
}

// The window's thread goes on with its events while the list is read: the
// reading here ends only once the window's thread has run a timer.
void TestJour::lecture_hors_du_fil_de_la_fenetre()
{
    Dossier d;
    d.liste_et_parametres(animaux, 1, 3);
    Repondeur r;
    auto f = fenetre_du_jour(d, jour_j);
    // The reader blocks until a timer on the window's thread has run. The timer can only run if
    // that thread keeps handling events while the reading happens elsewhere.
    std::mutex verrou;
    std::condition_variable signal;
    bool minuterie_passee = false;
    bool attente_visible = false;
    std::thread::id fil_de_lecture;
    // The read function is replaced: it records its thread, waits, then reads the list with length
    // 0.
    f->choisir_lecture_du_jour([&](listes_de_mots& l, const std::string& chemin) {
        std::unique_lock<std::mutex> garde(verrou);
        fil_de_lecture = std::this_thread::get_id();
        // Bounded, so that a reading on the window's thread fails rather than hangs.
        signal.wait_for(garde, std::chrono::seconds(30), [&] { return minuterie_passee; });
        // Reads the day's list as usual once the timer has run.
        return lire_liste(l, chemin, longueur_minimale(0));
    });
    // A zero timer on the window's thread: it records whether the waiting panel was shown, then
    // releases the reader.
    QTimer::singleShot(0, f.get(), [&] {
        attente_visible = f->Panel1->isVisible();
        const std::lock_guard<std::mutex> garde(verrou);
        minuterie_passee = true;
        signal.notify_all();
    });
    // Mot_du_jourClick returns only once the reading is done, so every check below sees the final
    // state.
    f->Mot_du_jourClick();
    QVERIFY(fil_de_lecture != std::thread::id());
    QVERIFY(fil_de_lecture != std::this_thread::get_id());
    QVERIFY(minuterie_passee);
    QVERIFY(attente_visible);
    // The waiting panel shows during the reading and is hidden after it.
    QVERIFY(!f->Panel1->isVisible());
    QCOMPARE(f->seance().partie().mot_tire(), mot_du_jour_de(mots_animaux, jour_j));
    QCOMPARE(r.vus, QStringList());
}

namespace {

// The real program, on an X server of the test's own and under a clock of
// faketime's, driven by xdotool as a player would.
class programme_date {
public:
    // faketime -m starts the program with its clock at the given date, on the given X display,
    // with its own runtime folder. The output is forwarded so the program's messages show in the
    // test log.
    programme_date(const Dossier& d, const QString& ecran, const QString& execution, const QString& date)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), ecran);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), execution);
        // Qt's timers keep the real monotonic clock.
        env.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
        // faketime preloads its library ahead of the sanitizer's; Qt's xcb
        // plugin hands libxkbcommon-x11 strndup lengths past the end of its
        // buffers, and the game ends through its logout path, freeing nothing.
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) +
                       QStringLiteral(":verify_asan_link_order=0:strict_string_checks=0:detect_leaks=0"));
        // Kept so that each xdotool call reaches the same X display.
        env_ = env;
        p_.setProcessEnvironment(env);
        p_.setWorkingDirectory(d.racine());
        p_.setProcessChannelMode(QProcess::ForwardedChannels);
        p_.start(QStringLiteral("faketime"), {QStringLiteral("-m"), date, d.programme()});
    }
    // Kills the game itself first, if its process id is known, then faketime; both are waited on
    // with a bound, so a failed test does not leave them running.
    ~programme_date()
    {
        if (jeu_ > 0) ::kill(jeu_, SIGKILL);
        if (p_.state() == QProcess::NotRunning) return;
        p_.kill();
        p_.waitForFinished(30000);
    }
    // The game's window, once shown; faketime runs the game as its child,
    // whose process the window names.
    QString fenetre()
    {
        // The pattern must match the game window's title. The window list is asked afresh on each
        // call, so the wait in the test can poll this.
        const QStringList vues = fenetres(QStringLiteral("^Trilvane +v"));
        if (vues.isEmpty()) return {};
        // The process id of the game is stored on each call; terminer and the destructor signal
        // that process, not faketime.
        jeu_ = xdotool({QStringLiteral("getwindowpid"), vues.constFirst()}).trimmed().toInt();
        return vues.constFirst();
    }
    // The visible windows whose name holds the text.
    QStringList fenetres(const QString& nom) const
    {
        return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), nom})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    void taper(const QString& fenetre, const QStringList& touches) const
    {
        // The key presses are sent only after the focus is on the window; --clearmodifiers keeps
        // stray modifiers out of them.
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), fenetre});
        xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers")} + touches);
    }
    // Saved as at a logout, then ended.
    bool terminer()
    {
        // False if no game window was seen yet or the signal failed. Otherwise the id is cleared,
        // so the destructor does not kill the process again.
        if (jeu_ <= 0 || ::kill(jeu_, SIGTERM) != 0) return false;
        jeu_ = 0;
        // faketime ends with its child, so its end shows the game has saved and exited.
        return p_.waitForFinished(60000);
    }

private:
    QString xdotool(const QStringList& arguments) const
    {
        QProcess x;
        // Empty output on a timeout or failure, which fenetre and fenetres read as "no window".
        x.setProcessEnvironment(env_);
        x.start(QStringLiteral("xdotool"), arguments);
        x.waitForFinished(30000);
        return QString::fromUtf8(x.readAllStandardOutput());
    }
    QProcessEnvironment env_;
    QProcess p_;
    pid_t jeu_ = 0;
};

// Each recorded game of "chat" adds one "<chat>" to the game record, so this counts the games
// played.
int parties_dans(const Dossier& d) { return int(d.lire(QStringLiteral("mem_1.txt")).count("<chat>")); }

}  // namespace

// Played on the 17th, asked again with the clock set back to the 16th: the
// result, no second game, and the series kept; the 18th carries it on.
void TestJour::horloge_reculee_sur_le_vrai_programme()
{
    // Each missing tool skips the test by name.
    for (const char* outil : {"faketime", "Xvfb", "xdotool"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(outil)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 absent").arg(QString::fromLatin1(outil))));
    QProcess serveur;
    // -noreset: each time its last client leaves, between two games or two
    // xdotool calls, the server would reset and drop a game connecting then.
    serveur.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                                          QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                                          QStringLiteral("0"), QStringLiteral("1600x1000x24")});
    QVERIFY(serveur.waitForStarted());
    QByteArray numero;
    while (!numero.contains('\n') && serveur.waitForReadyRead(30000)) numero += serveur.readAllStandardOutput();
    QVERIFY(numero.contains('\n'));
    const QString ecran = QLatin1Char(':') + QString::fromLatin1(numero.trimmed());
    // Ends the X server however the test ends, including a failed check or a skip.
    const auto fin_du_serveur = qScopeGuard([&] {
        serveur.terminate();
        serveur.waitForFinished(30000);
    });
    QTemporaryDir execution;
    Dossier d;
    // The built program is copied into the folder, where it finds its settings and lists.
    QVERIFY(QFile::copy(QStringLiteral(PROGRAMME_TRILVANE), d.programme()));
    d.ecrire(QStringLiteral("liste.txt"), "chat\r\n");
    d.ecrire(liste_du_jour, "chat\r\n");
    // Settings whose eighth line says the 16th was won with a series of 5. The day's list holds
    // only "chat", so every day's word is "chat".
    d.parametres({d.racine(), QStringLiteral("liste.txt"), QStringLiteral("0"), QStringLiteral("3"),
                  QStringLiteral("11597567"), QString(), QString(),
                  QStringLiteral("jour=2026-12-16;fin=gagne;rates=0;essais=6;coups=oooo;serie=5;meilleure=5")});

    // One run: open the game at the date, press Ctrl+J, type "chat", wait for the game count to
    // reach the given number, then end the game so it saves.
    const auto jouer_le_jour = [&](const QString& date, int parties) {
        programme_date jeu(d, ecran, execution.path(), date);
        // The wait polls fenetre(), which also records the game's process id for terminer().
        QTRY_VERIFY_WITH_TIMEOUT(!jeu.fenetre().isEmpty(), 60000);
        const QString fenetre = jeu.fenetre();
        jeu.taper(fenetre, {QStringLiteral("ctrl+j")});
        jeu.taper(fenetre, {QStringLiteral("c"), QStringLiteral("h"), QStringLiteral("a"), QStringLiteral("t")});
        QTRY_COMPARE_WITH_TIMEOUT(parties_dans(d), parties, 60000);
        QVERIFY(jeu.terminer());
    };
    jouer_le_jour(QStringLiteral("2026-12-17 12:00:00"), 1);
    // A failure inside the lambda leaves only the lambda, so the test stops here itself.
    if (QTest::currentTestFailed()) return;
    // Won on the 17th, the day after the 16th: the series goes from 5 to 6, with no miss and four
    // hits.
    const QString joue = QStringLiteral("jour=2026-12-17;fin=gagne;rates=0;essais=7;coups=oooo;serie=6;meilleure=6");
    QCOMPARE(d.lignes_parametres().value(7), joue);

    {
        // The clock set back to the 16th, a day before the last day played.
        programme_date jeu(d, ecran, execution.path(), QStringLiteral("2026-12-16 12:00:00"));
        QTRY_VERIFY_WITH_TIMEOUT(!jeu.fenetre().isEmpty(), 60000);
        jeu.taper(jeu.fenetre(), {QStringLiteral("ctrl+j")});
        // Ctrl+J must show the day's result window, whose title ends in "mot du jour", and no
        // game.
        QTRY_VERIFY_WITH_TIMEOUT(!jeu.fenetres(QStringLiteral("mot du jour$")).isEmpty(), 60000);
        jeu.taper(jeu.fenetres(QStringLiteral("mot du jour$")).constFirst(), {QStringLiteral("Escape")});
        QTRY_VERIFY_WITH_TIMEOUT(jeu.fenetres(QStringLiteral("mot du jour$")).isEmpty(), 60000);
        QVERIFY(jeu.terminer());
    }
    // No second game was recorded, and the saved day is the 17th's as before.
    QCOMPARE(parties_dans(d), 1);
    QCOMPARE(d.lignes_parametres().value(7), joue);

    jouer_le_jour(QStringLiteral("2026-12-18 12:00:00"), 2);
    if (QTest::currentTestFailed()) return;
    // The 18th follows the 17th, so the series goes to 7.
    QCOMPARE(d.lignes_parametres().value(7),
             QStringLiteral("jour=2026-12-18;fin=gagne;rates=0;essais=7;coups=oooo;serie=7;meilleure=7"));
}

void TestJour::serie_dans_les_statistiques_data()
{
    QTest::addColumn<QString>("ligne8");
    QTest::addColumn<int>("decalage");
    QTest::addColumn<QString>("attendu");
    // The 16th won, series 4, best 6.
    const QString la_veille = QStringLiteral("jour=2026-12-16;fin=gagne;rates=0;essais=7;coups=ooo;serie=4;meilleure=6");
    QTest::newRow("jamais joué") << QString() << 0 << QStringLiteral("Série du mot du jour\u00A0: 0\nMeilleure série du jour\u00A0: 0");
    QTest::newRow("joué la veille") << la_veille << 0
                                    << QStringLiteral("Série du mot du jour\u00A0: 4\nMeilleure série du jour\u00A0: 6");
    // Clock on the 19th: the 17th and 18th were missed, so the series falls to 0 and the best
    // stays 6.
    QTest::newRow("un jour manqué") << la_veille << 2
                                    << QStringLiteral("Série du mot du jour\u00A0: 0\nMeilleure série du jour\u00A0: 6");
}

// Its place is free on the row of "Fermer", in the dialog; a game of the
// day after the day before carries the series on.
void TestJour::serie_dans_les_statistiques()
{
    QFETCH(QString, ligne8);
    QFETCH(int, decalage);
    QFETCH(QString, attendu);
    Dossier d;
    d.ecrire(QStringLiteral("liste.txt"), animaux);
    // Settings written in full, with the row's text as the eighth line.
    d.parametres({d.racine(), QStringLiteral("liste.txt"), QStringLiteral("0"), QStringLiteral("3"),
                  QStringLiteral("11597567"), QString(), QString(), ligne8});
    Repondeur r;
    auto f = fenetre_du_jour(d, jour_calendaire{std::chrono::sys_days(jour_j) + std::chrono::days(decalage)});
    QString vu;
    r.puis([&](QWidget* w) {
        auto* s = qobject_cast<DialogueStatistiques*>(w);
        QVERIFY(s && s->seriesDuJour());
        vu = s->seriesDuJour()->text();
        QVERIFY(s->seriesDuJour()->isVisible());
        const QRect place = s->seriesDuJour()->geometry();
        // The series label must lie inside the dialog and overlap none of the dialog's other
        // visible direct children.
        QVERIFY(QRect(QPoint(), s->size()).contains(place));
        for (QWidget* autre : s->findChildren<QWidget*>())
            if (autre != s->seriesDuJour() && autre->isVisible() && autre->parentWidget() == s)
                QVERIFY2(!autre->geometry().intersects(place), qPrintable(autre->objectName()));
        if (QTest::currentDataTag() == QByteArray("joué la veille"))
            QVERIFY(s->grab().save(QStringLiteral(DOSSIER_IMAGES "/statistiques_serie_du_jour.png")));
        s->accept();
    });
    f->Button_statistiquesClick(f->Button_statistiques);
    QTRY_COMPARE(r.restantes(), 0u);
    QCOMPARE(vu, attendu);

    // Only the rows on the clock's day go on to play.
    if (decalage != 0) return;
    r.puis(cliquer(QStringLiteral("Continuer")));
    f->Mot_du_jourClick();
    jouer(*f, coups_gagnants(f->seance().partie().mot_tire()).constData());
    QTRY_COMPARE(r.restantes(), 0u);
    // Winning on the 17th: from nothing, series and best are 1. After the 16th's 4, the series is
    // 5 and the best stays 6.
    QCOMPARE(f->etat_du_jour().serie, ligne8.isEmpty() ? 1 : 5);
    QCOMPARE(f->etat_du_jour().meilleure_serie, ligne8.isEmpty() ? 1 : 6);
}

void TestJour::pdf_depuis_le_menu_data()
{
    QTest::addColumn<bool>("extrait");
    QTest::newRow("la liste") << false;
    QTest::newRow("un extrait") << true;
}

// The options' dialog of both commands, answered as given.
Repondeur::action options(std::function<void(QWidget*)> regler, const QString& bouton)
{
    // Checks that it is the options' dialog, applies the given settings if any, then presses the
    // given button.
    return [regler, bouton](QWidget* w) {
        QVERIFY(qobject_cast<DialogueOptionsImpression*>(w));
        if (regler) regler(w);
        cliquer(bouton)(w);
    };
}

Repondeur::action enregistrer_comme_propose()
{
    return [](QWidget* w) {
        auto* dialogue = qobject_cast<QFileDialog*>(w);
        QVERIFY(dialogue);
        // Presses Save with the name and folder the dialog proposes.
        dialogue->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
    };
}

// Into the home folder the dialog proposes, under the list's name without
// ".txt", as many pages as the layout of what is played on.
void TestJour::pdf_depuis_le_menu()
{
    QFETCH(bool, extrait);
    QTemporaryDir maison;
    // HOME points to a temporary folder, where the save dialog proposes to save.
    const variable_posee maison_posee("HOME", maison.path().toLocal8Bit());
    Dossier d;
    QByteArray longue;
    // 300 entries whose definitions are long enough to wrap, so the list fills more than one page.
    for (int i = 0; i < 300; ++i) longue += "mot" + QByteArray::number(i) + ";une d\xE9" "finition assez longue pour prendre deux lignes du papier imprim\xE9\r\n";
    d.liste_et_parametres(longue, 0, 3);
    Repondeur r;
    auto f = fenetre_du_jour(d, jour_j);
    if (extrait) {
        // The extract is made and then played on, so the PDF covers the extract rather than the
        // list.
        f->seance().extraire("mot1", "");
        f->seance().commencer_extrait("");
    }
    r.puis(options({}, QStringLiteral("Enregistrer…"))).puis(enregistrer_comme_propose());
    article(*f, QStringLiteral("Enregistrer en PDF"))->trigger();
    // Both the options' dialog and the file dialog have "Enregistrer en PDF" as title.
    QCOMPARE(r.vus, (QStringList{QStringLiteral("Enregistrer en PDF"), QStringLiteral("Enregistrer en PDF")}));
    const QString nom = extrait ? QStringLiteral("extrait de liste") : QStringLiteral("liste");
    const QByteArray pdf = lire_fichier(QDir(maison.path()).filePath(nom + QStringLiteral(".pdf")));
    QVERIFY(pdf.startsWith("%PDF"));

    // The expected layout is rebuilt from the same words and the same extent the window printed.
    choix_d_impression choix;
    if (extrait) choix.etendue = etendue_a_imprimer::extrait;
    const QList<partie_imprimee> parties = parties_qt(document_de(f->seance().listes(), "liste.txt", choix));
    QCOMPARE(parties.size(), 1);
    const QList<entree_a_imprimer>& entrees = parties[0].entrees;
    QCOMPARE(entrees.size(), extrait ? 111 : 300);  // mot1, mot10..19, mot100..199
    const QString titre = nom + QStringLiteral(" — %1 mots").arg(entrees.size());
    QCOMPARE(parties[0].titre, titre);
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    // A PDF writer into memory gives the page layout that composer uses. The page count it finds
    // must match the saved file.
    QPdfWriter modele(&tampon);
    preparer_pdf(modele, titre);
    const qsizetype attendues = composer(parties[0], gabarit_pour(modele)).pages.size();
    // At least two pages, so the check covers a page break.
    QVERIFY(attendues >= 2);
    QCOMPARE(pages_du_pdf(pdf), int(attendues));
    verifier_le_texte_du_pdf(QDir(maison.path()).filePath(nom + QStringLiteral(".pdf")), titre,
                             entrees.front().tete, entrees.front().texte, extrait);
}

// A worksheet of the words from C to L, with the pupil's line: its first
// page shows each definition with the word's boxes and never the word, its
// last the answers.
void TestJour::fiche_d_exercice_en_pdf()
{
    QTemporaryDir maison;
    const variable_posee maison_posee("HOME", maison.path().toLocal8Bit());
    Dossier d;
    d.liste_et_parametres(animaux, 0, 3);
    Repondeur r;
    auto f = fenetre_du_jour(d, jour_j);
    r.puis(options([](QWidget* w) {
        cliquer(QStringLiteral("les mots de la lettre"))(w);
        // The combo indices count from A: C is 2 and L is 11.
        w->findChild<QComboBox*>(QStringLiteral("première lettre"))->setCurrentIndex('C' - 'A');
        w->findChild<QComboBox*>(QStringLiteral("dernière lettre"))->setCurrentIndex('L' - 'A');
        cliquer(QStringLiteral("fiche d'exercice\u00A0: chaque définition avec les cases du mot, et le corrigé à part"))(w);
        w->findChild<QCheckBox*>(QStringLiteral("ligne_eleve"))->setChecked(true);
        QVERIFY(w->grab().save(QStringLiteral(DOSSIER_IMAGES "/options_impression.png")));
    }, QStringLiteral("Enregistrer…"))).puis(enregistrer_comme_propose());
    article(*f, QStringLiteral("Enregistrer en PDF"))->trigger();
    QTRY_COMPARE(r.restantes(), 0u);
    // The proposed file name holds the letter range.
    const QString pdf = QDir(maison.path()).filePath(QStringLiteral("liste, lettres C à L.pdf"));
    // Two pages: the worksheet and its answers.
    QCOMPARE(pages_du_pdf(lire_fichier(pdf)), 2);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext absent : installer poppler-utils");
    const QString fiche = texte_du_pdf(pdf, 1), corrige = texte_du_pdf(pdf, 2);
    // From C to L the animals are chat, chien, lion and loup: 4 words. The boxes show each word's
    // length: 4 for chat, 5 for chien.
    for (const char* attendu : {"liste, lettres C à L — 4 mots", "Nom : ", "Date : ", "1. _ _ _ _ (4 lettres)",
                                "2. _ _ _ _ _ (5 lettres)", "félin", "fauve", "canidé"})
        QVERIFY2(fiche.contains(QString::fromUtf8(attendu)), qPrintable(QString::fromUtf8(attendu) + QStringLiteral(" ? ") + fiche));
    // The worksheet must not show any of these words.
    for (const char* mot : {"chat", "chien", "lion", "loup", "bouc", "ours"})
        QVERIFY2(!fiche.contains(QString::fromUtf8(mot)), mot);
    QVERIFY2(corrige.contains(QStringLiteral("liste, lettres C à L — 4 mots — corrigé")), qPrintable(corrige));
    // The answers are on the second page, in order, without the pupil's line.
    QVERIFY2(corrige.contains(QStringLiteral("1. chat 2. chien 3. lion 4. loup")), qPrintable(corrige));
    QVERIFY(!corrige.contains(QStringLiteral("Nom :")));
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                           QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-singlefile"), pdf,
                           QStringLiteral(DOSSIER_IMAGES "/pdf_page_1_fiche")});
}

// Ctrl+P asks the same options, then opens the print dialog, which
// proposes the file "Enregistrer en PDF" proposes.
void TestJour::impression_par_ctrl_p()
{
    QTemporaryDir maison;
    const variable_posee maison_posee("HOME", maison.path().toLocal8Bit());
    Dossier d;
    d.liste_et_parametres(animaux, 0, 3);
    Repondeur r;
    auto f = fenetre_du_jour(d, jour_j);
    QString propose;
    // The options' dialog is answered with "Imprimer…", then the print dialog is read and
    // cancelled.
    r.puis(options({}, QStringLiteral("Imprimer…"))).puis([&](QWidget* w) {
        QVERIFY(qobject_cast<QPrintDialog*>(w));
        // The file field is read only if the print dialog has one by that name; otherwise the name
        // stays empty and the last check fails.
        if (auto* fichier = w->findChild<QLineEdit*>(QStringLiteral("filename"))) propose = fichier->text();
        qobject_cast<QDialog*>(w)->reject();
    });
    QTest::keyClick(destinataire(f.get()), Qt::Key_P, Qt::ControlModifier);
    QTRY_COMPARE(r.restantes(), 0u);
    // The options' dialog is titled "Imprimer la liste", the print dialog "Imprimer".
    QCOMPARE(r.vus, (QStringList{QStringLiteral("Imprimer la liste"), QStringLiteral("Imprimer")}));
    QCOMPARE(propose, QDir(maison.path()).filePath(QStringLiteral("liste.pdf")));
}

namespace {

// A shipped folder with themes, the older levels and the cycles' side by side.
void listes_fournies(const Dossier& d)
{
    // The default list holds only "pomme".
    d.liste_par_defaut(cp("pomme;fruit\r\n"));
    const QByteArray mots = cp("chat;félin\r\nlune;astre\r\nvélo;cycle\r\nroue;cercle\r\n");
    // Six files with the same four words, named for themes, levels and cycles.
    for (const char* nom : {"liste animaux.txt", "liste école.txt", "liste avancé.txt", "liste débutant.txt",
                            "liste CP-CE1.txt", "liste A1-A2.txt"})
        d.ecrire(QStringLiteral("dictionnaires/") + QString::fromUtf8(nom), mots);
}

QStringList noms_pour_le_lecteur(QWidget* liste)
{
    QStringList noms;
    QAccessibleInterface* l = interface_de(liste);
    // The names a screen reader gives each row of the chooser, in order. The list is empty when
    // there is no interface.
    for (int i = 0; l && i < l->childCount(); ++i) noms << l->child(i)->text(QAccessible::Name);
    return noms;
}

}  // namespace

// What a reader hears of each entry, in the chooser's order; the arrows
// pass over the headings, Enter takes the list as the file dialog would.
void TestJour::listes_fournies_au_clavier()
{
    Dossier d;
    d.liste_et_parametres(animaux, 0, 3);
    listes_fournies(d);
    Repondeur r;
    auto f = fenetre_du_jour(d, jour_j);
    QStringList lus;
    r.puis([&](QWidget* w) {
        auto* dialogue = qobject_cast<DialogueListes*>(w);
        QVERIFY(dialogue);
        lus = noms_pour_le_lecteur(dialogue->liste());
        QVERIFY(dialogue->grab().save(QStringLiteral(DOSSIER_IMAGES "/listes_fournies.png")));
        QWidget* liste = dialogue->liste();
        // The focus must start on the list.
        activer(dialogue);
        QCOMPARE(QApplication::focusWidget(), liste);
        // Five presses down, then Enter, choose the list as the file dialog would.
        for (int i = 0; i < 5; ++i) QTest::keyClick(liste, Qt::Key_Down);
        QTest::keyClick(liste, Qt::Key_Return);
    });
    article(*f, QStringLiteral("Listes fournies"))->trigger();
    QTRY_COMPARE(r.restantes(), 0u);
    const QString deux_points = QStringLiteral("\u00A0: ");
    const auto entree = [&](const char* nom) {
        // Each entry reads as its name and word count, then some of its words.
        return QString::fromUtf8(nom) + QStringLiteral(", 4 mots") + deux_points + QStringLiteral("chat, vélo, roue");
    };
    // The headings "Thèmes" and "Niveaux" are entries too, for a reader.
    QCOMPARE(lus, (QStringList{QStringLiteral("Thèmes"), entree("animaux"), entree("école"),
                               QStringLiteral("mini liste 1461 mots, 1 mot") + deux_points + QStringLiteral("pomme"),
                               QStringLiteral("Niveaux"), entree("débutant, premiers mots"),
                               entree("avancé, niveau avancé"), entree("CP-CE1, cycle 2, 6-8 ans"),
                               entree("A1-A2, adultes qui apprennent le français")}));
    // Down from "animaux": école, mini liste, over "Niveaux", débutant, avancé, CP-CE1.
    QCOMPARE(f->seance().nom_liste(), std::string("liste CP-CE1.txt"));
    QCOMPARE(f->Label15->caption(), QStringLiteral("liste CP-CE1.txt"));
    const QStringList lignes = d.lignes_parametres();
    // The first settings line is the shipped lists' folder, ending with a slash; the second is the
    // file name.
    QCOMPARE(QDir(lignes.value(0)).canonicalPath(), QDir(d.chemin(QStringLiteral("dictionnaires"))).canonicalPath());
    QVERIFY(lignes.value(0).endsWith(QLatin1Char('/')));
    QCOMPARE(lignes.value(1), QStringLiteral("liste CP-CE1.txt"));
    QCOMPARE(f->Label14->caption(), QStringLiteral(" 4 mots ou expressions"));

    // Opened again, on the list in play; Escape leaves it.
    QString courante;
    r.puis([&](QWidget* w) {
        auto* dialogue = qobject_cast<DialogueListes*>(w);
        QVERIFY(dialogue);
        activer(dialogue);
        // The current row is the list in play.
        courante = dialogue->liste()->currentItem()->data(Qt::AccessibleTextRole).toString();
        QTest::keyClick(dialogue->liste(), Qt::Key_Escape);
    });
    article(*f, QStringLiteral("Listes fournies"))->trigger();
    QTRY_COMPARE(r.restantes(), 0u);
    QCOMPARE(courante, entree("CP-CE1, cycle 2, 6-8 ans"));
    QCOMPARE(f->seance().nom_liste(), std::string("liste CP-CE1.txt"));
}

// "Mes listes…" is SpeedButton1's dialog, in the current list's folder; a
// choice there loads as one made there. Cancelling the chooser changes nothing.
void TestJour::listes_fournies_puis_mes_listes()
{
    Dossier d;
    d.liste_et_parametres(animaux, 0, 3);
    listes_fournies(d);
    d.ecrire(QStringLiteral("la mienne.txt"), cp("poire;fruit\r\n"));
    Repondeur r;
    auto f = fenetre_du_jour(d, jour_j);
    // The settings' bytes before anything is done, to prove that cancelling writes nothing.
    const QByteArray avant = d.lire(QStringLiteral("trilvane.ini"));
    r.puis(cliquer(QStringLiteral("Annuler")));
    article(*f, QStringLiteral("Listes fournies"))->trigger();
    QTRY_COMPARE(r.restantes(), 0u);
    QCOMPARE(d.lire(QStringLiteral("trilvane.ini")), avant);
    QCOMPARE(f->seance().nom_liste(), std::string("liste.txt"));

    QString dossier;
    // Tab to it, then Enter: that button, not the list.
    r.puis([](QWidget* w) {
        activer(w);
        QAbstractButton* miennes = bouton_nomme(w, QStringLiteral("Mes listes…"));
        QVERIFY(miennes);
        // At most four Tab presses reach the button.
        for (int i = 0; i < 4 && QApplication::focusWidget() != miennes; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), miennes);
        QTest::keyClick(miennes, Qt::Key_Return);
    }).puis([&](QWidget* w) {
        auto* dialogue = qobject_cast<QFileDialog*>(w);
        QVERIFY(dialogue);
        QCOMPARE(dialogue->windowTitle(), QStringLiteral("fichier source des mots"));
        // The file dialog opens in the folder of the list in play, which here is the root.
        dossier = QDir(dialogue->directory()).canonicalPath();
        choisir_le_fichier(d.chemin(QStringLiteral("la mienne.txt")))(w);
    });
    article(*f, QStringLiteral("Listes fournies"))->trigger();
    QTRY_COMPARE(r.restantes(), 0u);
    QCOMPARE(r.vus, (QStringList{QStringLiteral("Listes fournies"), QStringLiteral("Listes fournies"),
                                 QStringLiteral("fichier source des mots")}));
    QCOMPARE(dossier, QDir(d.racine()).canonicalPath());
    QCOMPARE(f->seance().nom_liste(), std::string("la mienne.txt"));
    QCOMPARE(f->Label15->caption(), QStringLiteral("la mienne.txt"));
    // "poire" is the only word of the chosen list.
    QCOMPARE(f->seance().partie().mot_tire(), std::string("poire"));
    QCOMPARE(d.lignes_parametres().value(1), QStringLiteral("la mienne.txt"));
}

void TestJour::reglages_intacts_sans_le_jour_data()
{
    QTest::addColumn<QByteArray>("ligne8");
    QTest::newRow("vide") << QByteArray();
    // Rows for an empty eighth line, one in the day's format, one that cannot be read, and one
    // with unknown keys. All must survive unchanged.
    QTest::newRow("un jour joué") << QByteArray("jour=2026-12-16;fin=perdu;rates=3;essais=3;coups=fff;serie=2;meilleure=9");
    QTest::newRow("illisible") << QByteArray(" jour = hier ;x=\xE9");
    QTest::newRow("des préférences") << QByteArray("jour=2026-12-16;serie=2;meilleure_serie=3;futur=1");
}

// An ordinary game, a change of the preferences: line 8 as it was.
void TestJour::reglages_intacts_sans_le_jour()
{
    QFETCH(QByteArray, ligne8);
    Dossier d;
    d.ecrire(QStringLiteral("liste.txt"), animaux);
    // Settings written by hand: two empty lines before the row's eighth line, two after.
    QByteArray octets = d.racine().toUtf8() + "\r\nliste.txt\r\n0\r\n3\r\n11597567\r\n\r\n\r\n" + ligne8 + "\r\n\r\n\r\n";
    d.ecrire(QStringLiteral("trilvane.ini"), octets);
    Repondeur r;
    {
        auto f = fenetre_du_jour(d, jour_j);
        r.puis(cliquer(QStringLiteral("Continuer")));
        jouer(*f, coups_gagnants(f->seance().partie().mot_tire()).constData());
        QTRY_COMPARE(r.restantes(), 0u);
        f->close();
    }
    // An ordinary game rewrites nothing: the bytes are as written.
    QCOMPARE(d.lire(QStringLiteral("trilvane.ini")), octets);
    {
        auto f = fenetre_du_jour(d, jour_j);
        ::preferences p = f->preferences_du_joueur();
        p.indices = false;
        // Changing a preference rewrites the sixth line (index 5); the eighth must stay as it was.
        f->appliquer_preferences(p);
        f->close();
    }
    const QList<QByteArray> apres = d.lire(QStringLiteral("trilvane.ini")).split('\n');
    QCOMPARE(apres.value(5), QByteArray("indices=0;repetitions=0\r"));
    QCOMPARE(apres.value(7), ligne8 + "\r");
}

// Every new item has its name for a reader and can be pressed through it.
void TestJour::articles_par_le_lecteur()
{
    Dossier d;
    d.liste_et_parametres(animaux, 0, 3);
    Repondeur r;
    auto f = fenetre_du_jour(d, jour_j);
    // Goes through the main menu's accessible children, collecting their names and keeping the
    // "Mot du jour" item.
    QAccessibleInterface* lu = QAccessible::queryAccessibleInterface(f->Menu_principal->menu());
    QVERIFY(lu);
    QStringList noms;
    QAccessibleInterface* du_jour = nullptr;
    for (int n = 0; n < lu->childCount(); ++n) {
        noms << lu->child(n)->text(QAccessible::Name);
        if (noms.last() == QStringLiteral("Mot du jour")) du_jour = lu->child(n);
    }
    for (const char* nom : {"Mot du jour", "Copier le résultat du jour", "Mots des jours passés…", "Listes fournies",
                            "Imprimer la liste…", "Enregistrer en PDF"})
        QVERIFY2(noms.contains(QString::fromUtf8(nom)), nom);
    QVERIFY(du_jour);
    // Pressing the item through the reader's action starts the day's word.
    du_jour->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(f->seance().partie().mot_tire(), mot_du_jour_de(mots_animaux, jour_j));
}

QTEST_MAIN(TestJour)
#include "test_jour.moc"
