// SPDX-License-Identifier: GPL-3.0-or-later
// Class mode through the real window: who plays, each pupil's own files,
// a pupil playing elsewhere, and the class's export read back.

#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTableWidget>
#include <QtTest>

#include <cstdio>

#include "outils.hpp"
#include "storage/classe.hpp"
#include "storage/code_enseignant.hpp"
#include "storage/journal_eleve.hpp"
#include "ui/dialogs/dialogue_classe.hpp"
#include "ui/dialogs/dialogue_qui_joue.hpp"
#include "ui/dialogs/dialogue_statistiques.hpp"
#include "ui/qt/texte_qt.hpp"

namespace {

// Three pupils in class-file order; the tests assume index 0 is Léa, whose name they also search
// for literally. The second name holds a semicolon and guillemets, and the third is in Chinese
// script.
const QStringList eleves = {QStringLiteral("Léa"), QStringLiteral("Jean ; « Jo »"), QStringLiteral("王小明")};

// Writes the class folder's files: a one-word list, the settings (whose sixth field turns class
// mode on or leaves it empty), and classe/eleves.txt with one pupil per line and a final newline.
void preparer_la_classe(const Dossier& d, bool mode_classe = true)
{
    // The only word is "chat", so every game in these tests uses it; the line ends in CRLF.
    d.ecrire(QStringLiteral("liste.txt"), cp("chat;un animal\r\n"));
    d.parametres({d.racine(), QStringLiteral("liste.txt"), QStringLiteral("0"), QStringLiteral("3"),
                  QStringLiteral("11597567"), mode_classe ? QStringLiteral("classe=1") : QString()});
    d.ecrire(QStringLiteral("classe/eleves.txt"), eleves.join(QLatin1Char('\n')).toUtf8() + "\n");
}

// Returns an answer for the "who plays" dialog. It checks the dialog's type, showing its title on
// failure, and clicks the button whose accessible name equals the pupil's name. If no button
// matches, the test fails.
Repondeur::action choisir_l_eleve(const QString& nom)
{
    return [nom](QWidget* d) {
        QVERIFY2(qobject_cast<DialogueQuiJoue*>(d), qPrintable(d->windowTitle()));
        for (auto* b : d->findChildren<QPushButton*>()) {
            if (b->accessibleName() == nom) {
                b->click();
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("pas de bouton ") + nom));
    };
}

// A save dialog given its file.
Repondeur::action enregistrer_sous(const QString& fichier)
{
    // Types into the dialog's "fileNameEdit" line edit and clicks Save, which requires Qt's own
    // file dialog rather than a native one.
    return [fichier](QWidget* w) {
        auto* dialogue = qobject_cast<QFileDialog*>(w);
        QVERIFY(dialogue);
        dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(fichier);
        dialogue->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
    };
}

// The export read back by Python's csv, or by zipfile and content.xml.
QList<QStringList> relire(const char* sorte, const QString& fichier)
{
    // On a timeout after 60 s or a nonzero exit, this returns a single one-cell row holding
    // stderr, so the caller's size checks fail and print the reason.
    QProcess p;
    p.start(QStringLiteral("python3"), {QStringLiteral(LIRE_EXPORT), QString::fromLatin1(sorte), fichier});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {{QStringLiteral("échec : ") + p.readAllStandardError()}};
    QList<QStringList> l;
    // Rows are split on the ASCII record separator and cells on the unit separator. Empty rows are
    // dropped, but empty cells inside a row are kept.
    for (const QString& ligne : QString::fromUtf8(p.readAllStandardOutput()).split(QChar(0x1e), Qt::SkipEmptyParts))
        l << ligne.split(QChar(0x1f));
    return l;
}

}  // namespace

class TestClasse : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparer_les_tests_de_fenetre(); }
    void trois_eleves_trois_parties();
    void eleve_qui_joue_ailleurs();
    void qui_joue_au_clavier();
    void sans_le_mode_classe();
    void dialogue_de_la_classe();
    void code_de_l_enseignant();
    void journal_impossible_a_ecrire();
    void tableau_en_pdf();
    void tableau_filtre();
    void statistiques_de_revision();
    void effacer_les_resultats();
};

// Each pupil wins, loses, and wins with a hint; their games go to their own
// files only, and the export gives the nine games.
void TestClasse::trois_eleves_trois_parties()
{
    Dossier d;
    preparer_la_classe(d);
    Repondeur r;
    // Queued before the window opens, because the "who plays" question is asked while it opens.
    r.puis(choisir_l_eleve(eleves[0]));
    auto f = ouvrir_fenetre(d);
    // The only dialog seen while opening is the question itself.
    QCOMPARE(r.vus, QStringList{"Qui joue\u00A0?"});
    for (qsizetype i = 0; i < eleves.size(); ++i) {
        // Each later pupil is chosen through "change player", with the answer queued before the
        // click.
        if (i > 0) {
            r.puis(choisir_l_eleve(eleves[i]));
            f->Changer_de_joueurClick();
        }
        QVERIFY(f->windowTitle().endsWith(eleves[i]));
        QVERIFY(f->Label_eleve->isVisible());
        QVERIFY(f->Label_eleve->caption().endsWith(eleves[i]));
        // A newly chosen pupil starts with an empty history, not the previous pupil's.
        QCOMPARE(lignes(f->Memo1), QStringList{});
        // One Continuer for the end of each of the three games.
        r.puis(cliquer("Continuer")).puis(cliquer("Continuer")).puis(cliquer("Continuer"));
        jouer(*f, "chat");
        // Six letters absent from "chat" make the six wrong guesses that lose the game.
        jouer(*f, "bdefgi");
        QTest::keyClick(f.get(), Qt::Key_I, Qt::ControlModifier);
        jouer(*f, "chat");
        // QTRY waits because the end-of-game dialogs are answered as they appear, not within
        // jouer.
        QTRY_COMPARE(r.restantes(), 0u);
        QCOMPARE(lignes(f->Memo1).size(), 3);
    }
    // No history file at the root: each game went only to a pupil's own folder.
    QVERIFY(!d.existe(QStringLiteral("mem_1.txt")));
    classe c;
    // charger reports success as an empty message.
    QCOMPARE(QString::fromStdString(c.charger(nom_systeme(d.chemin(QStringLiteral("classe"))))), QString());
    for (const eleve& e : c.eleves()) {
        const QByteArray h = lire_fichier(nom_qt(c.fichier_de(e, "mem_1.txt")));
        // Each pupil's file holds their three games in play order: won, lost, won. The hint does
        // not change the line.
        QCOMPARE(h, cp("<chat>=4        \tgagné\t4 ok\t0 faux\r\n<chat>=4        \tperdu\t0 ok\t6 faux\r\n"
                       "<chat>=4        \tgagné\t4 ok\t0 faux\r\n"));
    }

    const QString fichier = d.chemin(QStringLiteral("resultats.ods"));
    r.puis(enregistrer_sous(fichier));
    f->Exporter_les_resultatsClick();
    QCOMPARE(r.restantes(), 0u);
    const QList<QStringList> lues = relire("ods", fichier);
    // One header row plus three pupils times three games makes ten rows, each with nine columns.
    QCOMPARE(lues.size(), 10);
    QCOMPARE(lues[0].size(), 9);
    for (qsizetype i = 1; i < lues.size(); ++i) {
        const QStringList& l = lues[i];
        QCOMPARE(l.size(), 9);
        // Rows are grouped by pupil in class order. For example, rows 1–3 are eleves[0] and rows
        // 4–6 are eleves[1].
        QCOMPARE(l[1], eleves[(i - 1) / 3]);
        QCOMPARE(l[2], QStringLiteral("liste.txt"));
        QCOMPARE(l[3], QStringLiteral("chat"));
        // n is the game's position within its pupil: 0 won, 1 lost, 2 won with the hint. For
        // example, row 5 gives (5−1)%3 = 1, a loss.
        const int n = static_cast<int>((i - 1) % 3);
        QCOMPARE(l[4], n == 1 ? QStringLiteral("perdu") : QStringLiteral("gagné"));
        QCOMPARE(l[5], n == 1 ? QStringLiteral("0") : QStringLiteral("4"));
        QCOMPARE(l[6], n == 1 ? QStringLiteral("6") : QStringLiteral("0"));
        // Column 7 is nonzero only on the game played with the hint.
        QVERIFY2(n == 2 ? l[7] != QStringLiteral("0") : l[7] == QStringLiteral("0"), qPrintable(l.join('|')));
        QCOMPARE(l[8], QStringLiteral("nombres de lettres x 1,5"));
    }

    // The class table has a row per pupil. In the first row, column 1 counts 3 games and column 2
    // counts 2 wins.
    r.puis([](QWidget* w) {
        auto* t = w->findChild<QTableWidget*>(QStringLiteral("tableau"));
        QVERIFY(t);
        QCOMPARE(t->rowCount(), 3);
        QCOMPARE(t->item(0, 1)->data(Qt::DisplayRole).toInt(), 3);
        QCOMPARE(t->item(0, 2)->data(Qt::DisplayRole).toInt(), 2);
        // Lost, then won with a hint: still to review.
        QCOMPARE(t->item(0, 6)->text(), QStringLiteral("chat"));
        qobject_cast<QDialog*>(w)->accept();
    });
    f->Tableau_de_la_classeClick();
    QCOMPARE(r.restantes(), 0u);
}

// A pupil whose folder another copy holds is refused by name; another plays.
void TestClasse::eleve_qui_joue_ailleurs()
{
    Dossier d;
    preparer_la_classe(d);
    classe c;
    QCOMPARE(QString::fromStdString(c.charger(nom_systeme(d.chemin(QStringLiteral("classe"))))), QString());
    // This lock stands for another copy holding Léa's folder. It lives until the end of the test,
    // so Léa stays taken while the window opens.
    verrou_eleve ailleurs;
    QCOMPARE(QString::fromStdString(ailleurs.prendre(c, c.eleves()[0])), QString());
    Repondeur r;
    // Three answers: Léa is chosen, her refusal is acknowledged with OK, and then Jean is chosen.
    r.puis(choisir_l_eleve(eleves[0])).puis(cliquer("OK")).puis(choisir_l_eleve(eleves[1]));
    auto f = ouvrir_fenetre(d);
    QCOMPARE(r.vus.size(), 3);
    // The second thing seen is the refusal, naming Léa and saying she is already playing.
    QVERIFY2(r.vus[1].contains(QStringLiteral("Léa")) && r.vus[1].contains(QStringLiteral("joue déjà")),
             qPrintable(r.vus[1]));
    QVERIFY(f->windowTitle().endsWith(eleves[1]));
}

// The arrows, Enter, and a name's first letters typed.
void TestClasse::qui_joue_au_clavier()
{
    QWidget fenetre;
    const QStringList noms = {"Adam", "Alice", "Bruno", "Béatrice", "Chloé"};
    // The dialog is built directly from a list of names, with no class folder.
    DialogueQuiJoue d(&fenetre, Qt::white, noms);
    d.show();
    activer(&d);
    const auto focus = [] { return QApplication::focusWidget()->accessibleName(); };
    // Focus starts on the first name.
    QCOMPARE(focus(), QStringLiteral("Adam"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(focus(), QStringLiteral("Alice"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(focus(), QStringLiteral("Adam"));
    // Typed letters move focus to the first name that begins with them: "al" skips Adam for Alice.
    taper(&d, QStringLiteral("al"));
    QCOMPARE(focus(), QStringLiteral("Alice"));
    // The accented "bé" tells Béatrice from Bruno, which also begins with B.
    taper(&d, QStringLiteral("bé"));
    QCOMPARE(focus(), QStringLiteral("Béatrice"));
    taper(&d, QStringLiteral("c"));
    QCOMPARE(focus(), QStringLiteral("Chloé"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Return chooses the focused name, and choisi gives its index: Chloé is 4.
    QCOMPARE(d.choisi(), std::optional<qsizetype>(4));
}

// Off, a class folder changes nothing: no question, the program's history,
// the class's commands hidden.
void TestClasse::sans_le_mode_classe()
{
    Dossier d;
    preparer_la_classe(d, false);
    Repondeur r;
    r.puis(cliquer("Continuer"));
    auto f = ouvrir_fenetre(d);
    // With class mode off, no dialog appears before the first game.
    QCOMPARE(r.vus, QStringList{});
    // The title carries no pupil's name.
    QCOMPARE(f->windowTitle(), QStringLiteral("Trilvane  v1.34"));
    // The pupil label is never created, so the pointer is null.
    QVERIFY(!f->Label_eleve);
    for (const char* nom : {"Changer_de_joueur", "Classe", "Tableau_de_la_classe", "Exporter_les_resultats"})
        QVERIFY(!f->Menu_principal->article(nom)->isVisible());
    jouer(*f, "chat");
    QTRY_COMPARE(r.restantes(), 0u);
    // The game goes to the root history file, as outside a class.
    QCOMPARE(d.lire(QStringLiteral("mem_1.txt")), cp("<chat>=4        \tgagné\t4 ok\t0 faux\r\n"));
}

namespace {

// Clicks once the answering hand is free again: the button opens a dialog
// of its own, which the next action answers.
Repondeur::action cliquer_plus_tard(const QString& libelle)
{
    // The click is deferred to the event loop so that this action returns first. The button's own
    // modal dialog then opens afterwards and is answered by the next queued action.
    return [libelle](QWidget* d) {
        QAbstractButton* b = bouton_nomme(d, libelle);
        QVERIFY2(b, qPrintable(libelle));
        QTimer::singleShot(0, b, &QAbstractButton::click);
    };
}

// Fills the dialog's first line edit and clicks OK. It is also used to enter the teacher's code.
Repondeur::action saisir_le_nom(const QString& nom)
{
    return [nom](QWidget* d) {
        auto* champ = d->findChild<QLineEdit*>();
        QVERIFY(champ);
        champ->setText(nom);
        bouton_nomme(d, QStringLiteral("OK"))->click();
    };
}

// Selects the one exact match in the list named "eleves", without clicking any button.
Repondeur::action choisir_dans_la_liste(const QString& nom)
{
    return [nom](QWidget* d) {
        auto* l = d->findChild<QListWidget*>(QStringLiteral("eleves"));
        QVERIFY(l);
        const auto trouves = l->findItems(nom, Qt::MatchExactly);
        QCOMPARE(trouves.size(), 1);
        l->setCurrentItem(trouves.first());
    };
}

}  // namespace

// The class's dialog adds, renames and removes, refuses a name twice with
// its reason, and writes the class file at once; a pupil renamed keeps
// their folder.
void TestClasse::dialogue_de_la_classe()
{
    Dossier d;
    preparer_la_classe(d);
    Repondeur r;
    r.puis(choisir_l_eleve(eleves[0]));
    auto f = ouvrir_fenetre(d);
    // Léa's number is kept so the renamed pupil can be matched to it afterwards.
    const unsigned numero_lea = f->joueur().classe().trouver("Léa")->numero;
    QStringList dans_la_liste;
    // Chain: "  Zoé " is added, then "Zoé" is added again and refused, and OK dismisses the
    // refusal. Léa is renamed, and eleves[2] is removed. The list is read before Fermer.
    r.puis(cliquer_plus_tard(QStringLiteral("Ajouter…")))
        .puis(saisir_le_nom(QStringLiteral("  Zoé ")))
        .puis(cliquer_plus_tard(QStringLiteral("Ajouter…")))
        .puis(saisir_le_nom(QStringLiteral("Zoé")))
        .puis(cliquer("OK"))
        .puis([&](QWidget* w) {
            choisir_dans_la_liste(QStringLiteral("Léa"))(w);
            cliquer_plus_tard(QStringLiteral("Renommer…"))(w);
        })
        .puis(saisir_le_nom(QStringLiteral("Léa M.")))
        .puis([&](QWidget* w) {
            choisir_dans_la_liste(eleves[2])(w);
            bouton_nomme(w, QStringLiteral("Retirer"))->click();
            for (auto* l : w->findChildren<QListWidget*>())
                for (int i = 0; i < l->count(); ++i) dans_la_liste << l->item(i)->text();
            cliquer("Fermer")(w);
        });
    f->ClasseClick();
    QCOMPARE(r.restantes(), 0u);
    // The second "Zoé" collides with the first, so the added name's outer spaces were dropped.
    QVERIFY2(r.vus.join('|').contains(QStringLiteral("«\u00A0Zoé\u00A0» est déjà dans la classe")), qPrintable(r.vus.join('|')));
    // The renamed pupil keeps her place, the added one comes last, and the removed one is gone.
    QCOMPARE(dans_la_liste, (QStringList{"Léa M.", eleves[1], "Zoé"}));
    QCOMPARE(QString::fromUtf8(d.lire(QStringLiteral("classe/eleves.txt"))),
             QStringLiteral("Léa M.\n") + eleves[1] + QStringLiteral("\nZoé\n"));
    classe relue;
    QCOMPARE(QString::fromStdString(relue.charger(nom_systeme(d.chemin(QStringLiteral("classe"))))), QString());
    // The number is unchanged by the rename, and the folder name follows the number (see
    // journal_impossible_a_ecrire).
    QCOMPARE(relue.trouver("Léa M.")->numero, numero_lea);
}

// Set in the class's dialog, asked twice; then the class's commands want
// it: a wrong one is refused after a wait, the right one opens.
void TestClasse::code_de_l_enseignant()
{
    Dossier d;
    preparer_la_classe(d);
    Repondeur r;
    r.puis(choisir_l_eleve(eleves[0]));
    auto f = ouvrir_fenetre(d);
    // Setting the code takes one entry plus one confirmation, both "1234".
    r.puis(cliquer_plus_tard(QStringLiteral("Code de l'enseignant…")))
        .puis(saisir_le_nom(QStringLiteral("1234")))
        .puis(saisir_le_nom(QStringLiteral("1234")))
        .puis(cliquer("Fermer"));
    f->ClasseClick();
    QCOMPARE(r.restantes(), 0u);
    // The code file does not contain the code as typed.
    QVERIFY(!d.lire(QStringLiteral("classe/code.txt")).contains("1234"));

    r.vus.clear();
    QElapsedTimer montre;
    // With a code set, the class dialog first asks for it. The wrong "0000" is refused, then
    // "1234" opens the dialog.
    r.puis(saisir_le_nom(QStringLiteral("0000")))
        .puis([&](QWidget* w) {
            // Said only once the second has passed.
            QVERIFY(montre.elapsed() >= 1000);
            cliquer("OK")(w);
        })
        .puis(saisir_le_nom(QStringLiteral("1234")))
        .puis(cliquer("Fermer"));
    // The clock starts just before the click, so the refusal's delay is measured from the request.
    montre.start();
    f->ClasseClick();
    QCOMPARE(r.restantes(), 0u);
    QCOMPARE(r.vus, (QStringList{"Code de l'enseignant", "Ce n'est pas le code de l'enseignant.",
                                 "Code de l'enseignant", "Classe"}));

    // Cancelled: nothing opens.
    r.vus.clear();
    // Rejecting the code prompt leaves the export unopened; only the prompt is seen.
    r.puis([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    f->Exporter_les_resultatsClick();
    QCOMPARE(r.vus, QStringList{"Code de l'enseignant"});

    // A code file edited by hand is refused, named.
    r.vus.clear();
    // Overwriting the code file with the bare code makes even the right entry fail, with a message
    // naming code.txt.
    d.ecrire(QStringLiteral("classe/code.txt"), "1234\n");
    r.puis(saisir_le_nom(QStringLiteral("1234"))).puis(cliquer("OK"));
    f->Tableau_de_la_classeClick();
    QCOMPARE(r.vus.size(), 2);
    QVERIFY2(r.vus[1].contains(QStringLiteral("code.txt")), qPrintable(r.vus[1]));
}

// A journal that cannot be written is said once, naming it; the game stays
// in the pupil's history, and the other pupils' files are untouched.
void TestClasse::journal_impossible_a_ecrire()
{
    Dossier d;
    preparer_la_classe(d);
    Repondeur r;
    r.puis(choisir_l_eleve(eleves[0]));
    auto f = ouvrir_fenetre(d);
    // A copy of the pupil now playing, taken from the window's player.
    const eleve lea = *f->joueur().eleve_en_jeu();
    const QString journal = nom_qt(f->joueur().classe().fichier_de(lea, "parties.txt"));
    // A directory made at the journal file's path leaves the file impossible to write.
    QVERIFY(QDir().mkpath(journal));
    // OK answers the single error; a Continuer answers the end of each of the two games.
    r.puis(cliquer("OK")).puis(cliquer("Continuer")).puis(cliquer("Continuer"));
    jouer(*f, "chat");
    jouer(*f, "chat");
    QTRY_COMPARE(r.restantes(), 0u);
    // Four things seen: the question, one error for two games, and two ends of game.
    QCOMPARE(r.vus.size(), 4);
    QVERIFY2(r.vus[1].contains(journal) && r.vus[1].contains(QStringLiteral("Léa")), qPrintable(r.vus[1]));
    // Both games still reach the history shown on screen.
    QCOMPARE(lignes(f->Memo1).size(), 2);
    // Under classe/eleves only Léa's folder exists, named by her number; the other pupils have no
    // files.
    QCOMPARE(QDir(d.chemin(QStringLiteral("classe/eleves"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{QString::number(lea.numero)});
}

// The table saved as PDF from its dialog, read back by poppler's pdftotext:
// each pupil with their figures and the words they must review.
void TestClasse::tableau_en_pdf()
{
    // The test is skipped rather than failed when pdftotext is not on the path.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext absent : installer poppler-utils");
    Dossier d;
    // Rows are built by hand, so no class folder is needed. The second row keeps its default
    // figures.
    ligne_tableau lea;
    lea.eleve = "Léa";
    lea.parties = 12;
    lea.gagnees = 9;
    lea.derniere = "2026-12-18 10:00:00";
    lea.a_revoir = {"\xE9t\xE9", "chat"};
    ligne_tableau wang;
    wang.eleve = "王小明";
    QWidget fenetre;
    DialogueTableauClasse dialogue(&fenetre, Qt::white, {lea, wang});
    const QString pdf = d.chemin(QStringLiteral("tableau.pdf"));
    dialogue.show();
    QAbstractButton* enregistrer = bouton_nomme(&dialogue, QStringLiteral("Enregistrer en PDF"));
    QVERIFY(enregistrer);
    Repondeur r;
    r.puis(enregistrer_sous(pdf));
    enregistrer->click();
    QCOMPARE(r.restantes(), 0u);
    QProcess texte;
    texte.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    QVERIFY(texte.waitForFinished(30000));
    QCOMPARE(texte.exitCode(), 0);
    // All spaces are removed, so the checks do not depend on how pdftotext lays out words; the
    // title is therefore matched without spaces.
    const QString lu = QString::fromUtf8(texte.readAllStandardOutput()).simplified().remove(QLatin1Char(' '));
    for (const QString& attendu : {QStringLiteral("Tableaudelaclasse"), QStringLiteral("Léa"), QStringLiteral("12"),
                                   QStringLiteral("été,chat"), QStringLiteral("王小明")})
        QVERIFY2(lu.contains(attendu), qPrintable(attendu + QStringLiteral(" ? ") + lu.left(300)));
}

// The table's list and days chosen in its dialog change each pupil's figures.
void TestClasse::tableau_filtre()
{
    Dossier d;
    preparer_la_classe(d);
    {
        classe c;
        QCOMPARE(QString::fromStdString(c.charger(nom_systeme(d.chemin(QStringLiteral("classe"))))), QString());
        const struct {
            const char* date;
            const char* liste;
        } parties[] = {{"2026-12-01 09:00:00", "animaux.txt"}, {"2026-12-05 09:00:00", "ville.txt"},
                       {"2026-12-09 09:00:00", "animaux.txt"}};
        // Each pupil's journal is written under that pupil's lock.
        for (const eleve& e : c.eleves()) {
            verrou_eleve v;
            QCOMPARE(QString::fromStdString(v.prendre(c, e)), QString());
            for (const auto& [date, liste] : parties) {
                partie_de_classe p;
                p.date = date;
                p.liste = liste;
                p.mot = "chat";
                p.gagnee = true;
                QVERIFY(ajouter_au_journal(c.fichier_de(e, nom_journal_eleve), p).reussi);
            }
            // The loop stops after the first pupil, so only Léa has the three games.
            if (&e == &c.eleves().front()) break;
        }
    }
    Repondeur r;
    // Jean plays, so the table is read while Léa is not in play.
    r.puis(choisir_l_eleve(eleves[1]));
    auto f = ouvrir_fenetre(d);
    r.puis([](QWidget* w) {
        auto* t = w->findChild<QTableWidget*>(QStringLiteral("tableau"));
        auto* liste = w->findChild<QComboBox*>(QStringLiteral("filtre_liste"));
        auto* du = w->findChild<QDateEdit*>(QStringLiteral("filtre_du"));
        auto* au = w->findChild<QDateEdit*>(QStringLiteral("filtre_au"));
        QVERIFY(t && liste && du && au);
        const auto parties_de_lea = [t] {
            const QList<QTableWidgetItem*> l = t->findItems(QStringLiteral("Léa"), Qt::MatchExactly);
            return l.size() == 1 ? t->item(l[0]->row(), 1)->data(Qt::DisplayRole).toInt() : -1;
        };
        QCOMPARE(t->rowCount(), 3);
        // Unfiltered, Léa has 3 games. The list box has three entries, and the first one, restored
        // at the end, counts every list.
        QCOMPARE(parties_de_lea(), 3);
        QCOMPARE(liste->count(), 3);
        // Only animaux.txt: the games of 1 and 9 December, so 2.
        liste->setCurrentIndex(liste->findText(QStringLiteral("animaux.txt")));
        QCOMPARE(parties_de_lea(), 2);
        // From 2 December onward, only the 9 December game is left, and column 5 shows its date.
        du->setDate(QDate(2026, 12, 2));
        QCOMPARE(parties_de_lea(), 1);
        QCOMPARE(t->item(t->findItems(QStringLiteral("Léa"), Qt::MatchExactly)[0]->row(), 5)->text(),
                 QStringLiteral("2026-12-09 09:00:00"));
        // An end date of 8 December excludes the 9 December game, so 0.
        au->setDate(QDate(2026, 12, 8));
        QCOMPARE(parties_de_lea(), 0);
        liste->setCurrentIndex(0);
        // Setting both dates to their minimum removes the bounds: the count is back to 3.
        du->setDate(du->minimumDate());
        au->setDate(au->minimumDate());
        QCOMPARE(parties_de_lea(), 3);
        QCOMPARE(t->rowCount(), 3);
        qobject_cast<QDialog*>(w)->accept();
    });
    f->Tableau_de_la_classeClick();
    QCOMPARE(r.restantes(), 0u);
}

// With review on, the statistics show the pupil's mastery of each word and
// the words to review, and print them; with it off, neither.
void TestClasse::statistiques_de_revision()
{
    for (const bool revision : {true, false}) {
        Dossier d;
        preparer_la_classe(d);
        // The settings are rewritten to add review mode when the loop asks for it; class mode
        // stays on.
        d.parametres({d.racine(), QStringLiteral("liste.txt"), QStringLiteral("0"), QStringLiteral("3"),
                      QStringLiteral("11597567"),
                      revision ? QStringLiteral("classe=1;revision=1") : QStringLiteral("classe=1")});
        Repondeur r;
        r.puis(choisir_l_eleve(eleves[0]));
        auto f = ouvrir_fenetre(d);
        r.puis(cliquer("Continuer")).puis(cliquer("Continuer"));
        // A loss, then a win on the same word, gives "1 sur 2" and leaves "chat" to review.
        jouer(*f, "bdefgi");
        jouer(*f, "chat");
        QTRY_COMPARE(r.restantes(), 0u);
        r.puis([revision](QWidget* w) {
            auto* s = qobject_cast<DialogueStatistiques*>(w);
            QVERIFY(s);
            if (revision) {
                QVERIFY(s->maitrises() && s->motsARevoir());
                QCOMPARE(s->maitrises()->text(), QStringLiteral("chat\u00A0: 1 sur 2"));
                QCOMPARE(s->motsARevoir()->text(), QStringLiteral("chat"));
            } else {
                // With review off, neither the mastery nor the review label exists.
                QVERIFY(!s->maitrises() && !s->motsARevoir());
            }
            s->accept();
        });
        f->Button_statistiquesClick(f->Button_statistiques);
        QCOMPARE(r.restantes(), 0u);
    }
    // One mastered word and nothing to review give two printed entries. The second reads "aucun"
    // because the review list is empty.
    bilan_revision b;
    b.maitrises = {{"\xE9t\xE9", 4, 5}};
    const QList<entree_a_imprimer> imprimees = entrees_de_revision(b);
    QCOMPARE(imprimees.size(), 2);
    QCOMPARE(imprimees[0].tete + imprimees[0].texte, QStringLiteral("été4 sur 5"));
    QCOMPARE(imprimees[1].texte, QStringLiteral("aucun"));
}

// Another pupil's results, cleared from the class's dialog behind the code,
// once confirmed; the pupil playing here is refused by name.
void TestClasse::effacer_les_resultats()
{
    Dossier d;
    preparer_la_classe(d);
    Repondeur r;
    r.puis(choisir_l_eleve(eleves[0]));
    auto f = ouvrir_fenetre(d);
    // The class is the window's own, so the files below are the ones its dialog erases.
    const classe& c = f->joueur().classe();
    const eleve jean = *c.trouver(en_utf8(eleves[1]));
    const eleve wang = *c.trouver(en_utf8(eleves[2]));
    // Placeholder history and journal files are written for Jean and for the third pupil, each
    // under their lock.
    for (const eleve& e : {jean, wang}) {
        verrou_eleve v;
        QCOMPARE(QString::fromStdString(v.prendre(c, e)), QString());
        for (const char* nom : {"mem_1.txt", "parties.txt"}) QVERIFY(ecrire_fichier_atomique(c.fichier_de(e, nom), "x\n").reussi);
    }
    const auto restent = [&](const eleve& e) {
        return QFile::exists(nom_qt(c.fichier_de(e, "mem_1.txt"))) && QFile::exists(nom_qt(c.fichier_de(e, "parties.txt")));
    };
    // The code is set directly rather than through the dialog.
    QCOMPARE(QString::fromStdString(definir_code(c.dossier(), "1234")), QString());

    // Without the code the dialog does not open.
    r.puis([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    f->ClasseClick();
    QCOMPARE(r.restantes(), 0u);
    QVERIFY(restent(jean));

    r.vus.clear();
    // Selects a pupil and clicks "Effacer les résultats…" later, so its confirmation can be
    // answered next.
    const auto effacer = [&](const QString& nom) {
        return [nom](QWidget* w) {
            choisir_dans_la_liste(nom)(w);
            cliquer_plus_tard(QStringLiteral("Effacer les résultats…"))(w);
        };
    };
    // Chain: the code is entered, and Jean's erase is declined and checked. Jean's erase is then
    // confirmed. Léa's erase is confirmed, refused because she plays here, and acknowledged with
    // OK. Then Fermer.
    r.puis(saisir_le_nom(QStringLiteral("1234")))
        .puis(effacer(eleves[1]))
        .puis(cliquer("Non"))
        .puis([&](QWidget* w) {
            QVERIFY(restent(jean));
            effacer(eleves[1])(w);
        })
        .puis(cliquer("Oui"))
        .puis(effacer(eleves[0]))
        .puis(cliquer("Oui"))
        .puis(cliquer("OK"))
        .puis(cliquer("Fermer"));
    f->ClasseClick();
    QCOMPARE(r.restantes(), 0u);
    // Both of Jean's files are gone, while the third pupil's are untouched.
    QVERIFY(!QFile::exists(nom_qt(c.fichier_de(jean, "mem_1.txt"))));
    QVERIFY(!QFile::exists(nom_qt(c.fichier_de(jean, "parties.txt"))));
    QVERIFY(restent(wang));
    const auto refus = std::find_if(r.vus.begin(), r.vus.end(), [](const QString& v) {
        return v.contains(QStringLiteral("Léa")) && v.contains(QStringLiteral("joue déjà"));
    });
    QVERIFY2(refus != r.vus.end(), qPrintable(r.vus.join('|')));
}

// Creates the application and runs each private slot in declaration order.
QTEST_MAIN(TestClasse)
#include "test_classe.moc"
