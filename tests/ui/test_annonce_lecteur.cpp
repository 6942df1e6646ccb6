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
    QString libelle;  // its label's text: what Orca speaks and brailles
};

std::vector<evenement> recus;
const QObject* suivi = nullptr;

// What the bridge would have read of the object at each event.
void noter(QAccessibleEvent* e)
{
    if (!suivi || (e->object() != suivi && e->object()->parent() != suivi)) return;
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(const_cast<QObject*>(suivi));
    QAccessibleInterface* libelle = i && i->childCount() == 1 ? i->child(0) : nullptr;
    recus.push_back({e->type(), e->object() == suivi ? i->role() : QAccessible::StaticText,
                     i ? i->text(QAccessible::Name) : QString(),
                     libelle ? libelle->text(QAccessible::Name) : QString()});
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
            const auto montre = std::find_if(recus.begin(), recus.end(), [](const evenement& e) {
                return e.type == QAccessible::ObjectShow && e.role == QAccessible::Notification;
            });
            QVERIFY2(montre != recus.end(), qPrintable(phrase));
            // The sentence is in its one label, and the notification has no
            // name that would hide that label from Orca's braille.
            QCOMPARE(montre->libelle, phrase);
            QCOMPARE(montre->nom, QString());
        }
        // It takes no room: nothing of the window is covered or clickable.
        QVERIFY(annonce->geometry().isEmpty());
        QCOMPARE(fenetre.childAt(0, 0), nullptr);
        suivi = nullptr;
    }
};

QTEST_MAIN(TestAnnonceLecteur)
#include "test_annonce_lecteur.moc"
