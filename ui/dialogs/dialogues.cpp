// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/dialogues.hpp"

#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cmath>

#include "ui/qt/apparence.hpp"
#include "ui/qt/bureau.hpp"
#include "ui/window/controles.hpp"

// ----------------------------------------------------------------- dialogs

namespace {

// The spacings of the system's message boxes for an 8-point dialog font.
constexpr int marge_horizontale = 12;
constexpr int marge_verticale = 13;
constexpr int espace_horizontal = 15;
constexpr int espace_vertical = 16;
constexpr int largeur_bouton = 75;
constexpr int hauteur_bouton = 25;
constexpr int espace_boutons = 6;
constexpr int taille_icone = 32;
// Estimated height of the window frame. The screen centring and setHauteurExterieure count it
// outside the client area.
constexpr int cadre_fenetre = 30;

// A dialog without an icon is titled with the program's name.
QString titre_pour(icone ic)
{
    switch (ic) {
    case icone::information: return QStringLiteral("Information");
    case icone::confirmation: return QStringLiteral("Confirmation");
    case icone::erreur: return QStringLiteral("Erreur");
    case icone::avertissement: return QStringLiteral("Avertissement");
    case icone::aucune: break;
    }
    return QStringLiteral("Trilvane");
}

// The default covers avertissement. The constructor never asks for a pixmap for aucune.
QStyle::StandardPixmap pixmap_pour(icone ic)
{
    switch (ic) {
    case icone::information: return QStyle::SP_MessageBoxInformation;
    case icone::confirmation: return QStyle::SP_MessageBoxQuestion;
    case icone::erreur: return QStyle::SP_MessageBoxCritical;
    default: return QStyle::SP_MessageBoxWarning;
    }
}

}  // namespace

DialogueMessage::DialogueMessage(QWidget* parent, const QString& titre, const QString& message, icone ic,
                                 int largeur_texte)
    : QDialog(parent)
{
    setWindowTitle(titre);
    setModal(true);
    setPalette(palette_classique());
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    // The scale is kept and applied only by mettreALEchelle; until then, every geometry below is
    // in design pixels.
    facteur_ = facteur_echelle(parent);
    icone_ = ic;

    int gauche_texte = marge_horizontale;
    int hauteur_icone = 0;
    if (ic != icone::aucune) {
        image_ = new QLabel(this);
        image_->setPixmap(style()->standardIcon(pixmap_pour(ic), nullptr, this).pixmap(taille_icone, taille_icone));
        image_->setGeometry(marge_horizontale, marge_verticale, taille_icone, taille_icone);
        // With an icon, the text starts at 12 + 32 + 15 = 59 pixels; without one, at 12.
        gauche_texte += taille_icone + espace_horizontal;
        hauteur_icone = taille_icone;
    }

    // With no width given, the text may wrap at half the screen's width.
    if (largeur_texte <= 0) largeur_texte = taille_ecran().width() / 2;
    const QFontMetrics fm(font());
    // The text is measured in a box of the given width and nearly unlimited height, so the height
    // is that of the wrapped text.
    const QRect place = fm.boundingRect(QRect(0, 0, largeur_texte, 100000),
                                        Qt::AlignLeft | Qt::TextWordWrap | Qt::TextExpandTabs, message);
    texte_ = new QLabel(this);
    texte_->setTextFormat(Qt::PlainText);
    texte_->setWordWrap(true);
    texte_->setText(message);
    texte_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Two pixels are added to the measured width so the label does not wrap earlier than the
    // measure did.
    texte_->setGeometry(gauche_texte, marge_verticale, place.width() + 2, place.height());

    // The buttons sit below the taller of the icon and the text. With 39-pixel text and an icon,
    // that is 39 + 13 + 16 = 68, and the dialog is 68 + 25 + 13 = 106 high.
    haut_boutons_ = std::max(hauteur_icone, place.height()) + marge_verticale + espace_vertical;
    resize(gauche_texte + place.width() + 2 + marge_horizontale,
           haut_boutons_ + hauteur_bouton + marge_verticale);
}

QString DialogueMessage::message() const { return texte_->text(); }

QPushButton* DialogueMessage::ajouterBouton(const QString& libelle, int resultat)
{
    auto* b = new QPushButton(libelle, this);
    // No button is default; the caller picks one by setting it on the returned button.
    b->setDefault(false);
    b->setAutoDefault(false);
    b->resize(largeur_bouton, hauteur_bouton);
    // Closing with the button's code makes exec return it as the dialog's result.
    connect(b, &QPushButton::clicked, this, [this, resultat] { done(resultat); });
    boutons_.append(b);
    return b;
}

void DialogueMessage::disposerBoutons()
{
    const int n = static_cast<int>(boutons_.size());
    // Two buttons make a row of 2 × 75 + 6 = 156 pixels. The dialog is widened to at least 180 and
    // the row is centred.
    const int largeur_rangee = n * largeur_bouton + (n - 1) * espace_boutons;
    if (width() < largeur_rangee + 2 * marge_horizontale) resize(largeur_rangee + 2 * marge_horizontale, height());
    int x = (width() - largeur_rangee) / 2;
    for (auto* b : boutons_) {
        b->move(x, haut_boutons_);
        x += largeur_bouton + espace_boutons;
    }
}

// The text is measured at the largest font the dialog may be given; the
// scale multiplies the width as it does the font.
void DialogueMessage::disposerBoutonsSelonLeurTexte()
{
    // Starting at minus one gap makes n buttons add n - 1 gaps.
    int largeur_rangee = -espace_boutons;
    for (auto* b : boutons_) {
        const int texte = b->fontMetrics().horizontalAdvance(b->text());
        // A button keeps the standard 75 pixels unless its text with margins needs more, for
        // example text of 70 gives 94.
        b->resize(std::max(largeur_bouton, texte + 2 * marge_horizontale), hauteur_bouton);
        largeur_rangee += b->width() + espace_boutons;
    }
    if (width() < largeur_rangee + 2 * marge_horizontale) resize(largeur_rangee + 2 * marge_horizontale, height());
    int x = (width() - largeur_rangee) / 2;
    for (auto* b : boutons_) {
        b->move(x, haut_boutons_);
        x += b->width() + espace_boutons;
    }
}

// The height given counts the frame. For example, 200 outside gives a client area of 170.
void DialogueMessage::setHauteurExterieure(int hauteur) { resize(width(), hauteur - cadre_fenetre); }

// Laid out in the design's pixels, the dialog is scaled once, just before
// it shows.
void DialogueMessage::mettreALEchelle()
{
    if (facteur_ == 1.0) return;
    // Each coordinate is multiplied by the scale and rounded to the nearest pixel.
    auto bord = [this](int n) { return static_cast<int>(std::lround(n * facteur_)); };
    auto a_l_echelle = [&](const QRect& r) {
        // Both edges are scaled, so widgets that touched stay touching. At 1.5, a rect at 12 of
        // width 75 ends at 87, which becomes 18 to 131, a width of 113.
        return QRect(QPoint(bord(r.left()), bord(r.top())), QPoint(bord(r.right() + 1) - 1, bord(r.bottom() + 1) - 1));
    };
    setFont(police_a_l_echelle(font(), facteur_));
    // Only direct children are moved, because the buttons and labels are placed by hand, not by a
    // layout.
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) w->setGeometry(a_l_echelle(w->geometry()));
    if (image_) {
        const int cote = image_->width();
        // The icon is drawn again at its scaled size rather than stretched.
        image_->setPixmap(style()->standardIcon(pixmap_pour(icone_), nullptr, this).pixmap(cote, cote));
    }
    // The scaled font may wrap the message a line longer.
    texte_->resize(texte_->width(), std::max(texte_->height(), texte_->heightForWidth(texte_->width())));
    resize(bord(width()), bord(height()));
    // Resetting the scale makes a second call do nothing.
    facteur_ = 1.0;
}

int DialogueMessage::executer()
{
    mettreALEchelle();
    const QSize ecran = taille_ecran();
    // Centred on the screen. The frame's estimated height counts in the vertical centring.
    move((ecran.width() - width()) / 2, (ecran.height() - height() - cadre_fenetre) / 2);
    return exec();
}

void DialogueMessage::keyPressEvent(QKeyEvent* evenement)
{
    if (evenement->key() == Qt::Key_Escape) {
        evenement->accept();
        // Escape is consumed. It closes the dialog only when a result for it was set; otherwise
        // the dialog stays open.
        if (resultat_echap_) done(*resultat_echap_);
        return;
    }
    // Enter presses the focused button, default or not.
    if (evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter) {
        // Return and Enter click the focused button. Without one, they fall through to QDialog's
        // own handling.
        if (auto* b = qobject_cast<QPushButton*>(focusWidget())) {
            evenement->accept();
            b->click();
            return;
        }
    }
    QDialog::keyPressEvent(evenement);
}

void DialogueMessage::closeEvent(QCloseEvent* evenement)
{
    evenement->accept();
    // Closing from the title bar ends with the close result; the visibility check avoids calling
    // done on a dialog already hidden.
    if (isVisible()) done(resultat_fermeture_);
}

reponse question_oui_non(QWidget* parent, const QString& texte, icone ic)
{
    DialogueMessage d(parent, titre_pour(ic), texte, ic);
    d.ajouterBouton(QStringLiteral("&Oui"), mrYes)->setDefault(true);
    d.ajouterBouton(QStringLiteral("&Non"), mrNo);
    d.disposerBoutons();
    // Escape counts as No, but closing the window returns reponse::fermee.
    d.setResultatEchap(mrNo);
    d.setResultatFermeture(mrCancel);
    switch (d.executer()) {
    case mrYes: return reponse::oui;
    case mrNo: return reponse::non;
    default: return reponse::fermee;
    }
}

bool choisir_entre(QWidget* parent, const QString& texte, const QString& premier, const QString& second, icone ic)
{
    DialogueMessage d(parent, titre_pour(ic), texte, ic);
    d.ajouterBouton(premier, mrYes)->setDefault(true);
    d.ajouterBouton(second, mrNo);
    d.disposerBoutons();
    d.setResultatEchap(mrNo);
    // Both Escape and closing count as the second choice, so only the first button gives true.
    d.setResultatFermeture(mrNo);
    return d.executer() == mrYes;
}

namespace {

void message_un_bouton(QWidget* parent, const QString& titre, const QString& texte, icone ic,
                       const QString& bouton, int resultat)
{
    DialogueMessage d(parent, titre, texte, ic);
    d.ajouterBouton(bouton, resultat)->setDefault(true);
    d.disposerBoutons();
    // Every way out returns the same code, so the caller learns only that the message was read.
    d.setResultatEchap(resultat);
    d.setResultatFermeture(resultat);
    d.executer();
}

}  // namespace

void erreur_oui(QWidget* parent, const QString& texte)
{
    message_un_bouton(parent, titre_pour(icone::erreur), texte, icone::erreur, QStringLiteral("&Oui"), mrYes);
}

void message_simple(QWidget* parent, const QString& texte)
{
    message_un_bouton(parent, QStringLiteral("Trilvane"), texte, icone::aucune, QStringLiteral("OK"), mrOk);
}

void avertir(QWidget* parent, const QString& texte)
{
    message_un_bouton(parent, titre_pour(icone::avertissement), texte, icone::avertissement,
                      QStringLiteral("OK"), mrOk);
}

// ------------------------------------------------------------ file dialog

namespace {

// "Listes de mots (*.txt)|*.txt|..." as the dialog's filters.
QStringList filtres_qt(const QString& filtre)
{
    // Parts pair up as description and patterns: "Listes|*.txt|Tous|*.*" gives "Listes (*.txt)"
    // and "Tous (*.*)". An odd last part is dropped.
    const QStringList morceaux = filtre.split(QLatin1Char('|'));
    QStringList filtres;
    for (qsizetype i = 0; i + 1 < morceaux.size(); i += 2) {
        const QString& description = morceaux[i];
        const QString motifs = morceaux[i + 1];
        // A description that already shows a parenthesis is kept as written.
        filtres << (description.contains(QLatin1Char('(')) ? description
                                                          : description + QStringLiteral(" (") + motifs + QLatin1Char(')'));
    }
    return filtres;
}

// The patterns of a filter, where "x.*" also takes names without a dot, as
// on the system the lists come from.
QStringList motifs_elargis(const QString& filtre)
{
    // The patterns are taken from the last parenthesis of the filter; without one, the whole text
    // is split on spaces.
    static const QRegularExpression entre_parentheses(QStringLiteral("\\(([^)]*)\\)\\s*$"));
    const auto m = entre_parentheses.match(filtre);
    const QString liste = m.hasMatch() ? m.captured(1) : filtre;
    QStringList motifs;
    for (const QString& motif : liste.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        motifs << motif;
        // "*.*" gives "*.*" and "*", so names without a dot are listed too.
        if (motif.endsWith(QStringLiteral(".*"))) motifs << motif.chopped(2);
    }
    return motifs;
}

void appliquer_filtre(QFileDialog& dialogue, const QString& filtre)
{
    // The patterns go straight to the dialog's file model, found among its children.
    if (auto* modele = dialogue.findChild<QFileSystemModel*>()) modele->setNameFilters(motifs_elargis(filtre));
}

// Qt sizes the columns for English headers and short type names; in French
// they come out cut. Each column takes its header and its entries, and the
// dialog widens to show them all, as far as the screen allows.
void ajuster_colonnes(QFileDialog& dialogue)
{
    auto* vue = dialogue.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!vue) return;
    QHeaderView* entete = vue->header();
    int total = 0;
    for (int i = 0; i < entete->count(); ++i) {
        if (entete->isSectionHidden(i)) continue;
        // A column takes the wider of its header and its entries.
        const int largeur = std::max(entete->sectionSizeHint(i), static_cast<const QAbstractItemView*>(vue)->sizeHintForColumn(i));
        // Columns are only ever widened, never narrowed.
        if (largeur > entete->sectionSize(i)) entete->resizeSection(i, largeur);
        total += entete->sectionSize(i);
    }
    // The shortfall adds the columns, the scroll bar and the frames, then subtracts the visible
    // width; zero or less means everything fits already.
    const int manque = total + vue->verticalScrollBar()->sizeHint().width() + 2 * vue->frameWidth()
                       - vue->viewport()->width();
    if (manque <= 0) return;
    // The dialog grows by the shortfall, but never beyond the usable screen width minus the
    // window's frame.
    const int possible = zone_disponible().width() - cadre_estime().left() - cadre_estime().right();
    dialogue.resize(std::min(possible, dialogue.width() + manque), dialogue.height());
}

}  // namespace

std::optional<QString> choisir_fichier(QWidget* parent, const QString& titre, const QString& dossier,
                                       const QString& filtre)
{
    QFileDialog d(parent, titre, dossier);
    // Qt's own dialog is required, since the combo box, the model and the tree view are found
    // among its children below.
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile accepts a name that does not exist yet as well as an existing one.
    d.setFileMode(QFileDialog::AnyFile);
    const QStringList filtres = filtres_qt(filtre);
    d.setNameFilters(filtres);
    // The dialog trims its filters; the list keeps them as written.
    if (auto* types = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
        // Only as many entries are renamed as there are filters.
        for (int i = 0; i < types->count() && i < filtres.size(); ++i) types->setItemText(i, filtres[i]);
    }
    QObject::connect(&d, &QFileDialog::filterSelected, &d,
                     [&d](const QString& choisi) { appliquer_filtre(d, choisi); });
    // The patterns of the filter selected at the start are applied before the first listing.
    appliquer_filtre(d, d.selectedNameFilter());
    // Each directory that finishes loading resizes the columns to its entries.
    if (auto* modele = d.findChild<QFileSystemModel*>())
        QObject::connect(modele, &QFileSystemModel::directoryLoaded, &d, [&d] { ajuster_colonnes(d); });
    d.resize(d.sizeHint().expandedTo(QSize(760, 460)));
    // A second pass once the event loop runs, when the view has its real size.
    QTimer::singleShot(0, &d, [&d] { ajuster_colonnes(d); });
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList choisis = d.selectedFiles();
    // An accepted dialog with no file selected still returns nothing; with several files, only the
    // first is returned.
    if (choisis.isEmpty()) return std::nullopt;
    return choisis.first();
}

// ----------------------------------------------------------- colour dialog

namespace {

// The letters A to P read row by row over the two rows of eight custom
// wells, as on the system the settings come from; Qt numbers its wells
// column by column.
int puits_pour_lettre(int lettre) { return (lettre % 8) * 2 + lettre / 8; }

}  // namespace

std::optional<QColor> DialogueCouleur::executer(QWidget* parent)
{
    // Entries take a letter A to P and one to six hex digits; any other entry is skipped.
    static const QRegularExpression forme(QStringLiteral("^Color([A-P])=([0-9A-Fa-f]{1,6})$"));
    // Qt keeps custom colours between programs and runs; a well that the
    // list leaves out shows white.
    for (int puits = 0; puits < QColorDialog::customCount(); ++puits) QColorDialog::setCustomColor(puits, Qt::white);
    for (const QString& entree : CustomColors) {
        const auto m = forme.match(entree);
        if (!m.hasMatch()) continue;
        const int lettre = m.captured(1).at(0).unicode() - 'A';
        QColorDialog::setCustomColor(puits_pour_lettre(lettre), couleur_qt(m.captured(2).toInt(nullptr, 16)));
    }
    // The dialog opens on the colour last chosen.
    QColorDialog d(derniere_, parent);
    d.setOption(QColorDialog::DontUseNativeDialog);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    // The colour is remembered only when the dialog is accepted; cancelling leaves it as it was.
    derniere_ = d.selectedColor();
    return derniere_;
}
