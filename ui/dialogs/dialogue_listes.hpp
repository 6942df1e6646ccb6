// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Listes fournies": the shipped lists, themes then levels, each with its
// number of words, a level's audience and a few of its words; Enter or a
// double click chooses one. "Mes listes…" leaves for the file dialog.

#include <QColor>
#include <QDialog>
#include <QString>

#include <optional>
#include <vector>

#include "lists/listes_du_dossier.hpp"

class QListWidget;
class QListWidgetItem;

class DialogueListes : public QDialog {
    Q_OBJECT
public:
    // The dialog's results besides Accepted and Rejected.
    static constexpr int mes_listes = 2;

    // fenetre: the window it opens over; fond: its colour; courante: the
    // file name of the list in play, under the cursor when it is among them.
    DialogueListes(QWidget* fenetre, const QColor& fond, std::vector<liste_du_dossier> listes,
                   const std::string& courante);

    // The file name of the list chosen, when one is.
    std::optional<std::string> fichier_choisi() const;
    QListWidget* liste() const { return liste_; }

    void accept() override;

private:
    void ajouter_groupe(groupe_de_liste g);
    void ajouter_liste(std::size_t indice);
    void placer_le_curseur(const std::string& courante);

    std::vector<liste_du_dossier> listes_;
    QListWidget* liste_;
};
