// SPDX-License-Identifier: GPL-3.0-or-later
// A list on paper: its pages laid out for several sizes, painted, saved as
// a PDF; and the statistics printed from their dialog.
#include <QBuffer>
#include <QFileDialog>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/codage.hpp"
#include "core/listes.hpp"
#include "outils.hpp"
#include "ui/dialogs/dialogue_statistiques.hpp"
#include "ui/dialogs/impression.hpp"

namespace {

// Builds n entries with heads "mot0", "mot1" and so on, whose definitions repeat the phrase and
// are cut to longueur_definition + (i % 7) * 10 characters, so the lengths cycle over seven steps;
// with 30, entry 9 gets 30 + 2 * 10 = 50 characters, and with 0, entry 0 gets an empty definition.
QList<entree_a_imprimer> entrees(int n, int longueur_definition)
{
    QList<entree_a_imprimer> e;
    const QString phrase = QStringLiteral("animal qui vit dans les bois et sort la nuit ");
    for (int i = 0; i < n; ++i) {
        QString definition;
        while (definition.size() < longueur_definition + i % 7 * 10) definition += phrase;
        // The loop can overshoot by up to one phrase, so left() trims the definition to exactly
        // the length it aimed for.
        e << entree_a_imprimer{QStringLiteral("mot%1").arg(i), definition.left(longueur_definition + i % 7 * 10)};
    }
    return e;
}

// A page of the given size in millimetres at this resolution, as an image
// that the texts are measured on.
QImage page(qreal largeur_mm, qreal hauteur_mm, int points_par_pouce)
{
    // Pixels are millimetres / 25.4 * resolution, rounded; A4 width at 96 points per inch gives
    // 210 / 25.4 * 96 ≈ 793.7, so 794 pixels.
    QImage image(qRound(largeur_mm / 25.4 * points_par_pouce), qRound(hauteur_mm / 25.4 * points_par_pouce),
                 QImage::Format_RGB32);
    // The image's dots per metre are set to the same resolution (96 / 0.0254 ≈ 3780) so that fonts
    // measured on this image use it rather than a default one.
    image.setDotsPerMeterX(qRound(points_par_pouce / 0.0254));
    image.setDotsPerMeterY(qRound(points_par_pouce / 0.0254));
    // A white start means encre_dans counts only what painting adds.
    image.fill(Qt::white);
    return image;
}

// Takes the template gabarit_pour gives for the image and narrows its zone by marge on every side;
// a marge of 40 takes 80 off both width and height.
gabarit_impression avec_marges(const QImage& image, qreal marge)
{
    gabarit_impression g = gabarit_pour(image);
    g.zone = g.zone.adjusted(marge, marge, -marge, -marge);
    return g;
}

// The 0.01 slack lets a rectangle that only touches an edge, up to floating rounding, still count
// as inside.
bool dedans(const QRectF& petit, const QRectF& grand)
{
    constexpr qreal jeu = 0.01;
    return petit.left() >= grand.left() - jeu && petit.top() >= grand.top() - jeu &&
           petit.right() <= grand.right() + jeu && petit.bottom() <= grand.bottom() + jeu;
}

// The height of a text wrapped at words, as the painter measures it: a
// different way from the layout's, within a line of it.
qreal hauteur_a_la_main(const QString& t, const QFont& f, const QPaintDevice* d, qreal largeur)
{
    // An empty text measures zero without asking the font.
    if (t.isEmpty()) return 0;
    // A text without a space is one long word, so it is wrapped anywhere; word wrap would leave it
    // wider than the width.
    const int coupe = t.contains(QLatin1Char(' ')) ? Qt::TextWordWrap : Qt::TextWrapAnywhere;
    // The 1e9 height leaves the height unbounded, so only the width bounds the wrap and the
    // rectangle's height is the whole wrapped text.
    return QFontMetricsF(f, d).boundingRect(QRectF(0, 0, largeur, 1e9), coupe, t).height();
}

// What must hold of any layout of any list on any page.
void verifier(const mise_en_page& m, const QList<entree_a_imprimer>& e)
{
    const gabarit_impression& g = m.gabarit;
    // Even an empty list must give one page, which aucun_mot relies on for its message.
    QVERIFY(!m.pages.isEmpty());
    QVERIFY(dedans(m.cadre_titre, g.zone));
    QVERIFY(dedans(m.cadre_numero, g.zone));
    // The title lies strictly above the page number.
    QVERIFY(m.cadre_titre.bottom() < m.cadre_numero.top());
    const QRectF& corps = m.cadre_corps;
    QVERIFY(dedans(corps, g.zone));
    QVERIFY(corps.top() >= m.cadre_titre.bottom() && corps.bottom() <= m.cadre_numero.top());
    // Between two entries, up to a line of space.
    const qreal ligne = QFontMetricsF(g.police_texte, g.appareil).lineSpacing();
    // suivant runs across all pages, so entries must appear as indices 0, 1, 2… with no gap or
    // repeat; at the end it must equal the list's size.
    qsizetype suivant = 0;
    for (qsizetype p = 0; p < m.pages.size(); ++p) {
        const page_composee& pc = m.pages[p];
        // Numbers count from 1 out of the total: the third of five pages reads "page 3 / 5".
        QCOMPARE(pc.numero, QStringLiteral("page %1 / %2").arg(p + 1).arg(m.pages.size()));
        // A page may lack entries only when the list itself is empty.
        if (!e.isEmpty()) QVERIFY2(!pc.entrees.isEmpty(), "une page vide");
        for (qsizetype k = 0; k < pc.entrees.size(); ++k) {
            const entree_placee& ep = pc.entrees[k];
            QCOMPARE(ep.indice, suivant++);
            QVERIFY(dedans(ep.cadre, corps));
            QVERIFY(dedans(ep.cadre_tete, ep.cadre));
            QVERIFY(dedans(ep.cadre_texte, ep.cadre));
            // Each column in its half, the second after the first.
            const qreal milieu = corps.center().x();
            // Column 0 lies wholly left of the body's centre and column 1 wholly right of it.
            QVERIFY(ep.colonne == 0 ? ep.cadre.right() <= milieu : ep.cadre.left() >= milieu);
            // The first entry of a page has no predecessor on that page to compare with.
            if (k == 0) continue;
            const entree_placee& avant = pc.entrees[k - 1];
            // Within a page the column never goes back from 1 to 0.
            QVERIFY(ep.colonne >= avant.colonne);
            if (ep.colonne == avant.colonne) {
                // In one column entries do not overlap: each starts at or below the previous one's
                // bottom.
                QVERIFY(ep.cadre.top() >= avant.cadre.bottom());
            } else {
                // The column changed only because the entry did not fit.
                QVERIFY(ep.cadre.height() + ligne > corps.bottom() - avant.cadre.bottom());
            }
        }
        // Between pages, the page ended in its second column, and the next page's first entry plus
        // a line would not have fitted under the last one, so no page is left while room remains.
        if (p + 1 < m.pages.size()) {
            const entree_placee& dernier = pc.entrees.last();
            const entree_placee& premier = m.pages[p + 1].entrees.first();
            QCOMPARE(dernier.colonne, 1);
            QVERIFY(premier.cadre.height() + ligne > corps.bottom() - dernier.cadre.bottom());
        }
        // A cut entry is not measured, but it must be taller than 80% of the body, so only entries
        // near a column's height may be cut.
        for (const entree_placee& ep : pc.entrees) {
            if (ep.tronquee) {
                QVERIFY(ep.cadre.height() > corps.height() * 0.8);
                continue;
            }
            const entree_a_imprimer& s = e[ep.indice];
            // Each part is measured at its own frame's width, the head at the entry's, the text at
            // its text frame's, and both must match the layout within one line spacing.
            QVERIFY(qAbs(ep.cadre_tete.height() - hauteur_a_la_main(s.tete, g.police_tete, g.appareil, ep.cadre.width())) < ligne);
            QVERIFY(qAbs(ep.cadre_texte.height() - hauteur_a_la_main(s.texte, g.police_texte, g.appareil, ep.cadre_texte.width())) < ligne);
        }
    }
    QCOMPARE(suivant, e.size());
}

// Dark pixels, those a text leaves.
bool encre(QRgb c) { return qGray(c) < 160; }

// toAlignedRect rounds outward so pixels partly in the zone count; the intersection with the image
// keeps pixel() in range, and a zone off the image gives 0.
int encre_dans(const QImage& image, const QRectF& zone)
{
    int n = 0;
    const QRect r = zone.toAlignedRect() & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += encre(image.pixel(x, y));
    return n;
}

// Three games, two won, one lost, one last lost word, and for 4-letter words the pair {2, 1},
// which the printed entry turns into "2 gagnées, 1 perdue".
statistiques quelques_statistiques()
{
    statistiques s;
    s.jouees = 3;
    s.gagnees = 2;
    s.perdues = 1;
    // statistiques_comme_le_dialogue checks that the dialog shows this word as "zèbre".
    s.derniers_perdus = {"z\xE8" "bre"};
    s.par_longueur[4] = {2, 1};
    return s;
}

}  // namespace

// Qt Test runs each private slot as a test, a slot ending in _data supplying rows to the one of
// the same name.
class TestImpression : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any test.
    void initTestCase() { preparer_les_tests_de_fenetre(); }

    void composer_data();
    void composer();
    void aucun_mot();
    void ligne_de_l_eleve();
    void page_en_image();
    void pdf_data();
    void pdf();
    void pdf_dans_un_dossier_absent();
    void pdf_par_le_dialogue();
    void liste_et_extrait();
    void titre_de_liste_data();
    void titre_de_liste();
    void statistiques_comme_le_dialogue();
    void bouton_imprimer_ne_deplace_rien();
    void bouton_imprimer_ouvre_l_impression();
};

// Margins are in the units of the template's zone, applied on all four sides by avec_marges.
void TestImpression::composer_data()
{
    QTest::addColumn<int>("nombre");
    QTest::addColumn<int>("longueur_definition");
    QTest::addColumn<qreal>("largeur_mm");
    QTest::addColumn<qreal>("hauteur_mm");
    QTest::addColumn<int>("ppp");
    QTest::addColumn<qreal>("marge");

    QTest::newRow("un mot") << 1 << 20 << 210.0 << 297.0 << 96 << 40.0;
    // No margin, and with length 0 the first entry has an empty definition while the second has 10
    // characters.
    QTest::newRow("deux mots") << 2 << 0 << 210.0 << 297.0 << 96 << 0.0;
    QTest::newRow("une colonne et un peu") << 60 << 30 << 210.0 << 297.0 << 96 << 40.0;
    // 2000 entries at 300 points per inch with a wide margin, to force many pages.
    QTest::newRow("2000 mots A4") << 2000 << 60 << 210.0 << 297.0 << 300 << 150.0;
    QTest::newRow("2000 mots A6") << 2000 << 60 << 105.0 << 148.0 << 72 << 10.0;
    QTest::newRow("paysage") << 300 << 120 << 297.0 << 210.0 << 150 << 60.0;
    QTest::newRow("longues definitions") << 200 << 250 << 210.0 << 297.0 << 96 << 40.0;
    // Taller than a column: cut at its foot, never drawn beyond.
    QTest::newRow("plus haute qu une colonne") << 5 << 4000 << 105.0 << 74.0 << 72 << 5.0;
}

void TestImpression::composer()
{
    QFETCH(int, nombre);
    QFETCH(int, longueur_definition);
    QFETCH(qreal, largeur_mm);
    QFETCH(qreal, hauteur_mm);
    QFETCH(int, ppp);
    QFETCH(qreal, marge);
    const QImage image = page(largeur_mm, hauteur_mm, ppp);
    const QList<entree_a_imprimer> e = entrees(nombre, longueur_definition);
    // The :: is needed because this slot is also named composer and would hide the function.
    const mise_en_page m = ::composer(QStringLiteral("liste essai.txt — %1 mots").arg(nombre), e, avec_marges(image, marge));
    verifier(m, e);
    // QVERIFY in verifier only returns from verifier, so the test stops here if it failed.
    if (QTest::currentTestFailed()) return;
    // Sixty entries or more must fill the first column: either there is more than one page or the
    // first page ends in column 1.
    if (nombre >= 60) QVERIFY(m.pages.size() > 1 || m.pages[0].entrees.last().colonne == 1);
    bool tronquee = false;
    for (const page_composee& p : m.pages)
        for (const entree_placee& ep : p.entrees) tronquee |= ep.tronquee;
    // Cutting happens in the 4000-character row and in no other.
    QCOMPARE(tronquee, longueur_definition >= 4000);
}

void TestImpression::aucun_mot()
{
    const QImage image = page(210, 297, 96);
    const mise_en_page m = ::composer(QStringLiteral("liste vide.txt — 0 mot"), {}, avec_marges(image, 40));
    verifier(m, {});
    QCOMPARE(m.pages.size(), 1);
    QVERIFY(m.pages[0].entrees.isEmpty());
    // The empty list gets a message instead of columns, drawn in cadre_vide.
    QCOMPARE(m.texte_vide, QStringLiteral("aucun mot"));
    QVERIFY(dedans(m.cadre_vide, m.gabarit.zone));
    // Painting goes on a copy, and the painter's scope closes before counting so its painting is
    // finished.
    QImage rendu = image;
    {
        QPainter p(&rendu);
        peindre_page(p, m, 0);
    }
    // More than 20 dark pixels in each frame means text was drawn there.
    QVERIFY(encre_dans(rendu, m.cadre_vide) > 20);
    QVERIFY(encre_dans(rendu, m.cadre_titre) > 20);
    QVERIFY(encre_dans(rendu, m.cadre_numero) > 20);
}

// The pupil's line between the title and the columns, painted on the first
// page only; the columns start below it on every page.
void TestImpression::ligne_de_l_eleve()
{
    const QImage image = page(210, 297, 96);
    const QList<entree_a_imprimer> e = entrees(200, 60);
    // The same list laid out twice, without and then with a pupil's line passed as the third part
    // of partie_imprimee.
    const mise_en_page sans = ::composer(QStringLiteral("liste essai — 200 mots"), e, avec_marges(image, 40));
    const mise_en_page avec = ::composer(partie_imprimee{QStringLiteral("liste essai — 200 mots"), e,
                                                         QStringLiteral("Nom : ________   Date : ______")},
                                         avec_marges(image, 40));
    verifier(avec, e);
    QVERIFY(sans.cadre_eleve.isEmpty());
    QVERIFY(avec.cadre_eleve.top() >= avec.cadre_titre.bottom());
    QVERIFY(avec.cadre_corps.top() >= avec.cadre_eleve.bottom());
    // The pupil's line only moves the body's top; its bottom stays where it was.
    QCOMPARE(avec.cadre_corps.bottom(), sans.cadre_corps.bottom());
    // Two hundred entries of 60 characters and up need a second page, on which the line must be
    // absent.
    QVERIFY(avec.pages.size() >= 2);
    for (const page_composee& p : avec.pages)
        for (const entree_placee& ep : p.entrees) QVERIFY(ep.cadre.top() >= avec.cadre_eleve.bottom());
    // Page 0 must have ink in cadre_eleve and page 1 none, though the frame is kept on both.
    for (qsizetype n : {qsizetype(0), qsizetype(1)}) {
        QImage rendu = image;
        {
            QPainter p(&rendu);
            peindre_page(p, avec, n);
        }
        QCOMPARE(encre_dans(rendu, avec.cadre_eleve) > 20, n == 0);
    }
}

// What a page looks like, kept in the temporary folder to be looked at.
void TestImpression::page_en_image()
{
    QImage image = page(210, 297, 100);
    QList<entree_a_imprimer> e = entrees(120, 40);
    e[3].texte = QString(300, QLatin1Char('x'));  // one long word, wrapped anywhere
    // A head with spaces, so it is wrapped at words if too wide.
    e[5].tete = QStringLiteral("pomme de terre");
    // An empty definition, which hauteur_a_la_main measures as zero.
    e[6].texte.clear();
    const mise_en_page m = ::composer(QStringLiteral("liste animaux.txt — 120 mots"), e, avec_marges(image, 60));
    verifier(m, e);
    QVERIFY(m.pages.size() >= 2);
    {
        QPainter p(&image);
        peindre_page(p, m, 0);
    }
    // A fixed name in the system temporary folder, replaced on each run.
    QVERIFY(image.save(QDir::temp().filePath(QStringLiteral("trilvane_page_liste.png"))));
    // Ink in the title, the number and both columns; none elsewhere.
    QVERIFY(encre_dans(image, m.cadre_titre) > 50);
    QVERIFY(encre_dans(image, m.cadre_numero) > 20);
    // The rectangles where ink may fall; each entry of the first page is added below.
    QList<QRectF> encrees = {m.cadre_titre, m.cadre_numero};
    int colonnes[2] = {0, 0};
    for (const entree_placee& ep : m.pages[0].entrees) {
        encrees << ep.cadre;
        // colonne, 0 or 1 as verifier checked, indexes the two counters.
        colonnes[ep.colonne] += encre_dans(image, ep.cadre);
    }
    // Over 1000 dark pixels in each column shows both were filled.
    QVERIFY(colonnes[0] > 1000);
    QVERIFY(colonnes[1] > 1000);
    int dehors = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!encre(image.pixel(x, y))) continue;
            // A pixel is judged by its centre, so one straddling a frame's edge counts as inside
            // when its centre is.
            const QPointF centre(x + 0.5, y + 0.5);
            // none_of gives 1 for a dark pixel that no allowed rectangle contains.
            dehors += std::none_of(encrees.begin(), encrees.end(), [&](const QRectF& r) { return r.contains(centre); });
        }
    }
    QCOMPARE(dehors, 0);
}

void TestImpression::pdf_data()
{
    QTest::addColumn<int>("nombre");
    QTest::newRow("aucun") << 0;
    QTest::newRow("un") << 1;
    QTest::newRow("plusieurs pages") << 400;
}

void TestImpression::pdf()
{
    QFETCH(int, nombre);
    // The temporary folder and what is in it are removed when the test ends.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("liste.pdf"));
    const QList<entree_a_imprimer> e = entrees(nombre, 80);
    QVERIFY(enregistrer_pdf(chemin, QStringLiteral("liste essai.txt"), e).reussi);
    const QByteArray octets = lire_fichier(chemin);
    // A PDF file starts with this header.
    QVERIFY(octets.startsWith("%PDF"));
    // As many pages as the layout made on the same paper.
    QBuffer tampon;
    // A writer to memory, prepared with preparer_pdf under the same title, gives the template the
    // expected page count comes from, without a second file.
    tampon.open(QIODevice::WriteOnly);
    QPdfWriter modele(&tampon);
    preparer_pdf(modele, QStringLiteral("liste essai.txt"));
    const qsizetype attendues = ::composer(QStringLiteral("liste essai.txt"), e, gabarit_pour(modele)).pages.size();
    // An empty list still yields one page, as in aucun_mot.
    if (nombre <= 1) QCOMPARE(attendues, 1);
    if (nombre == 400) QVERIFY(attendues >= 3);
    QCOMPARE(pages_du_pdf(octets), int(attendues));
    // One page tree, however many pages.
    QCOMPARE(octets.count("/Type /Pages"), 1);
    // Nothing left beside it.
    QCOMPARE(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("liste.pdf")});
}

void TestImpression::pdf_dans_un_dossier_absent()
{
    QTemporaryDir dossier;
    // A missing folder is not created: the save fails.
    QVERIFY(!enregistrer_pdf(dossier.filePath(QStringLiteral("absent/liste.pdf")), QStringLiteral("t"), entrees(3, 10)).reussi);
    // A folder where the file should go is never replaced.
    QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("liste.pdf")));
    // An existing folder in the file's place makes the save fail, and the next line checks the
    // folder is still there.
    QVERIFY(!enregistrer_pdf(dossier.filePath(QStringLiteral("liste.pdf")), QStringLiteral("t"), entrees(3, 10)).reussi);
    QVERIFY(QFileInfo(dossier.filePath(QStringLiteral("liste.pdf"))).isDir());
}

void TestImpression::pdf_par_le_dialogue()
{
    // HOME points to an empty temporary folder, so the proposed path below is known in advance.
    QTemporaryDir maison;
    const variable_posee maison_posee("HOME", maison.path().toLocal8Bit());
    // The function given to puis receives the next dialog; restantes() being 0 afterwards shows
    // the dialog did appear.
    Repondeur r;
    QString propose;
    r.puis([&](QWidget* d) {
        auto* dialogue = qobject_cast<QFileDialog*>(d);
        QVERIFY(dialogue);
        QCOMPARE(dialogue->windowTitle(), QStringLiteral("Enregistrer en PDF"));
        // The first selected file is the name the dialog proposed.
        propose = dialogue->selectedFiles().value(0);
        // Clicking Save accepts the proposed name.
        dialogue->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
    });
    QWidget parent;
    enregistrer_pdf_avec_dialogue(&parent, QStringLiteral("liste animaux.txt"), QStringLiteral("liste animaux.txt — 3 mots"),
                                  entrees(3, 10));
    QCOMPARE(r.restantes(), 0u);
    // The proposal is the list's file name plus ".pdf", in HOME.
    QCOMPARE(propose, QDir(maison.path()).filePath(QStringLiteral("liste animaux.txt.pdf")));
    QVERIFY(lire_fichier(propose).startsWith("%PDF"));
}

void TestImpression::liste_et_extrait()
{
    listes_de_mots l;
    // Three words given as byte strings with their three definitions by position, the second
    // empty.
    for (const char* mot : {"\xE9l\xE9phant", "chat", "loup"}) l.liste_mots.ajouter(mot);
    for (const char* def : {"grand mammif\xE8re", "", "canid\xE9"}) l.liste_definitions.ajouter(def);
    l.liste_travail.ajouter("chat");
    // false: the whole list, in stored order, each word paired with the definition at its
    // position.
    const QList<entree_a_imprimer> liste = entrees_de_la_liste(l, false);
    QCOMPARE(liste.size(), 3);
    QCOMPARE(liste[0].tete, QStringLiteral("éléphant"));
    QCOMPARE(liste[0].texte, QStringLiteral("grand mammifère"));
    QCOMPARE(liste[1].texte, QString());
    QCOMPARE(liste[2].tete, QStringLiteral("loup"));
    QCOMPARE(liste[2].texte, QStringLiteral("canidé"));
    // true: only the words also in liste_travail.
    const QList<entree_a_imprimer> extrait = entrees_de_la_liste(l, true);
    QCOMPARE(extrait.size(), 1);
    QCOMPARE(extrait[0].tete, QStringLiteral("chat"));
}

void TestImpression::titre_de_liste_data()
{
    QTest::addColumn<qsizetype>("nombre");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("plusieurs") << qsizetype(224) << QStringLiteral("liste animaux.txt — 224 mots");
    // One and zero both take the singular "mot".
    QTest::newRow("un") << qsizetype(1) << QStringLiteral("liste animaux.txt — 1 mot");
    QTest::newRow("aucun") << qsizetype(0) << QStringLiteral("liste animaux.txt — 0 mot");
}

void TestImpression::titre_de_liste()
{
    QFETCH(qsizetype, nombre);
    QFETCH(QString, attendu);
    QCOMPARE(::titre_de_liste(QStringLiteral("liste animaux.txt"), nombre), attendu);
}

// The printed figures are the dialog's, caption and value, in its order.
void TestImpression::statistiques_comme_le_dialogue()
{
    const statistiques s = quelques_statistiques();
    // Built without a parent, with white as its colour.
    DialogueStatistiques d(nullptr, s, Qt::white);
    QStringList etiquettes = textes_des_etiquettes(&d);
    etiquettes.removeFirst();  // its title
    QStringList imprimees;
    const QList<entree_a_imprimer> e = entrees_des_statistiques(s);
    // Each entry adds its head then its text, so the printed list alternates caption and value.
    for (const entree_a_imprimer& x : e) imprimees << x.tete << x.texte;
    // The printed figures begin with exactly the dialog's labels, in order.
    QCOMPARE(imprimees.mid(0, etiquettes.size()), etiquettes);
    // After them comes one more pair from par_longueur[4] = {2, 1}.
    QCOMPARE(imprimees.mid(etiquettes.size()), (QStringList{QStringLiteral("Mots de 4 lettres :"), QStringLiteral("2 gagnées, 1 perdue")}));
    QVERIFY(etiquettes.contains(QStringLiteral("zèbre")));
}

// Every control where it was before the dialog had the button, for these
// figures.
void TestImpression::bouton_imprimer_ne_deplace_rien()
{
    // Shown so that its layout sets the children's geometry.
    DialogueStatistiques d(nullptr, quelques_statistiques(), Qt::white);
    d.show();
    // The dialog's own rectangle first, then every child but the print button, in findChildren
    // order.
    QList<QRect> places{QRect(QPoint(), d.size())};
    for (QWidget* w : d.findChildren<QWidget*>())
        if (w != d.boutonImprimer()) places << w->geometry();
    // The dialog is 600 by 561.
    QList<QRect> avant{{0, 0, 600, 561}};
    // Seven rows at y = 50, 73, … 188 (50 + 6 * 23), each a caption at x 20, 383 wide, and a value
    // at x 464, 11 wide.
    for (int y = 50; y <= 188; y += 23) avant << QRect(20, y, 383, 19) << QRect(464, y, 11, 19);
    // Index 8 is the fourth row's value (y = 50 + 3 * 23 = 119), wider and starting at 419 so that
    // it still ends at 475 like the others.
    avant[8] = QRect(419, 119, 56, 19);  // "66,7 %"
    // The title goes at index 1, after the dialog's rectangle and before the rows.
    avant.insert(1, QRect(20, 16, 560, 24));
    // Three full-width items, 560 wide, then the 113 by 30 control at 243, 515.
    avant << QRect(20, 217, 560, 19) << QRect(20, 246, 560, 19) << QRect(20, 275, 560, 230) << QRect(243, 515, 113, 30);
    QCOMPARE(places, avant);
    // The button lies in the dialog, on no other control, on the row of "Fermer".
    const QRect bouton = d.boutonImprimer()->geometry();
    QVERIFY(d.boutonImprimer()->isVisible());
    QVERIFY(QRect(QPoint(), d.size()).contains(bouton));
    // Index 0 is the dialog itself, which of course contains the button.
    for (qsizetype i = 1; i < places.size(); ++i) QVERIFY(!places[i].intersects(bouton));
    // Same top as the last control, the one at y 515.
    QCOMPARE(bouton.top(), places.last().top());
    // Its right edge matches the full-width item before it: 20 + 560 - 1 = 579.
    QCOMPARE(bouton.right(), places[places.size() - 2].right());
}

void TestImpression::bouton_imprimer_ouvre_l_impression()
{
    DialogueStatistiques d(nullptr, quelques_statistiques(), Qt::white);
    d.show();
    Repondeur r;
    // The handler rejects the print dialog, so nothing is printed.
    r.puis([](QWidget* dialogue) {
        QVERIFY(qobject_cast<QPrintDialog*>(dialogue));
        QCOMPARE(dialogue->windowTitle(), QStringLiteral("Imprimer"));
        qobject_cast<QDialog*>(dialogue)->reject();
    });
    // The button is found by its text.
    QAbstractButton* b = bouton_nomme(&d, QStringLiteral("Imprimer…"));
    QVERIFY(b);
    b->click();
    // The handler was used, so the print dialog did open.
    QCOMPARE(r.restantes(), 0u);
    QVERIFY(d.isVisible());  // printing or not, the statistics stay open
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestImpression)
#include "test_impression.moc"
