// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list printed for a class: its words with their definitions in two
// columns under a title, the pages numbered. The layout is worked out apart
// from the painting, for any page size and font, so that it can be checked
// without a printer.

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

#include "system/fichier.hpp"

class QPagedPaintDevice;
class QPdfWriter;
class QPaintDevice;
class QPainter;
class QWidget;
struct bilan_revision;
struct document_a_imprimer;
struct listes_de_mots;
struct statistiques;

// A word and its definition; either may be empty.
struct entree_a_imprimer {
    QString tete;
    QString texte;
};

// A part of a printed document under its own title, its pages numbered
// apart: a worksheet, then its answers.
struct partie_imprimee {
    QString titre;
    QList<entree_a_imprimer> entrees;
    QString ligne_eleve;  // under the title of the first page; empty: none
};

// An entry in its place on its page: the whole entry, the head and its text
// (wrapped within the column), in the page's coordinates.
struct entree_placee {
    qsizetype indice = 0;  // in the entries given
    int colonne = 0;       // 0 or 1
    QRectF cadre;
    QRectF cadre_tete;
    QRectF cadre_texte;
    // Taller than a whole column: cut at its foot.
    bool tronquee = false;
};

struct page_composee {
    QList<entree_placee> entrees;
    QString numero;  // "page 2 / 5"
};

// The fonts and the area that may be painted on, in the device's units; the
// device gives the resolution the texts are measured at.
struct gabarit_impression {
    QRectF zone;
    QFont police_texte;
    QFont police_tete;   // the words: bold by default
    QFont police_titre;
    const QPaintDevice* appareil = nullptr;
};

struct mise_en_page {
    QString titre;
    QRectF cadre_titre;
    QString ligne_eleve;
    QRectF cadre_eleve;   // empty without ligne_eleve
    QRectF cadre_numero;
    QRectF cadre_corps;   // the columns' band, between the title and the number
    QRectF cadre_vide;    // where "aucun mot" goes, on a list without entries
    QString texte_vide;
    QList<page_composee> pages;
    QList<entree_a_imprimer> entrees;
    gabarit_impression gabarit;
};

// The fonts of a printed page, in points, for the device's resolution.
gabarit_impression gabarit_pour(const QPaintDevice& appareil);

// Every entry placed once, in order, column after column, never split
// across columns or pages; at least one page, whose body says texte_vide
// when there are no entries.
mise_en_page composer(const QString& titre, const QList<entree_a_imprimer>& entrees,
                      const gabarit_impression& gabarit, const QString& texte_vide = QStringLiteral("aucun mot"));
mise_en_page composer(const partie_imprimee& partie, const gabarit_impression& gabarit,
                      const QString& texte_vide = QStringLiteral("aucun mot"));

// Page n (from 0) with a painter already on the device.
void peindre_page(QPainter& p, const mise_en_page& m, qsizetype n);
// Every page, a new one begun between two. False when the device could not
// be painted on.
bool peindre_pages(QPagedPaintDevice& appareil, const mise_en_page& m);
bool peindre_pages(QPagedPaintDevice& appareil, const QList<mise_en_page>& parties);

// The document the core made, in Qt's strings.
QList<partie_imprimee> parties_qt(const document_a_imprimer& d);

// The list, or the extract when one is played on, as it prints; rectifiee:
// each word in its 1990 spelling when its line gives one.
QList<entree_a_imprimer> entrees_de_la_liste(const listes_de_mots& l, bool mode_extrait, bool rectifiee = false);
// "liste animaux.txt — 224 mots": nom is the list's name, or the extract's.
QString titre_de_liste(const QString& nom, qsizetype nombre);
// What the statistics dialog shows, figure by figure, then by word length.
QList<entree_a_imprimer> entrees_des_statistiques(const statistiques& s);
// Review's part of them: each word's mastery, then the words to review.
QList<entree_a_imprimer> entrees_de_revision(const bilan_revision& b);

// A4, margins of 15 mm: the PDF's pages.
void preparer_pdf(QPdfWriter& pdf, const QString& titre);
// Printed as a PDF into the file, replaced whole or left as it was; why not
// when it could not be written.
resultat_ecriture enregistrer_pdf(const QString& chemin, const QString& titre, const QList<entree_a_imprimer>& entrees,
                                  const QString& texte_vide = QStringLiteral("aucun mot"));

resultat_ecriture enregistrer_pdf(const QString& chemin, const QList<partie_imprimee>& parties);

// "Imprimer la liste…": the print dialog, then the pages; printed to a file,
// they are written as the PDF is. The dialog proposes "<nom>.pdf" in the
// home folder, as "Enregistrer en PDF" does.
void imprimer_avec_dialogue(QWidget* parent, const QString& titre, const QList<entree_a_imprimer>& entrees,
                            const QString& texte_vide = QStringLiteral("aucun mot"));
void imprimer_avec_dialogue(QWidget* parent, const QString& nom, const QList<partie_imprimee>& parties);
// "Enregistrer en PDF": a save dialog at "<nom>.pdf" in the home folder, then
// the file; a file that cannot be written is said in a message.
void enregistrer_pdf_avec_dialogue(QWidget* parent, const QString& nom, const QString& titre,
                                   const QList<entree_a_imprimer>& entrees,
                                   const QString& texte_vide = QStringLiteral("aucun mot"));
void enregistrer_pdf_avec_dialogue(QWidget* parent, const QString& nom, const QList<partie_imprimee>& parties);
// The statistics, printed as the list is, under the title "Statistiques".
void imprimer_statistiques(QWidget* parent, const statistiques& s);
void imprimer_statistiques(QWidget* parent, const statistiques& s, const bilan_revision& b);
