// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/dialogue_mot_ami.hpp"

#include <QAccessible>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogs/habillage_dialogue.hpp"
#include "ui/qt/texte_qt.hpp"

DialogueMotAmi::DialogueMotAmi(QWidget* fenetre, const QColor& fond, validation_mot valider)
    : QDialog(fenetre), valider_(std::move(valider))
{
    habiller_dialogue(this, fenetre, fond, QStringLiteral("Un mot pour un ami"));
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(titre_de_dialogue(this, fenetre, QStringLiteral("Un mot pour un ami")));
    colonne->addWidget(ligne_de_texte(this, typographie_qt(QStringLiteral("Tapez le mot sans que votre ami le voie ; il le devinera."))));

    auto* grille = new QGridLayout;
    mot_ = new QLineEdit(this);
    mot_->setObjectName(QStringLiteral("mot"));
    // Hidden by default so the friend cannot read it; the checkbox switches between hidden and
    // shown.
    mot_->setEchoMode(QLineEdit::Password);
    mot_->setAccessibleName(QStringLiteral("mot ou expression"));
    mot_->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    QLabel* libelle_mot = ligne_de_texte(this, typographie_qt(QStringLiteral("&Mot ou expression :")));
    libelle_mot->setBuddy(mot_);
    montrer_ = new QCheckBox(QStringLiteral("m&ontrer"), this);
    montrer_->setObjectName(QStringLiteral("montrer"));
    connect(montrer_, &QCheckBox::toggled, this,
            [this](bool voir) { mot_->setEchoMode(voir ? QLineEdit::Normal : QLineEdit::Password); });
    definition_ = new QLineEdit(this);
    definition_->setObjectName(QStringLiteral("definition"));
    definition_->setAccessibleName(QStringLiteral("définition, facultative"));
    QLabel* libelle_definition = ligne_de_texte(this, typographie_qt(QStringLiteral("&Définition (facultative) :")));
    libelle_definition->setBuddy(definition_);
    grille->addWidget(libelle_mot, 0, 0);
    grille->addWidget(mot_, 0, 1);
    grille->addWidget(montrer_, 0, 2);
    grille->addWidget(libelle_definition, 1, 0);
    grille->addWidget(definition_, 1, 1, 1, 2);
    colonne->addLayout(grille);

    erreur_ = ligne_de_texte(this, QString());
    erreur_->setObjectName(QStringLiteral("erreur"));
    erreur_->setWordWrap(true);
    QPalette rouge = erreur_->palette();
    // Red text for the refusal, hidden until the first refusal.
    rouge.setColor(QPalette::WindowText, QColor(255, 0, 0));
    erreur_->setPalette(rouge);
    erreur_->hide();
    colonne->addWidget(erreur_);

    const auto [boutons, jouer, annuler] = boutons_accepter_annuler(this, QStringLiteral("&Jouer"));
    colonne->addWidget(boutons);
    proportionner_marges(this);
    colonne->setSizeConstraint(QLayout::SetFixedSize);

    // Tab goes through the word, the checkbox, the definition, then Jouer and Annuler.
    setTabOrder(mot_, montrer_);
    setTabOrder(montrer_, definition_);
    setTabOrder(definition_, jouer);
    setTabOrder(jouer, annuler);
    mot_->setFocus();
}

QString DialogueMotAmi::mot() const { return mot_->text(); }
QString DialogueMotAmi::definition() const { return definition_->text(); }
// Empty while the error line is hidden, so a refusal already hidden by an accepted word is not
// reported.
QString DialogueMotAmi::erreur() const { return erreur_->isHidden() ? QString() : erreur_->text(); }

void DialogueMotAmi::accept()
{
    // Without a validator every word is accepted; with one, a returned text is the refusal and
    // nothing means accepted.
    const std::optional<QString> refus = valider_ ? valider_(mot_->text()) : std::nullopt;
    if (!refus) {
        // Hidden before closing, so erreur() reads empty after success.
        erreur_->hide();
        QDialog::accept();
        return;
    }
    erreur_->setText(*refus);
    // The message also becomes the label's accessible name, so the alert below carries it.
    erreur_->setAccessibleName(*refus);
    erreur_->show();
    // Readers say it at once, as a message box would be.
    QAccessibleEvent alerte(erreur_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alerte);
    // The focus returns to the word with all of it selected, so typing replaces it.
    mot_->setFocus();
    mot_->selectAll();
}
