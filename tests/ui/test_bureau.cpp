// SPDX-License-Identifier: GPL-3.0-or-later
// The window on any desktop: the desktop's colours change nothing, the
// window scales with its size and starts at a size the screen holds, its
// captions never run into one another (with large text too, which lays the
// window out anew and gives the rest a dialog), Qt's dialogs speak French,
// and Tab leaves the memos.

#include <QAbstractButton>
#include <QColorDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTreeView>
#include <QWindow>

#include <cmath>

#include "outils.hpp"
#include "ui/qt/apparence.hpp"
#include "ui/qt/bureau.hpp"
#include "ui/dialogs/dialogues.hpp"

namespace {

const QByteArray liste_chat = cp("chat;félin\r\n");
const QSize design(1394, 802);

QImage image_de(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

QPalette palette_sombre()
{
    QPalette p(QColor(53, 53, 53), QColor(30, 30, 30));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(40, 40, 40));
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    return p;
}

QPalette palette_contraste_eleve()
{
    QPalette p(Qt::black, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Light, QPalette::BrightText})
        p.setColor(role, Qt::white);
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Highlight, Qt::cyan);
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

// The application's palette for the time of one test.
class PaletteDuBureau {
public:
    explicit PaletteDuBureau(const QPalette& p) : avant_(QApplication::palette()) { QApplication::setPalette(p); }
    ~PaletteDuBureau() { QApplication::setPalette(avant_); }

private:
    QPalette avant_;
};

// How far two images of the same size are apart: the mean of the channel
// differences (0 to 255), and the share of pixels that differ by more than
// a third of the range in some channel.
struct ecart {
    double moyen = 0;
    double part_forte = 0;
};

ecart ecart_entre(const QImage& a, const QImage& b)
{
    double somme = 0;
    qint64 fortes = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int dr = std::abs(qRed(la[x]) - qRed(lb[x]));
            const int dg = std::abs(qGreen(la[x]) - qGreen(lb[x]));
            const int db = std::abs(qBlue(la[x]) - qBlue(lb[x]));
            somme += dr + dg + db;
            if (std::max({dr, dg, db}) > 85) ++fortes;
        }
    }
    const double n = static_cast<double>(a.width()) * a.height();
    return {somme / (3 * n), fortes / n};
}

QImage reduite(const QImage& i, const QSize& taille)
{
    return i.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
}

// The real window's client area, whatever the form reports as its size.
void redimensionner(TForm1& f, const QSize& taille)
{
    static_cast<QWidget&>(f).resize(taille);
    QCoreApplication::processEvents();
}

QSize taille_reelle(const TForm1& f) { return static_cast<const QWidget&>(f).size(); }

// Where a point of the design lies in the window at its scale.
QPoint a_l_echelle(const TForm1& f, QPointF design)
{
    return f.origine() + QPoint(qRound(design.x() * f.facteur()), qRound(design.y() * f.facteur()));
}

// ------------------------------------------------------------- captions

// What a caption paints: its glyphs, in the real window's coordinates.
QRect encre(const Etiquette* e)
{
    const QFontMetrics fm(e->QLabel::font());
    const QRect r = fm.tightBoundingRect(e->text()).translated(0, fm.ascent());
    return QRect(e->mapTo(e->window(), r.topLeft()), r.size());
}

QRect place(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->QWidget::size()); }

bool visible(const QWidget* w) { return w->isVisibleTo(w->window()); }

// The captions laid on others by the design itself: the wait message under
// the extract list, the extract panel over the play area and the history.
bool voulu_par_le_dessin(const TForm1& f, const QWidget* a, const QWidget* b)
{
    auto paire = [&](const QWidget* x, const QWidget* y) { return (a == x && b == y) || (a == y && b == x); };
    if (paire(f.Label25, f.Memo2)) return true;
    if (f.Panel2->isVisible() && (a == f.Panel2 || b == f.Panel2)) return true;
    return false;
}

// Every visible caption's glyphs against every other visible caption's
// glyphs and every visible control of the same parent; every button's,
// radio item's and group's text within its control.
QStringList chevauchements(const TForm1& f)
{
    QStringList fautes;
    QList<Etiquette*> legendes;
    for (Etiquette* e : f.findChildren<Etiquette*>()) {
        if (visible(e) && !e->text().trimmed().isEmpty()) legendes << e;
    }
    QList<QWidget*> controles;
    for (QWidget* w : f.findChildren<QWidget*>()) {
        if (visible(w) && dynamic_cast<Place*>(w) && !qobject_cast<Etiquette*>(w)) controles << w;
    }
    for (Etiquette* e : legendes) {
        const QRect r = encre(e);
        if (!place(e->parentWidget()).contains(r))
            fautes << QStringLiteral("%1 déborde de son parent").arg(e->objectName());
        for (Etiquette* autre : legendes) {
            if (autre <= e || autre->parentWidget() != e->parentWidget() || voulu_par_le_dessin(f, e, autre)) continue;
            if (r.intersects(encre(autre)))
                fautes << QStringLiteral("%1 sur %2").arg(e->objectName(), autre->objectName());
        }
        for (QWidget* c : controles) {
            if (c->parentWidget() != e->parentWidget() || voulu_par_le_dessin(f, e, c)) continue;
            if (r.intersects(place(c))) fautes << QStringLiteral("%1 sous %2").arg(e->objectName(), c->objectName());
        }
    }
    for (QAbstractButton* b : f.findChildren<QAbstractButton*>()) {
        if (!visible(b)) continue;
        const int marge = qobject_cast<QRadioButton*>(b) ? 20 : 8;
        if (QFontMetrics(b->QWidget::font()).horizontalAdvance(b->text()) + marge > b->QWidget::width())
            fautes << QStringLiteral("« %1 » coupé").arg(b->text());
    }
    for (QGroupBox* g : f.findChildren<QGroupBox*>()) {
        if (QFontMetrics(g->QWidget::font()).horizontalAdvance(g->title()) + 16 > g->QWidget::width())
            fautes << QStringLiteral("« %1 » coupé").arg(g->title());
    }
    return fautes;
}

// Large text on or off, as the preferences dialog sets it.
void grands_caracteres(TForm1& f, bool actif)
{
    ::preferences p = f.preferences_du_joueur();
    p.grands_caracteres = actif;
    f.appliquer_preferences(p);
    QCoreApplication::processEvents();
}

// Every visible control of the window and of "Réglages et historique" whose
// text is not at 1.5 times its design's size at its window's scale.
QStringList tailles_hors_grands(const TForm1& f)
{
    QStringList fautes;
    QList<QWidget*> tous = f.findChildren<QWidget*>();
    for (QWidget* w : tous) {
        if (!visible(w) || !dynamic_cast<Place*>(w)) continue;
        const QFont dessin = w->testAttribute(Qt::WA_SetFont) ? police_dessin(w) : f.policeDessin();
        const double attendue = police_a_l_echelle(dessin, facteur_echelle(w) * 1.5).pointSizeF();
        const double vue = w->QWidget::font().pointSizeF();
        if (std::abs(vue - attendue) > 0.01)
            fautes << QStringLiteral("%1 à %2 pt au lieu de %3").arg(w->objectName()).arg(vue).arg(attendue);
    }
    return fautes;
}

// Where a widget lies in its parent's stack.
int rang(const QWidget* w)
{
    int i = 0;
    for (const QObject* o : w->parentWidget()->children()) {
        if (o == w) return i;
        if (const auto* frere = qobject_cast<const QWidget*>(o); frere && !frere->isWindow()) ++i;
    }
    return -1;
}

// Two visible controls of the same parent that overlap, but for the panels
// laid over the others while they show (the extract panel, the wait).
QStringList controles_superposes(const TForm1& f)
{
    QStringList fautes;
    QList<QWidget*> controles;
    for (QWidget* w : f.findChildren<QWidget*>())
        if (visible(w) && dynamic_cast<Place*>(w) && !qobject_cast<Etiquette*>(w) && w != f.Panel1 &&
            !voulu_par_le_dessin(f, w, nullptr))
            controles << w;
    for (QWidget* a : controles)
        for (QWidget* b : controles)
            if (a < b && a->parentWidget() == b->parentWidget() && a->geometry().intersects(b->geometry()))
                fautes << QStringLiteral("%1 sur %2").arg(a->objectName(), b->objectName());
    return fautes;
}

// What the window's design decides of each control: its parent, place,
// font, visibility and its rank in its parent's stack.
QStringList etat_des_controles(const TForm1& f)
{
    QStringList etat;
    for (const QWidget* w : f.findChildren<QWidget*>()) {
        if (!dynamic_cast<const Place*>(w)) continue;
        const QWidget* parent = w->parentWidget();
        const QRect r = w->geometry();
        etat << QStringLiteral("%1 %2 %3,%4 %5×%6 %7 %8 %9")
                    .arg(w->objectName(), parent ? parent->objectName() : QString())
                    .arg(r.x())
                    .arg(r.y())
                    .arg(r.width())
                    .arg(r.height())
                    .arg(w->QWidget::font().toString())
                    .arg(w->isHidden())
                    .arg(parent ? rang(w) : -1);
    }
    return etat;
}

// What Tab reaches, in its order.
QStringList chaine_de_tabulation(QWidget& fenetre)
{
    QStringList noms;
    for (QWidget* w = fenetre.nextInFocusChain(); w && w != &fenetre; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) noms << w->objectName();
    return noms;
}

}  // namespace

class TestBureau : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        preparer_les_tests_de_fenetre();
        installer_traductions();
    }

    void couleurs_du_bureau_sans_effet_data();
    void couleurs_du_bureau_sans_effet();
    void a_l_echelle_de_la_fenetre_data();
    void a_l_echelle_de_la_fenetre();
    void tuiles_cliquables_a_l_echelle_data();
    void tuiles_cliquables_a_l_echelle();
    void dialogues_a_l_echelle();
    void taille_de_depart_data();
    void taille_de_depart();
    void agrandie_sous_wayland_seulement();
    void aucune_legende_ne_chevauche_data();
    void aucune_legende_ne_chevauche();
    void grands_caracteres_puis_le_dessin();
    void grands_caracteres_gardes();
    void reglages_en_grand_jouent();
    void famille_des_polices_data();
    void famille_des_polices();
    void dialogues_de_qt_en_francais();
    void tab_quitte_les_memos();
};

// ------------------------------------------------------------- colours

void TestBureau::couleurs_du_bureau_sans_effet_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("sombre") << palette_sombre();
    QTest::newRow("contraste élevé") << palette_contraste_eleve();
}

// The window, a finished game's dialog and the error box look the same
// under the desktop's palette as under Qt's.
void TestBureau::couleurs_du_bureau_sans_effet()
{
    QFETCH(QPalette, palette);
    Dossier d;
    d.liste_et_parametres(liste_chat);

    auto images = [&d] {
        // Each finished game is saved at once: every run starts from no history.
        QFile::remove(d.chemin(QStringLiteral("mem_1.txt")));
        QList<QImage> vues;
        Repondeur r;
        auto f = ouvrir_fenetre(d);
        jouer(*f, "cz");
        QTest::mouseClick(f->Button3, Qt::LeftButton);
        QTest::mouseClick(f->Edit_contenant, Qt::LeftButton);
        vues << image_de(f.get());
        QTest::mouseClick(f->Panel3, Qt::LeftButton);
        r.puis([&](QWidget* dialogue) {
            vues << image_de(dialogue);
            bouton_nomme(dialogue, QStringLiteral("Continuer"))->click();
        });
        jouer(*f, "hat");
        r.puis([&](QWidget* dialogue) {
            vues << image_de(dialogue);
            bouton_nomme(dialogue, QStringLiteral("Oui"))->click();
        });
        erreur_oui(f.get(), QStringLiteral("  un message\n"));
        f->Label2->show();
        vues << image_de(f.get());
        return vues;
    };
    images();  // the first window draws some glyphs a shade apart
    const QList<QImage> avec_qt = images();
    QList<QImage> avec_le_bureau;
    {
        PaletteDuBureau bureau(palette);
        avec_le_bureau = images();
    }
    QCOMPARE(avec_le_bureau.size(), 4);
    QCOMPARE(avec_qt.size(), 4);
    for (int i = 0; i < avec_qt.size(); ++i) QVERIFY2(avec_qt[i] == avec_le_bureau[i], qPrintable(QString::number(i)));
}

// ---------------------------------------------------------------- scale

void TestBureau::a_l_echelle_de_la_fenetre_data()
{
    QTest::addColumn<QSize>("taille");
    QTest::newRow("1366 × 768") << QSize(1366, 768);
    QTest::newRow("2788 × 1604") << QSize(2788, 1604);
    QTest::newRow("étroite et haute") << QSize(1000, 900);
}

// The design at the window's scale, centred in the window's colour.
void TestBureau::a_l_echelle_de_la_fenetre()
{
    QFETCH(QSize, taille);
    Dossier d;
    d.liste_et_parametres(cp("éléphant;grand mammifère\r\n"));
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    jouer(*f, "ez");
    QTest::mouseClick(f->Button3, Qt::LeftButton);
    QCOMPARE(taille_reelle(*f), design);
    QCOMPARE(f->facteur(), 1.0);
    const QImage reference = image_de(f.get());

    redimensionner(*f, taille);
    const double facteur = std::min(taille.width() / 1394.0, taille.height() / 802.0);
    QCOMPARE(f->facteur(), facteur);
    // The form still reads the design's coordinates.
    QCOMPARE(f->largeurDessin(), 1394);
    QCOMPARE(f->PanelAlphabet->placeDessin(), QRect(328, 376, 640, 220));
    QCOMPARE(f->Panel2->coinDessin(), QPoint((1394 - 761) / 2, 208));
    QCOMPARE(tuile(*f, 'z')->placeDessin(), QRect(500, 150, 60, 60));
    const QRect alphabet(a_l_echelle(*f, QPointF(328, 376)), QSize(qRound(640 * facteur), qRound(220 * facteur)));
    QVERIFY(qAbs(f->PanelAlphabet->QWidget::x() - alphabet.x()) <= 1);
    QVERIFY(qAbs(f->PanelAlphabet->QWidget::width() - alphabet.width()) <= 1);

    const QImage vue = image_de(f.get());
    QCOMPARE(vue.size(), taille);
    const QRect dessin(f->origine(), QSize(qRound(1394 * facteur), qRound(802 * facteur)));
    QVERIFY(qAbs(dessin.left() - (taille.width() - dessin.right() - 1)) <= 1);
    QVERIFY(qAbs(dessin.top() - (taille.height() - dessin.bottom() - 1)) <= 1);
    const QColor fond = couleur_qt(f->Color());
    QCOMPARE(vue.pixelColor(0, 0), fond);
    QCOMPARE(vue.pixelColor(taille.width() - 1, taille.height() - 1), fond);

    // Compared at a quarter of the design, where glyph edges blur.
    const QSize commune(349, 201);
    const ecart e = ecart_entre(reduite(reference, commune), reduite(vue.copy(dessin), commune));
    // Text drawn at another size differs at its edges; a caption left at
    // the design's size or place differs in whole strokes.
    QVERIFY2(e.moyen < 2.5 && e.part_forte < 0.004,
             qPrintable(QStringLiteral("écart moyen %1, part forte %2").arg(e.moyen).arg(e.part_forte)));
}

void TestBureau::tuiles_cliquables_a_l_echelle_data() { a_l_echelle_de_la_fenetre_data(); }

// A click at a tile's scaled place, as the system delivers it to the
// window, plays that tile.
void TestBureau::tuiles_cliquables_a_l_echelle()
{
    QFETCH(QSize, taille);
    Dossier d;
    d.liste_et_parametres(cp("wagon\r\n"));
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    redimensionner(*f, taille);
    const struct {
        char lettre;
        QString masque;
    } coups[] = {{'a', QStringLiteral(" _ a _ _ _")}, {'w', QStringLiteral(" w a _ _ _")}, {'z', QStringLiteral(" w a _ _ _")}};
    for (const auto& coup : coups) {
        const int i = coup.lettre - 'a';
        const QPointF centre(328 + (i % 9) * 70 + 10 + 30, 376 + (i / 9) * 70 + 10 + 30);
        QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, a_l_echelle(*f, centre));
        QVERIFY(!tuile(*f, coup.lettre)->isEnabled());
        QCOMPARE(f->Label_masque->caption(), coup.masque);
    }
    QCOMPARE(f->Label4->caption(), QStringLiteral(" lettre incorrecte : z"));
}

// Our dialogs and the pointer before "Quitter" follow the window's scale.
void TestBureau::dialogues_a_l_echelle()
{
    Dossier d;
    d.liste_et_parametres(liste_chat);
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    redimensionner(*f, design * 2);
    r.puis([](QWidget* dialogue) {
        QCOMPARE(dialogue->width(), 980);
        const QString libelles[] = {"Continuer", "Recherche WEB du mot", "Quitter"};
        const int gauches[] = {40, 340, 640};
        for (int i = 0; i < 3; ++i) {
            QAbstractButton* b = bouton_nomme(dialogue, libelles[i]);
            QVERIFY(b);
            QCOMPARE(b->x(), gauches[i]);
            QCOMPARE(b->width(), 280);
            QVERIFY(b->geometry().bottom() < dialogue->height());
        }
        bouton_nomme(dialogue, QStringLiteral("Quitter"))->click();
    });
    QPoint pointeur;
    r.puis([&](QWidget* dialogue) {
        pointeur = QCursor::pos();
        bouton_nomme(dialogue, QStringLiteral("Non"))->click();
    });
    jouer(*f, "chat");
    QCOMPARE(r.restantes(), std::size_t{0});
    const QSize ecran = QGuiApplication::primaryScreen()->geometry().size();
    QCOMPARE(pointeur, QPoint(ecran.width() / 2 - 100, ecran.height() / 2 + 80));
}

void TestBureau::taille_de_depart_data()
{
    QTest::addColumn<QRect>("disponible");
    QTest::addColumn<QSize>("attendue");
    const QMargins cadre = cadre_estime();
    const QSize juste = design + QSize(cadre.left() + cadre.right(), cadre.top() + cadre.bottom());
    QTest::newRow("1920 × 1080") << QRect(0, 0, 1920, 1080) << design;
    QTest::newRow("tout juste") << QRect(QPoint(0, 27), juste) << design;
    QTest::newRow("un pixel de moins") << QRect(QPoint(0, 27), juste - QSize(0, 1)) << QSize(1392, 801);
    QTest::newRow("1366 × 768 et un tableau de bord") << QRect(0, 0, 1366, 740) << QSize(1206, 694);
    QTest::newRow("1280 × 720") << QRect(0, 0, 1280, 720) << QSize(1171, 674);
    QTest::newRow("1024 × 600") << QRect(0, 0, 1024, 600) << QSize(962, 554);
    QTest::newRow("3840 × 2160") << QRect(0, 0, 3840, 2160) << design;
}

void TestBureau::taille_de_depart()
{
    QFETCH(QRect, disponible);
    QFETCH(QSize, attendue);
    const QSize t = ::taille_de_depart(design, disponible, cadre_estime());
    QCOMPARE(t, attendue);
    const QMargins cadre = cadre_estime();
    QVERIFY(t.width() + cadre.left() + cadre.right() <= disponible.width());
    QVERIFY(t.height() + cadre.top() + cadre.bottom() <= disponible.height());
    // Same proportions, to the pixel.
    QVERIFY(std::abs(t.width() * 802.0 / 1394.0 - t.height()) < 1.0);
}

// Away from Wayland the window keeps its design size, unmaximised.
void TestBureau::agrandie_sous_wayland_seulement()
{
    QVERIFY(!session_wayland());
    Dossier d;
    d.liste_et_parametres(liste_chat);
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    QVERIFY(!(f->windowState() & Qt::WindowMaximized));
    QCOMPARE(taille_reelle(*f), design);
}

// --------------------------------------------------------------- captions

void TestBureau::aucune_legende_ne_chevauche_data()
{
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<QString>("etat");
    QTest::addColumn<bool>("grands");
    for (const QSize& t : {design, QSize(1366, 768), QSize(1100, 633)}) {
        const QString s = QStringLiteral("%1×%2 ").arg(t.width()).arg(t.height());
        for (const char* e : {"neuve", "fin de partie", "extraits"}) QTest::newRow(qPrintable(s + e)) << t << e << false;
    }
    for (const QSize& t : {QSize(1366, 768), QSize(1920, 1080)}) {
        const QString s = QStringLiteral("grands caractères %1×%2 ").arg(t.width()).arg(t.height());
        for (const char* e : {"neuve", "fin de partie", "extraits", "mot long"})
            QTest::newRow(qPrintable(s + e)) << t << e << true;
    }
}

void TestBureau::aucune_legende_ne_chevauche()
{
    QFETCH(QSize, taille);
    QFETCH(QString, etat);
    QFETCH(bool, grands);
    Dossier d;
    d.liste_et_parametres(cp("porte-monnaie;bourse pour les pièces de monnaie\r\n"), 0, 0);
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    redimensionner(*f, taille);
    if (grands) {
        grands_caracteres(*f, true);
        f->Reglages_et_historiqueClick();
    }
    // With large text, each caption at 1.5 times its size and no control on
    // another as well.
    auto verifier = [&] {
        return chevauchements(*f) + (grands ? tailles_hors_grands(*f) + controles_superposes(*f) : QStringList());
    };
    QStringList fautes;
    if (etat == QLatin1String("mot long")) {
        // A mask too wide at 1.5 takes the width the design's margins leave.
        QVERIFY(f->seance().jouer_mot_ami("anticonstitutionnellement", "contre la constitution"));
        f->Label15->setCaption(QStringLiteral("dictionnaire_francais.txt"));
        fautes = chevauchements(*f) + controles_superposes(*f);
        for (const QString& faute : tailles_hors_grands(*f))
            if (!faute.startsWith(QLatin1String("Label_masque "))) fautes << faute;
        const double libre = (f->largeurDessin() - 80) * f->facteur();
        QVERIFY(f->Label_masque->QWidget::width() > 0.95 * libre);
    } else if (etat == QLatin1String("neuve")) {
        fautes = verifier();
    } else if (etat == QLatin1String("fin de partie")) {
        r.puis([&](QWidget* dialogue) {
            QVERIFY(f->Label5->isVisible() && f->Label_definition->isVisible());
            fautes = verifier();
            bouton_nomme(dialogue, QStringLiteral("Continuer"))->click();
        });
        jouer(*f, "bdfgh");
        QCOMPARE(r.restantes(), std::size_t{0});
    } else {
        QTest::mouseClick(f->Button3, Qt::LeftButton);
        f->Label24->setCaption(QStringLiteral("n = 1461"));
        fautes = verifier();
    }
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QStringLiteral(" ; "))));
}

// On, the play alone in the window and the rest in the dialog; off again,
// every control, the Tab order and every pixel as they were.
void TestBureau::grands_caracteres_puis_le_dessin()
{
    Dossier d;
    d.liste_et_parametres(liste_chat, 0, 0);
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    jouer(*f, "ax");
    const QStringList avant = etat_des_controles(*f);
    const QStringList tabulation = chaine_de_tabulation(*f);

    grands_caracteres(*f, true);
    QDialog* reglages = f->reglages_et_historique();
    QVERIFY(reglages);
    for (QWidget* w : std::initializer_list<QWidget*>{f->Memo1, f->RadioGroup_longueur_mot, f->RadioGroup_nb_essais,
                                                      f->Panel2, f->SpeedButton1, f->Button2, f->Button3, f->Label18,
                                                      f->Label13, f->Button_statistiques})
        QCOMPARE(w->parentWidget(), reglages);
    for (QWidget* w : std::initializer_list<QWidget*>{f->Label_masque, f->PanelAlphabet, f->Dessin_pendu, f->Label4,
                                                      f->Label3, f->Button_quitter, f->Button_indice})
        QCOMPARE(w->parentWidget(), f.get());
    QCOMPARE(f->Label_masque->QWidget::font().pointSizeF(),
             police_a_l_echelle(f->Label_masque->policeDessin(), 1.5).pointSizeF());
    QVERIFY(f->Label_masque->QWidget::width() > f->Label_masque->largeurDessin() * 1.4);
    QVERIFY(tuile(*f, 'a')->QWidget::width() == 90);
    QVERIFY(f->Menu_principal->article("Reglages_et_historique")->isEnabled());

    grands_caracteres(*f, false);
    QCOMPARE(etat_des_controles(*f), avant);
    QCOMPARE(chaine_de_tabulation(*f), tabulation);
    QVERIFY(!reglages->isVisible());
    QVERIFY(!f->Menu_principal->article("Reglages_et_historique")->isEnabled());
    // Against a window that never had it: the text drawn at 1.5 leaves Qt's
    // glyph caches other than at start, which shades a glyph's edge apart.
    Dossier d2;
    d2.liste_et_parametres(liste_chat, 0, 0);
    auto g = ouvrir_fenetre(d2);
    jouer(*g, "ax");
    QCOMPARE(image_de(f.get()), image_de(g.get()));
}

// Kept in settings line 6 while on, read back at start-up.
void TestBureau::grands_caracteres_gardes()
{
    Dossier d;
    d.liste_et_parametres(liste_chat, 0, 0);
    {
        auto f = ouvrir_fenetre(d);
        grands_caracteres(*f, true);
        f->close();
    }
    QCOMPARE(d.lignes_parametres().value(5), QStringLiteral("indices=1;repetitions=0;grands=1"));
    {
        auto f = ouvrir_fenetre(d);
        QVERIFY(f->preferences_du_joueur().grands_caracteres);
        QCOMPARE(f->Memo1->parentWidget(), f->reglages_et_historique());
        grands_caracteres(*f, false);
        f->close();
    }
    QCOMPARE(d.lignes_parametres().value(5), QString());
}

// The moved controls keep their handlers: the tries chosen in the dialog
// rule the next game, and the history it writes shows there.
void TestBureau::reglages_en_grand_jouent()
{
    Dossier d;
    d.liste_et_parametres(liste_chat, 0, 3);
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    grands_caracteres(*f, true);
    f->Reglages_et_historiqueClick();
    QVERIFY(QTest::qWaitForWindowExposed(f->reglages_et_historique()));
    cliquer_radio(f->RadioGroup_nb_essais, 0);
    QCOMPARE(f->RadioGroup_nb_essais->itemIndex(), 0);
    QCOMPARE(f->Label3->caption(), QStringLiteral("5"));
    QCOMPARE(f->seance().partie().essais_restants(), 5);
    r.puis([](QWidget* dialogue) { bouton_nomme(dialogue, QStringLiteral("Continuer"))->click(); });
    jouer(*f, "chat");
    QCOMPARE(r.restantes(), std::size_t{0});
    QCOMPARE(f->Memo1->nombreLignes(), 1);
    // An extract made there, validated with Enter, and played: its
    // beginning shows in the mask.
    QDialog* reglages = f->reglages_et_historique();
    QTest::mouseClick(f->Button3, Qt::LeftButton);
    QVERIFY(f->Panel2->isVisible());
    QTest::mouseClick(f->Edit_commencant_par, Qt::LeftButton);
    QTest::keyClicks(f->Edit_commencant_par, QStringLiteral("ch"));
    QTest::keyClick(f->Edit_commencant_par, Qt::Key_Return);
    QCOMPARE(lignes(f->Memo2), QStringList{"chat"});
    QVERIFY(reglages->isVisible());
    QTest::mouseClick(f->Button_jouer_avec_extrait, Qt::LeftButton);
    QVERIFY(!f->Panel2->isVisible());
    QCOMPARE(f->Label_masque->caption(), QStringLiteral(" c h _ _"));
    // In the window's colour, the one chosen since as well.
    QCOMPARE(reglages->palette().color(QPalette::Window), couleur_qt(f->Color()));
    f->setColor(couleur_rgb(200, 230, 255));
    QCOMPARE(reglages->palette().color(QPalette::Window), QColor(200, 230, 255));
}

// ---------------------------------------------------------------- fonts

void TestBureau::famille_des_polices_data()
{
    QTest::addColumn<QString>("famille");
    QTest::addColumn<QStringList>("substituts");
    QTest::addColumn<QString>("attendue");
    QTest::newRow("installée") << QStringLiteral("Liberation Sans") << QStringList() << QStringLiteral("Liberation Sans");
    QTest::newRow("substituée") << QStringLiteral("Trilvane Absente") << QStringList{QStringLiteral("Liberation Sans")}
                                << QStringLiteral("Liberation Sans");
    QTest::newRow("premier substitut installé")
        << QStringLiteral("Trilvane Absente Aussi")
        << QStringList{QStringLiteral("Trilvane Nulle Part"), QStringLiteral("Liberation Serif")}
        << QStringLiteral("Liberation Serif");
    QTest::newRow("sans substitut") << QStringLiteral("Trilvane Seule") << QStringList() << QStringLiteral("Trilvane Seule");
}

// The family named at once is the face Qt would have found by itself.
void TestBureau::famille_des_polices()
{
    QFETCH(QString, famille);
    QFETCH(QStringList, substituts);
    QFETCH(QString, attendue);
    if (attendue != famille && !QFontDatabase::families().contains(attendue)) QSKIP("the substitute is not installed");
    if (!substituts.isEmpty()) QFont::insertSubstitutions(famille, substituts);
    QCOMPARE(famille_installee(famille), attendue);
    QFont demandee(famille);
    demandee.setPixelSize(16);
    QFont nommee(famille_installee(famille));
    nommee.setPixelSize(16);
    QCOMPARE(QFontInfo(nommee).family(), QFontInfo(demandee).family());
    QCOMPARE(QFontMetrics(nommee).horizontalAdvance(QStringLiteral("Trilvane")),
             QFontMetrics(demandee).horizontalAdvance(QStringLiteral("Trilvane")));
}

// ---------------------------------------------------------------- dialogs

void TestBureau::dialogues_de_qt_en_francais()
{
    Dossier d;
    d.liste_et_parametres(liste_chat);
    d.ecrire(QStringLiteral("une liste au nom assez long pour la colonne.txt"), "mot\r\n");
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    r.puis([](QWidget* dialogue) {
        QVERIFY(bouton_nomme(dialogue, QStringLiteral("Ouvrir")));
        QVERIFY(bouton_nomme(dialogue, QStringLiteral("Annuler")));
        auto* vue = dialogue->findChild<QTreeView*>(QStringLiteral("treeView"));
        QVERIFY(vue);
        QTRY_VERIFY(vue->model()->rowCount(vue->rootIndex()) > 0);
        QCoreApplication::processEvents();
        // Each column shows its header and its entries whole.
        QHeaderView* entete = vue->header();
        int total = 0;
        for (int i = 0; i < entete->count(); ++i) {
            if (entete->isSectionHidden(i)) continue;
            QVERIFY2(entete->sectionSize(i) >= entete->sectionSizeHint(i), qPrintable(QString::number(i)));
            QVERIFY2(entete->sectionSize(i) >= static_cast<QAbstractItemView*>(vue)->sizeHintForColumn(i),
                     qPrintable(QString::number(i)));
            total += entete->sectionSize(i);
        }
        QVERIFY(total <= vue->viewport()->width());
        for (QAbstractButton* b : dialogue->findChildren<QAbstractButton*>()) {
            if (b->isVisible()) QVERIFY(dialogue->rect().contains(QRect(b->mapTo(dialogue, QPoint(0, 0)), b->size())));
        }
        annuler_le_fichier()(dialogue);
    });
    QTest::mouseClick(f->SpeedButton1, Qt::LeftButton);
    r.puis([](QWidget* dialogue) {
        QVERIFY(qobject_cast<QColorDialog*>(dialogue));
        QVERIFY(bouton_nomme(dialogue, QStringLiteral("Annuler")));
        bouton_nomme(dialogue, QStringLiteral("Annuler"))->click();
    });
    f->FormDblClick(f.get());
    QCOMPARE(r.restantes(), std::size_t{0});
}

// ------------------------------------------------------------------ keys

void TestBureau::tab_quitte_les_memos()
{
    Dossier d;
    d.liste_et_parametres(liste_chat);
    auto f = ouvrir_fenetre(d);
    QTest::mouseClick(f->Button3, Qt::LeftButton);
    for (Memo* m : {f->Memo1, f->Memo2}) {
        m->poserLignes(QStringLiteral("un\n"));
        m->setFocus();
        QVERIFY(m->hasFocus());
        QTest::keyClick(m, Qt::Key_Tab);
        QVERIFY(!m->hasFocus());
        QCOMPARE(m->toPlainText(), QStringLiteral("un\n"));
    }
}

QTEST_MAIN(TestBureau)
#include "test_bureau.moc"
