// SPDX-License-Identifier: GPL-3.0-or-later
// The hanged man drawn beside the game and the statistics of the history,
// on the real window started on a temporary program folder.

#include <QAccessible>
#include <QColorDialog>
#include <QLabel>
#include <QStandardPaths>

#include <functional>

#include "ui/dialogs/dialogue_statistiques.hpp"
#include "outils.hpp"
#include "ui/qt/apparence.hpp"
#include "ui/qt/texte_qt.hpp"

namespace {

// The controls of the window that lie over r, in window coordinates.
QStringList controles_sur(TForm1& f, const QRect& r, const QWidget* ajout)
{
    QStringList sur;
    // Only direct children are listed, so each geometry() is in the same window coordinates as r,
    // the rectangle of one of the added controls.
    for (QWidget* w : f.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The added control is skipped because its own geometry always meets r, and hidden
        // controls cannot cover anything; each remaining control is listed with its name and
        // rectangle, so a failure shows where it sits.
        if (w == ajout || !w->isVisible() || !w->geometry().intersects(r)) continue;
        sur << QStringLiteral("%1 (%2, %3, %4 x %5)")
                   .arg(w->objectName())
                   .arg(w->x())
                   .arg(w->y())
                   .arg(w->width())
                   .arg(w->height());
    }
    return sur;
}

// What lies over the drawing or the statistics button in the window's state.
QStringList recouvrements(TForm1& f, const QString& etat)
{
    QStringList tout;
    // The casts give the initializer list a single element type; each added control is checked
    // against every other visible direct child. The result is empty when nothing overlaps, which
    // is what the placing test requires in the end.
    for (QWidget* ajout : {static_cast<QWidget*>(f.Dessin_pendu), static_cast<QWidget*>(f.Button_statistiques)}) {
        for (const QString& c : controles_sur(f, ajout->geometry(), ajout))
            tout << etat + QStringLiteral(" : ") + c + QStringLiteral(" sur ") + ajout->objectName();
    }
    return tout;
}

// The pixels of an image that are not its background, by colour.
int pixels_de(const QImage& image, const std::function<bool(QColor)>& garder)
{
    // Counts the pixels that garder accepts; with encre, these are the non-white pixels, since
    // rendu starts from a white image.
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (garder(image.pixelColor(x, y))) ++n;
        }
    }
    return n;
}

// Each channel may differ by at most 39 from the expected colour, so antialiased edges still
// count. For example, (30, 30, 230) is close to blue (0, 0, 255), but (40, 0, 255) is not.
bool proche(QColor c, couleur_t attendue)
{
    const QColor a = couleur_qt(attendue);
    return std::abs(c.red() - a.red()) < 40 && std::abs(c.green() - a.green()) < 40 && std::abs(c.blue() - a.blue()) < 40;
}

QImage rendu(const dessin_pendu& d, QSize taille = {136, 130})
{
    // The drawing has no parent and is sized to the image, so it can be drawn on its own, off the
    // window.
    DessinPendu dessin(nullptr, QRect(QPoint(0, 0), taille));
    dessin.montrer(d);
    QImage image(taille, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is filled white first: anything the drawing
    // leaves non-white is ink.
    image.fill(Qt::white);
    // DrawChildren alone omits DrawWindowBackground, so the widget's background is not painted and
    // untouched pixels stay white.
    dessin.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The comparison is exact, so a pixel blended even slightly towards another colour counts as ink.
bool encre(QColor c) { return c != QColor(Qt::white); }

// The value shown after a caption of the statistics.
QString valeur_de(const QStringList& textes, const QString& libelle)
{
    // Captions and values come in pairs in label order, so the value is the text right after the
    // caption. When the caption is missing or last, "(absent)" is returned, so a QCOMPARE reports
    // that instead of reading out of range.
    const qsizetype i = textes.indexOf(libelle);
    return i >= 0 && i + 1 < textes.size() ? textes[i + 1] : QStringLiteral("(absent)");
}

QByteArray ligne_gagnee(const char* mot, int ok, int faux)
{
    const QByteArray m = cp(mot);
    // The head "<word>=length" counts the bytes of cp(mot) and is padded with spaces to 16 bytes.
    // For example, "<chat>=4" is 8 bytes and gets 8 spaces, while a 25-letter word gives a 29-byte
    // head with no padding.
    QByteArray tete = "<" + m + ">=" + QByteArray::number(m.size());
    if (tete.size() < 16) tete += QByteArray(16 - tete.size(), ' ');
    return tete + "\tgagn\xE9\t" + QByteArray::number(ok) + " ok\t" + QByteArray::number(faux) + " faux\r\n";
}

QByteArray ligne_perdue(const char* mot, int ok, int faux)
{
    // A lost line keeps the same layout as a won one; only the outcome field is replaced by
    // "perdu".
    QByteArray l = ligne_gagnee(mot, ok, faux);
    l.replace("gagn\xE9", "perdu");
    return l;
}

}  // namespace

// Qt Test runs these private slots in declaration order, and a slot with a _data twin runs once
// for each row that twin adds.
class TestPendu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once, before any test slot.
        preparer_les_tests_de_fenetre();
    }

    void etape_dessinee_data();
    void etape_dessinee();
    void chaque_piece_se_voit();
    void le_dessin_suit_sa_taille();
    void rien_ne_couvre_les_ajouts();
    void le_fond_reste_au_joueur();
    void image_en_cours_de_partie();
    void statistiques_de_l_historique();
};

// ------------------------------------------------------------------ drawing

void TestPendu::etape_dessinee_data()
{
    // The rule column is the index used for the number of tries; index 4 is the unlimited rule, as
    // the sans_limite check in etape_dessinee requires.
    QTest::addColumn<int>("regle");
    QTest::addColumn<QByteArray>("mot");
    QTest::addColumn<QByteArray>("lettres");
    QTest::addColumn<int>("etapes");
    QTest::addColumn<int>("aspect");
    QTest::addColumn<QString>("description");
    // The aspects are stored as ints so they fit the int column; etape_dessinee compares them as
    // ints as well.
    const int en_cours = int(aspect_pendu::en_cours), libere = int(aspect_pendu::libere), pendu = int(aspect_pendu::pendu);
    QTest::newRow("5 vies, aucun raté") << 0 << QByteArray("chat") << QByteArray("c") << 0 << en_cours
                                       << "pendu : 0 étape sur 10";
    // With 5 lives, each miss adds two steps out of 10: 2 misses give 4 steps, 3 give 6, and 5
    // give all 10 along with a lost game.
    QTest::newRow("5 vies, 2 ratés") << 0 << QByteArray("chat") << QByteArray("zy") << 4 << en_cours
                                    << "pendu : 4 étapes sur 10";
    QTest::newRow("5 vies, 3 ratés") << 0 << QByteArray("chat") << QByteArray("zyx") << 6 << en_cours
                                    << "pendu : 6 étapes sur 10";
    QTest::newRow("5 vies, perdue") << 0 << QByteArray("chat") << QByteArray("zyxwv") << 10 << pendu
                                   << "pendu : 10 étapes sur 10, partie perdue";
    QTest::newRow("7 vies, 3 ratés") << 1 << QByteArray("chat") << QByteArray("zyx") << 5 << en_cours
                                    << "pendu : 5 étapes sur 10";
    QTest::newRow("1 lettre, 3 essais, 1 raté") << 2 << QByteArray("a") << QByteArray("z") << 4 << en_cours
                                               << "pendu : 4 étapes sur 10";
    QTest::newRow("12 lettres, 11 ratés sur 12") << 2 << QByteArray("abababababab") << QByteArray("zyxwvutsrqp") << 9
                                                 << en_cours << "pendu : 9 étapes sur 10";
    // The word has 17 letters, and 12 misses out of 25 tries give 5 steps.
    QTest::newRow("17 lettres x 1,5, 12 ratés sur 25")
        << 3 << QByteArray(17, 'a') << QByteArray("zyxwvutsrqpo") << 5 << en_cours << "pendu : 5 étapes sur 10";
    // With the unlimited rule, the step count stays at 0 while misses are still counted in the
    // description.
    QTest::newRow("sans limite, 7 ratés") << 4 << QByteArray("chat") << QByteArray("zyxwvus") << 0 << en_cours
                                         << "pendu : potence vide, 7 lettres ratées";
    // After z and y have missed, "chat" is completed: the drawing keeps its 4 steps and turns to
    // the freed aspect.
    QTest::newRow("gagnée après 2 ratés") << 0 << QByteArray("chat") << QByteArray("zychat") << 4 << libere
                                         << "pendu : 4 étapes sur 10, partie gagnée, le pendu est libéré";
    QTest::newRow("sans limite, gagnée") << 4 << QByteArray("chat") << QByteArray("zchat") << 0 << libere
                                        << "pendu : potence vide, 1 lettre ratée, partie gagnée, le pendu est libéré";
}

void TestPendu::etape_dessinee()
{
    QFETCH(int, regle);
    QFETCH(QByteArray, mot);
    QFETCH(QByteArray, lettres);
    QFETCH(int, etapes);
    QFETCH(int, aspect);
    QFETCH(QString, description);
    Dossier d;
    // A one-word list ending in CRLF, played under the row's rule.
    d.liste_et_parametres(mot + "\r\n", 0, regle);
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    // A freshly opened window starts with an empty drawing.
    QCOMPARE(f->Dessin_pendu->dessin().etapes, 0);

    // A finished game is drawn while its dialog is open.
    dessin_pendu vu_a_la_fin;
    // This handler runs only when the end-of-game dialog opens. It copies the drawing before
    // clicking Continuer, because afterwards the drawing is back to zero, as checked below.
    r.puis([&](QWidget* dialogue) {
        vu_a_la_fin = f->Dessin_pendu->dessin();
        bouton_nomme(dialogue, QStringLiteral("Continuer"))->click();
    });
    jouer(*f, lettres.constData());
    const bool finie = aspect != int(aspect_pendu::en_cours);
    // A finished game has used the one handler; a game still running leaves it unused.
    QCOMPARE(r.restantes(), finie ? 0u : 1u);
    const dessin_pendu vu = finie ? vu_a_la_fin : f->Dessin_pendu->dessin();
    QCOMPARE(vu.etapes, etapes);
    QCOMPARE(int(vu.aspect), aspect);
    QCOMPARE(vu.sans_limite, regle == 4);
    QCOMPARE(en_qt(description_du_pendu(vu)), description);
    // The widget's own description is compared only during a game, because a finished drawing has
    // already been reset by now.
    if (!finie) {
        QCOMPARE(f->Dessin_pendu->accessibleDescription(), description);
        // "changer de mot" starts the drawing again.
        QTest::mouseClick(f->Panel_tirage_new_mot, Qt::LeftButton);
    }
    // Both paths end with a reset drawing: Continuer after a finished game, or "changer de mot"
    // during one.
    QCOMPARE(f->Dessin_pendu->dessin().etapes, 0);
    QCOMPARE(f->Dessin_pendu->dessin().aspect, aspect_pendu::en_cours);
    QCOMPARE(f->Dessin_pendu->dessin().rates, 0);

    // The accessibility interface gives role Graphic and name "pendu", and its description mirrors
    // the widget's accessibleDescription.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f->Dessin_pendu);
    QVERIFY(a);
    QCOMPARE(a->role(), QAccessible::Graphic);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("pendu"));
    QCOMPARE(a->text(QAccessible::Description), f->Dessin_pendu->accessibleDescription());
}

void TestPendu::chaque_piece_se_voit()
{
    int avant = 0;
    for (int e = 0; e <= etapes_du_pendu; ++e) {
        // The drawing is given as {aspect, unlimited flag, steps, misses}. Step 0 draws nothing,
        // and every later step must add ink, strictly more than the step before.
        const int n = pixels_de(rendu({aspect_pendu::en_cours, false, e, 0}), encre);
        if (e == 0)
            QCOMPARE(n, 0);
        else
            QVERIFY2(n > avant, qPrintable(QStringLiteral("étape %1").arg(e)));
        avant = n;
    }
    // Gallows in maroon, figure in blue; lost all in the banner's purple,
    // freed in green.
    const QImage en_cours = rendu({aspect_pendu::en_cours, false, 10, 0});
    QVERIFY(pixels_de(en_cours, [](QColor c) { return proche(c, clMaroon); }) > 100);
    QVERIFY(pixels_de(en_cours, [](QColor c) { return proche(c, clBlue); }) > 100);
    const QImage perdu = rendu({aspect_pendu::pendu, false, 10, 5});
    // In a lost game, at least half as many purple pixels appear as there is ink in the full
    // drawing of a game in progress, with no blue or maroon left.
    QVERIFY(pixels_de(perdu, [](QColor c) { return proche(c, clPurple); }) >= pixels_de(en_cours, encre) / 2);
    QCOMPARE(pixels_de(perdu, [](QColor c) { return proche(c, clBlue) || proche(c, clMaroon); }), 0);
    // A freed drawing at 0 steps still shows more than 100 green pixels.
    const QImage libre = rendu({aspect_pendu::libere, false, 0, 0});
    QVERIFY(pixels_de(libre, [](QColor c) { return proche(c, clGreen); }) > 100);
    QCOMPARE(pixels_de(libre, [](QColor c) { return proche(c, clBlue); }), 0);
    // Unlimited: the gallows and the misses beside it, no figure.
    const QImage potence = rendu({aspect_pendu::en_cours, true, 0, 7});
    QVERIFY(pixels_de(potence, [](QColor c) { return proche(c, clMaroon); }) > 100);
    // The 7 misses appear as more than 20 red pixels beside the gallows.
    QVERIFY(pixels_de(potence, [](QColor c) { return proche(c, clRed); }) > 20);
    QCOMPARE(pixels_de(potence, [](QColor c) { return proche(c, clBlue); }), 0);
}

// The drawing fills whatever size the window gives it.
void TestPendu::le_dessin_suit_sa_taille()
{
    // The bounding box of every ink pixel: uniting with the initial empty QRect yields the first
    // pixel's rectangle.
    auto etendue = [](const QImage& image) {
        QRect r;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (encre(image.pixelColor(x, y))) r |= QRect(x, y, 1, 1);
            }
        }
        return r;
    };
    const dessin_pendu complet{aspect_pendu::en_cours, false, 10, 0};
    const QRect petit = etendue(rendu(complet));
    const QRect grand = etendue(rendu(complet, {272, 260}));
    // Doubling the size from 136 x 130 to 272 x 260 must double the width, the height and the left
    // offset, within 3 pixels for rounding and pen width. For example, a small width of 100 allows
    // a large width of 197 to 203.
    QVERIFY(std::abs(grand.width() - 2 * petit.width()) <= 3);
    QVERIFY(std::abs(grand.height() - 2 * petit.height()) <= 3);
    QVERIFY(std::abs(grand.left() - 2 * petit.left()) <= 3);
}

// ------------------------------------------------------------------ placing

// In every state of the window, no control lies over the drawing or the
// statistics button: long mask, word shown by Ctrl+F12, many wrong
// letters, end-of-game banner and definition, extract panel, wait panel.
void TestPendu::rien_ne_couvre_les_ajouts()
{
    Dossier d;
    // The definition is repeated 8 times so it takes a large area when shown at the end of the
    // game.
    const QByteArray definition = QByteArray("une d\xE9" "finition qui n'en finit pas, ").repeated(8);
    // Two words: a long one, so its mask is long, and the one-letter word "I", which leaves 25
    // wrong letters available.
    d.liste_et_parametres("ANTICONSTITUTIONNELLEMENTWW;" + definition + "\r\nI;" + definition + "\r\n", 0, 0);
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    QStringList vus;
    // The areas where the drawing and the button are drawn lie inside the window and do not meet.
    QVERIFY(f->rect().contains(f->Dessin_pendu->placeDessin()));
    QVERIFY(f->rect().contains(f->Button_statistiques->placeDessin()));
    QVERIFY(!f->Dessin_pendu->placeDessin().intersects(f->Button_statistiques->placeDessin()));
    // Beneath every other control, should one ever come over it.
    QCOMPARE(f->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).first(), f->Dessin_pendu);

    // The overlaps of the wait panel are collected from the callback given to AuAffichage for
    // Panel1, while attentes counts that callback's runs; exactly one run is required at the end.
    AuAffichage attente(f->Panel1, [&] { vus << recouvrements(*f, QStringLiteral("attente")); });
    int attentes = 0;
    AuAffichage compte(f->Panel1, [&] { ++attentes; });
    auto jusqu_au_mot = [&](char premiere) {
        // At most 20 new words are drawn, so a word that never comes ends in the QCOMPARE below
        // instead of looping forever.
        for (int i = 0; i < 20 && f->seance().partie().mot_tire().front() != premiere; ++i)
            QTest::mouseClick(f->Panel_tirage_new_mot, Qt::LeftButton);
        QCOMPARE(f->seance().partie().mot_tire().front(), premiere);
    };

    jusqu_au_mot('A');
    vus << recouvrements(*f, QStringLiteral("masque long"));
    // The word stays shown only while Ctrl+F12 is held, so the overlaps are taken before the key
    // is released.
    QTest::keyPress(f.get(), Qt::Key_F12, Qt::ControlModifier);
    QVERIFY(f->Label_mot_a_deviner->isVisible());
    vus << recouvrements(*f, QStringLiteral("mot montré"));
    QTest::keyRelease(f.get(), Qt::Key_F12, Qt::ControlModifier);

    r.puis([&](QWidget* dialogue) {
        // The banner and the definition are checked while the end dialog is open, which is when
        // both are visible.
        QVERIFY(f->Label5->isVisible() && f->Label_definition->isVisible());
        vus << recouvrements(*f, QStringLiteral("fin de partie"));
        bouton_nomme(dialogue, QStringLiteral("Continuer"))->click();
    });
    // The long word contains none of these five letters, so the game is lost after 5 misses.
    jouer(*f, "BDFGH");
    QCOMPARE(r.restantes(), 0u);

    // The widest wrong letters: 25 capitals, unlimited tries.
    cliquer_radio(f->RadioGroup_nb_essais, 4);
    jusqu_au_mot('I');
    jouer(*f, "WMABCDEFGHJKLNOPQRSTUVXYZ");
    QCOMPARE(f->seance().partie().nb_rates(), 25);
    // The drawn width of the wrong letters exceeds 1000 pixels, wider than the window must make
    // room for.
    QVERIFY(f->Label4->largeurDessin() > 1000);
    vus << recouvrements(*f, QStringLiteral("lettres incorrectes"));

    QTest::mouseClick(f->Button3, Qt::LeftButton);
    QVERIFY(f->Panel2->isVisible());
    vus << recouvrements(*f, QStringLiteral("extraits"));
    // The long word contains TUTION, so the extract list is not empty.
    QTest::mouseClick(f->Edit_contenant, Qt::LeftButton);
    QTest::keyClicks(f->Edit_contenant, QStringLiteral("TUTION"));
    QTest::mouseClick(f->Button_jouer_avec_extrait, Qt::LeftButton);
    vus << recouvrements(*f, QStringLiteral("liste d'extrait"));

    // Changing the word length is what shows the wait panel.
    cliquer_radio(f->RadioGroup_longueur_mot, 1);
    QCOMPARE(attentes, 1);
    // Every overlap found in any state is joined into the failure message.
    QVERIFY2(vus.isEmpty(), qPrintable(vus.join(QLatin1Char('\n'))));
}

// A double-click on the drawing is one on the window's background.
void TestPendu::le_fond_reste_au_joueur()
{
    Dossier d;
    d.liste_et_parametres(cp("chat\r\n"));
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    const QPoint centre = f->Dessin_pendu->placeDessin().center();
    // No child is at the centre of the drawing, so the double-click goes to the window itself.
    QCOMPARE(f->childAt(centre), nullptr);
    // A double-click on the background opens a QColorDialog; rejecting it leaves the colour
    // unchanged.
    r.puis([](QWidget* dialogue) {
        QVERIFY(qobject_cast<QColorDialog*>(dialogue));
        qobject_cast<QDialog*>(dialogue)->reject();
    });
    QTest::mouseDClick(f.get(), Qt::LeftButton, {}, centre);
    QCOMPARE(r.restantes(), 0u);
}

// ------------------------------------------------------------------ images

void TestPendu::image_en_cours_de_partie()
{
    Dossier d;
    d.liste_et_parametres(cp("éléphant;grand mammifère\r\n"), 0, 0);
    auto f = ouvrir_fenetre(d);
    // The letter e is found, and z, y and x are 3 misses, which gives 6 steps under 5 lives.
    jouer(*f, "ezyx");
    QCOMPARE(f->Dessin_pendu->dessin().etapes, 6);
    const QImage fenetre = f->grab().toImage();
    QVERIFY(fenetre.save(QStringLiteral(DOSSIER_IMAGES "/fenetre_pendu_en_cours.png")));
    // Seen in the window, over its background.
    const QImage dessin = fenetre.copy(f->Dessin_pendu->placeDessin());
    QVERIFY(pixels_de(dessin, [](QColor c) { return proche(c, clMaroon); }) > 100);
    QVERIFY(pixels_de(dessin, [](QColor c) { return proche(c, clBlue); }) > 50);
    // Near its top right corner, the drawing shows the window's colour, since it does not paint a
    // background of its own.
    QCOMPARE(dessin.pixelColor(dessin.width() - 2, 1), couleur_qt(f->Color()));
}

// A history of a few dozen games, with notes between them.
void TestPendu::statistiques_de_l_historique()
{
    QByteArray historique;
    const char* gagnes[] = {"chat", "chien", "souris", "éléphant", "pomme de terre", "anticonstitutionnellement"};
    const char* perdus[] = {"zèbre", "kiwi", "hippopotame", "ornithorynque"};
    // Of the 30 lines, those with i % 3 == 2 are lost (i = 2, 5, … 29, so 10 games) and the other
    // 20 are won. The 3 won games added after the loop make 33 played and 23 won, so 23 / 33 gives
    // 69.7 %.
    for (int i = 0; i < 30; ++i) {
        if (i % 3 == 2)
            historique += ligne_perdue(perdus[i % 4], 2, 5);
        else
            historique += ligne_gagnee(gagnes[(i / 2) % 6], 4, i % 4);
        if (i % 10 == 0) historique += cp("à revoir : <chat>\r\n");
    }
    // The last loop line (i = 29) is lost, so these three wins make a current streak of 3. In the
    // loop, wins come at most two in a row, so the best streak is also 3.
    historique += ligne_gagnee("loup", 4, 1) + ligne_gagnee("ours", 4, 0) + ligne_gagnee("rat", 3, 0);
    Dossier d;
    d.liste_et_parametres(cp("chat\r\n"));
    d.ecrire(QStringLiteral("mem_1.txt"), historique);
    Repondeur r;
    auto f = ouvrir_fenetre(d);

    QStringList textes;
    // The labels are read while the dialog is open, before Fermer closes it.
    r.puis([&](QWidget* dialogue) {
        QVERIFY(qobject_cast<DialogueStatistiques*>(dialogue));
        QVERIFY(dialogue->grab().save(QStringLiteral(DOSSIER_IMAGES "/statistiques.png")));
        textes = textes_des_etiquettes(dialogue);
        bouton_nomme(dialogue, QStringLiteral("Fermer"))->click();
    });
    QTest::mouseClick(f->Button_statistiques, Qt::LeftButton);
    QCOMPARE(r.restantes(), 0u);
    QCOMPARE(valeur_de(textes, QStringLiteral("Parties jouées\u00A0:")), QStringLiteral("33"));
    QCOMPARE(valeur_de(textes, QStringLiteral("Gagnées\u00A0:")), QStringLiteral("23"));
    QCOMPARE(valeur_de(textes, QStringLiteral("Perdues\u00A0:")), QStringLiteral("10"));
    QCOMPARE(valeur_de(textes, QStringLiteral("Part des parties gagnées\u00A0:")), QStringLiteral("69,7 %"));
    QCOMPARE(valeur_de(textes, QStringLiteral("Série de victoires en cours\u00A0:")), QStringLiteral("3"));
    QCOMPARE(valeur_de(textes, QStringLiteral("Meilleure série de victoires\u00A0:")), QStringLiteral("3"));
    QCOMPARE(valeur_de(textes, QStringLiteral("Lettres fausses en moyenne (parties gagnées)\u00A0:")), QStringLiteral("1,3"));
    // The last lost words come newest first: i = 29, 26, 23 … 2 pick perdus[i % 4] as kiwi,
    // hippopotame, ornithorynque, zèbre, and so on.
    QCOMPARE(valeur_de(textes, QStringLiteral("Derniers mots perdus\u00A0:")),
             QStringLiteral("kiwi, hippopotame, ornithorynque, zèbre, kiwi, hippopotame, ornithorynque, zèbre, "
                            "kiwi, hippopotame"));

    // Cleared with "effacer les résultats", the history has no game left.
    r.puis(cliquer(QStringLiteral("Oui"))).puis([&](QWidget* dialogue) {
        textes = textes_des_etiquettes(dialogue);
        qobject_cast<QDialog*>(dialogue)->reject();
    });
    // The handlers answer the dialogs in order: the first answers Oui to the question Button1
    // asks, and the second reads the statistics opened next.
    QTest::mouseClick(f->Button1, Qt::LeftButton);
    QTest::mouseClick(f->Button_statistiques, Qt::LeftButton);
    QCOMPARE(r.restantes(), 0u);
    // Once the results are cleared, no game is left, and the lost-word list reads "aucun".
    QCOMPARE(valeur_de(textes, QStringLiteral("Parties jouées\u00A0:")), QStringLiteral("0"));
    QCOMPARE(valeur_de(textes, QStringLiteral("Derniers mots perdus\u00A0:")), QStringLiteral("aucun"));
}

QTEST_MAIN(TestPendu)
#include "test_pendu.moc"
