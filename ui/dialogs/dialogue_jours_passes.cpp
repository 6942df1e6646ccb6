// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/dialogue_jours_passes.hpp"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/dialogs/habillage_dialogue.hpp"
#include "ui/dialogs/partage_mot_du_jour.hpp"
#include "ui/qt/texte_qt.hpp"

DialogueJoursPasses::DialogueJoursPasses(QWidget* fenetre, const QColor& fond, jour_calendaire aujourd_hui)
    : QDialog(fenetre)
{
    habiller_dialogue(this, fenetre, fond, QStringLiteral("Mots des jours passés"));
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(titre_de_dialogue(this, fenetre, QStringLiteral("Mots des jours passés")));
    colonne->addWidget(ligne_de_texte(this, QStringLiteral("Le mot d'un jour passé, à jouer sans qu'il compte dans la série.")));

    auto* ligne = new QHBoxLayout;
    date_ = new QDateEdit(this);
    date_->setObjectName(QStringLiteral("date"));
    date_->setCalendarPopup(true);
    date_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    date_->setAccessibleName(QStringLiteral("jour"));
    // The range runs from the word's first day to yesterday. std::max keeps the top no lower than
    // the bottom, so on the first day itself the range holds that one day.
    const QDate veille = date_de(aujourd_hui).addDays(-1);
    date_->setDateRange(date_de(premier_jour_du_mot), std::max(veille, date_de(premier_jour_du_mot)));
    date_->setDate(veille);
    QLabel* libelle = ligne_de_texte(this, QStringLiteral("&Jour :"));
    libelle->setBuddy(date_);
    numero_ = ligne_de_texte(this, QString());
    numero_->setObjectName(QStringLiteral("numero"));
    ligne->addWidget(libelle);
    ligne->addWidget(date_);
    ligne->addWidget(numero_);
    colonne->addLayout(ligne);
    // The number follows every change of date. It is also shown once now, because the date was set
    // before this connection.
    connect(date_, &QDateEdit::dateChanged, this, [this] { montrerNumero(); });
    montrerNumero();

    const auto [boutons, jouer, annuler] = boutons_accepter_annuler(this, QStringLiteral("&Jouer"));
    colonne->addWidget(boutons);
    proportionner_marges(this);
    colonne->setSizeConstraint(QLayout::SetFixedSize);
}

// Reads the field's date back as a jour_calendaire.
jour_calendaire DialogueJoursPasses::jour() const { return jour_de(date_->date()); }

void DialogueJoursPasses::choisirJour(jour_calendaire jour) { date_->setDate(date_de(jour)); }

void DialogueJoursPasses::montrerNumero()
{
    // When numero_du_jour gives no number for the day, the label is emptied.
    const auto n = numero_du_jour(jour());
    numero_->setText(n ? en_qt(legende_du_jour(*n)) : QString());
}
