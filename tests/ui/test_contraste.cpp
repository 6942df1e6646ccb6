// SPDX-License-Identifier: GPL-3.0-or-later
// The high-contrast look, measured on the window as it is drawn: every
// caption on what lies behind it at 7:1 or more by the WCAG formula, every
// tile's edge on the letters' panel at 3:1 or more, each tile state with a
// mark of its own; turned off, the window is the design's again.

#include <QAbstractButton>

#include <cmath>

#include "outils.hpp"
#include "ui/qt/apparence.hpp"
#include "ui/window/contraste.hpp"

namespace {

// WCAG 2's relative luminance and contrast ratio, from sRGB.
double luminance(const QColor& c)
{
    auto canal = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(c.red()) + 0.7152 * canal(c.green()) + 0.0722 * canal(c.blue());
}

double contraste(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor fond_de_panneau(const Panneau* p) { return p->aspectImpose() ? p->aspectImpose()->fond : p->color(); }

// What a caption is painted on: its own background, else its parent's.
QColor fond_derriere(const QWidget* w)
{
    if (const auto* e = qobject_cast<const Etiquette*>(w); e && e->autoFillBackground()) return e->color();
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (const auto* panneau = qobject_cast<const Panneau*>(p)) return fond_de_panneau(panneau);
        if (p->autoFillBackground() || p->isWindow()) return p->palette().color(QPalette::Window);
    }
    return QColor();
}

QColor texte_de_panneau(const Panneau* p) { return p->aspectImpose() ? p->aspectImpose()->texte : p->fontColor(); }

bool visible(const QWidget* w) { return w->isVisibleTo(w->window()); }

// Every pair of the window below 7:1 for a text, 3:1 for a tile's edge.
QStringList paires_trop_faibles(const TForm1& f)
{
    QStringList fautes;
    auto verifier = [&](const QString& quoi, const QColor& a, const QColor& b, double minimum) {
        const double r = contraste(a, b);
        if (r < minimum) fautes << QStringLiteral("%1 : %2 sur %3, %4:1").arg(quoi, a.name(), b.name()).arg(r, 0, 'f', 2);
    };
    for (const Etiquette* e : f.findChildren<Etiquette*>()) {
        if (visible(e) && !e->text().trimmed().isEmpty()) verifier(e->objectName(), e->fontColor(), fond_derriere(e), 7);
    }
    for (const Panneau* p : f.findChildren<Panneau*>()) {
        if (visible(p) && !p->caption().isEmpty())
            verifier(p->objectName(), texte_de_panneau(p), fond_de_panneau(p), 7);
    }
    for (const Panneau* t : f.tuiles()) {
        if (!t->aspectImpose() || !t->aspectImpose()->bord.isValid()) {
            fautes << t->objectName() + QStringLiteral(" sans bord");
            continue;
        }
        verifier(t->objectName() + QStringLiteral(" (bord)"), t->aspectImpose()->bord, fond_de_panneau(f.PanelAlphabet), 3);
    }
    verifier(QStringLiteral("pendu"), f.Dessin_pendu->encre(), fond_derriere(f.Dessin_pendu), 7);
    // The controls Qt draws from the window's palette, greyed or not.
    const QPalette p = f.palette();
    for (const auto groupe : {QPalette::Active, QPalette::Disabled}) {
        const QString g = groupe == QPalette::Active ? QStringLiteral("actif ") : QStringLiteral("grisé ");
        verifier(g + QStringLiteral("fenêtre"), p.color(groupe, QPalette::WindowText), p.color(groupe, QPalette::Window), 7);
        verifier(g + QStringLiteral("bouton"), p.color(groupe, QPalette::ButtonText), p.color(groupe, QPalette::Button), 7);
        verifier(g + QStringLiteral("saisie"), p.color(groupe, QPalette::Text), p.color(groupe, QPalette::Base), 7);
        verifier(g + QStringLiteral("bouton sur la fenêtre"), p.color(groupe, QPalette::ButtonText),
                 p.color(groupe, QPalette::Window), 7);
    }
    verifier(QStringLiteral("sélection"), p.color(QPalette::HighlightedText), p.color(QPalette::Highlight), 7);
    return fautes;
}

QImage image_de(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

void contraste_choisi(TForm1& f, bool actif)
{
    ::preferences p = f.preferences_du_joueur();
    p.contraste_eleve = actif;
    f.appliquer_preferences(p);
}

// "chat" with five lives; the look as line 6 says.
void preparer(Dossier& d, const QString& ligne6)
{
    d.ecrire(QStringLiteral("liste.txt"), cp("chat;félin\r\n"));
    d.parametres({d.racine(), QStringLiteral("liste.txt"), QStringLiteral("0"), QStringLiteral("0"),
                  QStringLiteral("11597567"), ligne6});
}

}  // namespace

class TestContraste : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { preparer_les_tests_de_fenetre(); }

    // The look's own colours, each pair by the formula.
    void palette_seule()
    {
        const palette_contraste& c = contraste_eleve();
        QVERIFY(contraste(c.texte, c.fond) >= 7);
        QVERIFY(contraste(c.texte_gagne, c.fond_gagne) >= 7);
        QVERIFY(contraste(c.texte_perdu, c.fond_perdu) >= 7);
        QList<marque_tuile> marques;
        for (const auto e : {etat_tuile::a_jouer, etat_tuile::reussie, etat_tuile::ratee, etat_tuile::donnee}) {
            const aspect_contraste& t = c.tuile(e);
            QVERIFY2(contraste(t.texte, t.fond) >= 7, qPrintable(t.texte.name() + t.fond.name()));
            QVERIFY(contraste(t.bord, c.fond) >= 3);
            QVERIFY2(!marques.contains(t.marque), "deux états de tuile ont la même marque");
            marques << t.marque;
        }
    }

    // Read from the settings, in play, after a hint and at both ends.
    void chaque_paire_de_la_fenetre()
    {
        Dossier d;
        preparer(d, QStringLiteral("contraste=1"));
        Repondeur r;
        auto f = ouvrir_fenetre(d);
        QVERIFY(f->preferences_du_joueur().contraste_eleve);
        QStringList fautes = paires_trop_faibles(*f);
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QStringLiteral(" ; "))));
        QTest::mouseClick(f->Button3, Qt::LeftButton);
        QVERIFY(f->Panel2->isVisible());
        fautes = paires_trop_faibles(*f);
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QStringLiteral(" ; "))));
        QTest::mouseClick(f->Panel3, Qt::LeftButton);
        QVERIFY(!f->Panel2->isVisible());

        jouer(*f, "cx");
        QTest::mouseClick(f->Button_indice, Qt::LeftButton);  // the definition
        QTest::mouseClick(f->Button_indice, Qt::LeftButton);  // a letter
        fautes = paires_trop_faibles(*f);
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QStringLiteral(" ; "))));
        // Each state where the game put it, with its mark drawn.
        QMap<marque_tuile, int> vues;
        for (Panneau* t : f->tuiles()) {
            const aspect_contraste a = *t->aspectImpose();
            ++vues[a.marque];
            const QImage i = image_de(t);
            QCOMPARE(QColor(i.pixel(1, i.height() / 2)), a.bord);
            QCOMPARE(QColor(i.pixel(i.width() / 2, 5)), a.fond);
        }
        QCOMPARE(vues.value(marque_tuile::soulignee), 1);  // c
        QCOMPARE(vues.value(marque_tuile::croisee), 1);    // x
        QCOMPARE(vues.value(marque_tuile::tirets), 1);     // the hint's
        QCOMPARE(vues.value(marque_tuile::aucune), 23);
        const aspect_contraste reussie = *tuile(*f, 'c')->aspectImpose();
        QCOMPARE(reussie.marque, marque_tuile::soulignee);
        const QImage c = image_de(tuile(*f, 'c'));
        // The bar under the letter, in the letter's colour.
        QCOMPARE(QColor(c.pixel(c.width() / 2, c.height() - 10)), reussie.texte);

        r.puis([&](QWidget* dialogue) {
            QCOMPARE(f->Label5->caption().isEmpty(), false);
            const QStringList a_la_fin = paires_trop_faibles(*f);
            QVERIFY2(a_la_fin.isEmpty(), qPrintable(a_la_fin.join(QStringLiteral(" ; "))));
            QCOMPARE(f->Label5->color(), contraste_eleve().fond_perdu);
            bouton_nomme(dialogue, QStringLiteral("Continuer"))->click();
        });
        for (const char c : {'z', 'y', 'w', 'v'}) {
            if (r.restantes() == 0) break;
            const char lettre[] = {c, 0};
            jouer(*f, lettre);
        }
        QCOMPARE(r.restantes(), std::size_t{0});
        fautes = paires_trop_faibles(*f);
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QStringLiteral(" ; "))));
    }

    // Off by default; turned on and off again, the window is drawn as it
    // was, the colours its handlers set meanwhile included.
    void eteint_rend_le_dessin()
    {
        Dossier d;
        preparer(d, QString());
        Repondeur r;
        auto f = ouvrir_fenetre(d);
        QVERIFY(!f->preferences_du_joueur().contraste_eleve);
        for (Panneau* t : f->tuiles()) QVERIFY(!t->aspectImpose());
        const QImage neuve = image_de(f.get());
        contraste_choisi(*f, true);
        QVERIFY(image_de(f.get()) != neuve);
        jouer(*f, "cx");
        contraste_choisi(*f, false);
        const QImage apres = image_de(f.get());

        Dossier d2;
        preparer(d2, QString());
        auto g = ouvrir_fenetre(d2);
        jouer(*g, "cx");
        QCOMPARE(apres, image_de(g.get()));
        QCOMPARE(tuile(*f, 'x')->color(), couleur_qt(couleur_rgb(253, 137, 88)));
        QCOMPARE(r.restantes(), std::size_t{0});
    }

    // The option kept in settings line 6 at the close, and only while on.
    void garde_dans_les_parametres()
    {
        Dossier d;
        preparer(d, QString());
        {
            auto f = ouvrir_fenetre(d);
            contraste_choisi(*f, true);
            f->close();
        }
        QCOMPARE(d.lignes_parametres().value(5), QStringLiteral("indices=1;repetitions=0;contraste=1"));
        {
            auto f = ouvrir_fenetre(d);
            QVERIFY(f->preferences_du_joueur().contraste_eleve);
            contraste_choisi(*f, false);
            f->close();
        }
        QCOMPARE(d.lignes_parametres().value(5), QString());
    }
};

QTEST_MAIN(TestContraste)
#include "test_contraste.moc"
