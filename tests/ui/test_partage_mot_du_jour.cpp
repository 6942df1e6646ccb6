// SPDX-License-Identifier: GPL-3.0-or-later
// The daily word's result as a text for the clipboard, in squares and in
// letters, read back as a friend would; and whether the desktop can draw
// the squares.
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "core/partie.hpp"
#include "ui/dialogs/partage_mot_du_jour.hpp"

// Needed so that QTest::addColumn and QFETCH can carry resultat_du_jour values.
Q_DECLARE_METATYPE(resultat_du_jour)

namespace {

using namespace std::chrono;
using enum coup_du_jour;

// Builds a calendar day from plain numbers, so expected dates read as jour(2028, 2, 29).
constexpr jour_calendaire jour(int a, unsigned m, unsigned j) { return {year(a), month(m), day(j)}; }

// In a shared result blue marks a hit and orange a miss; lire turns them into 'O' and 'X'.
const QString bleu = QStringLiteral("🟦");
const QString orange = QStringLiteral("🟧");

// What a friend's program reads of a shared result, in either form.
struct lu {
    int numero = 0;
    QString issue;
    int rates = 0;
    QString essais;
    QString coups;  // 'O' a hit, 'X' a miss
};

// The pattern is anchored and accepts "raté" or "ratés". The second line must be all squares or
// all letters, and it may be empty. "…trouvé, 2 ratés sur 7\n🟦🟧🟧🟦🟦🟦" reads as 42, "trouvé", 2,
// "7", "OXXOOO", and a text without " sur N" gives essais "sans limite".
std::optional<lu> lire(const QString& texte)
{
    static const QRegularExpression forme(QStringLiteral(
        "^Trilvane n°\u00A0(\\d+) — (trouvé|perdu), (\\d+) ratés?(?: sur (\\d+)|, essais sans limite)\n((?:🟦|🟧)*|[OX]*)$"));
    const QRegularExpressionMatch m = forme.match(texte);
    if (!m.hasMatch()) return std::nullopt;
    QString coups = m.captured(5);
    coups.replace(bleu, QStringLiteral("O")).replace(orange, QStringLiteral("X"));
    return lu{m.captured(1).toInt(), m.captured(2), m.captured(3).toInt(),
              m.captured(4).isEmpty() ? QStringLiteral("sans limite") : m.captured(4), coups};
}

}  // namespace

class TestPartage : public QObject {
    Q_OBJECT

private slots:
    void texte_data();
    void texte();
    void ni_le_mot_ni_ses_lettres();
    void dans_le_presse_papiers();
    void jour_de_qt();
    void police_emoji_selon_fontconfig();
};

void TestPartage::texte_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<resultat_du_jour>("resultat");
    QTest::addColumn<QString>("attendu");
    QTest::addColumn<QString>("coups");
    // The fields are the win flag, the misses, the attempt limit and the moves; a limit of 0 is
    // written as "essais sans limite".
    QTest::newRow("trouvé") << 42 << resultat_du_jour{true, 2, 7, {reussi, rate, rate, reussi, reussi, reussi}}
                            << QStringLiteral("Trilvane n°\u00A042 — trouvé, 2 ratés sur 7\n🟦🟧🟧🟦🟦🟦")
                            << QStringLiteral("OXXOOO");
    QTest::newRow("perdu") << 1 << resultat_du_jour{false, 7, 7, {rate, rate, rate, reussi, rate, rate, rate, rate}}
                           << QStringLiteral("Trilvane n°\u00A01 — perdu, 7 ratés sur 7\n🟧🟧🟧🟦🟧🟧🟧🟧")
                           << QStringLiteral("XXXOXXXX");
    QTest::newRow("un raté") << 400 << resultat_du_jour{true, 1, 7, {rate, reussi}}
                             << QStringLiteral("Trilvane n°\u00A0400 — trouvé, 1 raté sur 7\n🟧🟦") << QStringLiteral("XO");
    QTest::newRow("abandonné d'emblée") << 3 << resultat_du_jour{false, 0, 7, {}}
                                        << QStringLiteral("Trilvane n°\u00A03 — perdu, 0 raté sur 7\n") << QString();
    QTest::newRow("joué sans limite") << 2 << resultat_du_jour{true, 3, 0, {rate, rate, rate, reussi}}
                                      << QStringLiteral("Trilvane n°\u00A02 — trouvé, 3 ratés, essais sans limite\n🟧🟧🟧🟦")
                                      << QStringLiteral("XXXO");
}

// Both forms read back to the same result; the second holds no emoji.
void TestPartage::texte()
{
    QFETCH(int, numero);
    QFETCH(resultat_du_jour, resultat);
    QFETCH(QString, attendu);
    QFETCH(QString, coups);
    const QString carres = texte_a_partager(numero, resultat, forme_du_partage::carres);
    const QString lettres = texte_a_partager(numero, resultat, forme_du_partage::texte);
    QCOMPARE(carres, attendu);
    // The letters form keeps the squares form's first line and replaces only the second line with
    // 'O'/'X'.
    QCOMPARE(lettres, attendu.section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n') + coups);
    for (const QString& t : {carres, lettres}) {
        const std::optional<lu> l = lire(t);
        QVERIFY2(l, qPrintable(t));
        QCOMPARE(l->numero, numero);
        QCOMPARE(l->issue, resultat.gagne ? QStringLiteral("trouvé") : QStringLiteral("perdu"));
        QCOMPARE(l->rates, resultat.rates);
        // The number of misses stated must match the 'X' count, for example 7 in "XXXOXXXX".
        QCOMPARE(l->rates, int(l->coups.count(QLatin1Char('X'))));
        QCOMPARE(l->coups, coups);
    }
    // Every character of the letters form must lie below U+2100. The em dash, "°" and the
    // non-breaking space pass; any emoji, or any surrogate half, would fail.
    for (const QChar c : lettres) QVERIFY(!c.isSurrogate() && c.unicode() < 0x2100);
}

// A real game: what is shared says how it went, and nothing of the word.
void TestPartage::ni_le_mot_ni_ses_lettres()
{
    partie p;
    p.changer_de_liste("ZYGOMATIQUE", false);
    p.commencer("ZYGOMATIQUE", regle_essais::sept_vies);
    suivi_du_jour s;
    s.commencer(p);
    // B and C are not in ZYGOMATIQUE, so the moves read "OXOOOOXOOOOOO". Only Z, Y, G, M and Q are
    // checked because the word's other letters also occur in the fixed text, as in "Trilvane" or
    // "trouvé".
    for (char c : QByteArrayLiteral("ZBYGOMCATIQUE")) {
        p.jouer(c);
        s.apres_un_coup(p);
    }
    QVERIFY(s.resultat());
    for (auto forme : {forme_du_partage::carres, forme_du_partage::texte}) {
        const QString t = texte_a_partager(58, *s.resultat(), forme);
        const std::optional<lu> l = lire(t);
        QVERIFY2(l, qPrintable(t));
        QCOMPARE(l->numero, 58);
        QCOMPARE(l->issue, QStringLiteral("trouvé"));
        QCOMPARE(l->essais, QStringLiteral("7"));
        QCOMPARE(l->coups, QStringLiteral("OXOOOOXOOOOOO"));
        for (const QChar c : QStringLiteral("ZYGMQ")) QVERIFY2(!t.contains(c, Qt::CaseInsensitive), qPrintable(t));
    }
}

// copier_le_resultat returns the same text that it puts on the clipboard; this needs the
// QGuiApplication that main builds.
void TestPartage::dans_le_presse_papiers()
{
    const resultat_du_jour r{true, 1, 7, {reussi, rate, reussi}};
    for (auto forme : {forme_du_partage::carres, forme_du_partage::texte}) {
        const QString t = copier_le_resultat(12, r, forme);
        QCOMPARE(t, texte_a_partager(12, r, forme));
        QCOMPARE(QGuiApplication::clipboard()->text(), t);
    }
}

void TestPartage::jour_de_qt()
{
    // Covers a leap day, a year's last day and year 1, and checks date_de on the way back.
    QCOMPARE(jour_de(QDate(2028, 2, 29)), jour(2028, 2, 29));
    QCOMPARE(jour_de(QDate(2026, 12, 31)), jour(2026, 12, 31));
    QCOMPARE(jour_de(QDate(1, 1, 1)), jour(1, 1, 1));
    QCOMPARE(date_de(jour(2028, 2, 29)), QDate(2028, 2, 29));
    QVERIFY(aujourd_hui().ok());
    QCOMPARE(aujourd_hui(), jour_de(QDate::currentDate()));
}

namespace {

// This program's answer under a fontconfig set up on the fonts of dossier
// alone, asked in a child of its own: fontconfig reads its set-up once.
bool couleur_dans_un_enfant(const QString& dossier)
{
    // Writes a fontconfig set-up that lists only dossier and keeps its cache in a scratch folder,
    // so no system cache is read or written.
    QTemporaryDir cache;
    QFile conf(cache.filePath(QStringLiteral("fonts.conf")));
    if (!conf.open(QIODevice::WriteOnly)) return false;
    conf.write("<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig><dir>" +
               dossier.toUtf8() + "</dir><cachedir>" + cache.path().toUtf8() + "</cachedir></fontconfig>");
    conf.close();
    QProcess enfant;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FONTCONFIG_FILE"), conf.fileName());
    env.insert(QStringLiteral("TRILVANE_QUESTION_EMOJI"), QStringLiteral("1"));
    enfant.setProcessEnvironment(env);
    // The child sees TRILVANE_QUESTION_EMOJI and answers through its exit code, 10 or 11, before
    // any test runs. A timeout or a crash gives a code other than 10 and so counts as false.
    enfant.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-silent")});
    enfant.waitForFinished(60000);
    return enfant.exitCode() == 10;
}

}  // namespace

// fontconfig's answer: a folder of the colour emoji font, and one of plain
// fonts only.
void TestPartage::police_emoji_selon_fontconfig()
{
    // Without the colour emoji font there is nothing to compare against, so the test is skipped
    // rather than failed.
    const QString noto = QStringLiteral("/usr/share/fonts/truetype/noto");
    if (!QFileInfo::exists(noto + QStringLiteral("/NotoColorEmoji.ttf")))
        QSKIP("NotoColorEmoji.ttf absente : installer fonts-noto-color-emoji");
    QVERIFY(couleur_dans_un_enfant(noto));
    QVERIFY(!couleur_dans_un_enfant(QStringLiteral("/usr/share/fonts/truetype/liberation")));
}

// The child branch is checked before any QGuiApplication is built, so the emoji question is asked
// and answered without running the tests.
int main(int argc, char** argv)
{
    // The child that police_emoji_selon_fontconfig starts.
    if (qEnvironmentVariableIsSet("TRILVANE_QUESTION_EMOJI")) return police_emoji_en_couleur() ? 10 : 11;
    QGuiApplication app(argc, argv);
    TestPartage t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_partage_mot_du_jour.moc"
