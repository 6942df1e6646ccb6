// SPDX-License-Identifier: GPL-3.0-or-later
// The window played without the mouse: letters and commands from the
// keyboard, and the controls as a screen reader finds them through Qt's
// accessibility.

#include <QAccessible>
#include <QElapsedTimer>
#include <QLabel>
#include <QSet>
#include <QStandardPaths>

#include "outils.hpp"
#include "ui/qt/apparence.hpp"

namespace {

// A one-entry word list: the word "chat" with the definition "félin" after the semicolon, ended by
// CRLF. Most tests load it so that the expected mask, messages and memo line stay the same.
const QByteArray liste_chat = cp("chat;félin\r\n");
// The memo line a won "chat" game must leave. The tests compare it both inside the end dialog's
// handler and after the dialog has closed.
const QString ligne_chat_gagnee = QStringLiteral("<chat>=4        \tgagné\t4 ok\t0 faux");
// The text of the end dialog when "chat" is won. `Repondeur::vus` must hold exactly this for one
// finished game.
const QString message_gagne = QStringLiteral("\n  Partie gagnée __________________\n\navec : <chat>\n\nfélin\n");

// Reads the name a screen reader would announce for the object, through its accessible interface.
QString nom_lu(QObject* o) { return interface_de(o)->text(QAccessible::Name); }

// A reader's press: the click comes once the request has returned.
void presser(QObject* o)
{
    // Goes through Qt's accessibility action interface, as a reader does, rather than through a
    // mouse event. The checks fail the test if the object offers no press action.
    QAccessibleActionInterface* action = interface_de(o)->actionInterface();
    QVERIFY(action);
    QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    action->doAction(QAccessibleActionInterface::pressAction());
    // Without this the test would check the window before the press has been handled.
    QCoreApplication::processEvents();
}

}  // namespace

// Each private slot is one Qt Test function. Slots with a `_data` twin run once per row that the
// twin adds.
class TestClavier : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once, before the first test function of the class.
        preparer_les_tests_de_fenetre();
    }

    void lettres_tapees_data();
    void lettres_tapees();
    void lettre_accentuee();
    void touches_dans_une_saisie_ou_un_memo();
    void lettres_sous_le_panneau_d_extraits_data();
    void lettres_sous_le_panneau_d_extraits();
    void ctrl_n_et_ctrl_q();
    void touches_de_la_fenetre_data();
    void touches_de_la_fenetre();
    void dialogue_de_fin_au_clavier_data();
    void dialogue_de_fin_au_clavier();

    void tuiles_pour_un_lecteur();
    void partie_gagnee_par_un_lecteur();
    void panneaux_boutons_et_etiquettes();
    void etiquettes_cachees_muettes();
    void dialogue_de_fin_pour_un_lecteur();
};

// ------------------------------------------------------------------ keys

void TestClavier::lettres_tapees_data()
{
    QTest::addColumn<int>("essais");
    // When true, the push button that opens the extract panel keeps the focus while the letters
    // are typed.
    QTest::addColumn<bool>("depuis_un_bouton");  // the focus left on a push button
    QTest::addColumn<QString>("touches");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("ligne");
    const QString msg_perdu = QStringLiteral("\n  Partie perdue __________________\n\navec : <chat>\n\nfélin\n");
    const QString ligne_perdue = QStringLiteral("<chat>=4        \tperdu\t0 ok\t5 faux");
    // Three distinct letters come before the last key. After "cha" the count of remaining letters
    // is 26 − 3 = 23.
    QTest::newRow("gagnée") << 3 << false << "chat" << message_gagne << ligne_chat_gagnee;
    // "CHhA" lowercases to "chha", whose distinct letters are c, h and a. The replayed "h" and the
    // capitals still leave 23.
    QTest::newRow("gagnée en capitales, avec une lettre rejouée")
        << 3 << false << "CHhAT" << message_gagne << ligne_chat_gagnee;
    // With 0 in the essais column, the expected line shows the game lost after five misses. "bdef"
    // leaves 22 letters and "g" ends it.
    QTest::newRow("perdue") << 0 << false << "bdefg" << msg_perdu << ligne_perdue;
    QTest::newRow("gagnée, focus sur un bouton") << 3 << true << "chat" << message_gagne << ligne_chat_gagnee;
}

void TestClavier::lettres_tapees()
{
    QFETCH(int, essais);
    QFETCH(bool, depuis_un_bouton);
    QFETCH(QString, touches);
    QFETCH(QString, message);
    QFETCH(QString, ligne);
    Dossier d;
    // Writes the word list and settings into the temporary folder before the window opens, so the
    // window reads them at start.
    d.liste_et_parametres(liste_chat, 0, essais);
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    // Nothing takes the letters at first.
    QCOMPARE(QApplication::focusWidget(), f.get());
    if (depuis_un_bouton) {
        // Opening the panel and closing it with its close box leaves the focus on Button3. Typing
        // then starts from a push button.
        QTest::mouseClick(f->Button3, Qt::LeftButton);
        QTest::mouseClick(f->Panel3, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), f->Button3);
    }

    TForm1& fenetre = *f;
    // Queues a handler for the next dialog that opens. The memo check inside it proves the game is
    // recorded before the end dialog appears, not after it is dismissed.
    r.puis([&](QWidget* dialogue) {
        QCOMPARE(lignes(fenetre.Memo1), QStringList{ligne});
        cliquer("Continuer")(dialogue);
    });
    // The last key is held back, so the remaining count can be checked while the game is still
    // running.
    const QString avant_la_fin = touches.chopped(1);
    taper(f.get(), avant_la_fin);
    // A tile is played once: a second key of it does nothing.
    const QString minuscules = avant_la_fin.toLower();
    // The set drops duplicate letters, so a replayed key is counted once.
    const auto jouees = QSet<QChar>(minuscules.cbegin(), minuscules.cend());
    QCOMPARE(f->seance().partie().lettres_restantes(), 26 - static_cast<int>(jouees.size()));
    // The final key ends the game and opens the end dialog. The queued handler then answers
    // "Continuer".
    taper(f.get(), touches.right(1));
    QCOMPARE(r.vus, QStringList{message});
    // Every queued dialog handler must have been used, so exactly one dialog opened.
    QCOMPARE(r.restantes(), std::size_t{0});
    // The next game is on.
    QCOMPARE(f->Label_masque->caption(), QStringLiteral(" _ _ _ _"));
    for (Panneau* t : f->tuiles()) QVERIFY(t->isEnabled());
    QCOMPARE(lignes(f->Memo1), QStringList{ligne});
}

void TestClavier::lettre_accentuee()
{
    Dossier d;
    // A word list with accented letters and spaces, without a definition.
    d.liste_et_parametres(cp("garçon à la mer\r\n"));
    auto f = ouvrir_fenetre(d);
    // ç plays the c tile, À plays a, and é plays e. Three tiles are played, so 26 − 3 = 23 remain.
    taper(f.get(), QStringLiteral("çÀé"));
    // Playing a shows both "a" and "à" in the mask, and playing c shows "ç". The blanks between
    // words stay as spaces.
    QCOMPARE(f->Label_masque->caption(), QStringLiteral(" _ a _ ç _ _   à   _ a   _ e _"));
    // All three letters occur in the word, so three count as found and none as missed.
    QCOMPARE(f->Label6->caption(), QStringLiteral("3"));
    QCOMPARE(f->Label7->caption(), QStringLiteral("0"));
    for (char c : {'a', 'c', 'e'}) QVERIFY(!tuile(*f, c)->isEnabled());
    QCOMPARE(f->seance().partie().lettres_restantes(), 23);
    // Keys with no tile, and Alt or Ctrl with a letter, play nothing.
    taper(f.get(), QStringLiteral("1 -œá"));
    QTest::keyClick(destinataire(f.get()), Qt::Key_M, Qt::AltModifier);
    QTest::keyClick(destinataire(f.get()), Qt::Key_M, Qt::ControlModifier);
    // The count is unchanged at 23, so none of those keys played a tile.
    QCOMPARE(f->seance().partie().lettres_restantes(), 23);
}

void TestClavier::touches_dans_une_saisie_ou_un_memo()
{
    Dossier d;
    d.liste_et_parametres(liste_chat);
    auto f = ouvrir_fenetre(d);
    // Opens the extract panel so that its edit can take the focus.
    QTest::mouseClick(f->Button3, Qt::LeftButton);
    QTest::mouseClick(f->Edit_commencant_par, Qt::LeftButton);
    taper(f.get(), QStringLiteral("cé"));
    // The edit keeps both letters, including the accented one, instead of losing them to the
    // tiles.
    QCOMPARE(f->Edit_commencant_par->text(), QStringLiteral("cé"));
    // Clicking the close box hides the panel again before the memo is tried.
    QTest::mouseClick(f->Panel3, Qt::LeftButton);

    // The click lands inside the memo's viewport, which gives the memo the keyboard focus.
    QTest::mouseClick(f->Memo1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    taper(f.get(), QStringLiteral("ha"));
    QCOMPARE(lignes(f->Memo1), QStringList{"ha"});
    // All 26 letters remain, so text typed into the memo played no tile.
    QCOMPARE(f->seance().partie().lettres_restantes(), 26);
    for (Panneau* t : f->tuiles()) QVERIFY(t->isEnabled());

    // Ctrl+F12 still peeks from the memo.
    QTest::keyPress(destinataire(f.get()), Qt::Key_F12, Qt::ControlModifier);
    QVERIFY(f->Label2->isVisible());
    // Releasing the key hides the word again. Ctrl+F12 shows it only while held.
    QTest::keyRelease(destinataire(f.get()), Qt::Key_F12, Qt::ControlModifier);
    QVERIFY(!f->Label2->isVisible());
}

void TestClavier::lettres_sous_le_panneau_d_extraits_data()
{
    QTest::addColumn<bool>("focus_sur_la_fenetre");  // else on the button that opened the panel
    QTest::newRow("focus sur le bouton") << false;
    QTest::newRow("focus sur la fenêtre") << true;
}

// The extract panel lies over the tiles: a letter plays no tile that the
// player cannot see, and goes to an edit of the panel that has the focus.
void TestClavier::lettres_sous_le_panneau_d_extraits()
{
    QFETCH(bool, focus_sur_la_fenetre);
    Dossier d;
    // Two words, so that changing the word has another word to draw.
    d.liste_et_parametres(cp("chat;félin\r\nchien\r\n"));
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    QTest::mouseClick(f->Button3, Qt::LeftButton);
    QVERIFY(f->Panel2->isVisible());
    // In this row the focus moves off the button to the window itself while the panel is still
    // open.
    if (focus_sur_la_fenetre) f->setFocus();
    taper(f.get(), QStringLiteral("chE"));
    // With the panel open, "chE" reaches no tile from either focus.
    QCOMPARE(f->seance().partie().lettres_restantes(), 26);
    for (Panneau* t : f->tuiles()) QVERIFY(t->isEnabled());

    // Once an edit of the panel has the focus, the letters go to it.
    QTest::mouseClick(f->Edit_contenant, Qt::LeftButton);
    taper(f.get(), QStringLiteral("hi"));
    QCOMPARE(f->Edit_contenant->text(), QStringLiteral("hi"));
    QCOMPARE(f->seance().partie().lettres_restantes(), 26);

    // The window's commands still come through.
    QTest::keyPress(destinataire(f.get()), Qt::Key_F12, Qt::ControlModifier);
    QVERIFY(f->Label2->isVisible());
    QTest::keyRelease(destinataire(f.get()), Qt::Key_F12, Qt::ControlModifier);

    // Closes the panel. From the same focus, letters then reach the tiles again.
    QTest::mouseClick(f->Panel3, Qt::LeftButton);
    QVERIFY(!f->Panel2->isVisible());
    if (focus_sur_la_fenetre) f->setFocus();
    taper(f.get(), QStringLiteral("h"));
    // One tile, h, is played, leaving 25.
    QCOMPARE(f->seance().partie().lettres_restantes(), 25);
    QVERIFY(!tuile(*f, 'h')->isEnabled());
    // No dialog opened, because one letter cannot end a game.
    QCOMPARE(r.vus, QStringList());
}

void TestClavier::ctrl_n_et_ctrl_q()
{
    Dossier d;
    d.liste_et_parametres(cp("chat;félin\r\nchien\r\n"));
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    // "h" is in "chat" and "z" is not, so the found counter reads 1 before the word is changed.
    taper(f.get(), QStringLiteral("hz"));
    QCOMPARE(f->Label6->caption(), QStringLiteral("1"));

    // As "changer de mot": the flash, a new word, nothing recorded.
    QElapsedTimer montre;
    montre.start();
    QTest::keyClick(destinataire(f.get()), Qt::Key_N, Qt::ControlModifier);
    // The change of word lasts at least 250 ms, so the call returns only after that delay.
    QVERIFY(montre.elapsed() >= 250);
    QCOMPARE(f->Label6->caption(), QStringLiteral("0"));
    QCOMPARE(f->Label7->caption(), QStringLiteral("0"));
    for (Panneau* t : f->tuiles()) QVERIFY(t->isEnabled());
    // The abandoned game writes no line to the memo.
    QVERIFY(lignes(f->Memo1).isEmpty());
    QVERIFY(r.vus.isEmpty());

    // From an edit too; the edit takes no "n".
    QTest::mouseClick(f->Button3, Qt::LeftButton);
    QTest::mouseClick(f->Edit_contenant, Qt::LeftButton);
    taper(f.get(), QStringLiteral("c"));
    // Ctrl+N reaches the window's command even with an edit focused, and the edit does not receive
    // an "n".
    QTest::keyClick(destinataire(f.get()), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(f->Edit_contenant->text(), QStringLiteral("c"));
    QVERIFY(r.vus.isEmpty());

    // Two answers are queued in order: the first Ctrl+Q is refused and the second accepted.
    r.puis(cliquer("Non")).puis(cliquer("Oui"));
    QTest::keyClick(destinataire(f.get()), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(f->isVisible());
    QTest::keyClick(destinataire(f.get()), Qt::Key_Q, Qt::ControlModifier);
    // Both questions are recorded, one for each Ctrl+Q.
    QCOMPARE(r.vus, (QStringList{"  Quitter ?\n", "  Quitter ?\n"}));
    QVERIFY(!f->isVisible());
    // Accepting the quit writes the memo's file into the folder before the window hides.
    QVERIFY(d.existe("mem_1.txt"));
}

void TestClavier::touches_de_la_fenetre_data()
{
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("modificateurs");
    QTest::addColumn<QString>("commande");  // its key; empty: none
    QTest::addColumn<bool>("prise");        // the key goes no further
    // Modifier flags are stored as plain ints because the data column is int. They are turned back
    // into `Qt::KeyboardModifiers` when fetched.
    const int ctrl = Qt::ControlModifier, maj = Qt::ShiftModifier, alt = Qt::AltModifier, meta = Qt::MetaModifier;
    QTest::newRow("Ctrl+N") << int(Qt::Key_N) << ctrl << "Ctrl+N" << true;
    // Shift added to Ctrl+N still finds Ctrl+N, but Alt or Meta added to it finds nothing.
    QTest::newRow("Ctrl+Maj+N") << int(Qt::Key_N) << (ctrl | maj) << "Ctrl+N" << true;
    QTest::newRow("Ctrl+Alt+N") << int(Qt::Key_N) << (ctrl | alt) << "" << false;
    QTest::newRow("Ctrl+Méta+N") << int(Qt::Key_N) << (ctrl | meta) << "" << false;
    QTest::newRow("N") << int(Qt::Key_N) << 0 << "" << false;
    QTest::newRow("Alt+J") << int(Qt::Key_J) << alt << "" << false;
    QTest::newRow("Ctrl+J") << int(Qt::Key_J) << ctrl << "Ctrl+J" << true;
    QTest::newRow("Ctrl+P") << int(Qt::Key_P) << ctrl << "Ctrl+P" << true;
    QTest::newRow("Ctrl+Espace") << int(Qt::Key_Space) << ctrl << "Ctrl+Space" << true;
    QTest::newRow("Espace") << int(Qt::Key_Space) << 0 << "" << false;
    QTest::newRow("Ctrl+X, sans commande") << int(Qt::Key_X) << ctrl << "" << false;
    QTest::newRow("F1") << int(Qt::Key_F1) << 0 << "F1" << true;
    // Shift is likewise ignored for F1, while Ctrl+F1 has no command.
    QTest::newRow("Maj+F1") << int(Qt::Key_F1) << maj << "F1" << true;
    QTest::newRow("Ctrl+F1") << int(Qt::Key_F1) << ctrl << "" << false;
    QTest::newRow("F10") << int(Qt::Key_F10) << 0 << "F10" << true;
    QTest::newRow("Alt+F10") << int(Qt::Key_F10) << alt << "" << false;
    // Held, it lets the key through, whatever is held with Ctrl.
    QTest::newRow("Ctrl+F12") << int(Qt::Key_F12) << ctrl << "Ctrl+F12" << false;
    QTest::newRow("Ctrl+Alt+F12") << int(Qt::Key_F12) << (ctrl | alt) << "Ctrl+F12" << false;
    QTest::newRow("F12") << int(Qt::Key_F12) << 0 << "" << false;
}

// Which key is which command, and which the window keeps for itself.
void TestClavier::touches_de_la_fenetre()
{
    QFETCH(int, touche);
    QFETCH(int, modificateurs);
    QFETCH(QString, commande);
    QFETCH(bool, prise);
    Dossier d;
    d.liste_et_parametres(liste_chat);
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    // The lookup returns the command bound to the key, or null when none matches. Its shortcut is
    // compared in portable text form, for example "Ctrl+Space".
    const auto* c = commande_de_la_touche(f->commandes(), touche, Qt::KeyboardModifiers(modificateurs));
    QCOMPARE(c ? c->touche.toString(QKeySequence::PortableText) : QString(), commande);
    if (c) {
        QVERIFY(c->quand);
        // A command marked as held lets its key go further, so a taken key is exactly a non-held
        // command.
        QCOMPARE(!c->tenue, prise);
    }
    // The window's handler, on a key whose command opens nothing.
    if (commande.isEmpty() || commande == QLatin1String("Ctrl+F12")) {
        int cle = touche;
        // The handler takes the key by reference. Setting it to 0 marks it as taken.
        f->FormKeyDown(f.get(), cle, Qt::KeyboardModifiers(modificateurs));
        QCOMPARE(cle == 0, prise);
        // Only the Ctrl+F12 rows reach this line with a command, and that command shows the word
        // while the key is down.
        QCOMPARE(f->Label_mot_a_deviner->isVisible(), !commande.isEmpty());
        // Releases the key with no modifiers, so the word shown by Ctrl+F12 is hidden again before
        // the window closes.
        f->FormKeyUp(f.get(), touche, {});
    }
    QVERIFY(r.vus.isEmpty());
}

void TestClavier::dialogue_de_fin_au_clavier_data()
{
    QTest::addColumn<QList<int>>("touches");
    QTest::addColumn<bool>("recherche");
    QTest::addColumn<bool>("quitter");
    const int tab = Qt::Key_Tab, espace = Qt::Key_Space, entree = Qt::Key_Return;
    // The focus starts on "Continuer", so Enter or Space continues without a search or a quit.
    QTest::newRow("Entrée") << QList<int>{entree} << false << false;
    QTest::newRow("Espace") << QList<int>{espace} << false << false;
    // One Tab moves to "Recherche WEB du mot". Its press asks the test launcher to open one
    // address.
    QTest::newRow("Tab, Espace") << QList<int>{tab, espace} << true << false;
    // Two Tabs reach "Quitter". Its press asks "Quitter ?", which the second queued handler
    // answers "Non".
    QTest::newRow("Tab, Tab, Espace") << QList<int>{tab, tab, espace} << false << true;
    // With three buttons, three Tabs come back around to "Continuer".
    QTest::newRow("Tab, Tab, Tab, Espace") << QList<int>{tab, tab, tab, espace} << false << false;
}

void TestClavier::dialogue_de_fin_au_clavier()
{
    QFETCH(QList<int>, touches);
    QFETCH(bool, recherche);
    QFETCH(bool, quitter);
    Dossier d;
    d.liste_et_parametres(liste_chat);
    Lanceur navigateur;
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    r.puis([&](QWidget* dialogue) {
        // As a window manager does when a dialog opens.
        dialogue->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), dialogue);
        // The dialog must open with "Continuer" focused. Every row's Tab count depends on that
        // starting point.
        QCOMPARE(QApplication::focusWidget(), bouton_nomme(dialogue, "Continuer"));
        for (const int t : touches) QTest::keyClick(destinataire(dialogue), static_cast<Qt::Key>(t));
    });
    if (quitter) r.puis(cliquer("Non"));
    taper(f.get(), QStringLiteral("chat"));
    QStringList vus{message_gagne};
    if (quitter) vus << QStringLiteral("  Quitter ?\n");
    QCOMPARE(r.vus, vus);
    // Only the search button opens an address.
    QCOMPARE(navigateur.adresses.size(), recherche ? 1 : 0);
    // The mask is reset in every row, so a new game starts even after the search or the refused
    // quit.
    QCOMPARE(f->Label_masque->caption(), QStringLiteral(" _ _ _ _"));
}

// ------------------------------------------------------------ screen readers

void TestClavier::tuiles_pour_un_lecteur()
{
    Dossier d;
    d.liste_et_parametres(liste_chat);
    auto f = ouvrir_fenetre(d);
    // "c" is found and "z" is missed, so exactly those two tiles must read as played.
    taper(f.get(), QStringLiteral("cz"));
    const QList<Panneau*> t = f->tuiles();
    QCOMPARE(t.size(), 26);
    for (int i = 0; i < t.size(); ++i) {
        QAccessibleInterface* a = interface_de(t[i]);
        // The tiles are expected in alphabet order: index 0 is "a" and index 25 is "z".
        const QString lettre(QChar('a' + i));
        QCOMPARE(a->role(), QAccessible::Button);
        QCOMPARE(a->text(QAccessible::Name), lettre);
        const bool jouee = lettre == QLatin1String("c") || lettre == QLatin1String("z");
        QCOMPARE(a->state().disabled, jouee);
        // A played tile is both disabled and described as already played. A tile still to play has
        // no description.
        QCOMPARE(a->text(QAccessible::Description), jouee ? QStringLiteral("déjà jouée") : QString());
    }
    // The mask and the counters as they are read.
    QCOMPARE(nom_lu(f->Label_masque), QStringLiteral("mot à deviner : c, blanc, blanc, blanc ; 4 lettres"));
    // "chat" and "z" leave five tries in this setup, read with a label before the number.
    QCOMPARE(nom_lu(f->Label3), QStringLiteral("essais restants : 5"));
    QCOMPARE(nom_lu(f->Label6), QStringLiteral("réussis : 1"));
    QCOMPARE(nom_lu(f->Label7), QStringLiteral("ratés : 1"));

    // A played tile pressed again does nothing, as a click on it.
    presser(tuile(*f, 'z'));
    QCOMPARE(f->Label7->caption(), QStringLiteral("1"));
    // The count is still 24, the same as after "cz".
    QCOMPARE(f->seance().partie().lettres_restantes(), 24);

    // A new game: every tile available again.
    QTest::keyClick(destinataire(f.get()), Qt::Key_N, Qt::ControlModifier);
    for (Panneau* p : t) {
        QVERIFY(!interface_de(p)->state().disabled);
        QCOMPARE(interface_de(p)->text(QAccessible::Description), QString());
    }
    // Blank positions are read as the word "blanc", and the length ends the name.
    QCOMPARE(nom_lu(f->Label_masque), QStringLiteral("mot à deviner : blanc, blanc, blanc, blanc ; 4 lettres"));
}

void TestClavier::partie_gagnee_par_un_lecteur()
{
    Dossier d;
    d.liste_et_parametres(liste_chat);
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    TForm1& fenetre = *f;
    r.puis([&](QWidget* dialogue) {
        // While the end dialog is open, Label5 announces the result and the mask reads the whole
        // word.
        QCOMPARE(nom_lu(fenetre.Label5), QStringLiteral(" Partie gagnée avec <chat> "));
        QCOMPARE(nom_lu(fenetre.Label_masque), QStringLiteral("mot à deviner : c, h, a, t ; 4 lettres"));
        cliquer("Continuer")(dialogue);
    });
    // Three found letters leave the game running with one blank.
    for (char c : {'c', 'h', 'a'}) presser(tuile(*f, c));
    QCOMPARE(nom_lu(f->Label_masque), QStringLiteral("mot à deviner : c, h, a, blanc ; 4 lettres"));
    QVERIFY(r.vus.isEmpty());
    presser(tuile(*f, 't'));
    QCOMPARE(r.vus, QStringList{message_gagne});
    QCOMPARE(lignes(f->Memo1), QStringList{ligne_chat_gagnee});
    // Once the dialog is dismissed, the result label reads nothing until the next game ends.
    QCOMPARE(nom_lu(f->Label5), QString());
    QCOMPARE(f->Label_masque->caption(), QStringLiteral(" _ _ _ _"));
}

void TestClavier::panneaux_boutons_et_etiquettes()
{
    Dossier d;
    d.liste_et_parametres(liste_chat);
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    QAccessibleInterface* changer = interface_de(f->Panel_tirage_new_mot);
    QCOMPARE(changer->role(), QAccessible::Button);
    // The panel that changes the word is read as a button with its own name.
    QCOMPARE(changer->text(QAccessible::Name), QStringLiteral("changer de mot"));
    QCOMPARE(interface_de(f->Panel3)->role(), QAccessible::Button);
    // The containers and the wait message are no buttons and have no press.
    for (QWidget* w : {static_cast<QWidget*>(f->PanelAlphabet), static_cast<QWidget*>(f->Panel2),
                       static_cast<QWidget*>(f->Panel1)}) {
        QVERIFY(interface_de(w)->role() != QAccessible::Button);
        // Neither their role nor their actions present them as buttons to a reader.
        QVERIFY(!interface_de(w)->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    // The letters' panel gives its tooltip as its accessible description, and that tooltip
    // mentions the keyboard.
    QCOMPARE(interface_de(f->PanelAlphabet)->text(QAccessible::Description), f->PanelAlphabet->toolTip());
    QVERIFY(f->PanelAlphabet->toolTip().contains(QStringLiteral("clavier")));

    // Opens the extract panel so that its close box is shown.
    QTest::mouseClick(f->Button3, Qt::LeftButton);
    // While shown, the close box is read by its caption "X".
    QCOMPARE(nom_lu(f->Panel3), QStringLiteral("X"));
    presser(f->Panel3);
    QVERIFY(!f->Panel2->isVisible());
    // Hidden, its close box says nothing and takes no press.
    QCOMPARE(nom_lu(f->Panel3), QString());
    presser(f->Panel3);

    taper(f.get(), QStringLiteral("c"));
    // Pressing through accessibility changes the word as a click does, resetting the found
    // counter.
    presser(f->Panel_tirage_new_mot);
    QCOMPARE(f->Label6->caption(), QStringLiteral("0"));
    // After the flash, the panel is back to the button face colour.
    QCOMPARE(f->Panel_tirage_new_mot->color(), clBtnFace());
    QVERIFY(r.vus.isEmpty());
}

void TestClavier::etiquettes_cachees_muettes()
{
    Dossier d;
    d.liste_et_parametres(liste_chat);
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    for (QWidget* w : {f->Label2, f->Label_mot_a_deviner, f->Label_definition}) {
        QVERIFY(!w->isVisible());
        // Hidden labels report neither a name nor a description to a reader.
        QCOMPARE(interface_de(w)->text(QAccessible::Name), QString());
        QCOMPARE(interface_de(w)->text(QAccessible::Description), QString());
        QVERIFY(interface_de(w)->state().invisible);
    }
    // The definition is already set while hidden. Only its reading is withheld.
    QCOMPARE(f->Label_definition->caption(), QStringLiteral("félin"));

    // Peeking shows the word to the reader too.
    QTest::keyPress(f.get(), Qt::Key_F12, Qt::ControlModifier);
    QCOMPARE(nom_lu(f->Label_mot_a_deviner), QStringLiteral("chat"));
    QTest::keyRelease(f.get(), Qt::Key_F12, Qt::ControlModifier);
    // Once the key is released and the word hidden, the label reads nothing again.
    QCOMPARE(nom_lu(f->Label_mot_a_deviner), QString());

    // The definition while the game's end is shown.
    TForm1& fenetre = *f;
    r.puis([&](QWidget* dialogue) {
        // The definition can be read only while the end dialog is open.
        QCOMPARE(nom_lu(fenetre.Label_definition), QStringLiteral("félin"));
        cliquer("Continuer")(dialogue);
    });
    taper(f.get(), QStringLiteral("chat"));
    QCOMPARE(r.vus.size(), 1);
    // After the dialog closes and a new game starts, the definition is mute again.
    QCOMPARE(nom_lu(f->Label_definition), QString());
}

void TestClavier::dialogue_de_fin_pour_un_lecteur()
{
    Dossier d;
    d.liste_et_parametres(liste_chat);
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    r.puis([&](QWidget* dialogue) {
        QAccessibleInterface* a = interface_de(dialogue);
        QCOMPARE(a->role(), QAccessible::Dialog);
        // The description sums up the result, the word and its definition in one sentence.
        QCOMPARE(a->text(QAccessible::Description), QStringLiteral("Partie gagnée, mot : chat, définition : félin"));
        // Its text and its three buttons are among its children.
        QStringList textes, boutons;
        // Walks the dialog's direct accessible children, collecting static texts and buttons by
        // name in child order.
        for (int i = 0; i < a->childCount(); ++i) {
            QAccessibleInterface* enfant = a->child(i);
            if (enfant->role() == QAccessible::StaticText) textes << enfant->text(QAccessible::Name);
            if (enfant->role() == QAccessible::Button) boutons << enfant->text(QAccessible::Name);
        }
        QVERIFY(textes.contains(message_gagne));
        // The buttons appear in this order, which is also the Tab order used by the keyboard
        // end-dialog test.
        QCOMPARE(boutons, (QStringList{"Continuer", "Recherche WEB du mot", "Quitter"}));
        cliquer("Continuer")(dialogue);
    });
    taper(f.get(), QStringLiteral("chat"));
    QCOMPARE(r.vus.size(), 1);
}

QTEST_MAIN(TestClavier)
#include "test_clavier.moc"
