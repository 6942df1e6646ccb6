// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/dialogue_aide.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogs/habillage_dialogue.hpp"
#include "ui/qt/texte_qt.hpp"

namespace {

// The section opens with the fixed line for typing a letter, then one line for each command that
// has a key, in the table's order; commands without a key are left to the menu section.
section_aide au_clavier(const table_commandes& commandes)
{
    section_aide s{QStringLiteral("Au clavier"),
                   {{QStringLiteral("une lettre"), QStringLiteral("joue la lettre, comme un clic sur sa case")}}};
    for (const commande& c : commandes) {
        if (!c.touche.isEmpty()) s.lignes.append({nom_de_touche(c.touche), c.aide});
    }
    return s;
}

section_aide dans_le_menu(const table_commandes& commandes)
{
    section_aide s{QStringLiteral("Dans le menu"), {}};
    // Only grouped commands without a key land here, so a command with a key is listed once, under
    // the keyboard, never in both sections.
    for (const commande& c : commandes) {
        if (c.groupe && c.touche.isEmpty()) s.lignes.append({texte_sans_mnemonique(c.texte), c.aide});
    }
    return s;
}

// As partie::indice and partie::refus_d_indice decide.
section_aide les_indices()
{
    return {QStringLiteral("Les indices"),
            {{QStringLiteral("ce qu'ils donnent"),
              QStringLiteral("d'abord la définition du mot, quand la liste en donne une, puis une lettre encore "
                             "cachée, dont la case devient bleue")},
             {QStringLiteral("ce qu'ils coûtent"), QStringLiteral("un essai chacun ; rien avec « sans limite »")},
             {QStringLiteral("pas d'indice"),
              QStringLiteral("s'il ne reste qu'un essai, ou si les indices sont désactivés dans les préférences ; "
                             "pas de lettre s'il n'en reste qu'une à trouver")}}};
}

// The captions of RadioGroup_nb_essais, and what partie::accorder_essais grants.
section_aide les_tentatives()
{
    return {QStringLiteral("Le nombre de tentatives"),
            {{QStringLiteral("une lettre ratée"), QStringLiteral("coûte un essai ; la partie est perdue quand il n'en reste plus")},
             {QStringLiteral("« 5 vies »"), QStringLiteral("5 essais")},
             {QStringLiteral("« 7 vies »"), QStringLiteral("7 essais")},
             {QStringLiteral("« nombres de lettres »"),
              QStringLiteral("un essai par caractère du mot, espaces, traits d'union et apostrophes compris "
                             "(3 pour un mot d'une lettre, 25 au plus)")},
             {QStringLiteral("« nombres de lettres x 1,5 »"),
              QStringLiteral("une fois et demie ce nombre, arrondi à l'unité inférieure (3 au moins, 25 au plus)")},
             {QStringLiteral("« sans limite »"),
              QStringLiteral("les lettres ratées ne coûtent rien : la partie dure jusqu'à ce que le mot soit trouvé")},
             {QStringLiteral("un autre choix"), QStringLiteral("abandonne la partie en cours pour un nouveau mot")}}};
}

void ajouter_section(QGridLayout* grille, QWidget* parent, const QWidget* fenetre, const section_aide& s)
{
    // The section is appended below whatever the grid already holds: its title spans both columns,
    // then each line puts the bold gesture in column 0 and the wrapped effect in column 1.
    const int premiere = grille->rowCount();
    QLabel* titre = titre_de_dialogue(parent, fenetre, typographie_qt(s.titre));
    grille->addWidget(titre, premiere, 0, 1, 2);
    int ligne = premiere + 1;
    for (const ligne_aide& l : s.lignes) {
        const QString texte_geste = typographie_qt(l.geste);
        QLabel* geste = ligne_de_texte(parent, texte_geste);
        QFont gras = geste->font();
        gras.setBold(true);
        geste->setFont(gras);
        const QString texte_effet = typographie_qt(l.effet);
        QLabel* effet = ligne_de_texte(parent, texte_effet);
        effet->setWordWrap(true);
        // Read as one line: "F10 : ouvre le menu".
        effet->setAccessibleName(texte_geste + QStringLiteral("\u00A0: ") + texte_effet);
        grille->addWidget(geste, ligne, 0, Qt::AlignTop);
        grille->addWidget(effet, ligne, 1, Qt::AlignTop);
        ++ligne;
    }
    // A section that does not start at row 0 gets a title row twice the title's height, which
    // leaves a gap between it and the section above.
    if (premiere > 0) grille->setRowMinimumHeight(premiere, titre->sizeHint().height() * 2);
}

// Two columns of about as many lines, each section whole, so that the
// page fits a screen at the design's size.
QList<QList<section_aide>> en_deux_colonnes(const QList<section_aide>& page)
{
    // Each section weighs its lines plus one for its title. For sections of 3, 2 and 5 lines, the
    // weights are 4, 3 and 6 and the total is 13, so the left limit is (13+1)/2 = 7. The first two
    // sections (4, then 7) stay left and the third goes right.
    qsizetype total = 0;
    for (const section_aide& s : page) total += s.lignes.size() + 1;
    QList<QList<section_aide>> colonnes(2);
    qsizetype a_gauche = 0;
    for (const section_aide& s : page) {
        const qsizetype taille = s.lignes.size() + 1;
        // Once one section has gone right, every later one follows it there, so both columns keep
        // the page's order and no section is split.
        const bool gauche = colonnes[1].isEmpty() && a_gauche + taille <= (total + 1) / 2;
        colonnes[gauche ? 0 : 1] << s;
        if (gauche) a_gauche += taille;
    }
    return colonnes;
}

}  // namespace

QList<section_aide> page_d_aide(const table_commandes& commandes)
{
    // The sections come in this order: keyboard, menu, hints, tries, mouse, extracts. The first
    // two are built from the command table and the rest are fixed text.
    return {
        au_clavier(commandes),
        dans_le_menu(commandes),
        les_indices(),
        les_tentatives(),
        {QStringLiteral("À la souris"),
         {{QStringLiteral("un clic sur une case"), QStringLiteral("joue sa lettre")},
          {QStringLiteral("un double clic sur une ligne de l'historique"),
           QStringLiteral("cherche le mot sur le Web")},
          {QStringLiteral("un double clic sur le fond"), QStringLiteral("change la couleur du fond")}}},
        {QStringLiteral("Les extraits (« création d'extraits »)"),
         {{QStringLiteral("1- Extraction"),
           QStringLiteral("les mots qui commencent par le texte, ou qui le contiennent (Entrée aussi)")},
          {QStringLiteral("2- jouer avec"), QStringLiteral("les parties suivantes se jouent sur l'extrait")},
          {QStringLiteral("annuler"), QStringLiteral("revient à toute la liste")},
          {QStringLiteral("X"), QStringLiteral("ferme le panneau sans rien changer")},
          {QStringLiteral("un double clic sur un mot de l'extrait"), QStringLiteral("cherche le mot sur le Web")}}},
    };
}

DialogueAide::DialogueAide(QWidget* fenetre, const QColor& fond, const table_commandes& commandes) : QDialog(fenetre)
{
    habiller_dialogue(this, fenetre, fond, QStringLiteral("Trilvane\u00A0: aide"));
    auto* colonne = new QVBoxLayout(this);
    auto* cote_a_cote = new QHBoxLayout;
    QList<QGridLayout*> grilles;
    // Each of the two columns becomes its own grid, and the grids sit side by side, aligned to the
    // top so a shorter column does not float to the middle.
    for (const QList<section_aide>& sections : en_deux_colonnes(page_d_aide(commandes))) {
        auto* grille = new QGridLayout;
        for (const section_aide& s : sections) ajouter_section(grille, this, fenetre, s);
        // The effect column is at least 36 average characters wide, so wrapped effects are not
        // squeezed into a narrow strip.
        grille->setColumnMinimumWidth(1, fontMetrics().averageCharWidth() * 36);
        cote_a_cote->addLayout(grille);
        cote_a_cote->setAlignment(grille, Qt::AlignTop);
        grilles << grille;
    }
    colonne->addLayout(cote_a_cote);
    colonne->addWidget(bouton_fermer(this), 0, Qt::AlignHCenter);
    proportionner_marges(this);
    // The gaps between columns, between gesture and effect, and between lines are measured in the
    // dialog's font, so the layout scales with it.
    cote_a_cote->setSpacing(fontMetrics().averageCharWidth() * 5);
    for (QGridLayout* grille : grilles) {
        grille->setHorizontalSpacing(fontMetrics().averageCharWidth() * 3);
        grille->setVerticalSpacing(fontMetrics().height() / 4);
    }
    // As with the about box, the dialog takes its contents' size and cannot be resized.
    colonne->setSizeConstraint(QLayout::SetFixedSize);
}
