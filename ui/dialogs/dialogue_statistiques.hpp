// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's results, read from the history: counts, streaks, the words
// lost lately, and a chart of the results by word length.

#include <QColor>
#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

#include <map>
#include <optional>

#include "core/revision.hpp"

#include "storage/statistiques.hpp"

class QLabel;
class QPushButton;

// Each figure the dialog shows, caption and value, then the words lost lately.
QList<QPair<QString, QString>> textes_des_statistiques(const statistiques& s);
// "5 lettres", and "3 gagnées, 1 perdue": a length's results in words.
QString longueur_en_mots(std::size_t longueur);
QString resultats_en_mots(const resultats_par_longueur& r);

// Won and lost games side by side for each word length.
class GraphiqueLongueurs : public QWidget {
    Q_OBJECT
public:
    GraphiqueLongueurs(QWidget* parent, const std::map<std::size_t, resultats_par_longueur>& resultats);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    QRect zone_des_barres() const;
    void dessiner_legende(QPainter& p) const;
    void dessiner_axe_vertical(QPainter& p, const QRect& zone, int maximum) const;
    void dessiner_barres(QPainter& p, const QRect& zone, int maximum) const;

    std::map<std::size_t, resultats_par_longueur> resultats_;
};

class DialogueStatistiques : public QDialog {
    Q_OBJECT
public:
    // fond: the window's background colour.
    DialogueStatistiques(QWidget* parent, const statistiques& s, const QColor& fond);

    GraphiqueLongueurs* graphique() const { return graphique_; }
    // "Imprimer…": what the dialog shows, on paper.
    QPushButton* boutonImprimer() const { return imprimer_; }
    // The daily word's series, left of "Fermer" on its row; none until shown.
    void montrerSeriesDuJour(int serie, int meilleure);
    QLabel* seriesDuJour() const { return series_du_jour_; }
    // Review's figures above the chart, and printed with the others.
    void montrerRevision(const bilan_revision& b);
    QLabel* maitrises() const { return maitrises_; }
    QLabel* motsARevoir() const { return mots_a_revoir_; }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void placer_a_cote_de_fermer();

    statistiques statistiques_;
    QPushButton* fermer_ = nullptr;
    GraphiqueLongueurs* graphique_ = nullptr;
    QPushButton* imprimer_ = nullptr;
    QLabel* series_du_jour_ = nullptr;
    std::optional<bilan_revision> revision_;
    QLabel* maitrises_ = nullptr;
    QLabel* mots_a_revoir_ = nullptr;
};
