// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/dialogue_preferences.hpp"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogs/habillage_dialogue.hpp"
#include "ui/qt/texte_qt.hpp"
#include "ui/voice/voix.hpp"

// The order here is the order of the boxes on screen and in cases_. preferences() and
// montrer_la_voix read both lists by the same index. A third field of true marks a box that
// depends on the voice.
QList<option_preference> options_preferences()
{
    return {
        {QStringLiteral("&Indices"), &preferences::indices},
        {QStringLiteral("Ne pas &répéter les mots"), &preferences::sans_repetition},
        // The spelling a word is played in, with the game's options.
        {QStringLiteral("&Orthographe rectifiée"), &preferences::orthographe_rectifiee},
        // Class mode, with the game's options.
        {QStringLiteral("Mode c&lasse"), &preferences::mode_classe},
        {QStringLiteral("Ré&vision des mots manqués"), &preferences::revision},
        {QStringLiteral("Dire le &mot à la fin"), &preferences::voix_fin, true},
        {QStringLiteral("&Nommer les lettres"), &preferences::nommer_lettres, true},
        {QStringLiteral("&Dictée"), &preferences::dictee, true},
        {QStringLiteral("&Sons"), &preferences::sons},
        {QStringLiteral("&Couleurs selon le résultat"), &preferences::couleurs_resultat},
        {QStringLiteral("Con&traste élevé"), &preferences::contraste_eleve},
        {QStringLiteral("&Grands caractères"), &preferences::grands_caracteres},
    };
}

DialoguePreferences::DialoguePreferences(QWidget* fenetre, const QColor& fond, const ::preferences& actuelles)
    : QDialog(fenetre), depart_(actuelles)
{
    habiller_dialogue(this, fenetre, fond, QStringLiteral("Préférences"));
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(titre_de_dialogue(this, fenetre, QStringLiteral("Préférences")));
    // Each box starts from the current value, read through the member pointer, so cases_[i] is the
    // box of the i-th option.
    for (const option_preference& o : options_preferences()) {
        auto* c = new QCheckBox(o.libelle, this);
        c->setChecked(actuelles.*o.valeur);
        // Greyed until the engine says it has a French voice.
        c->setEnabled(!o.de_la_voix);
        colonne->addWidget(c);
        cases_ << c;
    }
    // Right under the voice's boxes, while they are greyed: why.
    etat_voix_ = new QLabel(this);
    etat_voix_->setObjectName(QStringLiteral("etat_voix"));
    etat_voix_->hide();
    const QList<option_preference> options = options_preferences();
    // Searches back from the last option for the last voice option. With the list as it stands,
    // the voice options sit at 5 to 7 of 0 to 11, so the search stops at 7 and the label goes
    // under "Dictée". With no voice option it stops at 0.
    qsizetype apres = cases_.size() - 1;
    while (apres > 0 && !options[apres].de_la_voix) --apres;
    colonne->insertWidget(colonne->indexOf(cases_[apres]) + 1, etat_voix_);
    colonne->addSpacing(fontMetrics().height() / 2);
    const auto [boutons, ok, annuler] = boutons_accepter_annuler(this, QStringLiteral("OK"));
    colonne->addWidget(boutons);
    proportionner_marges(this);
    colonne->setSizeConstraint(QLayout::SetFixedSize);
    // Tab goes through the boxes in list order, then to OK, then to Cancel.
    for (qsizetype i = 1; i < cases_.size(); ++i) setTabOrder(cases_[i - 1], cases_[i]);
    setTabOrder(cases_.last(), ok);
    setTabOrder(ok, annuler);
    cases_.first()->setFocus();
}

::preferences DialoguePreferences::preferences() const
{
    ::preferences p = depart_;
    // Starting from depart_ keeps every field of preferences that has no box; only the listed
    // fields are overwritten from their boxes.
    const QList<option_preference> options = options_preferences();
    for (qsizetype i = 0; i < options.size(); ++i) p.*options[i].valeur = cases_[i]->isChecked();
    return p;
}

void DialoguePreferences::suivre_la_voix(voix_de_synthese& voix)
{
    voix.ouvrir();
    // Shows the engine's state as it is right away, then again on each disponibilite_connue. The
    // lambda reads voix.raison() when the signal comes, so the text is the engine's latest.
    montrer_la_voix(voix.disponible(), en_qt(voix.raison()));
    connect(&voix, &voix_de_synthese::disponibilite_connue, this,
            [this, &voix](bool disponible) { montrer_la_voix(disponible, en_qt(voix.raison())); });
}

void DialoguePreferences::montrer_la_voix(bool disponible, const QString& raison)
{
    const QList<option_preference> options = options_preferences();
    for (qsizetype i = 0; i < options.size(); ++i) {
        if (!options[i].de_la_voix) continue;
        cases_[i]->setEnabled(disponible);
        // When the voice is available, the tooltip and the accessible description are cleared, so
        // no stale reason stays on the box.
        cases_[i]->setToolTip(disponible ? QString() : raison);
        cases_[i]->setAccessibleDescription(disponible ? QString() : raison);
    }
    etat_voix_->setText(raison);
    // The label shows only while the voice is missing and there is a reason to give.
    etat_voix_->setVisible(!disponible && !raison.isEmpty());
}

std::optional<::preferences> demander_preferences(QWidget* fenetre, const QColor& fond,
                                                  const ::preferences& actuelles, voix_de_synthese* voix)
{
    DialoguePreferences d(fenetre, fond, actuelles);
    // Without an engine, the voice boxes stay greyed as the constructor left them.
    if (voix) d.suivre_la_voix(*voix);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.preferences();
}
