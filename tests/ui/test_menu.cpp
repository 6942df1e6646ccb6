// SPDX-License-Identifier: GPL-3.0-or-later
// The window's menu and what it opens: its button and the button "indice"
// in places that nothing of the design covers, the menu by mouse, keyboard
// and screen reader, the field where the word is proposed, and the dialogs
// of help, about, a word for a friend and the preferences.

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>

#include <functional>
#include <map>

#include "ui/window/champ_proposition.hpp"
#include "ui/dialogs/dialogue_a_propos.hpp"
#include "ui/dialogs/dialogue_aide.hpp"
#include "ui/dialogs/dialogue_mot_ami.hpp"
#include "ui/dialogs/dialogue_preferences.hpp"
#include "ui/window/menu_principal.hpp"
#include "ui/window/places_libres.hpp"
#include "outils.hpp"

namespace {

// Tests the main window's added controls (the menu button, the hint button, the word-proposal
// field and the day's caption) along with the menu and the dialogs it opens, through Qt Test
// data-driven slots. Most slots fill a Dossier with a word list, open the window with
// ouvrir_fenetre, and drive it with simulated keys, mouse clicks and accessibility actions. Where
// a modal dialog is expected, a Repondeur is created first and given handlers with puis, each
// receiving the dialog it meets. The tests then expect restantes() to be zero. Several slots also
// save screenshots under DOSSIER_IMAGES.
const QByteArray definition_longue = QByteArray("une d\xE9" "finition qui n'en finit pas, ").repeated(8);
// 27 characters: 25 letters then WW. Its distinct letters are the twelve in "ANTICOSULEMW", which
// the "gagnée" row plays to win.
const QByteArray mot_long = "ANTICONSTITUTIONNELLEMENTWW";

// The window with every addition in its place (its own), the field open.
struct FenetreComplete {
    // f is declared first, so it is built before the body runs. The other pointers are then read
    // from the window it owns and stay valid only while f lives.
    explicit FenetreComplete(const Dossier& d) : f(ouvrir_fenetre(d))
    {
        // The day's caption at its widest, the last day that can be.
        legende = f->Label_mot_du_jour;
        // The caption is set before the geometries are recorded, so the widest caption is part of
        // the reference layout the tests compare against.
        legende->setCaption(QStringLiteral("Mot du jour n°\u00A02912134"));
        // Records every non-window descendant, not only direct children, before the field is
        // opened. places_libres can then show that neither the caption nor ouvrir() moved
        // anything.
        for (QWidget* w : f->findChildren<QWidget*>()) {
            if (!w->isWindow()) places_avant[w] = w->geometry();
        }
        // These point at widgets the window owns; FenetreComplete never deletes them.
        menu = f->Menu_principal;
        indice = f->Button_indice;
        champ = f->Champ_proposition;
        // The field is opened so that its visible geometry takes part in the overlap checks.
        champ->ouvrir();
    }
    // The order is relied on: places_a_l_echelle indexes the first three (menu button, hint,
    // field) against its expected rectangles and leaves the caption out.
    QList<QWidget*> ajouts() const { return {menu->bouton(), indice, champ, legende}; }

    // Owns the window; destroying the struct destroys it and every widget the raw pointers below
    // refer to.
    std::unique_ptr<TForm1> f;
    // Geometry of each non-window descendant as it stood after the caption was set, keyed by
    // widget.
    std::map<QWidget*, QRect> places_avant;
    MenuPrincipal* menu;
    Bouton* indice;
    ChampProposition* champ;
    Etiquette* legende;
};

// The designed controls that lie over an addition, hidden ones included.
QStringList recouvrements(const FenetreComplete& c, const QString& etat)
{
    // One line per (designed control, addition) pair that intersect. An empty list means nothing
    // covers anything.
    QStringList sur;
    const QList<QWidget*> ajouts = c.ajouts();
    // Only direct children of the window are tested, with no visibility check, so a hidden control
    // lying over an addition still counts. Geometries are compared in the window's own
    // coordinates.
    for (QWidget* a : ajouts) {
        for (QWidget* w : c.f->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // Skips top-level windows, since their geometry is in screen coordinates. Also skips
            // the additions themselves; overlaps between them are checked separately in
            // places_libres.
            if (w->isWindow() || ajouts.contains(w) || !w->geometry().intersects(a->geometry())) continue;
            // Example line: "démarrage : Label5 (10, 20, 300 x 40) sur Button_indice", giving
            // state, control name, position, size and the addition it covers.
            sur << QStringLiteral("%1 : %2 (%3, %4, %5 x %6) sur %7")
                       .arg(etat, w->objectName())
                       .arg(w->x())
                       .arg(w->y())
                       .arg(w->width())
                       .arg(w->height())
                       .arg(a->objectName());
        }
    }
    return sur;
}

// Brings the window into a state and checks it there (some states last only
// while a dialog is open).
using mise_en_etat = std::function<void(TForm1&, Repondeur&, const std::function<void()>& verifier)>;
// A dialog over the window.
using fabrique_dialogue = std::function<QDialog*(TForm1&)>;

// The menu's items as a reader lists them, a line for each separator.
QStringList articles_lus(QMenu* menu)
{
    // Separators appear as "-" so the expected lists show where each group ends.
    QStringList lus;
    QAccessibleInterface* i = interface_de(menu);
    // Walks the accessible children, separators included. A menu of seven commands in three groups
    // therefore gives nine entries.
    for (int n = 0; n < i->childCount(); ++n) {
        QAccessibleInterface* article = i->child(n);
        lus << (article->role() == QAccessible::Separator ? QStringLiteral("-") : article->text(QAccessible::Name));
    }
    return lus;
}

// What a control says of itself when the focus reaches it.
QString nom_du_focus()
{
    // Returns "(personne)" when no widget has focus, so the comparison fails readably instead of
    // dereferencing null.
    QWidget* w = QApplication::focusWidget();
    if (!w) return QStringLiteral("(personne)");
    // Buttons and check boxes are named by their text with the '&' mnemonic marker removed. Line
    // edits and other controls are named by their accessible name.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().remove(QLatin1Char('&'));
    return w->accessibleName();
}

}  // namespace

// Registers the std::function types so they can be stored as QTest data columns and read back with
// QFETCH.
Q_DECLARE_METATYPE(mise_en_etat)
Q_DECLARE_METATYPE(fabrique_dialogue)

class TestMenu : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every slot, preparing what the window tests share.
    void initTestCase() { preparer_les_tests_de_fenetre(); }

    void places_libres_data();
    void places_libres();
    void places_a_l_echelle();

    void articles_du_menu_data();
    void articles_du_menu();
    void ouvert_par_son_bouton();
    void articles_ajoutes();

    void champ_proposition_data();
    void champ_proposition();

    void aide_de_chaque_raccourci();
    void une_ligne_d_aide_par_commande();
    void aide_de_la_fenetre();
    void a_propos();
    void mot_pour_un_ami_data();
    void mot_pour_un_ami();
    void mot_cache_au_lecteur();
    void preferences_data();
    void preferences();

    void dialogues_data();
    void dialogues();
};

// ------------------------------------------------------------------ places

void TestMenu::places_libres_data()
{
    // Raw bytes of the word list, each line "word;definition" ending in CRLF, passed to
    // Dossier::liste_et_parametres.
    QTest::addColumn<QByteArray>("liste");
    // Tries value given to liste_et_parametres; 0 for most rows, 4 for the row that plays 25 wrong
    // letters.
    QTest::addColumn<int>("essais");
    QTest::addColumn<mise_en_etat>("etat");
    // The longest word with a 280-byte definition (35 bytes repeated 8 times), so the banner and
    // definition take their widest layout.
    const QByteArray long_et_defini = mot_long + ";" + definition_longue + "\r\n";
    // A one-letter word "I" with the same long definition: every other letter is a wrong guess.
    const QByteArray une_lettre = "I;" + definition_longue + "\r\n";
    // The hanged man and the statistics button are there in every state.
    QTest::newRow("démarrage") << long_et_defini << 0 << mise_en_etat([](TForm1&, Repondeur&, auto verifier) { verifier(); });
    QTest::newRow("partie en cours") << long_et_defini << 0 << mise_en_etat([](TForm1& f, Repondeur&, auto verifier) {
        jouer(f, "AIZ");
        verifier();
    });
    QTest::newRow("mot montré (Ctrl+F12)") << long_et_defini << 0 << mise_en_etat([](TForm1& f, Repondeur&, auto verifier) {
        // Ctrl+F12 shows the word only while held. The check therefore runs between press and
        // release, and the release restores the normal state.
        QTest::keyPress(&f, Qt::Key_F12, Qt::ControlModifier);
        QVERIFY(f.Label_mot_a_deviner->isVisible());
        verifier();
        QTest::keyRelease(&f, Qt::Key_F12, Qt::ControlModifier);
    });
    QTest::newRow("perdue : bandeau, définition, pendu complet")
        << long_et_defini << 0 << mise_en_etat([](TForm1& f, Repondeur& r, auto verifier) {
               // Queued before playing, because the fifth wrong letter opens a modal dialog. The
               // checks must run while it is open, and clicking "Continuer" then closes it.
               r.puis([&f, verifier](QWidget* dialogue) {
                   QVERIFY(f.Label5->isVisible() && f.Label_definition->isVisible());
                   // The hanged-man drawing must be at its last aspect when the check runs.
                   QCOMPARE(f.Dessin_pendu->dessin().aspect, aspect_pendu::pendu);
                   verifier();
                   bouton_nomme(dialogue, QStringLiteral("Continuer"))->click();
               });
               // None of B, D, F, G, H occurs in the long word, so all five are wrong guesses.
               jouer(f, "BDFGH");
               // Zero remaining handlers proves the end-of-game dialog appeared and the check
               // inside it ran.
               QCOMPARE(r.restantes(), 0u);
           });
    QTest::newRow("gagnée : bandeau, définition")
        << long_et_defini << 0 << mise_en_etat([](TForm1& f, Repondeur& r, auto verifier) {
               r.puis([&f, verifier](QWidget* dialogue) {
                   QVERIFY(f.Label5->isVisible() && f.Label_definition->isVisible());
                   verifier();
                   bouton_nomme(dialogue, QStringLiteral("Continuer"))->click();
               });
               // These twelve letters are exactly the distinct letters of the long word, so the
               // last one completes it and opens the win dialog.
               jouer(f, "ANTICOSULEMW");
               QCOMPARE(r.restantes(), 0u);
           });
    QTest::newRow("25 lettres incorrectes") << une_lettre << 4 << mise_en_etat([](TForm1& f, Repondeur&, auto verifier) {
        // The 25 letters are the alphabet without I, each a wrong guess against the word "I".
        jouer(f, "WMABCDEFGHJKLNOPQRSTUVXYZ");
        // Ensures the label really grew wide (over 1000 px) before checking that it still covers
        // no addition.
        QVERIFY(f.Label4->largeurDessin() > 1000);
        verifier();
    });
    QTest::newRow("panneau d'extraits") << long_et_defini << 0 << mise_en_etat([](TForm1& f, Repondeur&, auto verifier) {
        // Button3 opens the extracts panel; the check confirms it is shown before looking for
        // overlaps.
        QTest::mouseClick(f.Button3, Qt::LeftButton);
        QVERIFY(f.Panel2->isVisible());
        verifier();
    });
    QTest::newRow("jeu sur un extrait") << long_et_defini << 0 << mise_en_etat([](TForm1& f, Repondeur&, auto verifier) {
        QTest::mouseClick(f.Button3, Qt::LeftButton);
        // Types "TUTION", which occurs in the long word, then extracts and plays on the extract.
        // The caption must then name the extract mode.
        QTest::mouseClick(f.Edit_contenant, Qt::LeftButton);
        QTest::keyClicks(f.Edit_contenant, QStringLiteral("TUTION"));
        QTest::mouseClick(f.Button_extrait, Qt::LeftButton);
        QTest::mouseClick(f.Button_jouer_avec_extrait, Qt::LeftButton);
        QVERIFY(f.Label15->caption().contains(QStringLiteral("extrait contenant")));
        verifier();
    });
    QTest::newRow("ligne brute montrée") << long_et_defini << 0 << mise_en_etat([](TForm1& f, Repondeur&, auto verifier) {
        // "2- jouer avec" before any extraction draws the whole line.
        QTest::mouseClick(f.Button3, Qt::LeftButton);
        // Pressed with no extraction done, so the word shown with Ctrl+F12 is the whole list line,
        // over 1000 px wide.
        QTest::mouseClick(f.Button_jouer_avec_extrait, Qt::LeftButton);
        QTest::keyPress(&f, Qt::Key_F12, Qt::ControlModifier);
        QVERIFY(f.Label_mot_a_deviner->largeurDessin() > 1000);
        verifier();
        QTest::keyRelease(&f, Qt::Key_F12, Qt::ControlModifier);
    });
    QTest::newRow("lecture de la liste (Panel1)") << long_et_defini << 0 << mise_en_etat([](TForm1& f, Repondeur&, auto verifier) {
        // Panel1 is only visible while the list is being read, so the check has to run from inside
        // the AuAffichage callback.
        int vus = 0;
        AuAffichage attente(f.Panel1, [&] {
            ++vus;
            verifier();
        });
        // Choosing another word length rereads the list. vus being 1 afterwards shows the panel
        // was caught shown exactly once.
        cliquer_radio(f.RadioGroup_longueur_mot, 1);
        QCOMPARE(vus, 1);
    });
}

// The additions cover nothing of the design and move nothing of it.
void TestMenu::places_libres()
{
    QFETCH(QByteArray, liste);
    QFETCH(int, essais);
    QFETCH(mise_en_etat, etat);
    Dossier d;
    // Zero and essais feed the Dossier's parameters, building the window from the row's list.
    d.liste_et_parametres(liste, 0, essais);
    Repondeur r;
    FenetreComplete c(d);
    TForm1& f = *c.f;
    // At factor 1 the additions must sit exactly at their design places.
    QCOMPARE(f.facteur(), 1.0);
    // Building the window with its additions and opening the field must have moved no recorded
    // widget.
    for (const auto& [w, place] : c.places_avant) QCOMPARE(w->geometry(), place);
    // The qualified call reaches QWidget's own geometry, bypassing any geometry member the derived
    // class declares.
    QCOMPARE(c.menu->bouton()->QWidget::geometry(), place_bouton_menu);
    QCOMPARE(c.indice->QWidget::geometry(), place_bouton_indice);
    QCOMPARE(c.champ->QWidget::geometry(), place_champ_proposition);
    // The caption only has to fit inside its allowed area, since its width depends on the text.
    QVERIFY(place_legende_du_jour.contains(c.legende->QWidget::geometry()));
    const QList<QWidget*> ajouts = c.ajouts();
    for (QWidget* a : ajouts) {
        // Each addition lies wholly inside the window and overlaps no other addition.
        QVERIFY(f.rect().contains(a->geometry()));
        for (QWidget* b : ajouts) QVERIFY(a == b || !a->geometry().intersects(b->geometry()));
    }

    QStringList vus;
    bool verifie = false;
    // The state lambda decides when to call the check, and may call it inside a dialog. The data
    // tag names the state in any overlap report.
    etat(f, r, [&] {
        verifie = true;
        vus << recouvrements(c, QString::fromUtf8(QTest::currentDataTag()));
    });
    // Fails if a state forgot to call verifier, which would otherwise pass with nothing checked.
    QVERIFY(verifie);
    QVERIFY2(vus.isEmpty(), qPrintable(vus.join(QLatin1Char('\n'))));
}

// A larger window scales the additions with the rest.
void TestMenu::places_a_l_echelle()
{
    Dossier d;
    d.liste_et_parametres(cp("chat\r\n"));
    FenetreComplete c(d);
    // Resized through QWidget; at 2788 x 1604 the window is expected to compute a factor of
    // exactly 2.
    static_cast<QWidget&>(*c.f).resize(2788, 1604);
    // Lets the resize events reach the window so it can recompute its factor and place the
    // additions.
    QCoreApplication::processEvents();
    QCOMPARE(c.f->facteur(), 2.0);
    const QRect attendues[] = {place_bouton_menu, place_bouton_indice, place_champ_proposition};
    for (int i = 0; i < 3; ++i) {
        const QRect a = attendues[i];
        // Expected place: the window's origin plus the design rectangle doubled. A design
        // rectangle at (10, 20), 30 x 40, becomes origin + (20, 40), 60 x 80.
        QCOMPARE(c.ajouts()[i]->QWidget::geometry(),
                 QRect(c.f->origine() + a.topLeft() * 2, QSize(a.width() * 2, a.height() * 2)));
    }
    // 16 px doubled is 32 px, which is 24 pt when a point is 4/3 px.
    QCOMPARE(c.indice->QWidget::font().pointSizeF(), 24.0);  // 16 px at 2, in points
}

// -------------------------------------------------------------------- menu

void TestMenu::articles_du_menu_data()
{
    QTest::addColumn<int>("rang");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QKeySequence>("raccourci");
    QTest::addColumn<int>("mnemonique");
    // Columns: position in the menu, caption without '&', shortcut (empty when none) and the
    // mnemonic key.
    QTest::newRow("Indice") << 0 << "Indice" << QKeySequence(Qt::CTRL | Qt::Key_I) << int(Qt::Key_I);
    QTest::newRow("Proposer le mot…") << 1 << "Proposer le mot…" << QKeySequence(Qt::CTRL | Qt::Key_M) << int(Qt::Key_P);
    QTest::newRow("Un mot pour un ami…") << 2 << "Un mot pour un ami…" << QKeySequence() << int(Qt::Key_A);
    QTest::newRow("Préférences…") << 3 << "Préférences…" << QKeySequence() << int(Qt::Key_F);
    QTest::newRow("Statistiques") << 4 << "Statistiques" << QKeySequence() << int(Qt::Key_S);
    QTest::newRow("Aide") << 5 << "Aide" << QKeySequence(Qt::Key_F1) << int(Qt::Key_D);
    QTest::newRow("À propos") << 6 << "À propos" << QKeySequence() << int(Qt::Key_O);
}

// Each item calls its command: chosen with the arrows, by its mnemonic,
// by its shortcut with the menu closed, and by a screen reader.
void TestMenu::articles_du_menu()
{
    QFETCH(int, rang);
    QFETCH(QString, texte);
    QFETCH(QKeySequence, raccourci);
    QFETCH(int, mnemonique);
    Dossier d;
    d.liste_et_parametres(cp("chat\r\n"));
    auto f = ouvrir_fenetre(d);
    QStringList appels;
    // Each command records its name when called. nom points at a string literal, so copying the
    // pointer into the callback is enough.
    auto noter = [&](const char* nom) { return [&appels, nom] { appels << QString::fromUtf8(nom); }; };
    MenuPrincipal m(f.get(), {noter("Indice"), noter("Proposer le mot…"), noter("Un mot pour un ami…"),
                              noter("Préférences…"), noter("Statistiques"), noter("Aide"), noter("À propos")});
    // The seven commands fall into three groups separated by two separators.
    QCOMPARE(articles_lus(m.menu()),
             (QStringList{"Indice", "Proposer le mot…", "Un mot pour un ami…", "-", "Préférences…", "Statistiques",
                          "-", "Aide", "À propos"}));

    // F10 opens the menu from the window. Its first item is active, so pressing Down rang times
    // reaches the item; separators are not stopped on.
    QTest::keyClick(f.get(), Qt::Key_F10);
    QCOMPARE(menu_ouvert(), m.menu());
    for (int i = 0; i < rang; ++i) QTest::keyClick(m.menu(), Qt::Key_Down);
    QTest::keyClick(m.menu(), Qt::Key_Return);
    QVERIFY(!m.menu()->isVisible());
    // Choosing an item must close the menu and call exactly that item's command, once.
    QCOMPARE(appels, QStringList{texte});

    QTest::keyClick(f.get(), Qt::Key_F10);
    // With the menu open, the bare mnemonic letter chooses the item at once.
    QTest::keyClick(m.menu(), Qt::Key(mnemonique));
    QVERIFY(!m.menu()->isVisible());
    QCOMPARE(appels, QStringList(2, texte));

    // Only rows with a shortcut: Indice (Ctrl+I), Proposer le mot… (Ctrl+M) and Aide (F1). The
    // shortcut must work while the menu is closed.
    if (!raccourci.isEmpty()) {
        QTest::keySequence(f.get(), raccourci);
        QCOMPARE(appels, QStringList(3, texte));
        // No tile played on the way: Ctrl+I is not "i".
        for (Panneau* t : f->tuiles()) QVERIFY(t->isEnabled());
    }
    // Cleared so the accessibility check below counts from zero.
    appels.clear();

    QAccessibleInterface* article = nullptr;
    QAccessibleInterface* menu = interface_de(m.menu());
    // Searches by accessible name rather than by position, since separators shift the child
    // indexes. The item must be a MenuItem with a press action that calls the command.
    for (int n = 0; n < menu->childCount(); ++n) {
        if (menu->child(n)->text(QAccessible::Name) == texte) article = menu->child(n);
    }
    QVERIFY(article);
    QCOMPARE(article->role(), QAccessible::MenuItem);
    QVERIFY(article->actionInterface());
    article->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(appels, QStringList{texte});
}

// The button opens the menu above itself, inside the window; screen
// readers name it "menu", and "indice" the other button.
void TestMenu::ouvert_par_son_bouton()
{
    Dossier d;
    d.liste_et_parametres(cp("chat\r\n"));
    auto f = ouvrir_fenetre(d);
    // No commands are given, so only the button, the menu's layout and its accessible names are
    // tested here.
    MenuPrincipal m(f.get(), {});
    int indices = 0;
    // The callback counts clicks so the mouse click and the reader's press can each be shown to
    // reach it.
    Bouton* indice = creer_bouton_indice(f.get(), [&] { ++indices; });
    QCOMPARE(interface_de(m.bouton())->text(QAccessible::Name), QStringLiteral("menu"));
    QCOMPARE(interface_de(m.bouton())->role(), QAccessible::Button);
    QCOMPARE(indice->text(), QStringLiteral("indice"));
    QCOMPARE(interface_de(indice)->text(QAccessible::Name), QStringLiteral("indice"));
    QTest::mouseClick(indice, Qt::LeftButton);
    // A reader's press clicks once the button has shown itself pressed.
    interface_de(indice)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // QTRY waits, because the accessible press clicks only after the pressed look has shown. The
    // mouse click plus the press give 2.
    QTRY_COMPARE(indices, 2);
    QTest::mouseClick(m.bouton(), Qt::LeftButton);
    QCOMPARE(menu_ouvert(), m.menu());
    // The button's rectangle in screen coordinates, to compare with the menu popup, whose geometry
    // is already in screen coordinates.
    const QRect bouton(m.bouton()->mapToGlobal(QPoint(0, 0)), m.bouton()->QWidget::size());
    const QRect menu = m.menu()->geometry();
    // QRect::bottom() is top + height - 1, so bottom + 1 equal to the button's top means the menu
    // ends on the row just above the button.
    QCOMPARE(menu.bottom() + 1, bouton.top());
    QCOMPARE(menu.right(), bouton.right());
    // The whole popup must lie inside the window's screen rectangle.
    QVERIFY(QRect(f->mapToGlobal(QPoint(0, 0)), static_cast<QWidget&>(*f).size()).contains(menu));
    // The first item is active: Enter alone chooses it.
    QCOMPARE(m.menu()->activeAction()->text().remove(QLatin1Char('&')), QStringLiteral("Indice"));
    // Draws the window with the open popup over it and saves the picture.
    const QImage image = avec_le_menu(*f, m.menu());
    QVERIFY(image.save(QStringLiteral(DOSSIER_IMAGES "/menu_ouvert.png")));
    QTest::keyClick(m.menu(), Qt::Key_Escape);
    QVERIFY(!m.menu()->isVisible());
}

// Items added later go to the end of their group; a check item says its
// state to its command and to screen readers.
void TestMenu::articles_ajoutes()
{
    Dossier d;
    d.liste_et_parametres(cp("chat\r\n"));
    auto f = ouvrir_fenetre(d);
    MenuPrincipal m(f.get(), {});
    QList<bool> dictee;
    QStringList appels;
    // A check item in the "partie" group, unchecked at first, with Ctrl+D. Its callback receives
    // the new state each time it changes.
    QAction* a = m.ajouter_coche(groupe_menu::partie, QStringLiteral("Di&ctée"), [&](bool b) { dictee << b; }, false,
                                 QKeySequence(Qt::CTRL | Qt::Key_D));
    // Items are added in one order but checked by group: partie items follow "Un mot pour un
    // ami…", and the new listes group sits between two separators.
    m.ajouter(groupe_menu::partie, QStringLiteral("Mot du &jour"), [&] { appels << "jour"; }, QKeySequence(Qt::CTRL | Qt::Key_J));
    m.ajouter(groupe_menu::listes, QStringLiteral("&Listes fournies"), [&] { appels << "listes"; });
    // No '&' in this caption, so the mnemonic tests below do not use it.
    m.ajouter(groupe_menu::listes, QStringLiteral("Imprimer la liste…"), [&] { appels << "imprimer"; });
    QCOMPARE(articles_lus(m.menu()),
             (QStringList{"Indice", "Proposer le mot…", "Un mot pour un ami…", "Dictée", "Mot du jour", "-",
                          "Listes fournies", "Imprimer la liste…", "-", "Préférences…", "Statistiques", "-", "Aide",
                          "À propos"}));

    // Ctrl+D checks the item (false to true), then Ctrl+J calls "jour" with the menu closed.
    QTest::keySequence(f.get(), QKeySequence(Qt::CTRL | Qt::Key_D));
    QTest::keySequence(f.get(), QKeySequence(Qt::CTRL | Qt::Key_J));
    QCOMPARE(dictee, QList<bool>{true});
    // Child 3 is "Dictée" (after Indice, Proposer and the ami item), and readers must see it
    // checked.
    QVERIFY(interface_de(m.menu())->child(3)->state().checked);
    QTest::keyClick(f.get(), Qt::Key_F10);
    // The mnemonic C, from "Di&ctée", unchecks it, so the callback's second value is false and the
    // action is no longer checked.
    QTest::keyClick(m.menu(), Qt::Key_C);
    QCOMPARE(dictee, (QList<bool>{true, false}));
    QVERIFY(!a->isChecked());
    QTest::keyClick(f.get(), Qt::Key_F10);
    // The mnemonic L, from "&Listes fournies", adds "listes" after the earlier "jour".
    QTest::keyClick(m.menu(), Qt::Key_L);
    QCOMPARE(appels, (QStringList{"jour", "listes"}));
}

// ---------------------------------------------------------- proposing a word

void TestMenu::champ_proposition_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<int>("touche");
    QTest::addColumn<QStringList>("proposes");
    // Columns: text typed in the field, the key that closes it, and the words the callback is
    // expected to receive (none for a cancel).
    QTest::newRow("Entrée") << "zut" << int(Qt::Key_Return) << QStringList{"zut"};
    QTest::newRow("Entrée du pavé") << "chat" << int(Qt::Key_Enter) << QStringList{"chat"};
    // Outer spaces are trimmed; inner spaces and letter case are kept.
    QTest::newRow("capitales et espaces") << "  Pomme de TERRE  " << int(Qt::Key_Return)
                                          << QStringList{"Pomme de TERRE"};
    QTest::newRow("Échap") << "zut" << int(Qt::Key_Escape) << QStringList{};
    // Only spaces: nothing is proposed once trimmed.
    QTest::newRow("rien de tapé") << "   " << int(Qt::Key_Return) << QStringList{};
}

// Ctrl+M opens the field; what is typed there plays no tile; Enter or
// Escape closes it and letters play again.
void TestMenu::champ_proposition()
{
    QFETCH(QString, tape);
    QFETCH(int, touche);
    QFETCH(QStringList, proposes);
    Dossier d;
    // A single word holding each of the 26 letters once. Any letter that leaked from the field to
    // the board would therefore disable a tile.
    d.liste_et_parametres(cp("zutabcdefghijklmnopqrsvwxy\r\n"));
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    QStringList vus;
    // The field reports each proposed word to this callback.
    ChampProposition champ(f.get(), [&](const QString& mot) { vus << mot; });
    commandes_menu c;
    // Only the propose command is set; Ctrl+M reaches it through the menu's shortcut.
    c.proposer_le_mot = [&] { champ.ouvrir(); };
    MenuPrincipal m(f.get(), c);
    QVERIFY(!champ.isVisible());

    QTest::keySequence(f.get(), QKeySequence(Qt::CTRL | Qt::Key_M));
    QVERIFY(champ.isVisible());
    // Opening the field gives it focus, so the keys typed next go into it.
    QCOMPARE(QApplication::focusWidget(), &champ);
    QCOMPARE(interface_de(&champ)->text(QAccessible::Name), QStringLiteral("proposer le mot"));
    QCOMPARE(interface_de(&champ)->role(), QAccessible::EditableText);
    QTest::keyClicks(QApplication::focusWidget(), tape);
    QCOMPARE(champ.text(), tape);
    // The screenshot is saved by one row only, so every run writes the same file once.
    if (QTest::currentDataTag() == QByteArray("Entrée"))
        QVERIFY(f->grab().save(QStringLiteral(DOSSIER_IMAGES "/champ_proposition.png")));
    // After typing, every tile is still enabled: no typed letter was played.
    for (Panneau* t : f->tuiles()) QVERIFY2(t->isEnabled(), qPrintable(t->caption()));
    QTest::keyClick(&champ, Qt::Key(touche));
    QCOMPARE(vus, proposes);
    QVERIFY(!champ.isVisible());
    // No dialog appeared while proposing.
    QVERIFY(r.vus.isEmpty());

    // Once the field has closed, a letter key reaches the board again and plays its tile.
    QTest::keyClick(QApplication::focusWidget(), 'z');
    QVERIFY(!tuile(*f, 'z')->isEnabled());
    // Opened again, it starts empty.
    champ.ouvrir();
    QCOMPARE(champ.text(), QString());
}

// ---------------------------------------------------------------- dialogs

// The page names every shortcut of the menu and of the window.
void TestMenu::aide_de_chaque_raccourci()
{
    Dossier d;
    d.liste_et_parametres(cp("chat\r\n"));
    auto f = ouvrir_fenetre(d);
    MenuPrincipal m(f.get(), {});
    // Window keys that no menu item carries, checked alongside the menu's own shortcuts.
    QStringList touches{QStringLiteral("F10"), QStringLiteral("Ctrl+N"), QStringLiteral("Ctrl+Q"), QStringLiteral("Ctrl+F12")};
    for (const QAction* a : m.menu()->actions()) {
        // PortableText gives the English form, for instance "Ctrl+I". Each must appear as a label
        // text on the help page.
        if (!a->shortcut().isEmpty()) touches << a->shortcut().toString(QKeySequence::PortableText);
    }
    QVERIFY(touches.contains(QStringLiteral("F1")));
    // The page is built directly here; aide_de_la_fenetre opens it through F1.
    DialogueAide aide(f.get(), couleur_qt(f->Color()));
    const QStringList textes = textes_des_etiquettes(&aide);
    for (const QString& t : touches) QVERIFY2(textes.contains(t), qPrintable(t));
    // Mouse gestures and panel buttons that have no key still get a line of their own.
    for (const char* geste : {"un clic sur une case", "un double clic sur une ligne de l'historique",
                                 "un double clic sur le fond", "1- Extraction", "2- jouer avec", "annuler"})
        QVERIFY2(textes.contains(QString::fromUtf8(geste)), geste);
    // Each line read whole.
    bool f10_lue = false;
    // F10 and its effect must make up a single accessible name, so a reader announces the key and
    // what it does together. The const_cast is needed because interface_de takes a non-const
    // pointer.
    for (const QLabel* l : aide.findChildren<QLabel*>())
        f10_lue |= interface_de(const_cast<QLabel*>(l))->text(QAccessible::Name) == QStringLiteral("F10\u00A0: ouvre le menu");
    QVERIFY(f10_lue);
}

// Every command is reachable, by one key of its own or by the menu, and the
// page gives it its line under that key or caption.
void TestMenu::une_ligne_d_aide_par_commande()
{
    // Built with no callbacks; only the table's keys, captions, groups and help texts are read.
    const table_commandes commandes = commandes_du_jeu({});
    QMap<QString, QString> lignes;
    qsizetype lues = 0;
    for (const section_aide& s : page_d_aide(commandes)) {
        // QMap::insert replaces a repeated key, so the map ends up smaller than the count of lines
        // whenever a gesture is given twice.
        for (const ligne_aide& l : s.lignes) lignes.insert(l.geste, l.effet);
        lues += s.lignes.size();
    }
    QCOMPARE(lignes.size(), lues);  // no key or caption said twice
    QSet<QString> touches;
    for (const commande& c : commandes) {
        // A command with a key is named by its key. Otherwise it is named by its caption without
        // the mnemonic, which must then be shown in a menu group.
        const QString nom = c.touche.isEmpty() ? texte_sans_mnemonique(c.texte) : nom_de_touche(c.touche);
        QVERIFY2(!nom.isEmpty(), qPrintable(c.aide));
        QVERIFY2(!c.touche.isEmpty() || c.groupe, qPrintable(nom));
        QVERIFY2(!c.aide.trimmed().isEmpty(), qPrintable(nom));
        // The page's line for that name must be the command's own help text.
        QCOMPARE(lignes.value(nom), c.aide);
        if (c.touche.isEmpty()) continue;
        // Two commands may share a caption but never a key.
        QVERIFY2(!touches.contains(nom), qPrintable(nom));
        touches << nom;
    }
    // The keys the page once left out, in French.
    for (const char* t : {"Ctrl+J", "Ctrl+P", "Ctrl+D", "Ctrl+Espace", "Ctrl+F12", "F10", "Ctrl+N", "Ctrl+Q"})
        QVERIFY2(touches.contains(QString::fromUtf8(t)), t);
}

// The page that F1 opens over the window names each key of its menu and
// each item without one, what a hint costs, and each tries option as the
// window captions it.
void TestMenu::aide_de_la_fenetre()
{
    Dossier d;
    d.liste_et_parametres(cp("chat\r\n"));
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    QStringList textes;
    QStringList lus;
    r.puis([&](QWidget* dialogue) {
        textes = textes_des_etiquettes(dialogue);
        for (QLabel* l : dialogue->findChildren<QLabel*>()) lus << interface_de(l)->text(QAccessible::Name);
        bouton_nomme(dialogue, QStringLiteral("Fermer"))->click();
    });
    // F1 goes to whichever widget destinataire picks to receive the window's keys, and opens the
    // page as a modal dialog handled above.
    QTest::keyClick(destinataire(f.get()), Qt::Key_F1);
    QCOMPARE(r.restantes(), 0u);
    QCOMPARE(r.vus, QStringList{"Trilvane\u00A0: aide"});

    QStringList attendues;
    // Builds the expected list from the real menu: each item's shortcut if it has one, else its
    // caption without '&'.
    for (const QAction* a : f->Menu_principal->menu()->actions()) {
        if (a->isSeparator()) continue;
        attendues << (a->shortcut().isEmpty() ? a->text().remove(QLatin1Char('&'))
                                              : a->shortcut().toString(QKeySequence::PortableText));
    }
    QCOMPARE(attendues.size(), 20);  // class mode's four among them, hidden while it is off
    for (const QString& t : attendues) QVERIFY2(textes.contains(t), qPrintable(t));
    QVERIFY(lus.contains(QStringLiteral("Ctrl+Espace\u00A0: fait répéter à la voix ce qu'elle vient de dire")));
    QVERIFY(lus.contains(QStringLiteral("ce qu'ils coûtent\u00A0: un essai chacun\u00A0; rien avec «\u00A0sans limite\u00A0»")));
    // Five tries options, each expected on the page between French guillemets with non-breaking
    // spaces, as the window captions it.
    QCOMPARE(f->RadioGroup_nb_essais->count(), 5);
    for (int i = 0; i < 5; ++i) {
        const QString option = QStringLiteral("«\u00A0%1\u00A0»").arg(f->RadioGroup_nb_essais->bouton(i)->text());
        QVERIFY2(textes.contains(option), qPrintable(option));
    }
}

// The version is the project's, as the window's title says it.
void TestMenu::a_propos()
{
    Dossier d;
    d.liste_et_parametres(cp("chat\r\n"));
    auto f = ouvrir_fenetre(d);
    QVERIFY(!version_du_programme().isEmpty());
    // The title ends with two spaces, "v" and the version, the same version the about box shows.
    QVERIFY2(f->windowTitle().endsWith(QStringLiteral("  v") + version_du_programme()), qPrintable(f->windowTitle()));
    DialogueAPropos a(f.get(), couleur_qt(f->Color()));
    const QStringList textes = textes_des_etiquettes(&a);
    QVERIFY(textes.contains(QStringLiteral("Trilvane")));
    QVERIFY(textes.contains(QStringLiteral("version ") + version_du_programme()));
    QVERIFY(textes.contains(QStringLiteral("Licence\u00A0: GPL 3 ou ultérieure")));
    // The optional third argument replaces the version, showing that the text follows the value
    // passed in.
    DialogueAPropos autre(f.get(), couleur_qt(f->Color()), QStringLiteral("9.9"));
    QVERIFY(textes_des_etiquettes(&autre).contains(QStringLiteral("version 9.9")));
}

void TestMenu::mot_pour_un_ami_data()
{
    // Columns: words entered in turn ("-" means click Annuler), the definition typed first,
    // whether the dialog is accepted, and the error shown after each attempt (empty when none).
    QTest::addColumn<QStringList>("essais");
    QTest::addColumn<QString>("definition");
    QTest::addColumn<bool>("joue");
    QTest::addColumn<QStringList>("erreurs");
    QTest::newRow("accepté") << QStringList{"chat"} << "animal de compagnie" << true << QStringList{""};
    QTest::newRow("sans définition") << QStringList{"pomme de terre"} << "" << true << QStringList{""};
    QTest::newRow("refusé puis corrigé") << QStringList{"ch4t", "chat"} << "" << true
                                         << QStringList{"pas de chiffres", ""};
    QTest::newRow("vide refusé") << QStringList{""} << "" << false << QStringList{"un mot, s'il vous plaît"};
    // Cancelling after a refusal still shows the last error, so erreur() reads "pas de chiffres"
    // twice.
    QTest::newRow("refusé puis annulé") << QStringList{"ch4t", "-"} << "" << false << QStringList{"pas de chiffres", "pas de chiffres"};
}

// The rule decides; a refused word keeps the dialog open and says why.
void TestMenu::mot_pour_un_ami()
{
    QFETCH(QStringList, essais);
    QFETCH(QString, definition);
    QFETCH(bool, joue);
    QFETCH(QStringList, erreurs);
    Dossier d;
    d.liste_et_parametres(cp("chat\r\n"));
    auto f = ouvrir_fenetre(d);
    QStringList vus;
    // The rule returns an error message to refuse a word, or nullopt to accept it. It records each
    // word it is asked about.
    DialogueMotAmi dialogue(f.get(), couleur_qt(f->Color()), [&](const QString& mot) -> std::optional<QString> {
        vus << mot;
        if (mot.isEmpty()) return QStringLiteral("un mot, s'il vous plaît");
        if (mot.contains(QRegularExpression(QStringLiteral("[0-9]")))) return QStringLiteral("pas de chiffres");
        return std::nullopt;
    });
    dialogue.show();
    activer(&dialogue);
    auto* mot = dialogue.findChild<QLineEdit*>(QStringLiteral("mot"));
    // The word field has focus when the dialog opens.
    QCOMPARE(QApplication::focusWidget(), mot);
    QTest::keyClicks(dialogue.findChild<QLineEdit*>(QStringLiteral("definition")), definition);
    QStringList montrees;
    QStringList proposes;
    for (const QString& essai : essais) {
        if (essai == QStringLiteral("-")) {
            bouton_nomme(&dialogue, QStringLiteral("Annuler"))->click();
        } else {
            proposes << essai;
            // Cleared first so each attempt replaces the previous word instead of adding to it.
            mot->clear();
            QTest::keyClicks(mot, essai);
            QTest::keyClick(mot, Qt::Key_Return);  // "Jouer" is the default
        }
        montrees << dialogue.erreur();
        // Stops at acceptance or cancel. While the dialog stays open, focus must return to the
        // word field.
        if (!dialogue.isVisible()) break;
        QCOMPARE(QApplication::focusWidget(), mot);
    }
    // Only the "vide refusé" row ends with the dialog still open, so it alone saves this picture.
    if (dialogue.isVisible()) QVERIFY(dialogue.grab().save(QStringLiteral(DOSSIER_IMAGES "/mot_pour_un_ami_refuse.png")));
    // The rule is called for every attempt except a cancel, the empty word included.
    QCOMPARE(vus, proposes);
    QCOMPARE(montrees, erreurs);
    QCOMPARE(dialogue.result() == QDialog::Accepted, joue);
    // The dialog stays visible only after a refusal that was neither corrected nor cancelled.
    QCOMPARE(dialogue.isVisible(), !joue && essais.last() != QStringLiteral("-"));
    if (joue) {
        QCOMPARE(dialogue.mot(), essais.last());
        QCOMPARE(dialogue.definition(), definition);
    }
}

// Hidden as typed, from the screen and from readers, until "montrer".
void TestMenu::mot_cache_au_lecteur()
{
    Dossier d;
    d.liste_et_parametres(cp("chat\r\n"));
    auto f = ouvrir_fenetre(d);
    // An empty rule: nothing is submitted here, so it is never called.
    DialogueMotAmi dialogue(f.get(), couleur_qt(f->Color()), {});
    dialogue.show();
    activer(&dialogue);
    auto* mot = dialogue.findChild<QLineEdit*>(QStringLiteral("mot"));
    QTest::keyClicks(mot, QStringLiteral("secret"));
    QCOMPARE(mot->echoMode(), QLineEdit::Password);
    // In password mode the accessible value must not expose the typed word.
    QVERIFY(!interface_de(mot)->text(QAccessible::Value).contains(QStringLiteral("secret")));
    auto* montrer = dialogue.findChild<QCheckBox*>(QStringLiteral("montrer"));
    // Alt+O is the mnemonic of "montrer". QTRY waits because the box toggles only after showing
    // itself pressed.
    QTest::keyClick(&dialogue, Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(montrer->isChecked());
    QCOMPARE(mot->echoMode(), QLineEdit::Normal);
    QCOMPARE(interface_de(mot)->text(QAccessible::Value), QStringLiteral("secret"));
    QTest::keyClick(&dialogue, Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(!montrer->isChecked());
    // A second Alt+O hides the word again.
    QCOMPARE(mot->echoMode(), QLineEdit::Password);
}

void TestMenu::preferences_data()
{
    QTest::addColumn<bool>("indices");
    QTest::addColumn<bool>("repeter");
    QTest::addColumn<QList<int>>("mnemoniques");
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<int>("attendu");  // -1 cancelled, else bit 0 indices, bit 1 ne pas répéter
    QTest::newRow("par défaut, OK") << true << true << QList<int>{} << "OK" << 3;
    QTest::newRow("sans indices") << true << true << QList<int>{Qt::Key_I} << "OK" << 2;
    QTest::newRow("répéter permis") << true << true << QList<int>{Qt::Key_R} << "OK" << 1;
    QTest::newRow("les deux rétablies") << false << false << QList<int>{Qt::Key_R, Qt::Key_I} << "OK" << 3;
    QTest::newRow("deux fois la même") << false << true << QList<int>{Qt::Key_I, Qt::Key_I} << "OK" << 2;
    // Cancel returns no preferences, whatever was toggled.
    QTest::newRow("annulé") << true << true << QList<int>{Qt::Key_I, Qt::Key_R} << "Annuler" << -1;
}

void TestMenu::preferences()
{
    QFETCH(bool, indices);
    QFETCH(bool, repeter);
    QFETCH(QList<int>, mnemoniques);
    QFETCH(QString, bouton);
    QFETCH(int, attendu);
    // The default-constructed preferences have both fields true.
    QCOMPARE(::preferences{}, (::preferences{true, true}));
    Dossier d;
    d.liste_et_parametres(cp("chat\r\n"));
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    r.puis([&](QWidget* dialogue) {
        QCOMPARE(dialogue->windowTitle(), QStringLiteral("Préférences"));
        activer(dialogue);
        // A mnemonic clicks its box once the box has shown itself pressed.
        QList<std::shared_ptr<QSignalSpy>> basculees;
        // QSignalSpy is a QObject and cannot be copied into a list, so each spy is held by
        // shared_ptr.
        for (QCheckBox* c : dialogue->findChildren<QCheckBox*>())
            basculees << std::make_shared<QSignalSpy>(c, &QCheckBox::toggled);
        auto total = [&] {
            qsizetype n = 0;
            for (const auto& s : basculees) n += s->count();
            return n;
        };
        // After the i-th mnemonic the boxes together must have toggled exactly i + 1 times. Each
        // key therefore toggles one box once, and the next key waits for it.
        for (qsizetype i = 0; i < mnemoniques.size(); ++i) {
            QTest::keyClick(dialogue, Qt::Key(mnemoniques[i]), Qt::AltModifier);
            QTRY_COMPARE(total(), i + 1);
        }
        bouton_nomme(dialogue, bouton)->click();
    });
    // Opens the dialog with the row's starting values. The queued handler works it and closes it
    // with the named button.
    const auto p = demander_preferences(f.get(), couleur_qt(f->Color()), {indices, repeter});
    QCOMPARE(r.restantes(), 0u);
    QCOMPARE(p.has_value(), attendu >= 0);
    // Bit 0 gives the first field and bit 1 the second.
    if (p) QCOMPARE(*p, (::preferences{(attendu & 1) != 0, (attendu & 2) != 0}));
}

void TestMenu::dialogues_data()
{
    QTest::addColumn<fabrique_dialogue>("fabrique");
    QTest::addColumn<QStringList>("tabulations");
    QTest::addColumn<QString>("image");
    // Each factory builds a new dialog parented to the window. The slot owns it and may build it
    // twice.
    QTest::newRow("aide") << fabrique_dialogue([](TForm1& f) -> QDialog* { return new DialogueAide(&f, couleur_qt(f.Color())); })
                          << QStringList{"Fermer"} << "aide.png";
    QTest::newRow("à propos") << fabrique_dialogue([](TForm1& f) -> QDialog* {
        return new DialogueAPropos(&f, couleur_qt(f.Color()));
    }) << QStringList{"Fermer"} << "a_propos.png";
    QTest::newRow("un mot pour un ami") << fabrique_dialogue([](TForm1& f) -> QDialog* {
        return new DialogueMotAmi(&f, couleur_qt(f.Color()), {});
    }) << QStringList{"mot ou expression", "montrer", "définition, facultative", "Jouer", "Annuler"}
                                        << "mot_pour_un_ami.png";
    QTest::newRow("préférences") << fabrique_dialogue([](TForm1& f) -> QDialog* {
        return new DialoguePreferences(&f, couleur_qt(f.Color()), {});
    }) << QStringList{"Indices", "Ne pas répéter les mots", "Orthographe rectifiée", "Mode classe", "Révision des mots manqués", "Sons", "Couleurs selon le résultat", "Contraste élevé",
                      "Grands caractères", "OK", "Annuler"}
       << "preferences.png";
}

// Each dialog: in the window's colour, the Tab key through its controls in
// reading order, and its text twice as large over a window twice as large.
void TestMenu::dialogues()
{
    QFETCH(fabrique_dialogue, fabrique);
    QFETCH(QStringList, tabulations);
    QFETCH(QString, image);
    Dossier d;
    d.liste_et_parametres(cp("chat\r\n"));
    auto f = ouvrir_fenetre(d);
    // A colour set on the window must become the dialog's window colour.
    f->setColor(couleur_rgb(200, 230, 255));
    std::unique_ptr<QDialog> dialogue(fabrique(*f));
    QCOMPARE(dialogue->palette().color(QPalette::Window), QColor(200, 230, 255));
    dialogue->show();
    activer(dialogue.get());
    QVERIFY(dialogue->grab().save(QStringLiteral(DOSSIER_IMAGES "/") + image));
    // Starts with the control that has focus on opening, then presses Tab once per expected entry.
    // The extra press shows focus wrapping to the first control; for "aide" this gives {Fermer,
    // Fermer}.
    QStringList vus{nom_du_focus()};
    for (qsizetype i = 1; i < tabulations.size() + 1; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        vus << nom_du_focus();
    }
    QCOMPARE(vus, tabulations + QStringList{tabulations.first()});
    const QSize au_dessin = dialogue->size();
    const int texte_au_dessin = QFontInfo(dialogue->font()).pixelSize();
    // The first dialog is destroyed before the resize, so the second is built for the larger
    // window.
    dialogue.reset();

    // At 2788 x 1604 the window's factor is 2.
    static_cast<QWidget&>(*f).resize(2788, 1604);
    QCoreApplication::processEvents();
    dialogue.reset(fabrique(*f));
    dialogue->show();
    // The text size must double exactly, for example 13 px becoming 26 px.
    QCOMPARE(QFontInfo(dialogue->font()).pixelSize(), 2 * texte_au_dessin);
    const double rapport_largeur = double(dialogue->width()) / au_dessin.width();
    const double rapport_hauteur = double(dialogue->height()) / au_dessin.height();
    // Each dimension must grow by a factor of 2 within 15% either way.
    QVERIFY2(rapport_largeur > 1.7 && rapport_largeur < 2.3, qPrintable(QString::number(rapport_largeur)));
    QVERIFY2(rapport_hauteur > 1.7 && rapport_hauteur < 2.3, qPrintable(QString::number(rapport_hauteur)));
}

// Supplies main(), which runs every slot of TestMenu.
QTEST_MAIN(TestMenu)
#include "test_menu.moc"
