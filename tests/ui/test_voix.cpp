// SPDX-License-Identifier: GPL-3.0-or-later
// The system's voice: which French it picks, and a real Speech Dispatcher of
// the test's own, on a private socket, speaking to libao's null output so
// that no sound server is needed.

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "serveurs_de_son.hpp"
#include "ui/voice/voix.hpp"

namespace {

const QByteArray espeak_ng = espeak_ng_par("libao");
// A module that speaks no language.
const QByteArray sans_langue = "AudioOutputMethod \"libao\"\n"
                               "AddModule \"dummy\" \"sd_dummy\" \"\"\n"
                               "DefaultModule dummy\n";

const char* raison_attendue = "aucune voix fran\xE7" "aise\xA0: installez speech-dispatcher-espeak-ng";

}  // namespace

class TestVoix : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        qunsetenv("SPEECHD_ADDRESS");
        QLocale::setDefault(QLocale::system());
    }

    void langue_choisie_data()
    {
        QTest::addColumn<QStringList>("offertes");
        QTest::addColumn<QString>("systeme");
        QTest::addColumn<QString>("choisie");  // empty: none
        const QStringList toutes{"en_GB", "fr_BE", "fr_FR", "fr_CH", "de_DE"};
        QTest::newRow("celle du système") << toutes << "fr_CH" << "fr_CH";
        QTest::newRow("système non français") << toutes << "en_US" << "fr_FR";
        QTest::newRow("français du système absent") << toutes << "fr_CA" << "fr_FR";
        QTest::newRow("ni la France ni le système") << QStringList{"de_DE", "fr_BE", "fr_CH"} << "de_DE" << "fr_BE";
        QTest::newRow("aucun français") << QStringList{"en_GB", "de_DE"} << "fr_FR" << "";
        QTest::newRow("rien d'offert") << QStringList{} << "fr_FR" << "";
    }

    void langue_choisie()
    {
        QFETCH(QStringList, offertes);
        QFETCH(QString, systeme);
        QFETCH(QString, choisie);
        QList<QLocale> locales;
        for (const QString& o : offertes) locales << QLocale(o);
        const auto l = langue_francaise(locales, QLocale(systeme));
        QCOMPARE(l ? l->name() : QString(), choisie);
    }

    // Nothing listens: no voice once the engine has tried, and what was
    // said meanwhile is dropped.
    void sans_serveur()
    {
        QTemporaryDir vide;
        qputenv("SPEECHD_ADDRESS", "unix_socket:" + QFile::encodeName(vide.filePath(QStringLiteral("sock"))));
        voix_de_synthese voix;
        QSignalSpy connue(&voix, &voix_de_synthese::disponibilite_connue);
        voix.dire("bonjour");
        QVERIFY(!voix.disponible());
        QCOMPARE(voix.raison(), std::string("voix en cours de d\xE9marrage\x85"));
        QVERIFY(connue.wait(60000));
        QCOMPARE(connue.first().first().toBool(), false);
        QVERIFY(!voix.disponible());
        QCOMPARE(voix.raison(), std::string(raison_attendue));
        voix.dire("bonjour");
        QCOMPARE(voix.etat(), QTextToSpeech::Ready);
    }

    void aucune_voix_francaise()
    {
        serveur_de_parole serveur;
        if (const QString pourquoi = serveur.demarrer(sans_langue); !pourquoi.isEmpty()) QSKIP(qPrintable(pourquoi));
        qputenv("SPEECHD_ADDRESS", serveur.adresse());
        voix_de_synthese voix;
        QSignalSpy connue(&voix, &voix_de_synthese::disponibilite_connue);
        voix.ouvrir();
        QVERIFY(connue.wait(60000));
        QVERIFY(!voix.disponible());
        QCOMPARE(voix.raison(), std::string(raison_attendue));
    }

    void voix_francaise_data()
    {
        QTest::addColumn<QString>("systeme");
        QTest::addColumn<QString>("langue");
        QTest::newRow("système suisse") << "fr_CH" << "fr_CH";
        QTest::newRow("système anglais") << "en_US" << "fr_FR";
    }

    // A French voice is found and a text goes through Speaking to Ready.
    void voix_francaise()
    {
        QFETCH(QString, systeme);
        QFETCH(QString, langue);
#if defined(__SANITIZE_ADDRESS__)
        // The engine reads espeak-ng's voices, thousands of them, in code
        // the sanitizer slows a hundredfold: minutes instead of seconds.
        QSKIP("sous AddressSanitizer, l'ouverture des voix d'espeak-ng prend des minutes");
#endif
        serveur_de_parole serveur;
        if (const QString pourquoi = serveur.demarrer(espeak_ng); !pourquoi.isEmpty()) QSKIP(qPrintable(pourquoi));
        qputenv("SPEECHD_ADDRESS", serveur.adresse());
        QLocale::setDefault(QLocale(systeme));

        voix_de_synthese voix;
        QList<QTextToSpeech::State> etats;
        connect(&voix, &voix_de_synthese::etat_change, this, [&](QTextToSpeech::State e) { etats << e; });
        const auto parle_puis_se_tait = [&] {
            const auto parle = etats.indexOf(QTextToSpeech::Speaking);
            return parle >= 0 && etats.indexOf(QTextToSpeech::Ready, parle) > parle;
        };
        QSignalSpy connue(&voix, &voix_de_synthese::disponibilite_connue);
        QCOMPARE(voix.etat(), QTextToSpeech::Ready);

        // Said while the engine opens: the last text waits for it.
        voix.dire("bonjour");
        voix.dire("z\xE8" "de, rat\xE9");
        QVERIFY(connue.wait(60000));
        QVERIFY(voix.disponible());
        QCOMPARE(voix.raison(), std::string());
        QCOMPARE(voix.langue().name(), langue);
        QTRY_VERIFY_WITH_TIMEOUT(parle_puis_se_tait(), 30000);

        // Once open, straight to the engine.
        etats.clear();
        voix.dire("chat. f\xE9lin");
        QTRY_VERIFY_WITH_TIMEOUT(parle_puis_se_tait(), 30000);
        QVERIFY2(!etats.contains(QTextToSpeech::Error), qPrintable(QDebug::toString(etats)));
    }
};

QTEST_GUILESS_MAIN(TestVoix)
#include "test_voix.moc"
