// SPDX-License-Identifier: GPL-3.0-or-later
// The window under a Wayland compositor (tests/ui/wayland.sh starts one
// and runs this program on it): maximised, its frame within the output,
// its designed controls within what the compositor gave it.

#include <QScreen>
#include <QWindow>

#include "outils.hpp"
#include "ui/window/menu_principal.hpp"

class TestWayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            QSKIP("pas de compositeur Wayland : lancer par tests/ui/wayland.sh");
        preparer_les_tests_de_fenetre();
    }

    void dans_la_sortie()
    {
        QFETCH(QSize, sortie);
        Dossier d;
        d.liste_et_parametres(cp("chat;félin\r\n"));
        auto f = std::make_unique<TForm1>(d.programme());
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        QCOMPARE(f->screen()->geometry().size(), sortie);
        QTRY_VERIFY(f->windowState() & Qt::WindowMaximized);
        // Smaller than the design asks on this output: the compositor's size,
        // not the one the window started with.
        QTRY_VERIFY(f->frameGeometry().height() <= sortie.height());
        const QRect cadre = f->frameGeometry();
        QVERIFY2(cadre.width() <= sortie.width() && cadre.height() <= sortie.height(),
                 qPrintable(QStringLiteral("cadre %1×%2").arg(cadre.width()).arg(cadre.height())));
        QVERIFY(f->facteur() < 1.0);
        const QRect client = static_cast<QWidget*>(f.get())->rect();
        for (QWidget* w : std::initializer_list<QWidget*>{f->Menu_principal->bouton(), f->Dessin_pendu, f->Button3,
                                                          f->Button_quitter, f->Label13, f->Memo1}) {
            const QRect place(w->mapTo(f.get(), QPoint(0, 0)), w->size());
            QVERIFY2(client.contains(place), qPrintable(w->objectName()));
        }
    }

    void dans_la_sortie_data()
    {
        QTest::addColumn<QSize>("sortie");
        QTest::newRow("1366 × 768") << QSize(1366, 768);
    }
};

QTEST_MAIN(TestWayland)
#include "test_wayland.moc"
