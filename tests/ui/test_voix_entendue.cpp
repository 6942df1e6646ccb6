// SPDX-License-Identifier: GPL-3.0-or-later
// The window's voice as the player hears it: a game played to its end with
// "Dire le mot à la fin", its real engine speaking through a Speech
// Dispatcher and a PulseAudio of the test's own, the null sink recorded.
// And without any voice to be had, the options greyed and the game played.

#include <QCheckBox>
#include <QLibraryInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTextToSpeech>

#include <cmath>
#include <cstdint>
#include <vector>

#include "outils.hpp"
#include "serveurs_de_son.hpp"
#include "ui/voice/voix.hpp"

namespace {

// A stretch of 20 ms is sound when its RMS passes this; the null sink's
// silence is all zeros.
constexpr int echantillons_par_tranche = serveur_de_son::frequence / 50;
constexpr double seuil = 300;

bool tranche_sonore(const std::vector<std::int16_t>& e, std::size_t debut)
{
    double somme = 0;
    for (std::size_t i = debut; i < debut + echantillons_par_tranche; ++i) somme += double(e[i]) * e[i];
    return std::sqrt(somme / echantillons_par_tranche) > seuil;
}

int tranches_sonores(const std::vector<std::int16_t>& e)
{
    int n = 0;
    for (std::size_t d = 0; d + echantillons_par_tranche <= e.size(); d += echantillons_par_tranche)
        n += tranche_sonore(e, d);
    return n;
}

// Samples after the last loud one; -1 while nothing was heard.
long silence_final(const std::vector<std::int16_t>& e)
{
    for (std::size_t i = e.size(); i-- > 0;)
        if (std::abs(e[i]) > seuil) return static_cast<long>(e.size() - 1 - i);
    return -1;
}

// Settings line 7 as the preferences write it.
const QByteArray mot_dit_a_la_fin = "voix_fin=1;nommer_lettres=0;dictee=0";
const QByteArray toutes_les_options = "voix_fin=1;nommer_lettres=1;dictee=1";

void ecrire_les_parametres(const Dossier& d, const QByteArray& liste, const QByteArray& ligne7)
{
    d.ecrire(QStringLiteral("liste.txt"), liste);
    d.parametres({d.racine(), QStringLiteral("liste.txt"), QStringLiteral("0"), QStringLiteral("3"),
                  QStringLiteral("11597567"), QString(), QString::fromLatin1(ligne7), QString(), QString(),
                  QString()});
}

// Where a child finds Qt's plugins, the voice's excepted.
const char* sans_greffon = "TRILVANE_TEST_SANS_GREFFON_DE_VOIX";

// In the child, before Qt starts: a plugin folder of links to Qt's own
// folders, all but the voice's.
void cacher_le_greffon_de_voix()
{
    const QByteArray ici = qgetenv(sans_greffon);
    if (ici.isEmpty()) return;
    const QDir qt(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    const QDir miroir(QFile::decodeName(ici));
    for (const QString& sous : qt.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (sous != QLatin1String("texttospeech")) QFile::link(qt.filePath(sous), miroir.filePath(sous));
    QCoreApplication::setLibraryPaths({miroir.path()});
}

}  // namespace

class TestVoixEntendue : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { preparer_les_tests_de_fenetre(); }
    void cleanup()
    {
        preparer_les_tests_de_fenetre();
        qunsetenv("SPEECHD_CMD");
        if (runtime_.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", runtime_);
    }

    void mot_et_definition_entendus();
    void sans_voix_la_partie_va_a_sa_fin_data();
    void sans_voix_la_partie_va_a_sa_fin();

private:
    void entendre_la_fin(const serveur_de_son& son, const QByteArray& liste, const char* lettres, int& tranches);
    void jouer_sans_voix();

    const QByteArray runtime_ =
        qEnvironmentVariableIsSet("XDG_RUNTIME_DIR") ? qgetenv("XDG_RUNTIME_DIR") : QByteArray();
};

// A game won with the word said at its end: what the null sink played
// from then until the voice fell silent.
void TestVoixEntendue::entendre_la_fin(const serveur_de_son& son, const QByteArray& liste, const char* lettres,
                                       int& tranches)
{
    enregistrement e;
    const QString pourquoi = e.demarrer(son);
    QVERIFY2(pourquoi.isEmpty(), qPrintable(pourquoi));
    // The monitor's silence flows as soon as parec listens.
    QTRY_VERIFY_WITH_TIMEOUT(!e.echantillons().empty(), 60000);

    Dossier d;
    ecrire_les_parametres(d, liste, mot_dit_a_la_fin);
    Repondeur r;
    r.puis(cliquer(QStringLiteral("Continuer")));
    auto f = ouvrir_fenetre(d);
    QList<QTextToSpeech::State> etats;
    connect(&f->voix(), &voix_de_synthese::etat_change, this, [&](QTextToSpeech::State s) { etats << s; });
    jouer(*f, lettres);
    QCOMPARE(r.vus.size(), 1);
    QVERIFY2(r.vus.first().contains(QStringLiteral("Partie gagnée")), qPrintable(r.vus.first()));

    const auto parle_puis_se_tait = [&] {
        const auto parle = etats.indexOf(QTextToSpeech::Speaking);
        return parle >= 0 && etats.indexOf(QTextToSpeech::Ready, parle) > parle;
    };
    // The sink plays in real time: a second of silence after the voice's
    // end is all of it recorded, however slow the machine.
    std::vector<std::int16_t> son_enregistre;
    QTRY_VERIFY_WITH_TIMEOUT(parle_puis_se_tait() && (son_enregistre = e.echantillons(),
                                                      silence_final(son_enregistre) >= serveur_de_son::frequence),
                             180000);
    QVERIFY(e.en_marche());
    QVERIFY2(!etats.contains(QTextToSpeech::Error), qPrintable(QDebug::toString(etats)));
    tranches = tranches_sonores(son_enregistre);
    qInfo("%d ms de son", tranches * 20);
}

// A short word, a long one, the long one with its definition: each heard,
// each longer than the one before.
void TestVoixEntendue::mot_et_definition_entendus()
{
#if defined(__SANITIZE_ADDRESS__)
    // The engine reads espeak-ng's voices, thousands of them, in code the
    // sanitizer slows a hundredfold: minutes instead of seconds.
    QSKIP("sous AddressSanitizer, l'ouverture des voix d'espeak-ng prend des minutes");
#endif
    if (QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty()) QSKIP("parec n'est pas installé");
    serveur_de_son son;
    if (const QString pourquoi = son.demarrer(); !pourquoi.isEmpty()) QSKIP(qPrintable(pourquoi));
    serveur_de_parole parole;
    if (const QString pourquoi = parole.demarrer(espeak_ng_par("pulse"), &son); !pourquoi.isEmpty())
        QSKIP(qPrintable(pourquoi));
    qputenv("SPEECHD_ADDRESS", parole.adresse());

    struct fin_a_entendre {
        const char* liste;
        const char* lettres;
        int tranches = 0;
    };
    fin_a_entendre parties[] = {
        {"chat\r\n", "chat"},
        {"anticonstitutionnellement\r\n", "anticosuelm"},
        {"anticonstitutionnellement;d'une manière contraire à la constitution, au mépris des lois fondamentales "
         "de l'État\r\n",
         "anticosuelm"},
    };
    for (fin_a_entendre& p : parties) {
        entendre_la_fin(son, cp(p.liste), p.lettres, p.tranches);
        if (QTest::currentTestFailed()) return;
    }
    const int court = parties[0].tranches, long_ = parties[1].tranches, defini = parties[2].tranches;
    const QString mesures = QStringLiteral("%1, %2, %3 tranches").arg(court).arg(long_).arg(defini);
    // Speech, not a click: a tenth of a second at the least.
    QVERIFY2(court >= 5, qPrintable(mesures));
    QVERIFY2(long_ > 2 * court, qPrintable(mesures));
    // The definition said after the word, not in its place.
    QVERIFY2(defini > long_ * 3 / 2, qPrintable(mesures));
}

void TestVoixEntendue::sans_voix_la_partie_va_a_sa_fin_data()
{
    QTest::addColumn<QString>("absent");
    QTest::newRow("serveur") << "serveur";
    QTest::newRow("programme") << "programme";
    QTest::newRow("greffon") << "greffon";
}

// Every voice option on, and no voice to be had: the engine answers no, the
// game is played to its end as without them, and the dialog greys them.
void TestVoixEntendue::sans_voix_la_partie_va_a_sa_fin()
{
    QFETCH(QString, absent);
    if (absent == QLatin1String("programme")) {
        // libspeechd starts the server it finds no socket of, from its
        // installed path unless told another.
        QTemporaryDir runtime;
        qunsetenv("SPEECHD_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        qputenv("SPEECHD_CMD", QFile::encodeName(runtime.filePath(QStringLiteral("absent/speech-dispatcher"))));
        jouer_sans_voix();
        return;
    }
    if (absent == QLatin1String("serveur") || qEnvironmentVariableIsSet(sans_greffon)) {
        if (qEnvironmentVariableIsSet(sans_greffon))
            QVERIFY(!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")));
        jouer_sans_voix();
        return;
    }
    // Qt's plugins are found before the first window: hidden in a child.
    QTemporaryDir miroir;
    QProcess enfant;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(sans_greffon), miroir.path());
    enfant.setProcessEnvironment(env);
    enfant.setProcessChannelMode(QProcess::MergedChannels);
    enfant.start(QCoreApplication::applicationFilePath(), {QStringLiteral("sans_voix_la_partie_va_a_sa_fin:greffon")});
    QVERIFY(enfant.waitForFinished(240000));
    const QString sortie = QString::fromLocal8Bit(enfant.readAll());
    QVERIFY2(enfant.exitStatus() == QProcess::NormalExit && enfant.exitCode() == 0, qPrintable(sortie));
    QVERIFY2(sortie.contains(QStringLiteral("PASS   : TestVoixEntendue::sans_voix_la_partie_va_a_sa_fin(greffon)")),
             qPrintable(sortie));
}

void TestVoixEntendue::jouer_sans_voix()
{
    Dossier d;
    ecrire_les_parametres(d, cp("chat;félin\r\n"), toutes_les_options);
    Repondeur r;
    r.puis(cliquer(QStringLiteral("Continuer")));
    auto f = ouvrir_fenetre(d);
    QVERIFY(f->voix().ouverte());
    QTRY_VERIFY_WITH_TIMEOUT(!f->voix().disponibilite_attendue(), 120000);
    jouer(*f, "chat");
    QCOMPARE(r.vus, QStringList{QStringLiteral("\n  Partie gagnée __________________\n\navec : <chat>\n\nfélin\n")});
    QCOMPARE(lignes(f->Memo1), QStringList{QStringLiteral("<chat>=4        \tgagné\t4 ok\t0 faux")});

    QList<bool> actives;
    QStringList raisons;
    r.puis([&](QWidget* dialogue) {
        for (QCheckBox* c : dialogue->findChildren<QCheckBox*>()) {
            actives << c->isEnabled();
            raisons << c->toolTip();
        }
        cliquer(QStringLiteral("Annuler"))(dialogue);
    });
    f->PreferencesClick();
    const QString raison = QStringLiteral("aucune voix française : installez speech-dispatcher-espeak-ng");
    // Class mode and review with the game's options, never greyed.
    QCOMPARE(actives, (QList<bool>{true, true, true, true, false, false, false}));
    QCOMPARE(raisons, (QStringList{QString(), QString(), QString(), QString(), raison, raison, raison}));
    QCOMPARE(f->voix().etat(), QTextToSpeech::Ready);
}

int main(int argc, char** argv)
{
    cacher_le_greffon_de_voix();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestVoixEntendue t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_voix_entendue.moc"
