// SPDX-License-Identifier: GPL-3.0-or-later
// The real window, started on a temporary program folder with small lists,
// played with the mouse and the keyboard; its dialogs are answered by hand.

#include <QComboBox>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QListView>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrlQuery>

#include <sys/stat.h>

#include <algorithm>

#include "outils.hpp"
#include "ui/qt/apparence.hpp"

namespace {

// A single entry with a definition, so the word drawn is always chat.
const QByteArray liste_chat = cp("chat;félin\r\n");
// The history line for chat won with no miss: the word in angle brackets, its 4 letters, padding,
// then the result, hits and misses separated by tabs.
const QString ligne_chat_gagnee = QStringLiteral("<chat>=4        \tgagné\t4 ok\t0 faux");

// FullyEncoded keeps percent escapes such as %C3%A9 as they are, so the expected strings can spell
// them out.
QString requete(const QUrl& u) { return u.query(QUrl::FullyEncoded); }

// The colours of the custom wells as the dialog shows them, row by row.
QList<QColor> couleurs_personnalisees_vues(QColorDialog* dialogue)
{
    // The wells belong to a class Qt does not export, so they are found by the end of their class
    // name.
    QList<QWidget*> puits;
    for (QWidget* w : dialogue->findChildren<QWidget*>()) {
        if (QByteArray(w->metaObject()->className()).endsWith("QWellArray")) puits << w;
    }
    // If no well is found the list is empty, which fails the comparisons in couleur_du_fond.
    if (puits.isEmpty()) return {};
    // The basic colours have six rows, the custom ones two.
    QWidget* personnalises = *std::min_element(puits.begin(), puits.end(),
                                               [](QWidget* a, QWidget* b) { return a->height() < b->height(); });
    // Samples the grab at the centre of each cell of a 2 by 8 grid, row by row and left to right.
    // For a 200 by 40 grab the cells are 25 by 20, so cell (row 0, column 1) is read at (37, 10).
    const QImage image = personnalises->grab().toImage();
    const int lignes = 2, colonnes = 8;
    const int largeur = image.width() / colonnes, hauteur = image.height() / lignes;
    QList<QColor> couleurs;
    for (int l = 0; l < lignes; ++l) {
        for (int c = 0; c < colonnes; ++c) couleurs << image.pixelColor(c * largeur + largeur / 2, l * hauteur + hauteur / 2);
    }
    return couleurs;
}

Qt::CursorShape curseur()
{
    // With no override cursor set it answers Qt::BitmapCursor. A check for Qt::ArrowCursor
    // therefore passes only while an arrow override cursor is set, not when there is none.
    const QCursor* c = QGuiApplication::overrideCursor();
    return c ? c->shape() : Qt::BitmapCursor;
}

}  // namespace

class TestFenetre : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        preparer_les_tests_de_fenetre();
    }

    void premier_lancement_data();
    void premier_lancement();
    void demarrage_sans_liste();
    void apparence_d_une_partie_neuve();

    void fin_de_partie_data();
    void fin_de_partie();
    void historique_survit_au_redemarrage();
    void changer_de_mot_en_cours_de_partie();
    void refus_de_casse_sur_un_extrait_vide_data();
    void refus_de_casse_sur_un_extrait_vide();
    void ajustement_du_masque_data();
    void ajustement_du_masque();

    void option_des_essais_data();
    void option_des_essais();
    void option_de_longueur();
    void regard_sur_le_mot();
    void couleur_du_fond();
    void afficher_les_mots_de_la_liste();

    void extraits();
    void extrait_long();
    void partie_finie_pendant_la_revelation();

    void double_clic_dans_l_historique_data();
    void double_clic_dans_l_historique();
    void effacer_l_historique();
    void lignes_tapees_dans_l_historique_data();
    void lignes_tapees_dans_l_historique();

    void liste_absente_au_demarrage_data();
    void liste_absente_au_demarrage();
    void choisir_un_fichier_inexistant();
    void filtres_du_dialogue_de_fichier();

    void parametre_non_numerique_data();
    void parametre_non_numerique();
    void liste_illisible();
    void historique_illisible_data();
    void historique_illisible();
    void historique_non_inscriptible_data();
    void historique_non_inscriptible();
};

// ---------------------------------------------------------------- start-up

void TestFenetre::premier_lancement_data()
{
    QTest::addColumn<QByteArray>("liste");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<QString>("premiere_tuile");
    // The window title and the first tile follow the case of the list's words.
    QTest::newRow("liste en minuscules") << cp("chat;félin\r\nchien\r\nsouris\r\n") << "trilvane" << "a";
    QTest::newRow("liste en majuscules") << cp("CHAT\r\nCHIEN\r\nSOURIS\r\n") << "TRILVANE" << "A";
}

void TestFenetre::premier_lancement()
{
    QFETCH(QByteArray, liste);
    QFETCH(QString, titre);
    QFETCH(QString, premiere_tuile);
    Dossier d;
    // Only the default list is written and there is no settings file, so this is a first run.
    d.liste_par_defaut(liste);
    Repondeur r;
    auto f = ouvrir_fenetre(d);

    // The settings file is written at once with the defaults.
    QCOMPARE(d.lignes_parametres(),
             (QStringList{d.racine() + "//dictionnaires", "mini liste 1461 mots.txt", "0", "3", "11597567", "", "", "",
                          "", ""}));
    // The history file is not created at start-up.
    QVERIFY(!d.existe("mem_1.txt"));
    QCOMPARE(f->Label14->caption(), QStringLiteral(" 3 mots ou expressions"));
    QCOMPARE(f->Label15->caption(), QStringLiteral("Liste courante"));
    QCOMPARE(f->Label1->caption(), titre);
    QCOMPARE(f->tuiles().first()->caption(), premiere_tuile);
    QCOMPARE(f->tuiles().size(), 26);
    QVERIFY(lignes(f->Memo1).isEmpty());
    QVERIFY(lignes(f->Memo2).isEmpty());
    QVERIFY(f->Label_masque->caption().contains(QLatin1Char('_')));
    // Worked: 11597567 is 0xB0F6FF. The next two checks expect red 255, green 246 and blue 176, so
    // red sits in the low byte.
    QCOMPARE(f->Color(), 11597567);
    QCOMPARE(f->palette().color(QPalette::Window), QColor(255, 246, 176));
    QCOMPARE(f->Label13->color(), QColor(255, 246, 176));
    QVERIFY(!f->Panel1->isVisible());
    // Panel1 is hidden but already has its place.
    QCOMPARE(f->Panel1->placeDessin(), QRect(230, 64, 1130, 600));
    QCOMPARE(curseur(), Qt::ArrowCursor);
    QCOMPARE(f->RadioGroup_longueur_mot->itemIndex(), 0);
    // Index 3 is the default tries option; with it an 8-letter word gets 12 tries, as
    // apparence_d_une_partie_neuve checks.
    QCOMPARE(f->RadioGroup_nb_essais->itemIndex(), 3);

    // The history file appears when the window closes.
    f->close();
    QVERIFY(!f->isVisible());
    QVERIFY(d.existe("mem_1.txt"));
    // Closed with no game played, the history file is empty and the settings keep their ten lines.
    QCOMPARE(d.lire("mem_1.txt"), QByteArray());
    QCOMPARE(d.lignes_parametres().size(), 10);
    QVERIFY(r.vus.isEmpty());
}

void TestFenetre::demarrage_sans_liste()
{
    Dossier d;
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    QVERIFY(r.vus.isEmpty());  // no dialog on a first run
    // With no list the mask keeps its placeholder and the count shows no number.
    QCOMPARE(f->Label_masque->caption(), QStringLiteral("--------mot à deviner------------"));
    QCOMPARE(f->Label14->caption(), QStringLiteral(".. mots"));

    // With no words the panel does nothing, not even flash.
    QElapsedTimer montre;
    montre.start();
    QTest::mouseClick(f->Panel_tirage_new_mot, Qt::LeftButton);
    // The 250 ms bound separates this case from the flash, which changer_de_mot_en_cours_de_partie
    // expects to last at least 250 ms.
    QVERIFY(montre.elapsed() < 250);
    QCOMPARE(f->Label_masque->caption(), QStringLiteral("--------mot à deviner------------"));
    QVERIFY(r.vus.isEmpty());
}

void TestFenetre::apparence_d_une_partie_neuve()
{
    Dossier d;
    d.liste_par_defaut(cp("éléphant;grand mammifère\r\n"));
    auto f = ouvrir_fenetre(d);
    // The window's picture is saved to the images folder; the test checks only that the save
    // succeeded.
    const QString image = QStringLiteral(DOSSIER_IMAGES "/fenetre_partie_neuve.png");
    QVERIFY(f->grab().save(image));

    QCOMPARE(f->size(), QSize(1394, 802));
    QCOMPARE(f->windowTitle(), QStringLiteral("Trilvane  v1.34"));
    QCOMPARE(f->PanelAlphabet->tailleDessin(), QSize(640, 220));
    // Nine tiles a row, 70 pixels apart.
    QCOMPARE(tuile(*f, 'a')->placeDessin(), QRect(10, 10, 60, 60));
    QCOMPARE(tuile(*f, 'i')->placeDessin(), QRect(570, 10, 60, 60));
    QCOMPARE(tuile(*f, 'j')->placeDessin(), QRect(10, 80, 60, 60));
    // Worked: z is the 26th tile, index 25, in row 25/9 = 2 and column 25%9 = 7. That gives x = 10
    // + 7×70 = 500 and y = 10 + 2×70 = 150.
    QCOMPARE(tuile(*f, 'z')->placeDessin(), QRect(500, 150, 60, 60));
    // Eight blanks, one for each letter of éléphant.
    QCOMPARE(f->Label_masque->caption(), QStringLiteral(" _ _ _ _ _ _ _ _"));
    QCOMPARE(f->Label11->caption(), QStringLiteral("8 lettres"));
    // The default option 3 gives the letter count times 1.5: 8 × 1.5 = 12.
    QCOMPARE(f->Label3->caption(), QStringLiteral("12"));

    // The extract panel covers the tiles and the history; the labels lie
    // beneath the memo of their panel.
    QTest::mouseClick(f->Button3, Qt::LeftButton);
    const QPoint sur_les_tuiles = f->PanelAlphabet->placeDessin().center();
    QVERIFY(f->Panel2->placeDessin().contains(sur_les_tuiles));
    QWidget* dessus = f->childAt(sur_les_tuiles);
    QVERIFY(dessus == f->Panel2 || f->Panel2->isAncestorOf(dessus));
    QWidget* sur_label25 = f->Panel2->childAt(f->Label25->placeDessin().center());
    QVERIFY(sur_label25 && f->Memo2->isAncestorOf(sur_label25));
    // (1394 − 761) / 2 = 316 centres a 761-pixel panel across the 1394-pixel window, 208 pixels
    // from the top.
    QCOMPARE(f->Panel2->coinDessin(), QPoint((1394 - 761) / 2, 208));
    // A click on Panel3 closes the extract panel.
    QTest::mouseClick(f->Panel3, Qt::LeftButton);
    QVERIFY(!f->Panel2->isVisible());
}

// -------------------------------------------------------------------- play

void TestFenetre::fin_de_partie_data()
{
    // Each row plays a list holding only chat. essais is the tries option written in the settings,
    // and lettres are the keys played.
    QTest::addColumn<int>("essais");
    QTest::addColumn<QString>("lettres");
    QTest::addColumn<QString>("banniere");
    QTest::addColumn<QColor>("fond");
    QTest::addColumn<QColor>("encre");
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("reponse");  // the dialog's button, or "barre" for its close box
    QTest::addColumn<QString>("quitter");  // the answer to "Quitter ?", if asked
    QTest::addColumn<bool>("recherche");

    const QString gagnee = QStringLiteral(" Partie gagnée avec <chat> ");
    const QString perdue = QStringLiteral(" Partie perdue avec <chat> ");
    const QString msg_gagne = QStringLiteral("\n  Partie gagnée __________________\n\navec : <chat>\n\nfélin\n");
    const QString msg_perdu = QStringLiteral("\n  Partie perdue __________________\n\navec : <chat>\n\nfélin\n");
    const QString ligne_perdue = QStringLiteral("<chat>=4        \tperdu\t0 ok\t5 faux");
    const QColor lime(0, 255, 0), marine(0, 0, 128), pourpre(128, 0, 128), jaune(255, 255, 0);

    // Option 3 with no miss wins, and "tach" wins like "chat" because the order of letters does
    // not matter. Option 0 allows 5 misses, so "bdefg" loses with 0 hits and 5 misses. The rows
    // expect the close box to start the web search just as the search button does.
    QTest::newRow("gagnée, continuer") << 3 << "chat" << gagnee << lime << marine << ligne_chat_gagnee << msg_gagne
                                       << "Continuer" << "" << false;
    QTest::newRow("gagnée, recherche web") << 3 << "tach" << gagnee << lime << marine << ligne_chat_gagnee << msg_gagne
                                           << "Recherche WEB du mot" << "" << true;
    QTest::newRow("perdue, close box") << 0 << "bdefg" << perdue << pourpre << jaune << ligne_perdue << msg_perdu
                                       << "barre" << "" << true;
    QTest::newRow("perdue, quitter puis non") << 0 << "bdefg" << perdue << pourpre << jaune << ligne_perdue
                                              << msg_perdu << "Quitter" << "Non" << false;
    QTest::newRow("gagnée, quitter puis oui") << 3 << "chat" << gagnee << lime << marine << ligne_chat_gagnee
                                              << msg_gagne << "Quitter" << "Oui" << false;
}

void TestFenetre::fin_de_partie()
{
    QFETCH(int, essais);
    QFETCH(QString, lettres);
    QFETCH(QString, banniere);
    QFETCH(QColor, fond);
    QFETCH(QColor, encre);
    QFETCH(QString, ligne);
    QFETCH(QString, message);
    QFETCH(QString, reponse);
    QFETCH(QString, quitter);
    QFETCH(bool, recherche);

    Dossier d;
    d.liste_et_parametres(liste_chat, 0, essais);
    Lanceur navigateur;
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    TForm1& fenetre = *f;

    // What the window shows while the dialog is up.
    r.puis([&](QWidget* dialogue) {
        QCOMPARE(fenetre.Label5->caption(), banniere);
        QCOMPARE(fenetre.Label5->color(), fond);
        QCOMPARE(fenetre.Label5->fontColor(), encre);
        QVERIFY(fenetre.Label_definition->isVisible());
        QCOMPARE(fenetre.Label_definition->caption(), QStringLiteral("félin"));
        QCOMPARE(lignes(fenetre.Memo1), QStringList{ligne});

        QCOMPARE(dialogue->windowTitle(), QStringLiteral("Trilvane "));
        QCOMPARE(dialogue->width(), 490);
        const QStringList attendus{"Continuer", "Recherche WEB du mot", "Quitter"};
        const int gauches[] = {20, 170, 320};
        // Three buttons, 140 wide, at 20, 170 and 320, all inside the 490-wide dialog. None is the
        // default, so Enter picks none of them.
        for (int i = 0; i < 3; ++i) {
            auto* b = qobject_cast<QPushButton*>(bouton_nomme(dialogue, attendus[i]));
            QVERIFY(b);
            QCOMPARE(b->geometry().left(), gauches[i]);
            QCOMPARE(b->width(), 140);
            QVERIFY(!b->isDefault());
            QVERIFY(b->geometry().bottom() < dialogue->height());
        }
        // Escape must not close this dialog; only a button or the close box ends it.
        QTest::keyClick(dialogue, Qt::Key_Escape);
        QVERIFY(dialogue->isVisible());
        if (reponse == QLatin1String("barre"))
            dialogue->close();
        else
            bouton_nomme(dialogue, reponse)->click();
    });
    // Quitter asks a second question, and this queues the answer to it.
    if (!quitter.isEmpty()) r.puis(cliquer(quitter));

    jouer(*f, qPrintable(lettres));

    // The texts of the dialogs, in the order they opened.
    QStringList attendus{message};
    if (!quitter.isEmpty()) attendus << QStringLiteral("  Quitter ?\n");
    QCOMPARE(r.vus, attendus);
    QCOMPARE(navigateur.adresses.size(), recherche ? 1 : 0);
    if (recherche) {
        // A Google query for "définition" and the word, with é escaped as %C3%A9 and the space as
        // +.
        QCOMPARE(navigateur.adresses[0].host(), QStringLiteral("www.google.com"));
        QCOMPARE(navigateur.adresses[0].path(), QStringLiteral("/search"));
        QCOMPARE(requete(navigateur.adresses[0]), QStringLiteral("q=d%C3%A9finition+chat"));
    }
    // The next game is on, whatever the answer.
    QCOMPARE(f->Label_masque->caption(), QStringLiteral(" _ _ _ _"));
    QCOMPARE(f->Label5->caption(), QString());
    QVERIFY(!f->Label_definition->isVisible());
    for (Panneau* t : f->tuiles()) QVERIFY(t->isEnabled());
    QCOMPARE(lignes(f->Memo1), QStringList{ligne});

    // Only "Oui" to "Quitter ?" closes the window. The history then holds just the game's line,
    // ended by CRLF.
    const bool ferme = quitter == QLatin1String("Oui");
    QCOMPARE(f->isVisible(), !ferme);
    if (ferme) QCOMPARE(d.lire("mem_1.txt"), cp(qPrintable(ligne + "\r\n")));
}

void TestFenetre::historique_survit_au_redemarrage()
{
    Dossier d;
    d.liste_et_parametres(liste_chat);
    {
        Repondeur r;
        r.puis(cliquer("Continuer"));
        auto f = ouvrir_fenetre(d);
        jouer(*f, "chat");
        // A note added after the game line is kept as a line of its own across the restart.
        f->Memo1->ajouterLigne(QStringLiteral("une note à moi"));
        f->close();
    }
    QCOMPARE(d.lire("mem_1.txt"), cp(qPrintable(ligne_chat_gagnee + "\r\nune note à moi\r\n")));
    auto f = ouvrir_fenetre(d);
    QCOMPARE(lignes(f->Memo1), (QStringList{ligne_chat_gagnee, "une note à moi"}));
}

void TestFenetre::changer_de_mot_en_cours_de_partie()
{
    Dossier d;
    d.liste_et_parametres(liste_chat);
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    // c is a hit and z a miss, counted by Label6 and Label7.
    jouer(*f, "cz");
    QCOMPARE(f->Label6->caption(), QStringLiteral("1"));
    QCOMPARE(f->Label7->caption(), QStringLiteral("1"));

    QElapsedTimer montre;
    montre.start();
    QTest::mouseClick(f->Panel_tirage_new_mot, Qt::LeftButton);
    QVERIFY(montre.elapsed() >= 250);  // the flash
    // After the flash the panel is back to its button colour.
    QCOMPARE(f->Panel_tirage_new_mot->color(), clBtnFace());
    QCOMPARE(curseur(), Qt::ArrowCursor);
    QVERIFY(r.vus.isEmpty());
    // The abandoned game leaves no history line, and the counters start again at zero.
    QVERIFY(lignes(f->Memo1).isEmpty());
    QCOMPARE(f->Label6->caption(), QStringLiteral("0"));
    QCOMPARE(f->Label7->caption(), QStringLiteral("0"));
    QCOMPARE(f->Label_masque->caption(), QStringLiteral(" _ _ _ _"));
    for (Panneau* t : f->tuiles()) QVERIFY(t->isEnabled());

    // A double-click on the panel is one click: one flash, one word.
    QSignalSpy clics(f->Panel_tirage_new_mot, &Panneau::clicked);
    // What a double-click delivers: press, release, double-click, release.
    QTest::mouseClick(f->Panel_tirage_new_mot, Qt::LeftButton);
    QTest::mouseDClick(f->Panel_tirage_new_mot, Qt::LeftButton);
    QTest::mouseRelease(f->Panel_tirage_new_mot, Qt::LeftButton);
    // The whole sequence yields only one clicked signal.
    QCOMPARE(clics.count(), 1);

    // Just after a finished game the panel still reports nothing.
    r.puis(cliquer("Continuer"));
    jouer(*f, "chat");
    QCOMPARE(r.vus.size(), 1);
    QTest::mouseClick(f->Panel_tirage_new_mot, Qt::LeftButton);
    QCOMPARE(r.vus.size(), 1);
    QCOMPARE(lignes(f->Memo1).size(), 1);
}

// An extract with no words gives empty words, on which every play is
// refused with the message of the list's case.
void TestFenetre::refus_de_casse_sur_un_extrait_vide_data()
{
    // A letter typed in the edit is put in the list's case: z stays z for a lower-case list, and q
    // becomes Q for an upper-case one. No word contains that letter, so the extract is empty.
    QTest::addColumn<QByteArray>("liste");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("lu");
    QTest::addColumn<QString>("refus");
    QTest::newRow("liste en minuscules")
        << liste_chat << "z" << "z"
        << "  Il semble que le dictionnaire liste.txt\n\n  soit en MAJUSCULE \n\n  Veuillez passer en majuscule ...\n";
    QTest::newRow("liste en majuscules")
        << cp("CHAT;FÉLIN\r\n") << "q" << "Q"
        << "  Il semble que le dictionnaire liste.txt\n\n  soit en MINUSCULE \n\n   Veuillez passer en minuscule ...\n";
}

void TestFenetre::refus_de_casse_sur_un_extrait_vide()
{
    QFETCH(QByteArray, liste);
    QFETCH(QString, tape);
    QFETCH(QString, lu);
    QFETCH(QString, refus);
    Dossier d;
    d.liste_et_parametres(liste);
    Repondeur r;
    auto f = ouvrir_fenetre(d);

    QTest::mouseClick(f->Button3, Qt::LeftButton);
    QTest::mouseClick(f->Edit_contenant, Qt::LeftButton);
    QTest::keyClicks(f->Edit_contenant, tape);
    QCOMPARE(f->Edit_contenant->text(), lu);
    QTest::mouseClick(f->Button_extrait, Qt::LeftButton);
    QCOMPARE(f->Label24->caption(), QStringLiteral("n = 0"));
    QVERIFY(lignes(f->Memo2).isEmpty());

    // The message for an extract with no words names the list and its single word.
    const QString vide = QStringLiteral("Erreur :\n\npas de mots ou fichier inexistant \n\n<") + d.racine()
                         + QStringLiteral("/liste.txt>\n\n nb mots = 1");
    // Answers in order: OK to the empty-extract message, then Oui to each of the two case
    // refusals.
    r.puis(cliquer("OK")).puis(cliquer("Oui")).puis(cliquer("Oui"));
    QTest::mouseClick(f->Button_jouer_avec_extrait, Qt::LeftButton);
    // The reveal plays the letter twice in the first game.
    QCOMPARE(r.vus, (QStringList{vide, refus, refus}));
    // Each play counts, even on the same letter, so 26 − 2 = 24 letters remain.
    QCOMPARE(f->seance().partie().lettres_restantes(), 24);

    // A refused tile stays played.
    r.puis(cliquer("Oui"));
    Panneau* b = tuile(*f, 'b');
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(r.vus.size(), 4);
    QCOMPARE(r.vus.last(), refus);
    QVERIFY(!b->isEnabled());
    // Played tiles take this colour, and the b play takes the count down to 23.
    QCOMPARE(b->color(), QColor(253, 137, 88));
    QCOMPARE(f->seance().partie().lettres_restantes(), 23);

    // Back to the whole list: a word again, no message.
    QTest::mouseClick(f->Button3, Qt::LeftButton);
    // Leaving the extract restores the list name and re-enables the refused tile, with no new
    // dialog.
    QTest::mouseClick(f->Button_annuler, Qt::LeftButton);
    QCOMPARE(r.vus.size(), 4);
    QCOMPARE(f->Label15->caption(), QStringLiteral("liste.txt"));
    QVERIFY(b->isEnabled());
    QCOMPARE(f->Label_masque->caption(), QStringLiteral(" _ _ _ _"));
}

void TestFenetre::ajustement_du_masque_data()
{
    // mot is the list's single entry; reduit says whether the mask's font must shrink below 50
    // points.
    QTest::addColumn<QByteArray>("mot");
    QTest::addColumn<bool>("reduit");
    QTest::newRow("mot court") << QByteArray("chat") << false;
    QTest::newRow("mot long") << QByteArray("anticonstitutionnellement") << true;
    // Three hundred letters cannot fit at any size, so the font stops at its smallest.
    QTest::newRow("mot trop long pour tenir") << QByteArray(300, 'a') << true;
}

void TestFenetre::ajustement_du_masque()
{
    QFETCH(QByteArray, mot);
    QFETCH(bool, reduit);
    Dossier d;
    d.liste_et_parametres(mot + "\r\n");
    auto f = ouvrir_fenetre(d);
    const Etiquette* m = f->Label_masque;
    // The mask is centred: its left edge is half the space its text leaves in the window, and the
    // label is exactly as wide as its text.
    const int marge = m->gaucheDessin();
    QCOMPARE(marge, (f->largeurDessin() - m->largeurTexte()) / 2);
    QCOMPARE(m->largeurDessin(), m->largeurTexte());
    if (!reduit) {
        QCOMPARE(m->policeDessin().pointSize(), 50);
        QVERIFY(marge >= 40);
    } else {
        QVERIFY(m->policeDessin().pointSize() < 50);
        QVERIFY(m->policeDessin().pointSize() > 0);
        // Either it fits with more than 40 pixels each side, or it stopped
        // at the smallest size.
        QVERIFY(marge > 40 || m->policeDessin().pointSize() <= 10);
    }
}

// ---------------------------------------------------- commands and options

void TestFenetre::option_des_essais_data()
{
    // depart is the tries option in the settings, choix the radio index clicked, and essais what
    // Label3 should then show.
    QTest::addColumn<int>("depart");
    QTest::addColumn<int>("choix");
    QTest::addColumn<QString>("essais");
    // "hippopotame" has 11 letters.
    QTest::newRow("5 vies") << 3 << 0 << "5";
    QTest::newRow("7 vies") << 3 << 1 << "7";
    QTest::newRow("nombres de lettres") << 3 << 2 << "11";
    // Worked: 11 × 1.5 = 16.5, shown as 16.
    QTest::newRow("nombres de lettres x 1,5") << 0 << 3 << "16";
    QTest::newRow("sans limite") << 3 << 4 << "---";
}

void TestFenetre::option_des_essais()
{
    QFETCH(int, depart);
    QFETCH(int, choix);
    QFETCH(QString, essais);
    Dossier d;
    d.liste_et_parametres("hippopotame\r\n", 0, depart);
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    // h is a hit and z a miss, both played before the option changes.
    jouer(*f, "hz");
    cliquer_radio(f->RadioGroup_nb_essais, choix);
    QCOMPARE(f->RadioGroup_nb_essais->itemIndex(), choix);
    QCOMPARE(f->Label3->caption(), essais);
    // The change starts the game over: every blank is back although h was found, Label3 shows the
    // option's full count, and the game left behind adds no history line.
    QCOMPARE(f->Label_masque->caption(), QStringLiteral(" _ _ _ _ _ _ _ _ _ _ _"));
    QVERIFY(r.vus.isEmpty());
    QVERIFY(lignes(f->Memo1).isEmpty());
    // A miss does not lower unlimited tries.
    jouer(*f, "z");
    QCOMPARE(f->Label3->caption(), choix == 4 ? QStringLiteral("---") : QString::number(essais.toInt() - 1));
    // Saved only at close.
    QCOMPARE(d.lignes_parametres()[3], QString::number(depart));
    f->close();
    QCOMPARE(d.lignes_parametres()[3], QString::number(choix));
}

void TestFenetre::option_de_longueur()
{
    Dossier d;
    // Two words, of 4 and 11 letters.
    d.liste_et_parametres(cp("chat;félin\r\nhippopotame;gros\r\n"));
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    QCOMPARE(f->Label14->caption(), QStringLiteral(" 2 mots ou expressions"));
    jouer(*f, "z");
    cliquer_radio(f->RadioGroup_longueur_mot, 3);  // ">= 9 lettres"
    // Option 3 keeps only hippopotame, and a new game starts on it with the miss count back at 0.
    QCOMPARE(f->Label14->caption(), QStringLiteral(" 1 mots ou expressions"));
    QCOMPARE(f->Label11->caption(), QStringLiteral("11 lettres"));
    QCOMPARE(f->Label7->caption(), QStringLiteral("0"));
    QVERIFY(r.vus.isEmpty());
    QVERIFY(lignes(f->Memo1).isEmpty());
    // The third settings line changes only when the window closes.
    QCOMPARE(d.lignes_parametres()[2], QStringLiteral("0"));
    f->close();
    QCOMPARE(d.lignes_parametres()[2], QStringLiteral("3"));
}

void TestFenetre::regard_sur_le_mot()
{
    Dossier d;
    d.liste_et_parametres(cp("éléphant\r\n"));
    auto f = ouvrir_fenetre(d);
    QVERIFY(!f->Label_mot_a_deviner->isVisible());

    // Ctrl is pressed first, as a keyboard delivers it, then F12 with Ctrl held.
    QTest::keyPress(f.get(), Qt::Key_Control, Qt::ControlModifier);
    QTest::keyPress(f.get(), Qt::Key_F12, Qt::ControlModifier);
    QVERIFY(f->Label_mot_a_deviner->isVisible());
    QVERIFY(f->Label2->isVisible());
    // Label2 shows the word without its accents.
    QCOMPARE(f->Label_mot_a_deviner->caption(), QStringLiteral("éléphant"));
    QCOMPARE(f->Label2->caption(), QStringLiteral("elephant"));
    // Letting go of Ctrl while F12 is still down hides it.
    QTest::keyRelease(f.get(), Qt::Key_Control, Qt::NoModifier);
    QVERIFY(!f->Label_mot_a_deviner->isVisible());
    QVERIFY(!f->Label2->isVisible());

    // F12 alone shows nothing; the keys reach the window from a focused edit too.
    QTest::keyClick(f.get(), Qt::Key_F12);
    QVERIFY(!f->Label2->isVisible());
    QTest::mouseClick(f->Button3, Qt::LeftButton);
    QTest::mouseClick(f->Edit_contenant, Qt::LeftButton);
    // Sent to the focused edit, the key still reaches the window's handler.
    QTest::keyPress(f->Edit_contenant, Qt::Key_F12, Qt::ControlModifier);
    QVERIFY(f->Label2->isVisible());
    // Releasing F12 also hides the labels.
    QTest::keyRelease(f->Edit_contenant, Qt::Key_F12, Qt::ControlModifier);
    QVERIFY(!f->Label2->isVisible());
}

void TestFenetre::couleur_du_fond()
{
    Dossier d;
    d.liste_et_parametres(liste_chat);
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    QColor ouverte;
    QList<QColor> personnalisees_vues;
    // choisir builds a dialog handler that records the colour the dialog opened on and its custom
    // wells, then picks c and clicks OK. The captures are by reference, so the test reads them
    // after the dialog is gone.
    auto choisir = [&ouverte, &personnalisees_vues](const QColor& c) {
        return [&ouverte, &personnalisees_vues, c](QWidget* w) {
            auto* dialogue = qobject_cast<QColorDialog*>(w);
            QVERIFY(dialogue);
            ouverte = dialogue->currentColor();
            personnalisees_vues = couleurs_personnalisees_vues(dialogue);
            dialogue->setCurrentColor(c);
            dialogue->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        };
    };

    // Custom colours left over by another program do not show.
    for (int i = 0; i < QColorDialog::customCount(); ++i) QColorDialog::setCustomColor(i, Qt::darkRed);

    // A double-click on the bare background; the first time the dialog shows black.
    r.puis(choisir(QColor(10, 20, 30)));
    // (700, 790) lies near the bottom of the 802-pixel-high window, outside every child, so the
    // double-click lands on the background.
    QTest::mouseDClick(f.get(), Qt::LeftButton, {}, QPoint(700, 790));
    QCOMPARE(r.vus.size(), 1);
    QCOMPARE(ouverte, QColor(Qt::black));
    // Color() is compared with couleur_rgb of the same components; the palette and Label13 follow
    // the chosen colour.
    QCOMPARE(f->Color(), couleur_rgb(10, 20, 30));
    QCOMPARE(f->palette().color(QPalette::Window), QColor(10, 20, 30));
    QCOMPARE(f->Label13->color(), QColor(10, 20, 30));
    // The custom colours read in their order, row by row, from the top left.
    const QList<QColor> personnalisees{{0xE8, 0xE8, 0xD0}, {0xD7, 0xFF, 0xD7}, {0, 0, 0xFF},
                                       {0, 0xFF, 0},       {0xFF, 0xF6, 0xB0}, {0xE8, 0xD0, 0xE8},
                                       {0xD0, 0xE8, 0xE8}, {0xD7, 0xD7, 0xFF}, {0xFF, 0xD7, 0xD7}};
    QCOMPARE(personnalisees_vues.mid(0, 9), personnalisees);
    // The remaining seven wells are white.
    QCOMPARE(personnalisees_vues.mid(9), QList<QColor>(7, QColor(Qt::white)));

    // From the label it opens on the last confirmed colour; cancelling keeps the colour.
    r.puis([&ouverte](QWidget* w) {
        ouverte = qobject_cast<QColorDialog*>(w)->currentColor();
        qobject_cast<QDialog*>(w)->reject();
    });
    // Label18 counts as background, so its double-click opens the dialog.
    QTest::mouseDClick(f->Label18, Qt::LeftButton);
    QCOMPARE(r.vus.size(), 2);
    QCOMPARE(ouverte, QColor(10, 20, 30));
    QCOMPARE(f->Color(), couleur_rgb(10, 20, 30));

    // A double-click on another label or a control is not one on the background.
    QTest::mouseDClick(f->Label1, Qt::LeftButton);
    QTest::mouseDClick(f->RadioGroup_nb_essais, Qt::LeftButton, {}, QPoint(160, 5));
    // Neither of these double-clicks opened a dialog.
    QCOMPARE(r.vus.size(), 2);

    f->close();
    // The fifth settings line holds the colour, written at close.
    QCOMPARE(d.lignes_parametres()[4], QString::number(couleur_rgb(10, 20, 30)));
}

void TestFenetre::afficher_les_mots_de_la_liste()
{
    Dossier d;
    d.liste_et_parametres(liste_chat);
    Lanceur editeur;
    auto f = ouvrir_fenetre(d);
    // Button2 hands the list file to the system's opener as a local file URL.
    QTest::mouseClick(f->Button2, Qt::LeftButton);
    QCOMPARE(editeur.adresses.size(), 1);
    QVERIFY(editeur.adresses[0].isLocalFile());
    // Canonical paths are compared, so symbolic links in the temporary folder's path do not make
    // the same file look different.
    QCOMPARE(QFileInfo(editeur.adresses[0].toLocalFile()).canonicalFilePath(),
             QFileInfo(d.chemin("liste.txt")).canonicalFilePath());
}

// ---------------------------------------------------------------- extracts

void TestFenetre::extraits()
{
    Dossier d;
    d.liste_et_parametres(cp("chat;félin\r\nchaton\r\nchien\r\nmouton\r\nbouteille\r\n"));
    Lanceur navigateur;
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    QTest::mouseClick(f->Button3, Qt::LeftButton);
    QVERIFY(f->Panel2->isVisible());
    QCOMPARE(f->Label23->caption(), QStringLiteral("liste.txt"));

    // Nothing to extract with both edits empty.
    QTest::mouseClick(f->Button_extrait, Qt::LeftButton);
    // With both edits empty, no count is shown after "n = ".
    QCOMPARE(f->Label24->caption(), QStringLiteral("n = "));

    // By beginning, validated with Enter.
    QTest::mouseClick(f->Edit_commencant_par, Qt::LeftButton);
    QTest::keyClicks(f->Edit_commencant_par, QStringLiteral("ch"));
    // Enter runs the extraction just as the button does.
    QTest::keyClick(f->Edit_commencant_par, Qt::Key_Return);
    QCOMPARE(lignes(f->Memo2), (QStringList{"chat", "chaton", "chien"}));
    QCOMPARE(f->Label24->caption(), QStringLiteral("n = 3"));
    QVERIFY(f->Memo2->isVisible());
    // The button stays disabled after an extraction until an edit is entered again.
    QVERIFY(!f->Button_extrait->isEnabled());
    QCOMPARE(curseur(), Qt::ArrowCursor);

    // By content: entering that edit empties the other one.
    QTest::mouseClick(f->Edit_contenant, Qt::LeftButton);
    QCOMPARE(f->Edit_commencant_par->text(), QString());
    QVERIFY(f->Button_extrait->isEnabled());
    QTest::keyClicks(f->Edit_contenant, QStringLiteral("ou"));
    QTest::mouseClick(f->Button_extrait, Qt::LeftButton);
    QCOMPARE(lignes(f->Memo2), (QStringList{"mouton", "bouteille"}));
    QCOMPARE(f->Label24->caption(), QStringLiteral("n = 2"));

    // A double-click on a word looks it up at once.
    QTextCursor c(f->Memo2->document()->findBlockByNumber(1));
    QTest::mouseDClick(f->Memo2->viewport(), Qt::LeftButton, {}, f->Memo2->cursorRect(c).center());
    // No dialog: unlike the history, the extract looks a word up without asking.
    QVERIFY(r.vus.isEmpty());
    QCOMPARE(navigateur.adresses.size(), 1);
    QCOMPARE(requete(navigateur.adresses[0]), QStringLiteral("q=d%C3%A9finition+bouteille"));

    // Playing on it: the extract's letters start every game played, twice
    // in the first one.
    QTest::mouseClick(f->Button_jouer_avec_extrait, Qt::LeftButton);
    QVERIFY(!f->Panel2->isVisible());
    QCOMPARE(f->Label15->caption(), QStringLiteral("liste.txt extrait contenant <ou>   n = 2  mots"));
    QVERIFY(f->seance().partie().mot_tire() == "mouton" || f->seance().partie().mot_tire() == "bouteille");
    QVERIFY(!tuile(*f, 'o')->isEnabled());
    QVERIFY(!tuile(*f, 'u')->isEnabled());
    // Worked: o and u are each played twice, so 26 − 4 = 22 remain, and two hits are counted.
    QCOMPARE(f->seance().partie().lettres_restantes(), 22);
    QCOMPARE(f->seance().partie().nb_reussis(), 2);
    QCOMPARE(f->Label6->caption(), QStringLiteral("2"));
    QVERIFY(f->Label_masque->caption().contains(QStringLiteral("o u")));

    // A new word replays the extract's letters once: 26 − 2 = 24 remain, o is still disabled and c
    // is free.
    QTest::mouseClick(f->Panel_tirage_new_mot, Qt::LeftButton);
    QCOMPARE(f->seance().partie().lettres_restantes(), 24);
    QVERIFY(!tuile(*f, 'o')->isEnabled());
    QVERIFY(tuile(*f, 'c')->isEnabled());

    // "annuler": the whole list again, no reveal.
    QTest::mouseClick(f->Button3, Qt::LeftButton);
    // Reopened, the panel names the current extract.
    QCOMPARE(f->Label23->caption(), QStringLiteral("liste.txt extrait contenant <ou>   n = 2  mots"));
    QTest::mouseClick(f->Button_annuler, Qt::LeftButton);
    QVERIFY(!f->seance().mode_extrait());
    QCOMPARE(f->Label15->caption(), QStringLiteral("liste.txt"));
    QCOMPARE(f->seance().partie().lettres_restantes(), 26);
    for (Panneau* t : f->tuiles()) QVERIFY(t->isEnabled());
    QVERIFY(r.vus.isEmpty());
}

// Notes, in order, the paints of one widget and the showings of another.
class Sequence : public QObject {
public:
    Sequence(QWidget* peint, QWidget* montre) : peint_(peint), montre_(montre)
    {
        // The filters go away with this object, because Qt drops an event filter when the
        // filtering object is destroyed.
        peint->installEventFilter(this);
        montre->installEventFilter(this);
    }
    QStringList vus;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == peint_ && e->type() == QEvent::Paint) vus << QStringLiteral("peint");
        if (o == montre_ && e->type() == QEvent::Show) vus << QStringLiteral("montre");
        // Returning false lets every event reach its widget as usual.
        return false;
    }

private:
    QWidget* peint_;
    QWidget* montre_;
};

// A long extract shows its first lines at once and the rest from the event
// loop: the count and "patientez..." come first, lines filled late can be
// looked up, and a new extraction stops the filling of the previous one.
void TestFenetre::extrait_long()
{
    QByteArray liste;
    QStringList mots;
    // The words run from mot00000 to mot29999, five digits with leading zeros, so all 30000 match
    // "mot" and keep their order.
    for (int i = 0; i < 30000; ++i) {
        mots << QStringLiteral("mot%1").arg(i, 5, 10, QLatin1Char('0'));
        liste += mots.last().toLatin1() + "\r\n";
    }
    Dossier d;
    d.liste_et_parametres(liste);
    Lanceur navigateur;
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    QTest::mouseClick(f->Button3, Qt::LeftButton);
    QTest::mouseClick(f->Edit_commencant_par, Qt::LeftButton);
    QTest::keyClicks(f->Edit_commencant_par, QStringLiteral("mot"));

    Sequence sequence(f->Label25, f->Memo2);
    QSignalSpy rempli(f->Memo2, &Memo::rempli);
    QTest::mouseClick(f->Button_extrait, Qt::LeftButton);
    // Label25 is painted before the memo shows, so the count and the wait message come first.
    QCOMPARE(sequence.vus.value(0), QStringLiteral("peint"));
    QVERIFY(sequence.vus.contains(QStringLiteral("montre")));
    QCOMPARE(f->Label24->caption(), QStringLiteral("n = 30000"));
    QVERIFY(f->Memo2->isVisible());
    QVERIFY(f->Memo2->enRemplissage());
    // When the click returns only part of the lines are in; the rest arrive from the event loop.
    QVERIFY(f->Memo2->nombreLignes() > 20 && f->Memo2->nombreLignes() < 30000);
    QCOMPARE(curseur(), Qt::ArrowCursor);

    // Waits up to 20 seconds for the filling to end.
    QVERIFY(rempli.wait(20000));
    QVERIFY(!f->Memo2->enRemplissage());
    QCOMPARE(lignes(f->Memo2), mots);
    // Undo and redo are on again once the filling is over.
    QVERIFY(f->Memo2->document()->isUndoRedoEnabled());

    // The caret on a line filled late, and a double-click on it.
    QTextCursor c(f->Memo2->document()->findBlockByNumber(29990));
    f->Memo2->setTextCursor(c);
    f->Memo2->ensureCursorVisible();
    QCOMPARE(f->Memo2->ligneCaret(), 29990);
    QTest::mouseDClick(f->Memo2->viewport(), Qt::LeftButton, {}, f->Memo2->cursorRect(c).center());
    QCOMPARE(navigateur.adresses.size(), 1);
    QCOMPARE(requete(navigateur.adresses[0]), QStringLiteral("q=d%C3%A9finition+mot29990"));

    // Extracting again while the memo fills: only the new extract stays.
    f->Button_extraitClick(f->Button_extrait);
    QVERIFY(f->Memo2->enRemplissage());
    // mot2999 matches mot29990 to mot29999, ten words.
    f->Edit_commencant_par->setText(QStringLiteral("mot2999"));
    f->Button_extraitClick(f->Button_extrait);
    // The second extraction ends the earlier filling and shows its ten lines at once.
    QVERIFY(!f->Memo2->enRemplissage());
    // The wait gives any leftover filling from the earlier extract a chance to run; the memo must
    // still hold only the ten lines.
    QTest::qWait(50);
    QCOMPARE(lignes(f->Memo2), mots.mid(29990));
    QCOMPARE(f->Label24->caption(), QStringLiteral("n = 10"));
    QVERIFY(r.vus.isEmpty());
}

// The first game replays the extract's letters; when a replayed letter
// ends it (the 26th tile), its dialog and the next game come inside the
// handler, which then plays its remaining letters on that next game.
void TestFenetre::partie_finie_pendant_la_revelation()
{
    Dossier d;
    // A single 15-letter word, so the extract by its first 14 letters holds just that word.
    d.liste_et_parametres("abcdefghijklmnz\r\n");
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    QTest::mouseClick(f->Button3, Qt::LeftButton);
    QTest::mouseClick(f->Edit_commencant_par, Qt::LeftButton);
    QTest::keyClicks(f->Edit_commencant_par, QStringLiteral("abcdefghijklmn"));
    QTest::mouseClick(f->Button_extrait, Qt::LeftButton);
    QCOMPARE(f->Label24->caption(), QStringLiteral("n = 1"));

    TForm1& fenetre = *f;
    r.puis([&](QWidget* dialogue) {
        // Lost on the twelfth replayed letter: 14 + 12 tiles played.
        QCOMPARE(fenetre.Label5->caption(), QStringLiteral(" Partie perdue avec <abcdefghijklmnz> "));
        // 15 letters, lost, with 12 hits and no miss.
        QCOMPARE(lignes(fenetre.Memo1), QStringList{"<abcdefghijklmnz>=15\tperdu\t12 ok\t0 faux"});
        cliquer("Continuer")(dialogue);
    });
    QTest::mouseClick(f->Button_jouer_avec_extrait, Qt::LeftButton);
    // The dialog text ends on an empty definition.
    QCOMPARE(r.vus, QStringList{"\n  Partie perdue __________________\n\navec : <abcdefghijklmnz>\n\n\n"});

    // The next game: its own reveal, then the two letters left over.
    QCOMPARE(f->seance().partie().lettres_restantes(), 10);
    // Worked: the next game's own reveal plays a to n, then the handler plays the leftover m and
    // n. That makes 16 letters played, 26 − 16 = 10 remaining, and Label6 at 16.
    QCOMPARE(f->seance().partie().lettres_trouvees(), std::string("abcdefghijklmnmn"));
    QCOMPARE(f->Label6->caption(), QStringLiteral("16"));
    QCOMPARE(f->Label_masque->caption(), QStringLiteral(" a b c d e f g h i j k l m n _"));
    QCOMPARE(f->Label5->caption(), QString());
    QVERIFY(!tuile(*f, 'n')->isEnabled());
    QVERIFY(tuile(*f, 'z')->isEnabled());
    // Only the lost game's line is present; the next game is not over.
    QCOMPARE(lignes(f->Memo1).size(), 1);
}

// ------------------------------------------------------------------ history

void TestFenetre::double_clic_dans_l_historique_data()
{
    // ligne is the history line double-clicked, and adresse the expected query, empty when nothing
    // opens.
    QTest::addColumn<int>("ligne");
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("adresse");  // empty: nothing opened
    QTest::newRow("ligne de partie, oui") << 0 << "Oui" << "  recherche web : définition de <chat>"
                                          << "q=d%C3%A9finition+chat";
    QTest::newRow("ligne de partie, non") << 0 << "Non" << "  recherche web : définition de <chat>" << "";
    QTest::newRow("fermée par la barre") << 0 << "barre" << "  recherche web : définition de <chat>"
                                         << "q=d%C3%A9finition+chat";
    // The typed line has no angle brackets; the expected word is pomme de terre, without the
    // leading x or the trailing space.
    QTest::newRow("ligne tapée sans >") << 1 << "Oui" << "  recherche web : définition de <pomme de terre>"
                                        << "q=d%C3%A9finition+pomme%20de%20terre";
    // Address characters in the word are escaped (+ as %2B, & as %26, # as %23, ? as %3F) and
    // spaces as %20. Only the separator after définition is a +.
    QTest::newRow("caractères d'adresse dans le mot")
        << 2 << "Oui" << "  recherche web : définition de <a+b&c#d?e é>" << "q=d%C3%A9finition+a%2Bb%26c%23d%3Fe%20%C3%A9";
}

void TestFenetre::double_clic_dans_l_historique()
{
    QFETCH(int, ligne);
    QFETCH(QString, reponse);
    QFETCH(QString, question);
    QFETCH(QString, adresse);
    Dossier d;
    d.liste_et_parametres(liste_chat);
    // Three lines: a game line, a typed line, and a line with address characters.
    d.ecrire("mem_1.txt", cp(qPrintable(ligne_chat_gagnee + "\r\nx pomme de terre \r\n<a+b&c#d?e é>=11\r\n")));
    Lanceur navigateur;
    Repondeur r;
    // The answer is queued before the window opens, ready for the question the double-click asks.
    r.puis(reponse == QLatin1String("barre") ? fermer_par_la_barre() : cliquer(reponse));
    auto f = ouvrir_fenetre(d);
    QCOMPARE(lignes(f->Memo1).size(), 3);

    QTextCursor c(f->Memo1->document()->findBlockByNumber(ligne));
    c.movePosition(QTextCursor::EndOfBlock);
    // Three pixels before the end of the line, so the double-click lands on its last characters.
    QTest::mouseDClick(f->Memo1->viewport(), Qt::LeftButton, {}, f->Memo1->cursorRect(c).center() - QPoint(3, 0));
    QCOMPARE(r.vus, QStringList{question});
    QCOMPARE(navigateur.adresses.size(), adresse.isEmpty() ? 0 : 1);
    if (!adresse.isEmpty()) QCOMPARE(requete(navigateur.adresses[0]), adresse);
}

void TestFenetre::effacer_l_historique()
{
    Dossier d;
    d.liste_et_parametres(liste_chat);
    d.ecrire("mem_1.txt", cp(qPrintable(ligne_chat_gagnee + "\r\n")));
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    r.puis(cliquer("Non"));
    // Non keeps the history.
    QTest::mouseClick(f->Button1, Qt::LeftButton);
    QCOMPARE(lignes(f->Memo1).size(), 1);
    r.puis([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });  // Escape answers No
    QTest::mouseClick(f->Button1, Qt::LeftButton);
    QCOMPARE(lignes(f->Memo1).size(), 1);
    r.puis(cliquer("Oui"));
    QTest::mouseClick(f->Button1, Qt::LeftButton);
    // The same question is asked all three times.
    QCOMPARE(r.vus, QStringList(3, QStringLiteral("  Effacer le contenu du mémo ?\n")));
    QVERIFY(lignes(f->Memo1).isEmpty());
    // The file changes only at close.
    QCOMPARE(d.lire("mem_1.txt"), cp(qPrintable(ligne_chat_gagnee + "\r\n")));
    f->close();
    QCOMPARE(d.lire("mem_1.txt"), QByteArray());
}

// What the player types after the last line stays a line of its own, and
// the next game's line follows it without a blank line between them.
void TestFenetre::lignes_tapees_dans_l_historique_data()
{
    QTest::addColumn<bool>("entree");  // Enter typed after the note
    QTest::newRow("note suivie d'Entrée") << true;
    QTest::newRow("note sans Entrée") << false;
}

void TestFenetre::lignes_tapees_dans_l_historique()
{
    QFETCH(bool, entree);
    Dossier d;
    d.liste_et_parametres(liste_chat);
    d.ecrire("mem_1.txt", cp(qPrintable(ligne_chat_gagnee + "\r\n")));
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    // The click puts the focus in the memo, and Ctrl+End then moves the caret to the end of the
    // text, after the saved line.
    QTest::mouseClick(f->Memo1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(f->Memo1, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(f->Memo1, QStringLiteral("ma note"));
    if (entree) QTest::keyClick(f->Memo1, Qt::Key_Return);

    r.puis(cliquer("Continuer"));
    jouer(*f, "chat");
    const QStringList attendues{ligne_chat_gagnee, "ma note", ligne_chat_gagnee};
    QCOMPARE(lignes(f->Memo1), attendues);
    f->close();
    // The file holds the three lines, each ended by CRLF, with no blank line.
    QCOMPARE(d.lire("mem_1.txt"), cp(qPrintable(attendues.join("\r\n") + "\r\n")));
}

// ----------------------------------------------------------- list selection

void TestFenetre::liste_absente_au_demarrage_data()
{
    QTest::addColumn<bool>("choisir");
    QTest::newRow("annulé") << false;
    QTest::newRow("autre liste choisie") << true;
}

void TestFenetre::liste_absente_au_demarrage()
{
    QFETCH(bool, choisir);
    Dossier d;
    // Six lines, naming the list disparue.txt, which is never written.
    d.parametres({d.racine() + "/", "disparue.txt", "0", "3", "11597567", "six"});
    d.ecrire("ailleurs/ma liste.txt", liste_chat);
    Repondeur r;
    QString dossier_ouvert;
    // The start-up asks for a list. The handler records the folder the dialog opened on, then
    // chooses a file or cancels.
    r.puis([&](QWidget* w) {
        dossier_ouvert = qobject_cast<QFileDialog*>(w)->directory().absolutePath();
        if (choisir)
            choisir_le_fichier(d.chemin("ailleurs/ma liste.txt"))(w);
        else
            annuler_le_fichier()(w);
    });
    auto f = ouvrir_fenetre(d);
    QCOMPARE(r.vus, QStringList{"fichier source des mots"});
    // The dialog opens on the folder from the first settings line.
    QCOMPARE(dossier_ouvert, QDir(d.racine()).absolutePath());

    if (!choisir) {
        // Idle: no words, nothing drawn, the settings as they were.
        QCOMPARE(f->Label15->caption(), QStringLiteral("disparue.txt"));
        QCOMPARE(f->Label_masque->caption(), QStringLiteral("--------mot à deviner------------"));
        QTest::mouseClick(f->Panel_tirage_new_mot, Qt::LeftButton);
        QCOMPARE(r.vus.size(), 1);
        // Cancelling leaves the list name in the settings unchanged.
        QCOMPARE(d.lignes_parametres()[1], QStringLiteral("disparue.txt"));
        return;
    }
    // The choice is written at once, lines beyond the fifth kept.
    QCOMPARE(d.lignes_parametres(), (QStringList{d.chemin("ailleurs") + "/", "ma liste.txt", "0", "3", "11597567",
                                                 "six", "", "", "", ""}));
    // The chosen list is loaded at once, with its one word, chat.
    QCOMPARE(f->Label15->caption(), QStringLiteral("ma liste.txt"));
    QCOMPARE(f->Label_masque->caption(), QStringLiteral(" _ _ _ _"));
    QCOMPARE(f->Label14->caption(), QStringLiteral(" 1 mots ou expressions"));
}

void TestFenetre::choisir_un_fichier_inexistant()
{
    Dossier d;
    d.liste_et_parametres(liste_chat);
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    jouer(*f, "c");
    // A name with no file behind it.
    r.puis(choisir_le_fichier(d.chemin("nulle part.txt")));
    QTest::mouseClick(f->SpeedButton1, Qt::LeftButton);
    // Only the file dialog opens; there is no message about the missing file.
    QCOMPARE(r.vus.size(), 1);
    // The old list goes on, under the new name, which the settings keep.
    QCOMPARE(f->Label15->caption(), QStringLiteral("nulle part.txt"));
    QCOMPARE(f->Label14->caption(), QStringLiteral(" 1 mots ou expressions"));
    QCOMPARE(f->Label_masque->caption(), QStringLiteral(" _ _ _ _"));
    QCOMPARE(d.lignes_parametres()[1], QStringLiteral("nulle part.txt"));
    QCOMPARE(curseur(), Qt::ArrowCursor);
    QVERIFY(!f->Panel1->isVisible());
}

void TestFenetre::filtres_du_dialogue_de_fichier()
{
    Dossier d;
    d.liste_et_parametres(liste_chat);
    // Three extra files: two without an extension, one of which has liste in its name.
    d.ecrire("sansextension", "mot\r\n");
    d.ecrire("maliste", "mot\r\n");
    d.ecrire("autre.txt", "mot\r\n");
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    QStringList sous_listes, sous_tous;
    r.puis([&](QWidget* w) {
        auto* dialogue = qobject_cast<QFileDialog*>(w);
        QVERIFY(dialogue);
        // fileTypeCombo is the object name of the type list in Qt's own file dialog.
        auto* types = dialogue->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QVERIFY(types);
        QCOMPARE(types->count(), 2);
        QCOMPARE(types->itemText(0), QStringLiteral("Listes de mots (*liste*.*)"));
        QCOMPARE(types->itemText(1), QStringLiteral(" tous (*.*)"));
        auto* modele = dialogue->findChild<QFileSystemModel*>();
        QVERIFY(modele);
        // Names count only when enabled, so files the filter greys out instead of hiding are left
        // out either way. The names are sorted for comparison.
        auto visibles = [&] {
            QStringList noms;
            const QModelIndex dossier = modele->index(d.racine());
            for (int i = 0; i < modele->rowCount(dossier); ++i) {
                const QModelIndex e = modele->index(i, 0, dossier);
                if (modele->flags(e) & Qt::ItemIsEnabled) noms << e.data().toString();
            }
            noms.sort();
            return noms;
        };
        // The model fills the folder asynchronously, so QTRY_VERIFY polls until the list file
        // appears.
        QTRY_VERIFY(visibles().contains(QStringLiteral("liste.txt")));
        sous_listes = visibles();
        types->setFocus();
        // Down moves the type list to " tous (*.*)".
        QTest::keyClick(types, Qt::Key_Down);
        QTRY_VERIFY(visibles().contains(QStringLiteral("sansextension")));
        sous_tous = visibles();
        annuler_le_fichier()(w);
    });
    QTest::mouseClick(f->SpeedButton1, Qt::LeftButton);
    QCOMPARE(r.vus.size(), 1);
    // Under the first filter, only names containing liste are enabled.
    QCOMPARE(sous_listes, (QStringList{"liste.txt", "maliste"}));
    QVERIFY(sous_tous.contains(QStringLiteral("autre.txt")));
    QVERIFY(sous_tous.contains(QStringLiteral("sansextension")));
}

// ------------------------------------------------------------- bad files

void TestFenetre::parametre_non_numerique_data()
{
    // ligne is the 1-based settings line made non-numeric; defaut is the value the window falls
    // back to and writes back.
    QTest::addColumn<int>("ligne");
    QTest::addColumn<QString>("defaut");
    QTest::newRow("longueur") << 3 << "0";
    QTest::newRow("essais") << 4 << "0";
    QTest::newRow("couleur") << 5 << "11597567";
}

void TestFenetre::parametre_non_numerique()
{
    QFETCH(int, ligne);
    QFETCH(QString, defaut);
    Dossier d;
    d.ecrire("liste.txt", cp("éléphant;grand\r\n"));
    QStringList p{d.racine(), "liste.txt", "1", "1", "255"};
    p[ligne - 1] = QStringLiteral("douze");
    d.parametres(p);
    Repondeur r;
    r.puis(cliquer("OK"));
    auto f = ouvrir_fenetre(d);
    // A single message, naming the settings file, the line and the bad value.
    QCOMPARE(r.vus.size(), 1);
    QVERIFY(r.vus[0].contains(d.chemin("trilvane.ini")));
    QVERIFY(r.vus[0].contains(QStringLiteral("ligne %1").arg(ligne)));
    QVERIFY(r.vus[0].contains(QStringLiteral("douze")));
    // Start-up went on to the first word, with the default for that line.
    QCOMPARE(f->Label_masque->caption(), QStringLiteral(" _ _ _ _ _ _ _ _"));
    const int valeurs[] = {f->RadioGroup_longueur_mot->itemIndex(), f->RadioGroup_nb_essais->itemIndex(), f->Color()};
    QCOMPARE(QString::number(valeurs[ligne - 3]), defaut);
    f->close();
    // At close the default replaces the bad value.
    QCOMPARE(d.lignes_parametres()[ligne - 1], defaut);
}

void TestFenetre::liste_illisible()
{
    Dossier d;
    d.liste_et_parametres(cp("chat;félin\r\nchien\r\n"));
    // A named pipe. Opening one for reading blocks until a writer appears, so a load that opened
    // it would hang the test.
    QVERIFY(::mkfifo(QFile::encodeName(d.chemin("tuyau liste")).constData(), 0600) == 0);
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    // In extract mode, which a failed load keeps.
    QTest::mouseClick(f->Button3, Qt::LeftButton);
    QTest::mouseClick(f->Edit_commencant_par, Qt::LeftButton);
    QTest::keyClicks(f->Edit_commencant_par, QStringLiteral("chi"));
    QTest::mouseClick(f->Button_extrait, Qt::LeftButton);
    QTest::mouseClick(f->Button_jouer_avec_extrait, Qt::LeftButton);
    QVERIFY(f->seance().mode_extrait());

    // The first answer picks the pipe in the file dialog; the second answers the error message.
    r.puis(choisir_le_fichier(d.chemin("tuyau liste"))).puis([&](QWidget* w) {
        // The wait is over before the message shows.
        QVERIFY(!f->Panel1->isVisible());
        QCOMPARE(curseur(), Qt::ArrowCursor);
        cliquer("OK")(w);
    });
    QTest::mouseClick(f->SpeedButton1, Qt::LeftButton);
    QCOMPARE(r.vus.size(), 2);
    QVERIFY(r.vus[1].contains(d.chemin("tuyau liste")));
    QVERIFY(r.vus[1].contains(QStringLiteral("pas un fichier ordinaire")));
    // The failed load keeps the extract, its word chien and the old count, while the label takes
    // the new name.
    QVERIFY(f->seance().mode_extrait());
    QCOMPARE(f->seance().partie().mot_tire(), std::string("chien"));
    QCOMPARE(f->Label14->caption(), QStringLiteral(" 2 mots ou expressions"));
    QCOMPARE(f->Label15->caption(), QStringLiteral("tuyau liste"));
    QVERIFY(!f->Panel1->isVisible());
    QCOMPARE(curseur(), Qt::ArrowCursor);
}

void TestFenetre::historique_illisible_data()
{
    QTest::addColumn<QString>("reponse");
    QTest::newRow("fermer sans l'écrire") << "Non";
    QTest::newRow("le remplacer") << "Oui";
}

// A history that cannot be read is not written over without asking. One
// larger than any history costs nothing to make: a file with a hole.
void TestFenetre::historique_illisible()
{
    QFETCH(QString, reponse);
    Dossier d;
    d.liste_et_parametres(liste_chat, 0, 3);
    {
        QFile trop_grand(d.chemin("mem_1.txt"));
        QVERIFY(trop_grand.open(QIODevice::WriteOnly));
        // Resizing past the end leaves a hole, so the file reports 1073741825 bytes with none of
        // them written.
        QVERIFY(trop_grand.resize((qint64{1} << 30) + 1));
    }
    Repondeur r;
    r.puis(cliquer("OK"));
    auto f = ouvrir_fenetre(d);
    QCOMPARE(r.vus.size(), 1);
    QVERIFY(r.vus[0].contains(d.chemin("mem_1.txt")));
    QVERIFY(r.vus[0].contains(QStringLiteral("fichier trop volumineux")));
    QVERIFY(lignes(f->Memo1).isEmpty());
    QCOMPARE(f->Label_masque->caption(), QStringLiteral(" _ _ _ _"));

    // Memo content and an option change that closing has to save.
    f->Memo1->ajouterLigne(QStringLiteral("nouvelle"));
    cliquer_radio(f->RadioGroup_nb_essais, 1);
    r.puis(cliquer(reponse));
    f->close();
    // Closing asks what to do about the unreadable history.
    QCOMPARE(r.vus.size(), 2);
    QVERIFY(r.vus[1].contains(d.chemin("mem_1.txt")));
    QVERIFY(!f->isVisible());
    // The settings are written whatever the answer.
    QCOMPARE(d.lignes_parametres()[3], QStringLiteral("1"));
    const QFileInfo historique(d.chemin("mem_1.txt"));
    if (reponse == QLatin1String("Non")) {
        // Non leaves the large file untouched.
        QCOMPARE(historique.size(), (qint64{1} << 30) + 1);
    } else {
        // Oui replaces it with the memo: one line, ended by CRLF.
        QCOMPARE(d.lire("mem_1.txt"), QByteArray("nouvelle\r\n"));
    }
}

void TestFenetre::historique_non_inscriptible_data()
{
    QTest::addColumn<QString>("reponse");
    QTest::newRow("fermer quand même") << "Oui";
    QTest::newRow("rester ouvert") << "Non";
}

void TestFenetre::historique_non_inscriptible()
{
    QFETCH(QString, reponse);
    Dossier d;
    d.liste_et_parametres(liste_chat, 0, 3);
    Repondeur r;
    auto f = ouvrir_fenetre(d);
    // Option 1 is chosen so the saved settings show whether closing wrote them.
    cliquer_radio(f->RadioGroup_nb_essais, 1);
    // A folder where the history file should go cannot be written over.
    QVERIFY(QDir().mkpath(d.chemin("mem_1.txt/dedans")));

    r.puis(cliquer(reponse));
    f->close();
    QCOMPARE(r.vus.size(), 1);
    QVERIFY(r.vus[0].contains(d.chemin("mem_1.txt")));
    // The message mentions the folder in the way.
    QVERIFY(r.vus[0].contains(QStringLiteral("dossier")));
    if (reponse == QLatin1String("Oui")) {
        QVERIFY(!f->isVisible());
        QCOMPARE(d.lignes_parametres()[3], QStringLiteral("1"));
        return;
    }
    // Still open, the settings not written; once the way is clear, it closes.
    QVERIFY(f->isVisible());
    // The settings still show the starting option 3.
    QCOMPARE(d.lignes_parametres()[3], QStringLiteral("3"));
    QVERIFY(QDir(d.chemin("mem_1.txt")).removeRecursively());
    f->close();
    QCOMPARE(r.vus.size(), 1);
    QVERIFY(!f->isVisible());
    // Once the folder is removed, closing writes the history file without asking again.
    QVERIFY(QFileInfo(d.chemin("mem_1.txt")).isFile());
    QCOMPARE(d.lignes_parametres()[3], QStringLiteral("1"));
}

QTEST_MAIN(TestFenetre)
#include "test_fenetre.moc"
