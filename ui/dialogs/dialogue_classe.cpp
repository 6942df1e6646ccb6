// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/dialogue_classe.hpp"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/dialogs/dialogues.hpp"
#include "ui/dialogs/habillage_dialogue.hpp"
#include "core/codage.hpp"
#include "storage/code_enseignant.hpp"
#include "storage/journal_eleve.hpp"
#include "ui/qt/texte_qt.hpp"

namespace {

QString demander_nom(QWidget* parent, const QString& titre, const QString& actuel, bool& ok)
{
    return QInputDialog::getText(parent, titre, QStringLiteral("Nom de l'élève\u00A0:"), QLineEdit::Normal, actuel, &ok);
}

// Builds a cell that holds the number itself in the display role, not its text, so a sorted column
// puts 9 before 10 rather than "10" before "9".
QTableWidgetItem* nombre(qint64 n)
{
    auto* i = new QTableWidgetItem;
    i->setData(Qt::DisplayRole, n);
    i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

// Joins CP-1252 words into one line separated by commas, each converted by en_qt; an empty vector
// gives an empty string.
QString mots(const std::vector<std::string>& cp1252)
{
    QStringList l;
    for (const std::string& m : cp1252) l << en_qt(m);
    return l.join(QStringLiteral(", "));
}

}  // namespace

DialogueClasse::DialogueClasse(QWidget* fenetre, const QColor& fond, classe& c) : QDialog(fenetre), classe_(c)
{
    habiller_dialogue(this, fenetre, fond, QStringLiteral("Classe"));
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(titre_de_dialogue(this, fenetre, QStringLiteral("Les élèves de la classe")));
    auto* rangee = new QHBoxLayout;
    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("eleves"));
    liste_->setAccessibleName(QStringLiteral("Élèves"));
    rangee->addWidget(liste_);
    auto* boutons = new QVBoxLayout;
    // Each button's label and the member its click calls; the letter after & is its keyboard
    // shortcut.
    const std::pair<QString, void (DialogueClasse::*)()> actions[] = {
        {QStringLiteral("&Ajouter…"), &DialogueClasse::ajouter},
        {QStringLiteral("&Renommer…"), &DialogueClasse::renommer},
        {QStringLiteral("Re&tirer"), &DialogueClasse::retirer},
        {QStringLiteral("&Code de l'enseignant…"), &DialogueClasse::changer_le_code},
        {QStringLiteral("&Effacer les résultats…"), &DialogueClasse::effacer_les_resultats},
    };
    for (const auto& [texte, action] : actions) {
        QPushButton* b = bouton_de_dialogue(this, texte);
        // The button never becomes the default on focus, so Enter in the list does not press
        // whichever action was last tabbed to, such as removing a pupil.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, action);
        boutons->addWidget(b);
    }
    boutons->addStretch();
    rangee->addLayout(boutons);
    colonne->addLayout(rangee);
    colonne->addWidget(bouton_fermer(this), 0, Qt::AlignRight);
    // Filled only once the list widget exists.
    remplir();
}

// Rebuilt from classe_ in the class's own order after every edit, so the list shows what the class
// holds even when an edit was refused.
void DialogueClasse::remplir()
{
    liste_->clear();
    for (const eleve& e : classe_.eleves()) liste_->addItem(depuis_utf8(e.nom));
}

bool DialogueClasse::conclure(const std::string& refus)
{
    // An empty refus means the edit was accepted in memory, and only then is the class written;
    // the error is the refusal or the write's failure, whichever came.
    const std::string erreur = refus.empty() ? classe_.enregistrer() : refus;
    // The list is refreshed before the warning in both cases, so it already matches the class
    // while the message is up.
    remplir();
    if (erreur.empty()) return true;
    avertir(this, depuis_utf8(erreur));
    return false;
}

void DialogueClasse::ajouter()
{
    bool ok = false;
    // Cancelling changes nothing; an accepted name goes as typed to classe_.ajouter, and any
    // refusal it returns is shown by conclure.
    const QString nom = demander_nom(this, QStringLiteral("Ajouter un élève"), {}, ok);
    if (ok) conclure(classe_.ajouter(en_utf8(nom)));
}

void DialogueClasse::renommer()
{
    // Renaming and removing act on the current row and do nothing without one; the pupil is found
    // by the row's text, which remplir took from their name.
    const QListWidgetItem* i = liste_->currentItem();
    if (!i) return;
    bool ok = false;
    const QString nom = demander_nom(this, QStringLiteral("Renommer un élève"), i->text(), ok);
    // The old name is the row's text back in UTF-8, the new one whatever was typed.
    if (ok) conclure(classe_.renommer(en_utf8(i->text()), en_utf8(nom)));
}

void DialogueClasse::retirer()
{
    const QListWidgetItem* i = liste_->currentItem();
    if (!i) return;
    // The pupil's folder stays: put back, they find their games again.
    conclure(classe_.retirer(en_utf8(i->text())));
}

// This dialog opens behind the teacher's code, which so guards this too.
void DialogueClasse::effacer_les_resultats()
{
    const QListWidgetItem* i = liste_->currentItem();
    if (!i) return;
    // Looked up again by name; if the class no longer holds that pupil, nothing is asked.
    const eleve* e = classe_.trouver(en_utf8(i->text()));
    if (!e) return;
    const QString question = QStringLiteral("Effacer les résultats de «\u00A0%1\u00A0»\u00A0? Son historique et le "
                                            "journal de ses parties seront perdus.")
                                 .arg(i->text());
    // Any answer but yes, closing the box included, leaves the results as they were.
    if (question_oui_non(this, question) != reponse::oui) return;
    // An empty return means the results were erased; the list is not refilled, as no pupil came or
    // went.
    if (const std::string m = effacer_resultats(classe_, *e); !m.empty()) avertir(this, depuis_utf8(m));
}

// Asked twice, so that a slip of the finger locks no one out; empty removes it.
void DialogueClasse::changer_le_code()
{
    bool ok = false;
    const QString code = QInputDialog::getText(this, QStringLiteral("Code de l'enseignant"),
                                               QStringLiteral("Nouveau code (vide\u00A0: pas de code)\u00A0:"),
                                               QLineEdit::Password, {}, &ok);
    // Cancelling either prompt leaves the code as it was.
    if (!ok) return;
    const QString encore = QInputDialog::getText(this, QStringLiteral("Code de l'enseignant"),
                                                 QStringLiteral("Le même code, encore une fois\u00A0:"),
                                                 QLineEdit::Password, {}, &ok);
    if (!ok) return;
    // Typing "abc" then "abd" warns and writes nothing.
    if (code != encore) {
        avertir(this, QStringLiteral("Les deux codes ne sont pas les mêmes\u00A0: le code n'a pas changé."));
        return;
    }
    // definir_code stores the code in the class's folder; a non-empty return is its failure
    // message.
    if (const std::string m = definir_code(classe_.dossier(), en_utf8(code)); !m.empty()) avertir(this, depuis_utf8(m));
}

QList<entree_a_imprimer> entrees_du_tableau(const std::vector<ligne_tableau>& lignes)
{
    QList<entree_a_imprimer> entrees;
    // A pupil with 3 games, 2 won, 5 letters missed and 1 hint, with no date and no words, gives
    // "3 parties, 2 gagnées, 5 lettres ratées, 1 indices". The date and the words to revise are
    // added only when they are present.
    for (const ligne_tableau& l : lignes) {
        QString texte = QStringLiteral("%1\u00A0parties, %2\u00A0gagnées, %3\u00A0lettres ratées, %4\u00A0indices")
                            .arg(l.parties)
                            .arg(l.gagnees)
                            .arg(l.rates)
                            .arg(l.indices);
        if (!l.derniere.empty()) texte += QStringLiteral(" ; dernière partie le ") + depuis_utf8(l.derniere);
        if (!l.a_revoir.empty()) texte += QStringLiteral(" ; à revoir\u00A0: ") + mots(l.a_revoir);
        entrees.push_back({depuis_utf8(l.eleve), texte});
    }
    return entrees;
}

// With fixed rows there is no filter row, and classe_ stays null, so filtrer never runs and the
// rows are shown as given.
DialogueTableauClasse::DialogueTableauClasse(QWidget* fenetre, const QColor& fond, const std::vector<ligne_tableau>& lignes)
    : QDialog(fenetre), lignes_(lignes)
{
    construire(fenetre, fond, nullptr);
    remplir();
}

// The rows are computed by filtrer from the games. The class is kept by pointer, so it must
// outlive the dialog.
DialogueTableauClasse::DialogueTableauClasse(QWidget* fenetre, const QColor& fond, const classe& c,
                                             std::vector<partie_d_eleve> parties)
    : QDialog(fenetre), classe_(&c), parties_(std::move(parties))
{
    // The filters are built as construire's argument, before the table. filtrer needs both, so it
    // comes last.
    construire(fenetre, fond, construire_les_filtres());
    filtrer();
}

// The list's name shown as the export shows it, its bytes kept to filter.
QLayout* DialogueTableauClasse::construire_les_filtres()
{
    auto* rangee = new QHBoxLayout;
    liste_ = new QComboBox(this);
    liste_->setObjectName(QStringLiteral("filtre_liste"));
    // This entry's data is an empty byte array, which the filter takes as every list.
    liste_->addItem(QStringLiteral("Toutes les listes"), QByteArray());
    // utf8_valide decides whether the name is shown as it is or converted from CP-1252.
    for (const std::string& l : listes_jouees(parties_))
        liste_->addItem(depuis_utf8(utf8_valide(l) ? l : cp1252_vers_utf8(l)), QByteArray::fromStdString(l));
    // The earliest date stands for no bound, shown as such.
    const auto jour = [this](const QString& nom, const QString& accessible) {
        auto* d = new QDateEdit(this);
        d->setObjectName(nom);
        d->setAccessibleName(accessible);
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setMinimumDate(QDate(2000, 1, 1));
        d->setSpecialValueText(QStringLiteral("sans limite"));
        d->setDate(d->minimumDate());
        // Either date, when changed, filters the table again at once.
        connect(d, &QDateEdit::dateChanged, this, &DialogueTableauClasse::filtrer);
        return d;
    };
    du_ = jour(QStringLiteral("filtre_du"), QStringLiteral("Parties du"));
    au_ = jour(QStringLiteral("filtre_au"), QStringLiteral("Parties jusqu'au"));
    const std::pair<QString, QWidget*> champs[] = {
        {QStringLiteral("&Liste\u00A0:"), liste_}, {QStringLiteral("&Du\u00A0:"), du_}, {QStringLiteral("&Au\u00A0:"), au_}};
    // Each label is its field's buddy, so its & letter moves the focus there.
    for (const auto& [texte, champ] : champs) {
        auto* etiquette = new QLabel(texte, this);
        etiquette->setBuddy(champ);
        rangee->addWidget(etiquette);
        rangee->addWidget(champ);
    }
    rangee->addStretch();
    // Connected only once the items are in, so filling the combo box does not call filtrer.
    connect(liste_, &QComboBox::currentIndexChanged, this, &DialogueTableauClasse::filtrer);
    return rangee;
}

void DialogueTableauClasse::filtrer()
{
    // Returns at once in the fixed-rows dialog, and while the filter widgets are still being made.
    if (!classe_ || !liste_ || !du_ || !au_) return;
    const auto jour = [](const QDateEdit* d) {
        // A date left at the minimum gives an empty string, meaning no bound; any other date goes
        // as yyyy-MM-dd text.
        return d->date() == d->minimumDate() ? std::string() : d->date().toString(Qt::ISODate).toStdString();
    };
    const filtre_tableau f{liste_->currentData().toByteArray().toStdString(), jour(du_), jour(au_)};
    // Always recomputed from all the class's games, never from the rows of the previous filter.
    lignes_ = tableau_de_la_classe(*classe_, parties_filtrees(parties_, f));
    remplir();
}

void DialogueTableauClasse::remplir()
{
    // Sorting stays off while filling, or each setItem could move a row already written and send
    // the next cells into the wrong row.
    tableau_->setSortingEnabled(false);
    tableau_->clearContents();
    tableau_->setRowCount(static_cast<int>(lignes_.size()));
    for (int r = 0; r < static_cast<int>(lignes_.size()); ++r) {
        const ligne_tableau& l = lignes_[static_cast<std::size_t>(r)];
        tableau_->setItem(r, 0, new QTableWidgetItem(depuis_utf8(l.eleve)));
        tableau_->setItem(r, 1, nombre(l.parties));
        tableau_->setItem(r, 2, nombre(l.gagnees));
        tableau_->setItem(r, 3, nombre(l.rates));
        tableau_->setItem(r, 4, nombre(l.indices));
        tableau_->setItem(r, 5, new QTableWidgetItem(depuis_utf8(l.derniere)));
        tableau_->setItem(r, 6, new QTableWidgetItem(mots(l.a_revoir)));
    }
    // Turning sorting back on sorts again by the header's current column, so a chosen order holds
    // across filters.
    tableau_->setSortingEnabled(true);
    tableau_->resizeColumnsToContents();
}

void DialogueTableauClasse::construire(QWidget* fenetre, const QColor& fond, QLayout* filtres)
{
    habiller_dialogue(this, fenetre, fond, QStringLiteral("Tableau de la classe"));
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(titre_de_dialogue(this, fenetre, QStringLiteral("Tableau de la classe")));
    if (filtres) colonne->addLayout(filtres);
    const QStringList entetes = {QStringLiteral("Élève"),          QStringLiteral("Parties"),
                                 QStringLiteral("Gagnées"),        QStringLiteral("Lettres ratées"),
                                 QStringLiteral("Indices"),        QStringLiteral("Dernière partie"),
                                 QStringLiteral("Mots à revoir")};
    // Seven columns, in the order remplir writes a row's cells.
    tableau_ = new QTableWidget(0, static_cast<int>(entetes.size()), this);
    tableau_->setObjectName(QStringLiteral("tableau"));
    tableau_->setAccessibleName(QStringLiteral("Tableau de la classe"));
    tableau_->setHorizontalHeaderLabels(entetes);
    tableau_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableau_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableau_->horizontalHeader()->setStretchLastSection(true);
    colonne->addWidget(tableau_);
    auto* bas = new QHBoxLayout;
    const QString titre = QStringLiteral("Tableau de la classe");
    QPushButton* imprimer = bouton_de_dialogue(this, QStringLiteral("&Imprimer…"));
    imprimer->setAutoDefault(false);
    connect(imprimer, &QPushButton::clicked, this,
            [this, titre] { imprimer_avec_dialogue(this, titre, entrees_du_tableau(lignes_), QStringLiteral("aucun élève")); });
    QPushButton* pdf = bouton_de_dialogue(this, QStringLiteral("&Enregistrer en PDF"));
    pdf->setAutoDefault(false);
    connect(pdf, &QPushButton::clicked, this, [this, titre] {
        enregistrer_pdf_avec_dialogue(this, QStringLiteral("tableau de la classe"), titre, entrees_du_tableau(lignes_),
                                      QStringLiteral("aucun élève"));
    });
    bas->addWidget(imprimer);
    bas->addWidget(pdf);
    bas->addStretch();
    bas->addWidget(bouton_fermer(this));
    colonne->addLayout(bas);
    resize(900, 500);
}
