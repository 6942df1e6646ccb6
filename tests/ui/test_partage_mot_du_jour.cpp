// SPDX-License-Identifier: GPL-3.0-or-later
// The daily word's result as a text for the clipboard.
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "core/partie.hpp"
#include "ui/dialogs/partage_mot_du_jour.hpp"

Q_DECLARE_METATYPE(resultat_du_jour)

namespace {

using namespace std::chrono;
using enum coup_du_jour;

constexpr jour_calendaire jour(int a, unsigned m, unsigned j) { return {year(a), month(m), day(j)}; }

}  // namespace

class TestPartage : public QObject {
    Q_OBJECT

private slots:
    void texte_data();
    void texte();
    void ni_le_mot_ni_ses_lettres();
    void dans_le_presse_papiers();
    void jour_de_qt();
};

void TestPartage::texte_data()
{
    QTest::addColumn<resultat_du_jour>("resultat");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("gagne") << resultat_du_jour{true, 2, 7, {reussi, rate, reussi, reussi, rate, reussi}}
                           << QStringLiteral("Trilvane — mot du jour du 17/12/2026\ngagné, 2 ratés sur 7 essais\n"
                                             "🟩🟥🟩🟩🟥🟩");
    QTest::newRow("perdu") << resultat_du_jour{false, 5, 5, {rate, rate, rate, rate, rate}}
                           << QStringLiteral("Trilvane — mot du jour du 17/12/2026\nperdu, 5 ratés sur 5 essais\n"
                                             "🟥🟥🟥🟥🟥");
    QTest::newRow("sans rate") << resultat_du_jour{true, 0, 7, {reussi}}
                               << QStringLiteral("Trilvane — mot du jour du 17/12/2026\ngagné, 0 raté sur 7 essais\n🟩");
    QTest::newRow("un rate un essai") << resultat_du_jour{false, 1, 1, {rate}}
                                      << QStringLiteral("Trilvane — mot du jour du 17/12/2026\nperdu, 1 raté sur 1 essai\n🟥");
    QTest::newRow("sans limite") << resultat_du_jour{true, 3, 0, {rate, rate, rate, reussi}}
                                 << QStringLiteral("Trilvane — mot du jour du 17/12/2026\ngagné, 3 ratés, essais sans limite\n"
                                                   "🟥🟥🟥🟩");
}

void TestPartage::texte()
{
    QFETCH(resultat_du_jour, resultat);
    QFETCH(QString, attendu);
    QCOMPARE(texte_a_partager(jour(2026, 12, 17), resultat), attendu);
}

// A real game: what is shared says how it went, and nothing of the word.
void TestPartage::ni_le_mot_ni_ses_lettres()
{
    partie p;
    p.changer_de_liste("ZYGOMATIQUE", false);
    p.commencer("ZYGOMATIQUE", regle_essais::sept_vies);
    suivi_du_jour s;
    s.commencer(p);
    for (char c : QByteArrayLiteral("ZBYGOMCATIQUE")) {
        p.jouer(c);
        s.apres_un_coup(p);
    }
    QVERIFY(s.resultat());
    const QString t = texte_a_partager(jour(2028, 2, 29), *s.resultat());
    const QStringList lignes = t.split(QLatin1Char('\n'));
    QCOMPARE(lignes.size(), 3);
    QCOMPARE(lignes[0], QStringLiteral("Trilvane — mot du jour du 29/02/2028"));
    QCOMPARE(lignes[1], QStringLiteral("gagné, 2 ratés sur 7 essais"));
    QCOMPARE(lignes[2], QStringLiteral("🟩🟥🟩🟩🟩🟩🟥🟩🟩🟩🟩🟩🟩"));
    QVERIFY(!t.contains(QStringLiteral("ZYGO"), Qt::CaseInsensitive));
}

void TestPartage::dans_le_presse_papiers()
{
    const resultat_du_jour r{true, 1, 5, {reussi, rate, reussi}};
    const QString t = copier_le_resultat(jour(2027, 1, 1), r);
    QCOMPARE(t, texte_a_partager(jour(2027, 1, 1), r));
    QCOMPARE(QGuiApplication::clipboard()->text(), t);
}

void TestPartage::jour_de_qt()
{
    QCOMPARE(jour_de(QDate(2028, 2, 29)), jour(2028, 2, 29));
    QCOMPARE(jour_de(QDate(2026, 12, 31)), jour(2026, 12, 31));
    QCOMPARE(jour_de(QDate(1, 1, 1)), jour(1, 1, 1));
    QVERIFY(aujourd_hui().ok());
    QCOMPARE(aujourd_hui(), jour_de(QDate::currentDate()));
}

QTEST_MAIN(TestPartage)
#include "test_partage_mot_du_jour.moc"
