// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's sentence after a play: what Qt hands the AT-SPI bridge, in
// the order Orca needs, while the focus stays where the player left it.

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>

#include <vector>

#include "ui/voice/annonce_lecteur.hpp"

namespace {

struct evenement {
    QAccessible::Event type;
    QAccessible::Role role;
    QString nom;
};

std::vector<evenement> recus;
const QObject* suivi = nullptr;

// What the bridge would have read of the object at each event.
void noter(QAccessibleEvent* e)
{
    if (e->object() != suivi) return;
    QAccessibleInterface* i = e->accessibleInterface();
    recus.push_back({e->type(), i ? i->role() : QAccessible::NoRole, i ? i->text(QAccessible::Name) : QString()});
}

}  // namespace

class TestAnnonceLecteur : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt hands events on only while a reader is there: the platform's
        // accessibility is switched on as a reader's arrival would.
        QPlatformAccessibility* plateforme = QGuiApplicationPrivate::platformIntegration()->accessibility();
        if (!plateforme) QSKIP("this platform has no accessibility");
        plateforme->setActive(true);
        QAccessible::installUpdateHandler(noter);
    }

    void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }

    void annonce_sans_deplacer_le_focus()
    {
        QWidget fenetre;
        fenetre.resize(300, 200);
        auto* tuile = new QPushButton(QStringLiteral("C"), &fenetre);
        tuile->move(50, 50);
        auto* annonce = new annonce_lecteur(&fenetre);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowActive(&fenetre));
        tuile->setFocus();
        QCOMPARE(QApplication::focusWidget(), tuile);
        suivi = annonce;
        recus.clear();

        const QString trouve = QStringLiteral("c : trouvé, mot à deviner : c, blanc, blanc, blanc");
        // The same sentence twice (a letter played again) is said twice.
        for (const QString& phrase : {trouve, QStringLiteral("z : raté, 4 essais restants"), trouve}) {
            recus.clear();
            annonce->annoncer(phrase);
            QCOMPARE(QApplication::focusWidget(), tuile);
            std::vector<QAccessible::Event> types;
            for (const auto& e : recus) types.push_back(e.type);
            const auto montre = std::find(types.begin(), types.end(), QAccessible::ObjectShow);
            const auto renomme = std::find(types.begin(), types.end(), QAccessible::NameChanged);
            QVERIFY2(montre != types.end(), qPrintable(phrase));
            QVERIFY2(renomme < montre, "the reader must know the new name before it shows");
            const evenement& e = recus[static_cast<std::size_t>(montre - types.begin())];
            QCOMPARE(e.role, QAccessible::Notification);
            QCOMPARE(e.nom, phrase);
        }
        // It takes no room: nothing of the window is covered or clickable.
        QVERIFY(annonce->geometry().isEmpty());
        QCOMPARE(fenetre.childAt(0, 0), nullptr);
        suivi = nullptr;
    }
};

QTEST_MAIN(TestAnnonceLecteur)
#include "test_annonce_lecteur.moc"
