// SPDX-License-Identifier: GPL-3.0-or-later
// The list read ahead at start-up: taken only when it is the reading the
// start-up would make, and then the same lists as that reading.

#include "outils.hpp"

#include "lists/lecteur_de_fichiers.hpp"
#include "lists/liste_mots.hpp"
#include "storage/parametres.hpp"

namespace {

// Four CRLF-ended entries, two with a definition after the semicolon. It is written as both
// liste.txt and autre.txt, so the rows differ only by path, minimum and what happens to the file
// afterwards.
const QByteArray liste_courte = cp("chat;félin\r\nchien\r\nbateau;navire\r\nhippopotame\r\n");

// The count is checked first, so every index used below exists in both lists. Order matters: the
// same texts in another order do not match.
bool memes_textes(const liste_textes& a, const liste_textes& b)
{
    if (a.count() != b.count()) return false;
    for (std::size_t i = 0; i < a.count(); ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

// What lire_liste leaves of a list, the way the start-up reads it.
void comparer_a_la_lecture(const listes_de_mots& pris, const std::string& chemin, std::size_t minimum)
{
    // A fresh reading with the same path and minimum is the reference, and what was taken must
    // agree with it on all three lists, on what was left out and on the word-count text. A failing
    // check returns from this helper only, but QTest has already recorded the failure, so the
    // calling test still fails.
    listes_de_mots lu;
    QCOMPARE(lire_liste(lu, chemin, minimum).etat, etat_lecture::lu);
    QVERIFY(memes_textes(pris.liste_mots, lu.liste_mots));
    QVERIFY(memes_textes(pris.liste_definitions, lu.liste_definitions));
    QVERIFY(memes_textes(pris.liste_travail, lu.liste_travail));
    QCOMPARE(pris.bilan_lecture.lignes_trop_longues, lu.bilan_lecture.lignes_trop_longues);
    QCOMPARE(pris.bilan_lecture.aucun_mot_lisible, lu.bilan_lecture.aucun_mot_lisible);
    QCOMPARE(texte_nombre_mots(pris), texte_nombre_mots(lu));
}

// QString::toStdString yields UTF-8, the form in which every path here is handed to lire_liste and
// prendre.
std::string systeme(const QString& chemin) { return chemin.toStdString(); }

}  // namespace

class TestDemarrage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { preparer_les_tests_de_fenetre(); }

    void lecture_prise_data();
    void lecture_prise();
    void lecture_prise_une_fois();
    void fenetre_avec_la_lecture_anticipee_data();
    void fenetre_avec_la_lecture_anticipee();
    void lecture_anticipee_dit_ce_qu_elle_laisse();
};

// By these rows, a reading is taken only when the minimum asked for matches the one the third
// settings line gives: 0 and a non-numeric value give 1, 2 gives 7 and 8 gives 9. An empty ligne3
// writes no settings file at all.
void TestDemarrage::lecture_prise_data()
{
    QTest::addColumn<QString>("ligne3");         // the length option in the settings
    QTest::addColumn<QString>("demande");        // the list the start-up loads
    QTest::addColumn<int>("minimum");            // and its minimum
    QTest::addColumn<QString>("changement");     // what happens to the list in between
    QTest::addColumn<bool>("prise");

    QTest::newRow("la même lecture") << "0" << "liste.txt" << 1 << "" << true;
    QTest::newRow("option de longueur") << "2" << "liste.txt" << 7 << "" << true;
    QTest::newRow("option au-delà de la dernière") << "8" << "liste.txt" << 9 << "" << true;
    QTest::newRow("option non numérique") << "six" << "liste.txt" << 1 << "" << true;
    QTest::newRow("autre minimum") << "0" << "liste.txt" << 5 << "" << false;
    QTest::newRow("autre liste") << "0" << "autre.txt" << 1 << "" << false;
    QTest::newRow("liste récrite depuis") << "0" << "liste.txt" << 1 << "récrite" << false;
    QTest::newRow("liste effacée depuis") << "0" << "liste.txt" << 1 << "effacée" << false;
    QTest::newRow("liste absente") << "0" << "liste.txt" << 1 << "absente" << false;
    QTest::newRow("sans paramètres") << "" << "liste.txt" << 1 << "" << false;
}

void TestDemarrage::lecture_prise()
{
    QFETCH(QString, ligne3);
    QFETCH(QString, demande);
    QFETCH(int, minimum);
    QFETCH(QString, changement);
    QFETCH(bool, prise);
    Dossier d;
    // In the "absente" row liste.txt is never written, so there is nothing to read ahead.
    // autre.txt always exists, so the "autre liste" row is refused only on its path.
    if (changement != "absente") d.ecrire("liste.txt", liste_courte);
    d.ecrire("autre.txt", liste_courte);
    // The five settings lines are the folder, the list name, the length option, the tries option
    // and the colour. Only the third varies between rows.
    if (!ligne3.isEmpty()) d.parametres({d.racine(), "liste.txt", ligne3, "3", "11597567"});

    // Only trilvane.ini is written by d.parametres, and absent.ini never exists, so the read-ahead
    // has to get past a missing first candidate.
    lecture_anticipee anticipee(liste_des_parametres({systeme(d.chemin("absent.ini")), systeme(d.chemin("trilvane.ini"))}));
    // Waiting makes the reading complete before the list is rewritten or removed. Without it the
    // change could land first, and the rows expecting a refusal would not be testing a change made
    // since the reading.
    anticipee.attendre();
    // Adding one more word after the reading makes the file differ from what was read ahead.
    if (changement == "récrite") d.ecrire("liste.txt", liste_courte + cp("zèbre\r\n"));
    if (changement == "effacée") QVERIFY(QFile::remove(d.chemin("liste.txt")));

    const std::string chemin = systeme(d.racine() + "/" + demande);
    // An empty optional means the start-up must read the list itself.
    const auto lue = anticipee.prendre(chemin, static_cast<std::size_t>(minimum));
    QCOMPARE(lue.has_value(), prise);
    // Only a taken reading has contents to check against a fresh one.
    if (lue) comparer_a_la_lecture(*lue, chemin, static_cast<std::size_t>(minimum));
}

void TestDemarrage::lecture_prise_une_fois()
{
    Dossier d;
    d.liste_et_parametres(liste_courte);
    // There is no attendre here. The two calls with the same arguments show that a reading is
    // handed over once and the second call gets nothing.
    lecture_anticipee anticipee(liste_des_parametres({systeme(d.chemin("trilvane.ini"))}));
    const std::string chemin = systeme(d.racine() + "/liste.txt");
    QVERIFY(anticipee.prendre(chemin, 1));
    QVERIFY(!anticipee.prendre(chemin, 1));
}

// The window started with a reading made ahead shows what it shows without;
// a list chosen in the file dialog at start-up is read, not the one ahead.
void TestDemarrage::fenetre_avec_la_lecture_anticipee_data()
{
    QTest::addColumn<bool>("liste_manquante");
    QTest::newRow("liste des paramètres") << false;
    QTest::newRow("liste choisie au démarrage") << true;
}

void TestDemarrage::fenetre_avec_la_lecture_anticipee()
{
    QFETCH(bool, liste_manquante);
    Dossier d;
    // The length option is 1 here, and the window's lists are later checked against a reading with
    // minimum 5.
    d.liste_et_parametres(liste_courte, 1);
    // A different one-word list in a subfolder, so a list read from it cannot be mistaken for the
    // one read ahead.
    d.ecrire("ailleurs/liste.txt", cp("zèbre\r\n"));
    lecture_anticipee anticipee(liste_des_parametres({systeme(d.chemin("trilvane.ini"))}));
    anticipee.attendre();
    Repondeur r;
    if (liste_manquante) {
        // Gone once read ahead: the start-up asks for a list.
        QVERIFY(QFile::rename(d.chemin("liste.txt"), d.chemin("ailleurs/ancienne.txt")));
        r.puis(choisir_le_fichier(d.chemin("ailleurs/liste.txt")));
    }
    // The window reads through this reader, which holds the read-ahead; the window is never handed
    // the anticipee itself.
    lecteur_de_fichiers lecteur(&anticipee);
    TForm1 f(d.programme(), nullptr, &lecteur);

    const std::string chemin = systeme(liste_manquante ? d.chemin("ailleurs/liste.txt") : d.chemin("liste.txt"));
    comparer_a_la_lecture(f.seance().listes(), chemin, 5);
    QVERIFY(!f.seance().mode_extrait());
    QCOMPARE(f.Label14->caption(), QString::fromStdString(texte_nombre_mots(f.seance().listes())));
    QVERIFY(f.Label_masque->caption().contains(QLatin1Char('_')));
    // Every queued answer was used: the file dialog in the missing-list row, and no dialog at all
    // in the other row.
    QCOMPARE(r.restantes(), std::size_t{0});
}

// Read ahead, a list says what it left out as if the start-up had read it.
void TestDemarrage::lecture_anticipee_dit_ce_qu_elle_laisse()
{
    Dossier d;
    // Two lines exceed 4096 bytes: 5000 x's ended by CRLF, then 6000 y's with no line end. Both
    // are counted as left out, and the four short entries remain.
    d.liste_et_parametres(liste_courte + QByteArray(5000, 'x') + "\r\n" + QByteArray(6000, 'y'));
    lecture_anticipee anticipee(liste_des_parametres({systeme(d.chemin("trilvane.ini"))}));
    anticipee.attendre();
    Repondeur r;
    // Answers the message that reports the lines left out.
    r.puis(cliquer("OK"));
    lecteur_de_fichiers lecteur(&anticipee);
    TForm1 f(d.programme(), nullptr, &lecteur);
    QCOMPARE(r.vus, QStringList{QStringLiteral("La liste de mots\n<%1>\n: 2 lignes de plus de 4096 octets ont été "
                                               "laissées de côté.").arg(d.chemin("liste.txt"))});
    QCOMPARE(f.Label14->caption(), QStringLiteral(" 4 mots ou expressions"));
    QVERIFY(!anticipee.prendre(systeme(d.chemin("liste.txt")), 1));  // it was the one taken
}

QTEST_MAIN(TestDemarrage)
#include "test_demarrage.moc"
