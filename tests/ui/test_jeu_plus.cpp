// SPDX-License-Identifier: GPL-3.0-or-later
// The window's menu at play: the whole word typed, hints, a word for a
// friend, the menu by keyboard and screen reader, and the preferences kept
// in the settings file.

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

#include "core/parleur.hpp"
#include "core/textes_partie.hpp"
#include "ui/voice/annonce_lecteur.hpp"
#include "ui/window/champ_proposition.hpp"
#include "ui/dialogs/dialogue_mot_ami.hpp"
#include "ui/dialogs/dialogue_preferences.hpp"
#include "ui/window/menu_principal.hpp"
#include "ui/qt/texte_qt.hpp"
#include "outils.hpp"
#include "serveurs_de_son.hpp"

namespace {

// Drives the main window through keys, mouse clicks and accessibility actions, then checks what it
// shows, what it says and what it writes: the whole-word field, hints, a word typed in for a
// friend, the menu, the settings file, the voice options and the result colours. Each test fills a
// scratch folder with a word list and settings and opens the window over it. Handlers for expected
// dialogs are queued on a Repondeur before the action that raises them, and the test waits until
// none remain. What a reader hears is read from the single label of the window's accessible
// notice, and what the voice says is recorded by a parleur subclass. gagne_chat is the end-of-game
// text expected when chat, defined as félin, is won.
const QString gagne_chat = QStringLiteral("\n  Partie gagnée __________________\n\navec : <chat>\n\nfélin\n");

// Played tiles are the disabled ones, so a tile given by a hint counts as played too, and the
// result keeps the order of tuiles().
QList<Panneau*> tuiles_jouees(TForm1& f)
{
    QList<Panneau*> jouees;
    for (Panneau* t : f.tuiles())
        if (!t->isEnabled()) jouees << t;
    return jouees;
}

// What a screen reader hears of the notice after a play, and brailles: the
// text of its one label.
QString lu(const TForm1& f)
{
    // The const_cast is needed only to reach the accessible interface. If there is no interface,
    // or the count of children is not one, the result is an empty string, so a comparison fails
    // rather than dereferencing nothing.
    QAccessibleInterface* i = interface_de(const_cast<annonce_lecteur*>(f.annonce()));
    return i && i->childCount() == 1 ? i->child(0)->text(QAccessible::Name) : QString();
}

// A voice that writes down what it is told.
class voix_notee : public parleur {
public:
    // Each sentence is converted and appended, so a test can compare the whole sequence in order,
    // repeats included.
    void dire(const std::string& texte) override { dits << en_qt(texte); }
    // Always reports itself available with no reason, so the window never takes its path for a
    // missing engine while this voice is in use.
    bool disponible() override { return true; }
    std::string raison() override { return {}; }
    // Every sentence spoken since the voice was created, oldest first.
    QStringList dits;
};

// Each line with its CR LF, as the settings file holds them.
QByteArray lignes_crlf(const QList<QByteArray>& lignes)
{
    // For {"a", "", "b"} this gives "a\r\n\r\nb\r\n": an empty entry still adds its CR LF, which
    // is how blank settings lines are written.
    QByteArray octets;
    for (const QByteArray& l : lignes) octets += l + "\r\n";
    return octets;
}

}  // namespace

// QtTest runs each private slot as a test case, in declaration order. A slot whose name ends in
// _data supplies the rows for the slot with the same stem.
class TestJeuPlus : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any case, to prepare the application for tests that open windows.
    void initTestCase() { preparer_les_tests_de_fenetre(); }

    void mot_entier_au_clavier_data();
    void mot_entier_au_clavier();
    void indices_en_jeu();
    void sans_indice_dit_et_montre();
    void raisons_sans_indice_a_leur_place();
    void mot_pour_un_ami();
    void mots_du_dehors_data();
    void mots_du_dehors();
    void menu_par_f10_et_par_lecteur();
    void parametres_octet_pour_octet_data();
    void parametres_octet_pour_octet();
    void preferences_gardees();
    void sans_option_de_voix_pas_de_moteur();
    void annonce_du_coup_joue_data();
    void annonce_du_coup_joue();
    void dictee_au_menu_et_ctrl_d_data();
    void dictee_au_menu_et_ctrl_d();
    void options_de_voix_au_dialogue();
    void couleurs_selon_le_resultat();
    void voix_en_demarrage_au_dialogue_data();
    void voix_en_demarrage_au_dialogue();
    void ce_que_dit_la_voix_data();
    void ce_que_dit_la_voix();
    void proposition_lue_data();
    void proposition_lue();
};

// tape is typed into the field, gagne says whether that wins, and incorrectes is the wrong-answers
// label expected when it does not win. That label is compared only in the losing row. The capital
// letters of CHAT still win, so the comparison ignores case.
void TestJeuPlus::mot_entier_au_clavier_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<bool>("gagne");
    QTest::addColumn<QString>("incorrectes");
    QTest::newRow("juste, en capitales") << "CHAT" << true << " lettre incorrecte : ";
    QTest::newRow("faux") << "chien" << false << " mot incorrect\u00A0: chien";
}

// Ctrl+M, the word, Enter: won as by the last letter (banner, history
// line, saved, the dialog, the next game), or listed after the letters.
void TestJeuPlus::mot_entier_au_clavier()
{
    QFETCH(QString, tape);
    QFETCH(bool, gagne);
    QFETCH(QString, incorrectes);
    Dossier d;
    d.liste_et_parametres(cp("chat;félin\r\n"), 0, 0);
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    // One letter is played first, so the test can check that typing a whole word into the field
    // plays no further tile.
    taper(f.get(), QStringLiteral("c"));
    QString bandeau;
    QStringList historique;
    // The handler records the banner and the history while the end dialog is still up, before
    // Continuer starts the next game, because that game would change both.
    r.puis([&](QWidget* dialogue) {
        bandeau = f->Label5->caption();
        historique = lignes(f->Memo1);
        cliquer(QStringLiteral("Continuer"))(dialogue);
    });
    // Ctrl+M must move the focus into the proposition field, or the typing below would play
    // letters instead.
    QTest::keyClick(destinataire(f.get()), Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), f->Champ_proposition);
    taper(f.get(), tape);
    // The field takes the keys: only c, played earlier, stays disabled.
    for (Panneau* t : f->tuiles()) QCOMPARE(t->isEnabled(), t->caption() != QStringLiteral("c"));
    QTest::keyClick(destinataire(f.get()), Qt::Key_Return);
    // Enter hides the field, whether the word won or not.
    QVERIFY(!f->Champ_proposition->isVisible());
    // Only a win raises a dialog, and its text is the same as for a win by letters.
    QCOMPARE(r.vus, gagne ? QStringList{gagne_chat} : QStringList{});
    if (gagne) {
        QCOMPARE(bandeau, QStringLiteral(" Partie gagnée avec <chat> "));
        // The word is padded with spaces before the tab. After the earlier c, the whole word
        // counts as four hits and no miss.
        const QString ligne = QStringLiteral("<chat>=4        \tgagné\t4 ok\t0 faux");
        QCOMPARE(historique, QStringList{ligne});
        // QTRY_COMPARE retries until the saved history file holds the same line ending in CR LF.
        QTRY_COMPARE(d.lire(QStringLiteral("mem_1.txt")), cp("<chat>=4        \tgagné\t4 ok\t0 faux\r\n"));
        // Four blanks again: the list has one word, so the next game is chat as well.
        QCOMPARE(f->Label_masque->caption(), QStringLiteral(" _ _ _ _"));
    } else {
        // A wrong word leaves Label3 at 4 and Label7 at 1, as one missed letter would, and an
        // unfinished game writes no history line.
        QCOMPARE(f->Label4->caption(), incorrectes);
        QCOMPARE(f->Label3->caption(), QStringLiteral("4"));
        QCOMPARE(f->Label7->caption(), QStringLiteral("1"));
        QVERIFY(lignes(f->Memo1).isEmpty());
    }
    // The focus is back on the window: letters play again.
    taper(f.get(), QStringLiteral("h"));
    QVERIFY(!tuile(*f, 'h')->isEnabled());
}

// The definition first, shown where the end of a game shows it, then a
// letter whose tile stands apart; each a try, each told to readers.
void TestJeuPlus::indices_en_jeu()
{
    Dossier d;
    d.liste_et_parametres(cp("chat;félin\r\n"), 0, 0);
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    // Before any hint, the definition and cost labels are hidden and the tooltip names the
    // definition as the next hint.
    QVERIFY(f->Button_indice->isEnabled());
    QVERIFY(!f->Label_definition->isVisible());
    QVERIFY(!f->Label_indice->isVisible());
    QCOMPARE(f->Button_indice->toolTip(), QStringLiteral(" prochain indice\u00A0: la définition du mot (Ctrl+I)  "));
    QTest::keyClick(destinataire(f.get()), Qt::Key_I, Qt::ControlModifier);
    QVERIFY(f->Label_definition->isVisible());
    QCOMPARE(f->Label_definition->caption(), QStringLiteral("félin"));
    QCOMPARE(f->Label3->caption(), QStringLiteral("4"));
    const QString cout = QStringLiteral("indice\u00A0: un essai de moins\u00A0; ");
    // The reader hears the hint, its cost and the count of hints taken, joined by non-breaking
    // spaces before the colons and semicolons.
    QCOMPARE(lu(*f), QStringLiteral("Indice, définition\u00A0: félin\u00A0; ") + cout + QStringLiteral("1 indice pris"));
    QVERIFY(f->Label_indice->isVisible());
    QCOMPARE(f->Label_indice->caption(), cout + QStringLiteral("1 indice pris"));
    // Once the definition has been given, the tooltip and the accessible description both move on
    // to a letter.
    QCOMPARE(f->Button_indice->toolTip(), QStringLiteral(" prochain indice\u00A0: une lettre du mot (Ctrl+I)  "));
    QCOMPARE(f->Button_indice->accessibleDescription(), QStringLiteral("prochain indice\u00A0: une lettre du mot"));
    QVERIFY(tuiles_jouees(*f).isEmpty());

    // A second hint plays exactly one tile.
    QTest::mouseClick(f->Button_indice, Qt::LeftButton);
    const QList<Panneau*> jouees = tuiles_jouees(*f);
    QCOMPARE(jouees.size(), 1);
    Panneau* donnee = jouees.first();
    const QColor couleur = donnee->color();
    // The given tile is neither the orange of a played tile nor the face of an untouched button,
    // so it stands apart from both.
    QVERIFY(couleur != couleur_qt(couleur_rgb(253, 137, 88)));
    QVERIFY(couleur != clBtnFace());
    // The given letter belongs to the word and is already revealed in the mask.
    QVERIFY(QString(QStringLiteral("chat")).contains(donnee->caption()));
    QVERIFY(f->Label_masque->caption().contains(donnee->caption()));
    QCOMPARE(donnee->accessibleDescription(), QStringLiteral("donnée en indice"));
    QCOMPARE(lu(*f), QStringLiteral("Indice, la lettre ") + donnee->caption() + QStringLiteral("\u00A0; ") + cout
                         + QStringLiteral("2 indices pris"));
    QCOMPARE(f->Label_indice->caption(), cout + QStringLiteral("2 indices pris"));
    // The letter hint costs a second try, four down to three.
    QCOMPARE(f->Label3->caption(), QStringLiteral("3"));
    QCOMPARE(f->Label6->caption(), QStringLiteral("0"));
    QVERIFY(f->Label_definition->isVisible());
    // The screenshot is written to the images folder, and the save must succeed.
    QVERIFY(f->grab().save(QStringLiteral(DOSSIER_IMAGES "/indice_en_jeu.png")));
    // Taking a hint raises no dialog.
    QVERIFY(r.vus.isEmpty());

    // A typed letter does not play the given tile again.
    taper(f.get(), donnee->caption());
    QCOMPARE(f->Label3->caption(), QStringLiteral("3"));
    QCOMPARE(donnee->color(), couleur);
    // The next game hides the definition and frees the tile.
    QTest::keyClick(destinataire(f.get()), Qt::Key_N, Qt::ControlModifier);
    QVERIFY(!f->Label_definition->isVisible());
    QVERIFY(tuiles_jouees(*f).isEmpty());
    QCOMPARE(f->Label_masque->caption(), QStringLiteral(" _ _ _ _"));
    QCOMPARE(donnee->color(), clBtnFace());
    QVERIFY(!f->Label_indice->isVisible());
}

// No dialog: the reason goes to readers and under the button for a few
// seconds, then the hints' cost comes back; nothing is paid.
void TestJeuPlus::sans_indice_dit_et_montre()
{
    Dossier d;
    // The word has no definition, so every hint is a letter. Four clicks take the tries from five
    // to one and play four tiles, and the fifth and sixth clicks are refused.
    d.liste_et_parametres(cp("chateau\r\n"), 0, 0);
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    for (int i = 0; i < 6; ++i) QTest::mouseClick(f->Button_indice, Qt::LeftButton);
    const QString raison = QStringLiteral("Pas d'indice\u00A0: il ne reste qu'un essai.");
    QCOMPARE(lu(*f), raison);
    QCOMPARE(f->Label3->caption(), QStringLiteral("1"));
    QCOMPARE(tuiles_jouees(*f).size(), 4);
    QVERIFY(r.vus.isEmpty());
    QVERIFY(f->Label_indice->isVisible());
    QCOMPARE(f->Label_indice->caption(), raison);
    // A refusal also replaces the tooltip, keeping the shortcut and the surrounding spaces.
    QCOMPARE(f->Button_indice->toolTip(), QStringLiteral(" ") + raison + QStringLiteral(" (Ctrl+I)  "));
    // The refusal is shown on a timer of at least three seconds. Restarting that timer at zero
    // makes it fire now, and the label then falls back to the cost line with four hints.
    QTimer& minuteur = f->Label_indice->minuteur();
    QVERIFY(minuteur.isActive());
    QVERIFY(minuteur.interval() >= 3000);
    minuteur.start(0);
    QTRY_VERIFY(!minuteur.isActive());
    QCOMPARE(f->Label_indice->caption(), QStringLiteral("indice\u00A0: un essai de moins\u00A0; 4 indices pris"));
}

// A refusal with no hint taken goes away with its few seconds; every
// reason fits between the buttons' row and the hanged man.
void TestJeuPlus::raisons_sans_indice_a_leur_place()
{
    Dossier d;
    d.liste_et_parametres(cp("chat\r\n"), 0, 0);
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    // Typing c, h and a leaves only t to find, so a hint would give away the last letter and is
    // refused.
    QTest::keyClicks(destinataire(f.get()), QStringLiteral("ch"));
    QTest::keyClicks(destinataire(f.get()), QStringLiteral("a"));
    QTest::mouseClick(f->Button_indice, Qt::LeftButton);
    QCOMPARE(f->Label_indice->caption(), QStringLiteral("Pas d'indice\u00A0: la dernière lettre reste à trouver."));
    QVERIFY(f->Label_indice->isVisible());
    // No hint has been taken, so there is no cost line to go back to, and the label hides when the
    // timer fires.
    f->Label_indice->minuteur().start(0);
    QTRY_VERIFY(!f->Label_indice->isVisible());
    // Together, the quit and hint buttons' rectangles mark the row of buttons.
    const QRect boutons = f->Button_quitter->placeDessin().united(f->Button_indice->placeDessin());
    // Each refusal text in turn must stay left of the hanged man, below the buttons and above the
    // bottom of the drawing.
    for (const raison_sans_indice raison : {raison_sans_indice::partie_finie, raison_sans_indice::casse_refusee,
                                            raison_sans_indice::dernier_essai, raison_sans_indice::derniere_lettre}) {
        f->Label_indice->montrerRefus(en_qt(texte_sans_indice(raison)));
        const QRect place = f->Label_indice->placeDessin();
        QVERIFY2(place.right() < f->Dessin_pendu->placeDessin().left(), qPrintable(f->Label_indice->caption()));
        QVERIFY(place.top() > boutons.bottom());
        QVERIFY(place.bottom() < f->hauteurDessin());
    }
    // The cost line must also stay left of the drawing.
    f->Label_indice->montrerCout(en_qt(texte_cout_de_l_indice(f->seance().partie())));
    QVERIFY(f->Label_indice->placeDessin().right() < f->Dessin_pendu->placeDessin().left());
}

// Through the menu, by keyboard: the word hidden from the other player
// starts a game at once, recorded; the next game comes from the list.
void TestJeuPlus::mot_pour_un_ami()
{
    Dossier d;
    d.liste_et_parametres(cp("chat;félin\r\n"), 0, 4);
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    taper(f.get(), QStringLiteral("c"));
    // The handler types the word where the dialog puts the focus, types the definition into the
    // field named definition, then accepts with Enter.
    r.puis([&](QWidget* dialogue) {
        activer(dialogue);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Pomme"));
        QTest::keyClicks(dialogue->findChild<QLineEdit*>(QStringLiteral("definition")), QStringLiteral("un fruit"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    // F10 opens the main menu, and the key A picks the friend's item from it.
    QTest::keyClick(destinataire(f.get()), Qt::Key_F10);
    QTRY_COMPARE(menu_ouvert(), f->Menu_principal->menu());
    QTest::keyClick(menu_ouvert(), Qt::Key_A);
    // Returns only after the queued handler has run.
    QTRY_COMPARE(r.restantes(), 0u);
    QCOMPARE(r.vus, QStringList{QStringLiteral("Un mot pour un ami")});
    // Pomme has five letters, so the mask shows five blanks, and the c played earlier is freed.
    QCOMPARE(f->Label_masque->caption(), QStringLiteral(" _ _ _ _ _"));
    QCOMPARE(f->Label_definition->caption(), QStringLiteral("un fruit"));
    QVERIFY(tuiles_jouees(*f).isEmpty());

    r.puis(cliquer(QStringLiteral("Continuer")));
    // p, o, m and e are Pomme's four distinct letters. The double m is found once and the capital
    // P matches p, so these keys win.
    taper(f.get(), QStringLiteral("pome"));
    QCOMPARE(r.vus.last(), QStringLiteral("\n  Partie gagnée __________________\n\navec : <Pomme>\n\nun fruit\n"));
    // The history line pads the word to the same width, and counts four hits for the four distinct
    // letters.
    QCOMPARE(lignes(f->Memo1), QStringList{QStringLiteral("<Pomme>=5       \tgagné\t4 ok\t0 faux")});
    // After Continuer, the next game is drawn from the list again, not from the friend.
    QCOMPARE(f->seance().partie().mot_tire(), std::string("chat"));
}

void TestJeuPlus::mots_du_dehors_data()
{
    // colle is pasted into both fields, refus is the expected error (empty when the word is
    // accepted) and joue is the word then put in play.
    QTest::addColumn<QString>("colle");
    QTest::addColumn<QString>("refus");
    QTest::addColumn<QString>("joue");
    const QString controle =
        QStringLiteral("Le mot ne doit contenir ni retour à la ligne, ni tabulation, ni autre caractère de contrôle.");
    const auto absente = [](const QString& lettre) {
        return QStringLiteral("«\u00A0") + lettre + QStringLiteral("\u00A0» n'existe pas dans l'alphabet du jeu.");
    };
    // Line feed, carriage return, NUL, tab and DEL all get the same control-character message.
    QTest::newRow("LF") << "ch\nat" << controle << "";
    QTest::newRow("CR") << "ch\rat" << controle << "";
    QTest::newRow("NUL") << QStringLiteral("ch") + QChar(0) + QStringLiteral("at") << controle << "";
    QTest::newRow("tabulation") << "ch\tat" << controle << "";
    // The literal is split after \x7F because a hex escape keeps reading hex digits: written as
    // one piece, the a would be absorbed into the escape.
    QTest::newRow("DEL") << "ch\x7F" "at" << controle << "";
    // For a character outside the game's alphabet, the message quotes the offending one: the first
    // of кот, and the emoji after chat.
    QTest::newRow("cyrillique") << "кот" << absente(QStringLiteral("к")) << "";
    QTest::newRow("chinois") << "猫" << absente(QStringLiteral("猫")) << "";
    QTest::newRow("emoji") << "chat😀" << absente(QStringLiteral("😀")) << "";
    // One character past the limit gets its own message.
    QTest::newRow("4097 octets") << QString(4097, QLatin1Char('a'))
                                 << QStringLiteral("Le mot ne doit pas dépasser 4096 caractères.") << "";
    QTest::newRow("accents") << "l'île à cœur" << "" << "l'île à cœur";
    // An e followed by a combining acute accent is accepted as the composed é, so the word played
    // is été.
    QTest::newRow("accent tapé à part") << QStringLiteral("e\u0301t\u00E9") << "" << "été";
}

// Pasted into "Un mot pour un ami" and into the whole word's field: a word
// that is none says why, and the game and the history stay as they were.
void TestJeuPlus::mots_du_dehors()
{
    QFETCH(QString, colle);
    QFETCH(QString, refus);
    QFETCH(QString, joue);
    Dossier d;
    d.liste_et_parametres(cp("chat;félin\r\n"), 0, 4);
    // A history line is written beforehand, and its bytes are compared at the end to prove that
    // nothing wrote to the file.
    d.ecrire(QStringLiteral("mem_1.txt"), cp("<rat>=3         \tgagné\t3 ok\t0 faux\r\n"));
    const QByteArray historique = d.lire(QStringLiteral("mem_1.txt"));
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    const QStringList memo = lignes(f->Memo1);
    // Pastes with Ctrl+V from the clipboard so the text arrives as a paste, checks that the field
    // holds it unchanged, then presses Enter.
    const auto coller = [&](QLineEdit* champ) {
        QGuiApplication::clipboard()->setText(colle);
        champ->setFocus();
        QTest::keyClick(champ, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(champ->text(), colle);
        QTest::keyClick(champ, Qt::Key_Return);
    };

    QString dit;
    r.puis([&](QWidget* dialogue) {
        activer(dialogue);
        coller(dialogue->findChild<QLineEdit*>(QStringLiteral("mot")));
        // The error is read right after Enter. A dialog still visible has refused the word and is
        // cancelled.
        dit = static_cast<DialogueMotAmi*>(dialogue)->erreur();
        if (dialogue->isVisible()) cliquer(QStringLiteral("Annuler"))(dialogue);
    });
    QTest::keyClick(destinataire(f.get()), Qt::Key_F10);
    QTRY_COMPARE(menu_ouvert(), f->Menu_principal->menu());
    QTest::keyClick(menu_ouvert(), Qt::Key_A);
    QTRY_COMPARE(r.restantes(), 0u);
    QCOMPARE(dit, refus);
    // An accepted word becomes the game's word, and a refused one leaves chat in play.
    QCOMPARE(en_qt(f->seance().partie().mot_tire()), refus.isEmpty() ? joue : QStringLiteral("chat"));
    QCOMPARE(lignes(f->Memo1), memo);

    // Ctrl+N restarts, so the whole-word guess is tried against a fresh game.
    QTest::keyClick(destinataire(f.get()), Qt::Key_N, Qt::ControlModifier);
    // A refused guess raises a message box answered with OK, so r.vus.mid(1) skips the friend
    // dialog's entry and holds only that message.
    if (!refus.isEmpty()) r.puis(cliquer(QStringLiteral("OK")));
    QTest::keyClick(destinataire(f.get()), Qt::Key_M, Qt::ControlModifier);
    coller(f->Champ_proposition);
    QTRY_COMPARE(r.restantes(), 0u);
    QCOMPARE(r.vus.mid(1), refus.isEmpty() ? QStringList{} : QStringList{refus});
    // An accepted word is not chat, so it is listed as a wrong word. A refused one leaves the
    // label as it is before any miss.
    QCOMPARE(f->Label4->caption(), refus.isEmpty() ? QStringLiteral(" mot incorrect\u00A0: ") + joue
                                                   : QStringLiteral(" lettre incorrecte : "));
    QCOMPARE(lignes(f->Memo1), memo);
    // Closing the window must leave the history file as it was.
    QVERIFY(f->close());
    QCOMPARE(d.lire(QStringLiteral("mem_1.txt")), historique);
}

// F10 and a reader's press on the button open it; a reader's press on an
// item runs it.
void TestJeuPlus::menu_par_f10_et_par_lecteur()
{
    Dossier d;
    d.liste_et_parametres(cp("chat;félin\r\n"), 0, 0);
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    QMenu* menu = f->Menu_principal->menu();
    QTest::keyClick(destinataire(f.get()), Qt::Key_F10);
    QTRY_COMPARE(menu_ouvert(), menu);
    // The image includes the open menu.
    QVERIFY(avec_le_menu(*f, menu).save(QStringLiteral(DOSSIER_IMAGES "/menu_de_la_fenetre.png")));
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());

    // The menu button is exposed as a button named menu, and its press action opens the menu just
    // as F10 does.
    QAccessibleInterface* bouton = interface_de(f->Menu_principal->bouton());
    QCOMPARE(bouton->role(), QAccessible::Button);
    QCOMPARE(bouton->text(QAccessible::Name), QStringLiteral("menu"));
    bouton->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(menu_ouvert(), menu);
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());

    // The menu's accessible children are its items. This local lu hides the helper of the same
    // name within this test.
    QAccessibleInterface* lu = interface_de(menu);
    QAccessibleInterface* indice = nullptr;
    for (int n = 0; n < lu->childCount(); ++n)
        if (lu->child(n)->text(QAccessible::Name) == QStringLiteral("Indice")) indice = lu->child(n);
    QVERIFY(indice);
    // Pressing the Indice item through accessibility must take the first hint, which shows the
    // definition.
    indice->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(f->Label_definition->isVisible());

    // F1 opens the help, and goes no further.
    r.puis(cliquer(QStringLiteral("Fermer")));
    QTest::keyClick(destinataire(f.get()), Qt::Key_F1);
    QTRY_COMPARE(r.vus, QStringList{QStringLiteral("Trilvane\u00A0: aide")});
}

void TestJeuPlus::parametres_octet_pour_octet_data()
{
    // avant is the settings file written before the window opens, and apres is the file expected
    // after it closes. The '@' in the first line is replaced by the scratch folder's path before
    // both writing and comparing.
    QTest::addColumn<QByteArray>("avant");
    QTest::addColumn<QByteArray>("apres");
    const QList<QByteArray> cinq = {"@", "liste.txt", "0", "3", "11597567"};
    // A five-line file comes back as ten lines: QList<QByteArray>(5) adds five empty entries, each
    // written as a bare CR LF.
    QTest::newRow("cinq lignes") << lignes_crlf(cinq) << lignes_crlf(cinq + QList<QByteArray>(5));
    // Ten lines whose later content the program does not understand come back byte for byte.
    const QByteArray dix = lignes_crlf(cinq + QList<QByteArray>{" six ", "indices = 1;x", "jour=2026-13-45", "neuf", "\xE9\x80"});
    QTest::newRow("dix lignes, des inconnues") << dix << dix;
    // The sixth and seventh lines already spell out the defaults, and they are kept exactly as
    // written.
    const QByteArray par_defaut = lignes_crlf(cinq + QList<QByteArray>{"indices=1;repetitions=0", "voix_fin=0", "", "", ""});
    QTest::newRow("les valeurs par défaut écrites") << par_defaut << par_defaut;
}

// A player who changes nothing leaves the file as the design writes it.
void TestJeuPlus::parametres_octet_pour_octet()
{
    QFETCH(QByteArray, avant);
    QFETCH(QByteArray, apres);
    Dossier d;
    d.ecrire(QStringLiteral("liste.txt"), cp("chat\r\n"));
    const QByteArray dossier = d.racine().toUtf8();
    d.ecrire(QStringLiteral("trilvane.ini"), QByteArray(avant).replace('@', dossier));
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    // A c hit and a z miss leave a game in progress at closing, and the file must still match.
    taper(f.get(), QStringLiteral("cz"));
    QVERIFY(f->close());
    QCOMPARE(d.lire(QStringLiteral("trilvane.ini")), QByteArray(apres).replace('@', dossier));
    QVERIFY(r.vus.isEmpty());
}

// Changed in the dialog: in force at once, written into line 6 beside what
// this program does not know, read back at the next start.
void TestJeuPlus::preferences_gardees()
{
    Dossier d;
    d.ecrire(QStringLiteral("liste.txt"), cp("chat;félin\r\n"));
    const QByteArray dossier = d.racine().toUtf8();
    const QList<QByteArray> cinq = {dossier, "liste.txt", "0", "0", "11597567"};
    // The sixth, seventh and tenth lines carry text this program does not know, which must survive
    // the rewrite.
    d.ecrire(QStringLiteral("trilvane.ini"), lignes_crlf(cinq + QList<QByteArray>{" six ", "sept", "", "", "dix"}));
    Repondeur r;
    {
        auto f = ouvrir_fenetre(d);
        r.puis([](QWidget* dialogue) {
            activer(dialogue);
            QTest::keyClick(dialogue, Qt::Key_I, Qt::AltModifier);
            QTRY_VERIFY(!bouton_nomme(dialogue, QStringLiteral("Indices"))->isChecked());
            cliquer(QStringLiteral("OK"))(dialogue);
        });
        QTest::keyClick(destinataire(f.get()), Qt::Key_F10);
        QTRY_COMPARE(menu_ouvert(), f->Menu_principal->menu());
        // The key F picks Préférences from the menu.
        QTest::keyClick(menu_ouvert(), Qt::Key_F);
        QTRY_COMPARE(r.restantes(), 0u);
        QVERIFY(!f->Button_indice->isEnabled());
        QVERIFY(!article(*f, QStringLiteral("Indice"))->isEnabled());
        QTest::keyClick(destinataire(f.get()), Qt::Key_I, Qt::ControlModifier);
        QVERIFY(!f->Label_definition->isVisible());
        QCOMPARE(lu(*f), QStringLiteral("Pas d'indice\u00A0: les indices sont désactivés dans les préférences."));
        QVERIFY(f->close());
    }
    // Known keys come first, and the unknown text follows after a semicolon: " six " after the
    // hint keys, and "sept" after the voice keys.
    QCOMPARE(d.lire(QStringLiteral("trilvane.ini")),
             lignes_crlf(cinq + QList<QByteArray>{"indices=0;repetitions=0; six ", "voix_fin=0;nommer_lettres=0;dictee=0;sept",
                                                 "", "", "dix"}));
    // A second window reads the file back and starts with hints off.
    auto f = ouvrir_fenetre(d);
    QVERIFY(!f->preferences_du_joueur().indices);
    QVERIFY(!f->Button_indice->isEnabled());
    // repetitions=0 in the file comes back as sans_repetition set.
    QVERIFY(f->seance().options().sans_repetition);
    // Across both windows, the only dialog was the preferences.
    QCOMPARE(r.vus, QStringList{QStringLiteral("Préférences")});
}

// The defaults say nothing: a whole game, won, and the next one, and not
// one call opens the engine.
void TestJeuPlus::sans_option_de_voix_pas_de_moteur()
{
    Dossier d;
    d.liste_et_parametres(cp("chat;félin\r\n"), 0, 0);
    Repondeur r;
    // Continuer is queued for the win to come.
    r.puis(cliquer(QStringLiteral("Continuer")));
    auto f = ouvrir_fenetre(d);
    QVERIFY(!f->voix().ouverte());
    QTest::keyClick(destinataire(f.get()), Qt::Key_I, Qt::ControlModifier);
    // z misses and chat then wins, with a hint taken before, so the game goes from start to end.
    taper(f.get(), QStringLiteral("zchat"));
    QTRY_COMPARE(r.restantes(), 0u);
    // Ctrl+Space must not open the engine either.
    QTest::keyClick(destinataire(f.get()), Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(!f->voix().ouverte());
    QVERIFY(f->close());
    // value(6) gives an empty string whether the seventh line is blank or missing, so no voice
    // keys are written.
    QCOMPARE(d.lignes_parametres().value(6), QString());
}

void TestJeuPlus::annonce_du_coup_joue_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("lue");
    // A found letter is followed by the mask, with blanc spoken for each letter not yet found.
    QTest::newRow("trouvée") << "c" << QStringLiteral("c : trouvé, mot à deviner : c, blanc, blanc, blanc");
    QTest::newRow("ratée") << "z" << QStringLiteral("z : raté, 4 essais restants");
    // The next game follows the dialog and says nothing: the lost one's stays.
    QTest::newRow("la dernière ratée, partie perdue") << "zyxwv" << QStringLiteral("v : raté, Partie perdue, mot : chat");
}

// The reader hears the sentence of the letter typed, through a notice that
// takes no room; a hint's letter is told as a hint, not as the player's.
void TestJeuPlus::annonce_du_coup_joue()
{
    QFETCH(QString, tape);
    QFETCH(QString, lue);
    // Only the losing row types five letters.
    const bool perdue = tape.size() == 5;
    Dossier d;
    d.liste_et_parametres(cp("chat;félin\r\n"), 0, 0);
    Repondeur r;
    if (perdue) r.puis(cliquer(QStringLiteral("Continuer")));
    auto f = ouvrir_fenetre(d);
    // An empty geometry: the notice takes no room in the window.
    QCOMPARE(f->annonce()->geometry(), QRect());
    taper(f.get(), tape);
    QTRY_COMPARE(r.restantes(), 0u);
    QAccessibleInterface* i = interface_de(const_cast<annonce_lecteur*>(f->annonce()));
    QVERIFY(i);
    QCOMPARE(i->role(), QAccessible::Notification);
    QCOMPARE(lu(*f), lue);
    // The lost game has nothing more to check.
    if (perdue) return;
    QTest::keyClick(destinataire(f.get()), Qt::Key_I, Qt::ControlModifier);
    QTest::keyClick(destinataire(f.get()), Qt::Key_I, Qt::ControlModifier);
    QList<Panneau*> jouees = tuiles_jouees(*f);
    QCOMPARE(jouees.size(), 2);
    // The typed tile is dropped and the hint's tile remains. The hint's letter is never the typed
    // one, being either unfound or not a miss.
    jouees.removeIf([&](Panneau* t) { return t->caption() == tape; });
    QCOMPARE(jouees.size(), 1);
    QCOMPARE(lu(*f), QStringLiteral("Indice, la lettre ") + jouees.first()->caption()
                         + QStringLiteral("\u00A0; indice\u00A0: un essai de moins\u00A0; 2 indices pris"));
}

void TestJeuPlus::dictee_au_menu_et_ctrl_d_data()
{
    // lue is the seventh settings line at start, gestes are the actions in order, active is the
    // expected state, and ecrite is the seventh line after closing.
    QTest::addColumn<QByteArray>("lue");
    QTest::addColumn<QStringList>("gestes");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QByteArray>("ecrite");
    const QByteArray oui = "voix_fin=0;nommer_lettres=0;dictee=1";
    QTest::newRow("par le menu") << QByteArray() << QStringList{"menu"} << true << oui;
    QTest::newRow("par Ctrl+D") << QByteArray() << QStringList{"ctrl+d"} << true << oui;
    // Turned on and then off, the seventh line is written empty: with every voice option off, no
    // voice keys appear.
    QTest::newRow("mise puis ôtée") << QByteArray() << QStringList{"ctrl+d", "menu"} << false << QByteArray();
    QTest::newRow("lue au démarrage") << oui << QStringList{} << true << oui;
    QTest::newRow("lue puis ôtée") << oui << QStringList{"ctrl+d"} << false << QByteArray();
}

// The item and Ctrl+D switch the one preference, the item shows it, the
// close writes it in line 7, and the engine opens only once it is wanted.
void TestJeuPlus::dictee_au_menu_et_ctrl_d()
{
    QFETCH(QByteArray, lue);
    QFETCH(QStringList, gestes);
    QFETCH(bool, active);
    QFETCH(QByteArray, ecrite);
    Dossier d;
    d.ecrire(QStringLiteral("liste.txt"), cp("chat\r\n"));
    const QList<QByteArray> cinq = {d.racine().toUtf8(), "liste.txt", "0", "3", "11597567"};
    // The sixth line is empty, and the seventh carries the row's starting voice settings.
    d.ecrire(QStringLiteral("trilvane.ini"), lignes_crlf(cinq + QList<QByteArray>{"", lue, "", "", ""}));
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    QAction* item = article(*f, QStringLiteral("Dictée"));
    QVERIFY(item);
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    // At start-up the engine is opened only when dictation was read as on.
    QCOMPARE(f->voix().ouverte(), !lue.isEmpty());
    for (const QString& g : gestes) {
        if (g == QLatin1String("menu"))
            item->trigger();
        else
            QTest::keyClick(destinataire(f.get()), Qt::Key_D, Qt::ControlModifier);
    }
    QCOMPARE(f->preferences_du_joueur().dictee, active);
    QCOMPARE(item->isChecked(), active);
    // Any gesture opens the engine, even one that ends with dictation off.
    QCOMPARE(f->voix().ouverte(), !lue.isEmpty() || !gestes.isEmpty());
    QVERIFY(f->close());
    QCOMPARE(d.lire(QStringLiteral("trilvane.ini")), lignes_crlf(cinq + QList<QByteArray>{"", ecrite, "", "", ""}));
    QVERIFY(r.vus.isEmpty());
}

// The three voice options, greyed while the engine has given no French
// voice, with why; the dialog opens the engine, which start-up did not.
void TestJeuPlus::options_de_voix_au_dialogue()
{
    Dossier d;
    d.liste_et_parametres(cp("chat\r\n"));
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    QVERIFY(!f->voix().ouverte());
    QStringList libelles;
    QList<bool> actives;
    QString pourquoi;
    // Records each box's label, without the & that marks its accelerator, and whether the box is
    // enabled.
    r.puis([&](QWidget* dialogue) {
        const QList<QCheckBox*> cases = dialogue->findChildren<QCheckBox*>();
        for (QCheckBox* c : cases) {
            libelles << c->text().remove(QLatin1Char('&'));
            actives << c->isEnabled();
        }
        // Waits up to sixty seconds for the eighth box's tooltip to give the expected reason that
        // no French voice exists.
        QTRY_COMPARE_WITH_TIMEOUT(cases.value(7)->toolTip(),
                                  QStringLiteral("aucune voix française\u00A0: installez speech-dispatcher-espeak-ng"), 60000);
        pourquoi = cases.value(5)->toolTip();
        // The eighth box's state after the wait is appended as a thirteenth entry, and it must
        // still be false.
        actives << cases.value(7)->isEnabled();
        cliquer(QStringLiteral("OK"))(dialogue);
    });
    f->PreferencesClick();
    QCOMPARE(r.restantes(), 0u);
    QCOMPARE(libelles, (QStringList{"Indices", "Ne pas répéter les mots", "Orthographe rectifiée", "Mode classe",
                                    "Révision des mots manqués", "Dire le mot à la fin", "Nommer les lettres", "Dictée",
                                    "Sons", "Couleurs selon le résultat", "Contraste élevé", "Grands caractères"}));
    // Of the twelve boxes, only the sixth to eighth (the voice options) are greyed, and the
    // thirteenth entry shows the eighth still greyed once the engine has answered.
    QCOMPARE(actives, (QList<bool>{true, true, true, true, true, false, false, false, true, true, true, true, false}));
    QCOMPARE(pourquoi, QStringLiteral("aucune voix française\u00A0: installez speech-dispatcher-espeak-ng"));
    QVERIFY(f->voix().ouverte());
    // OK with nothing changed leaves the preferences at their defaults.
    QCOMPARE(f->preferences_du_joueur(), ::preferences{});
}

namespace {

// WCAG 2's relative luminance and contrast ratio.
double luminance(const QColor& c)
{
    // Each sRGB channel is linearised: values up to 0.04045 are divided by 12.92, the rest become
    // ((v + 0.055) / 1.055)^2.4. The weights favour green, so white gives 1 and black gives 0.
    const auto canal = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
}

double contraste(const QColor& a, const QColor& b)
{
    const auto [sombre, claire] = std::minmax({luminance(a), luminance(b)});
    // (lighter + 0.05) / (darker + 0.05): white against black gives 1.05 / 0.05 = 21, the maximum,
    // which the test checks first.
    return (claire + 0.05) / (sombre + 0.05);
}

}  // namespace

// Off, every played tile is the design's orange; on, a hit and a miss are
// told apart by at least 3:1 of contrast and by the miss's stroke, each
// letter readable on its tile; turned on in a game, the tiles played
// change at once, and the settings keep the option.
void TestJeuPlus::couleurs_selon_le_resultat()
{
    QVERIFY(std::abs(contraste(Qt::black, Qt::white) - 21.0) < 1e-9);
    Dossier d;
    d.liste_et_parametres(cp("chat\r\n"), 0, 0);
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    taper(f.get(), QStringLiteral("c"));
    taper(f.get(), QStringLiteral("z"));
    Panneau* trouvee = tuile(*f, 'c');
    Panneau* ratee = tuile(*f, 'z');
    // The orange of a played tile, built from the same components used in the hint test.
    const QColor orange = couleur_qt(couleur_rgb(253, 137, 88));
    for (Panneau* t : {trouvee, ratee}) {
        QCOMPARE(t->color(), orange);
        // The letters are dark grey whatever the result, and none is struck out while the option
        // is off.
        QCOMPARE(t->fontColor(), QColor(50, 50, 50));
        QVERIFY(!t->policeDessin().strikeOut());
    }

    r.puis([](QWidget* dialogue) {
        activer(dialogue);
        // Alt+C reaches the results-colour box and ticks it.
        QTest::keyClick(dialogue, Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(bouton_nomme(dialogue, QStringLiteral("Couleurs selon le résultat"))->isChecked());
        cliquer(QStringLiteral("OK"))(dialogue);
    });
    f->PreferencesClick();
    QCOMPARE(r.restantes(), 0u);
    QVERIFY(f->preferences_du_joueur().couleurs_resultat);
    // A miss played after the change gets the miss colour and the stroke through its letter.
    taper(f.get(), QStringLiteral("y"));
    Panneau* autre_ratee = tuile(*f, 'y');
    QCOMPARE(autre_ratee->color(), ratee->color());
    QVERIFY(autre_ratee->policeDessin().strikeOut());
    QVERIFY(trouvee->color() != ratee->color());
    QVERIFY(ratee->policeDessin().strikeOut());
    QVERIFY(!trouvee->policeDessin().strikeOut());
    // At least 3:1 between the hit and miss fills, and at least 4.5:1 between each fill and its
    // letter. The failure message shows the ratio measured.
    QVERIFY2(contraste(trouvee->color(), ratee->color()) >= 3.0,
             qPrintable(QString::number(contraste(trouvee->color(), ratee->color()))));
    for (Panneau* t : {trouvee, ratee}) QVERIFY(contraste(t->color(), t->fontColor()) >= 4.5);
    QVERIFY(f->grab().save(QStringLiteral(DOSSIER_IMAGES "/couleurs_selon_le_resultat.png")));

    // A new game frees the tiles as designed.
    QTest::keyClick(destinataire(f.get()), Qt::Key_N, Qt::ControlModifier);
    for (Panneau* t : {trouvee, ratee}) {
        QCOMPARE(t->color(), clBtnFace());
        QCOMPARE(t->fontColor(), QColor(50, 50, 50));
        QVERIFY(!t->policeDessin().strikeOut());
    }
    QVERIFY(f->close());
    // The sixth line gains couleurs_resultat=1 after the hint defaults.
    QVERIFY(d.lire(QStringLiteral("trilvane.ini")).contains("\r\nindices=1;repetitions=0;couleurs_resultat=1\r\n"));
}

void TestJeuPlus::voix_en_demarrage_au_dialogue_data()
{
    QTest::addColumn<QByteArray>("configuration");  // empty: no server at all
    QTest::newRow("aucun serveur") << QByteArray();
    // A row with a configuration starts a speech server with a French voice.
    QTest::newRow("une voix française") << espeak_ng_par("libao");
}

// While the engine starts, the voice's boxes are greyed and the dialog says
// why under them; once it knows, it enables them, or says what is missing.
void TestJeuPlus::voix_en_demarrage_au_dialogue()
{
    QFETCH(QByteArray, configuration);
    QTemporaryDir vide;
    serveur_de_parole serveur;
    if (configuration.isEmpty()) {
        // With no server, the address points to a socket path inside an empty temporary folder, so
        // connecting fails.
        qputenv("SPEECHD_ADDRESS", "unix_socket:" + QFile::encodeName(vide.filePath(QStringLiteral("sock"))));
    } else {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("sous AddressSanitizer, l'ouverture des voix d'espeak-ng prend des minutes");
#endif
        // demarrer returns a reason when it fails, and the test is skipped with that reason.
        if (const QString pourquoi = serveur.demarrer(configuration); !pourquoi.isEmpty()) QSKIP(qPrintable(pourquoi));
        qputenv("SPEECHD_ADDRESS", serveur.adresse());
    }
    // The guard removes the variable whenever the test leaves, whether it passed, failed or was
    // skipped after this point.
    const auto fin = qScopeGuard([] { qunsetenv("SPEECHD_ADDRESS"); });
    voix_de_synthese voix;
    QSignalSpy connue(&voix, &voix_de_synthese::disponibilite_connue);
    DialoguePreferences d(nullptr, Qt::white, ::preferences{});
    d.suivre_la_voix(voix);
    const QList<QCheckBox*> cases = d.findChildren<QCheckBox*>();
    // The dialog shows exactly one box per preference option.
    QCOMPARE(cases.size(), options_preferences().size());
    const QLabel* etat = d.findChild<QLabel*>(QStringLiteral("etat_voix"));
    QVERIFY(etat);
    const QString demarrage = QStringLiteral("voix en cours de démarrage…");
    QVERIFY(!etat->isHidden());
    QCOMPARE(etat->text(), demarrage);
    QVERIFY(d.grab().save(QStringLiteral(DOSSIER_IMAGES "/voix_en_demarrage.png")));
    QList<qsizetype> de_la_voix;
    // Collects the indices of the options that belong to the voice, and there must be exactly
    // three of them.
    for (qsizetype i = 0; i < options_preferences().size(); ++i)
        if (options_preferences()[i].de_la_voix) de_la_voix << i;
    QCOMPARE(de_la_voix.size(), 3);
    // While the engine starts, each voice box is greyed and its tooltip and accessible description
    // both give the start-up text.
    for (const qsizetype i : de_la_voix) {
        QVERIFY(!cases[i]->isEnabled());
        QCOMPARE(cases[i]->toolTip(), demarrage);
        QCOMPARE(cases[i]->accessibleDescription(), demarrage);
    }
    // Waits up to sixty seconds for the engine to report whether a voice exists.
    QVERIFY(connue.wait(60000));
    const bool disponible = !configuration.isEmpty();
    // The first argument of the first signal is true only when a server with a voice was started.
    // When none is, the state label stays visible and names what is missing.
    QCOMPARE(connue.first().first().toBool(), disponible);
    for (const qsizetype i : de_la_voix) QCOMPARE(cases[i]->isEnabled(), disponible);
    QCOMPARE(etat->isHidden(), disponible);
    if (!disponible)
        QCOMPARE(etat->text(), QStringLiteral("aucune voix française\u00A0: installez speech-dispatcher-espeak-ng"));
}

void TestJeuPlus::ce_que_dit_la_voix_data()
{
    // options is the seventh settings line, gestes the actions in order, finie whether a won or
    // lost game raises the end dialog, and dits the sentences the voice must say.
    QTest::addColumn<QString>("options");
    QTest::addColumn<QStringList>("gestes");
    QTest::addColumn<bool>("finie");
    QTest::addColumn<QStringList>("dits");
    const QString fin = QStringLiteral("voix_fin=1;nommer_lettres=0;dictee=0");
    const QString lettres = QStringLiteral("voix_fin=0;nommer_lettres=1;dictee=0");
    const QString les_deux = QStringLiteral("voix_fin=1;nommer_lettres=1;dictee=0");
    const QStringList gagner{"z", "c", "h", "a", "t"};
    const QStringList perdre{"z", "y", "x", "w", "v"};
    // Without options, nothing is said, not even on Ctrl+Space.
    QTest::newRow("rien sans option") << QString() << gagner + QStringList{"ctrl+espace"} << true << QStringList{};
    QTest::newRow("le mot et sa définition, gagné") << fin << gagner << true << QStringList{"chat. félin"};
    QTest::newRow("le mot et sa définition, perdu") << fin << perdre << true << QStringList{"chat. félin"};
    // Letters are said by their French names, and a miss adds raté. The last letter, t, is said
    // alone because the word is not said at the end.
    QTest::newRow("chaque lettre, puis la dernière seule")
        << lettres << gagner << true << QStringList{"zède, raté", "cé", "ache", "a", "té"};
    // With both options, the last letter and the word with its definition join in one sentence,
    // separated by a full stop.
    QTest::newRow("la dernière lettre avec le mot")
        << les_deux << QStringList{"c", "h", "a", "t"} << true << QStringList{"cé", "ache", "a", "té. chat. félin"};
    QTest::newRow("la dernière ratée avec le mot")
        << les_deux << perdre << true
        << QStringList{"zède, raté", "i grec, raté", "iks, raté", "double vé, raté", "vé, raté. chat. félin"};
    // The word at each new game, the dialog's next one too, and again at
    // Ctrl+Espace; the letters are not named, and the end says nothing of
    // its own.
    QTest::newRow("dictée") << QStringLiteral("voix_fin=0;nommer_lettres=0;dictee=1")
                            << QStringList{"ctrl+n", "ctrl+espace", "c", "h", "a", "t"} << true
                            << QStringList{"chat", "chat", "chat"};
    // F2 said aloud only when the voice speaks.
    QTest::newRow("l'état à F2, sans voix") << QString() << QStringList{"z", "f2"} << false << QStringList{};
    // Ctrl+Space repeats the state that F2 just said.
    QTest::newRow("l'état à F2")
        << lettres << QStringList{"z", "f2", "ctrl+espace"} << false
        << QStringList{"zède, raté", QStringLiteral("blanc, blanc, blanc, blanc\u00A0; 4 essais\u00A0; ratées\u00A0: z"
                                                   "\u00A0; liste liste"),
                       QStringLiteral("blanc, blanc, blanc, blanc\u00A0; 4 essais\u00A0; ratées\u00A0: z"
                                      "\u00A0; liste liste")};
    // Turned on during a game, by Ctrl+D: the word in play at once; off,
    // nothing.
    QTest::newRow("dictée mise en cours de partie")
        << lettres << QStringList{"c", "ctrl+d"} << false << QStringList{"cé", "chat"};
    // Dictation is on at start. The first Ctrl+D turns it off silently, and the second turns it
    // back on and says the word once.
    QTest::newRow("dictée ôtée puis remise")
        << QStringLiteral("voix_fin=0;nommer_lettres=0;dictee=1") << QStringList{"ctrl+d", "ctrl+d"} << false
        << QStringList{"chat"};
    // Ctrl+Space repeats the last letter's sentence before the next letter is played.
    QTest::newRow("répéter la dernière lettre")
        << lettres << QStringList{"c", "ctrl+espace", "z"} << false << QStringList{"cé", "cé", "zède, raté"};
}

// What the voice hears after each option, from the keyboard to the end of
// a game and the dialog's next game.
void TestJeuPlus::ce_que_dit_la_voix()
{
    QFETCH(QString, options);
    QFETCH(QStringList, gestes);
    QFETCH(bool, finie);
    QFETCH(QStringList, dits);
    Dossier d;
    d.ecrire(QStringLiteral("liste.txt"), cp("chat;félin\r\n"));
    // The sixth line is empty, and the seventh carries the row's voice options.
    d.parametres({d.racine(), QStringLiteral("liste.txt"), QStringLiteral("0"), QStringLiteral("0"),
                  QStringLiteral("11597567"), QString(), options});
    Repondeur r;
    if (finie) r.puis(cliquer(QStringLiteral("Continuer")));
    auto f = ouvrir_fenetre(d);
    voix_notee voix;
    // The recording voice is installed only after the window opens, so whatever the window says
    // while opening is not in dits.
    f->parler_par(voix);
    for (const QString& g : gestes) {
        if (g == QLatin1String("ctrl+n"))
            QTest::keyClick(destinataire(f.get()), Qt::Key_N, Qt::ControlModifier);
        else if (g == QLatin1String("ctrl+espace"))
            QTest::keyClick(destinataire(f.get()), Qt::Key_Space, Qt::ControlModifier);
        else if (g == QLatin1String("f2"))
            QTest::keyClick(destinataire(f.get()), Qt::Key_F2);
        else if (g == QLatin1String("ctrl+d"))
            QTest::keyClick(destinataire(f.get()), Qt::Key_D, Qt::ControlModifier);
        else
            taper(f.get(), g);
    }
    // Waits for the queued end dialog, if the row has one, before comparing.
    QTRY_COMPARE(r.restantes(), 0u);
    QCOMPARE(voix.dits, dits);
    // The reader and its braille line are told where the game stands too.
    if (gestes.contains(QLatin1String("f2")))
        QCOMPARE(lu(*f), QStringLiteral("blanc, blanc, blanc, blanc\u00A0; 4 essais\u00A0; ratées\u00A0: z\u00A0; liste liste"));
}

void TestJeuPlus::proposition_lue_data()
{
    // propositions are whole words entered one after another, lue is what the reader hears last,
    // and vus lists the dialogs raised.
    QTest::addColumn<QStringList>("propositions");
    QTest::addColumn<QString>("lue");
    QTest::addColumn<QStringList>("vus");
    QTest::newRow("fausse") << QStringList{"chien"} << QStringLiteral("chien : raté, 4 essais restants")
                            << QStringList{};
    // The same wrong word twice costs a single try: both times the reader hears four tries left.
    QTest::newRow("fausse deux fois, payée une fois")
        << QStringList{"chien", "chien"} << QStringLiteral("chien : raté, 4 essais restants") << QStringList{};
    // The capital C still wins, and the reader hears the game won along with the word.
    QTest::newRow("juste") << QStringList{"Chat"} << QStringLiteral("Partie gagnée, mot : chat")
                           << QStringList{gagne_chat};
}

// A guess typed in the field is told to the reader as a letter is.
void TestJeuPlus::proposition_lue()
{
    QFETCH(QStringList, propositions);
    QFETCH(QString, lue);
    QFETCH(QStringList, vus);
    Dossier d;
    d.liste_et_parametres(cp("chat;félin\r\n"), 0, 0);
    Repondeur r;
    if (!vus.isEmpty()) r.puis(cliquer(QStringLiteral("Continuer")));
    auto f = ouvrir_fenetre(d);
    for (const QString& mot : propositions) {
        // Each guess opens the field with Ctrl+M, is typed in, and is submitted with Enter.
        QTest::keyClick(destinataire(f.get()), Qt::Key_M, Qt::ControlModifier);
        taper(f.get(), mot);
        QTest::keyClick(destinataire(f.get()), Qt::Key_Return);
    }
    QTRY_COMPARE(r.restantes(), 0u);
    QCOMPARE(lu(*f), lue);
    QCOMPARE(r.vus, vus);
}

// Creates the application, runs every case of the class, and returns the result as the exit
// status.
QTEST_MAIN(TestJeuPlus)
#include "test_jeu_plus.moc"
