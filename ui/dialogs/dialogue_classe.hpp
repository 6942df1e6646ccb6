// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's dialogs: the class's pupils (added, renamed, removed, then
// written at once), and the class's table, one row per pupil, sortable by
// any column.

#include <QColor>
#include <QDialog>

#include <vector>

#include "storage/classe.hpp"
#include "ui/dialogs/impression.hpp"
#include "storage/export_classe.hpp"

class QComboBox;
class QDateEdit;
class QListWidget;
class QTableWidget;

class DialogueClasse : public QDialog {
    Q_OBJECT
public:
    DialogueClasse(QWidget* fenetre, const QColor& fond, classe& c);

private:
    void ajouter();
    void renommer();
    void retirer();
    void changer_le_code();
    void effacer_les_resultats();
    // Shows the refusal, or writes the class; true when written.
    bool conclure(const std::string& refus);
    void remplir();

    classe& classe_;
    QListWidget* liste_;
};

// The table as it prints, a pupil an entry: their name, then their figures.
QList<entree_a_imprimer> entrees_du_tableau(const std::vector<ligne_tableau>& lignes);

// Printable and saved as PDF as the lists are.
class DialogueTableauClasse : public QDialog {
    Q_OBJECT
public:
    DialogueTableauClasse(QWidget* fenetre, const QColor& fond, const std::vector<ligne_tableau>& lignes);
    // With the class's games, filtered by list and by days.
    DialogueTableauClasse(QWidget* fenetre, const QColor& fond, const classe& c, std::vector<partie_d_eleve> parties);
    QTableWidget* tableau() const { return tableau_; }

private:
    void construire(QWidget* fenetre, const QColor& fond, QLayout* filtres);
    QLayout* construire_les_filtres();
    void filtrer();
    void remplir();

    QTableWidget* tableau_ = nullptr;
    std::vector<ligne_tableau> lignes_;
    const classe* classe_ = nullptr;
    std::vector<partie_d_eleve> parties_;
    QComboBox* liste_ = nullptr;
    QDateEdit* du_ = nullptr;
    QDateEdit* au_ = nullptr;
};
