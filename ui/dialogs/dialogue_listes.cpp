// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/dialogue_listes.hpp"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogs/habillage_dialogue.hpp"
#include "ui/qt/texte_qt.hpp"

namespace {

// Where an entry's list is in listes_; a group's title holds none.
constexpr int role_indice = Qt::UserRole;

}  // namespace

DialogueListes::DialogueListes(QWidget* fenetre, const QColor& fond, std::vector<liste_du_dossier> listes,
                               const std::string& courante)
    : QDialog(fenetre), listes_(std::move(listes))
{
    habiller_dialogue(this, fenetre, fond, QStringLiteral("Listes fournies"));
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(titre_de_dialogue(this, fenetre, QStringLiteral("Listes fournies")));

    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("listes"));
    liste_->setAccessibleName(QStringLiteral("listes fournies"));
    liste_->setWordWrap(true);
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    QLabel* libelle = ligne_de_texte(this, QStringLiteral("&Choisissez une liste (Entrée pour la prendre) :"));
    libelle->setBuddy(liste_);
    colonne->addWidget(libelle);
    colonne->addWidget(liste_, 1);
    // Themes come first, then levels; a group gets a heading only when at least one list belongs
    // to it.
    for (groupe_de_liste g : {groupe_de_liste::themes, groupe_de_liste::niveaux}) ajouter_groupe(g);
    if (listes_.empty())
        (new QListWidgetItem(QStringLiteral("aucune liste fournie trouvée"), liste_))->setFlags(Qt::ItemIsEnabled);
    // A double click goes through the overridden accept, which refuses a heading.
    connect(liste_, &QListWidget::itemDoubleClicked, this, [this] { accept(); });

    const auto [boutons, choisir, annuler] = boutons_accepter_annuler(this, QStringLiteral("C&hoisir"));
    QPushButton* miennes = bouton_de_dialogue(this, QStringLiteral("&Mes listes…"));
    miennes->setObjectName(QStringLiteral("mes_listes"));
    boutons->addButton(miennes, QDialogButtonBox::ActionRole);
    // Closes with result 2, which the caller tells apart from Accepted and Rejected.
    connect(miennes, &QPushButton::clicked, this, [this] { done(mes_listes); });
    colonne->addWidget(boutons);
    proportionner_marges(this);
    const QFontMetrics m(liste_->font());
    // Room for about 60 average characters across and 18 lines down.
    liste_->setMinimumSize(m.averageCharWidth() * 60, m.lineSpacing() * 18);

    placer_le_curseur(courante);
    liste_->setFocus();
}

// On the list in play, else on the first list.
void DialogueListes::placer_le_curseur(const std::string& courante)
{
    int premiere = -1;
    for (int i = 0; i < liste_->count(); ++i) {
        // Rows without an index are headings or the placeholder and are skipped; the first real
        // list is kept as a fallback.
        const QVariant indice = liste_->item(i)->data(role_indice);
        if (!indice.isValid()) continue;
        if (premiere < 0) premiere = i;
        // Matched by file name. With no match the cursor goes to the first list, and with no list
        // at all it goes nowhere.
        if (listes_[std::size_t(indice.toULongLong())].fichier == courante) {
            liste_->setCurrentRow(i);
            return;
        }
    }
    if (premiere >= 0) liste_->setCurrentRow(premiere);
}

void DialogueListes::ajouter_groupe(groupe_de_liste g)
{
    bool titre = false;
    for (std::size_t i = 0; i < listes_.size(); ++i) {
        if (listes_[i].description.groupe != g) continue;
        if (!titre) {
            // A heading, passed over by the arrows and by a choice.
            auto* tete = new QListWidgetItem(en_qt(titre_du_groupe(g)), liste_);
            QFont gras = liste_->font();
            gras.setBold(true);
            tete->setFont(gras);
            tete->setFlags(Qt::NoItemFlags);
            // The heading keeps the window's text colour rather than looking greyed like other
            // items that take no input.
            tete->setForeground(palette().windowText());
            titre = true;
        }
        ajouter_liste(i);
    }
}

void DialogueListes::ajouter_liste(std::size_t indice)
{
    const description_de_liste& d = listes_[indice].description;
    QString tete = en_qt(d.nom);
    if (d.niveau) tete += QStringLiteral(" — ") + en_qt(d.niveau->public_vise);
    tete += QStringLiteral(" (") + en_qt(texte_nombre_de_mots(d.nombre_mots)) + QLatin1Char(')');
    // The first line holds the name, a level's audience and the word count; the second line,
    // indented, holds a few example words.
    auto* article = new QListWidgetItem(tete + QStringLiteral("\n    ") + en_qt(ligne_des_exemples(d)), liste_);
    // Screen readers get texte_de_la_liste rather than the two displayed lines.
    article->setData(Qt::AccessibleTextRole, en_qt(texte_de_la_liste(d)));
    // The index into listes_ ties the row to its list whatever rows the headings take.
    article->setData(role_indice, qulonglong(indice));
}

std::optional<std::string> DialogueListes::fichier_choisi() const
{
    const QListWidgetItem* article = liste_->currentItem();
    // Nothing is chosen when no row is current or the current row holds no index.
    if (!article || !article->data(role_indice).isValid()) return std::nullopt;
    return listes_[std::size_t(article->data(role_indice).toULongLong())].fichier;
}

// "Choisir" with no list under the cursor chooses nothing.
void DialogueListes::accept()
{
    if (fichier_choisi()) QDialog::accept();
}
