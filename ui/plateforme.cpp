/*
 * Connects the game's Windows-1252 texts, its file names and its 0x00BBGGRR colours to Qt, and
 * supplies the program's dialogs and small system services. Message boxes are DialogueMessage
 * objects laid out by hand with fixed spacings. The constructor places the icon and the text,
 * ajouterBouton and disposerBoutons add the buttons and centre their row, and executer centres the
 * box on the primary screen and runs it modally. The file dialog rewrites its filter labels and
 * widens the patterns through its own model. The colour dialog loads its custom wells from
 * CustomColors before each run.
 */
#include "plateforme.hpp"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QCursor>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QThread>

#include "core/codage.hpp"
#include "core/regles.hpp"

QString en_qt(std::string_view cp1252)
{
    // Windows-1252 is Latin-1 but for the bytes 0x80 to 0x9F: a long
    // extract without them converts many times faster.
    const bool latin1 = std::none_of(cp1252.begin(), cp1252.end(), [](char c) {
        const auto octet = static_cast<unsigned char>(c);
        return octet >= 0x80 && octet <= 0x9F;
    });
    if (latin1) return QString::fromLatin1(cp1252.data(), static_cast<qsizetype>(cp1252.size()));
    // A single such byte anywhere sends the whole text through cp1252_vers_utf8 and back from
    // UTF-8.
    const std::string utf8 = cp1252_vers_utf8(cp1252);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The reverse path: Qt's string to UTF-8, then utf8_vers_cp1252.
std::string en_cp1252(const QString& texte)
{
    const QByteArray utf8 = texte.toUtf8();
    return utf8_vers_cp1252(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

QString nom_qt(std::string_view nom_systeme)
{
    // File names stay in the system's file-name encoding, not Windows-1252; nom_systeme is the
    // inverse.
    return QFile::decodeName(QByteArray(nom_systeme.data(), static_cast<qsizetype>(nom_systeme.size())));
}

std::string nom_systeme(const QString& nom) { return QFile::encodeName(nom).toStdString(); }

QString en_qt(const message_nommant& message)
{
    // Only the name inside the message is a file name; the text around it is Windows-1252.
    return en_qt(message.avant) + nom_qt(message.nom) + en_qt(message.apres);
}

QColor couleur_qt(couleur_t bgr)
{
    // The low byte is red: couleur_rgb(253, 137, 88) is 0x5889FD, read back as red 253, green 137,
    // blue 88.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

couleur_t couleur_bgr(const QColor& c) { return couleur_rgb(c.red(), c.green(), c.blue()); }

// Follows the application palette, so it changes with whatever palette is set there.
QColor clBtnFace() { return QApplication::palette().color(QPalette::Button); }

void installer_polices()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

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
// The outer frame's height, title bar included; setHauteurExterieure takes it off and executer
// counts it when centring.
constexpr int cadre_fenetre = 30;

QString titre_pour(icone ic)
{
    switch (ic) {
    case icone::information: return QStringLiteral("Information");
    case icone::confirmation: return QStringLiteral("Confirmation");
    case icone::erreur: return QStringLiteral("Erreur");
    case icone::avertissement: return QStringLiteral("Avertissement");
    case icone::aucune: break;
    }
    // icone::aucune gives the program's name.
    return QStringLiteral("Trilvane");
}

QStyle::StandardPixmap pixmap_pour(icone ic)
{
    switch (ic) {
    case icone::information: return QStyle::SP_MessageBoxInformation;
    case icone::confirmation: return QStyle::SP_MessageBoxQuestion;
    case icone::erreur: return QStyle::SP_MessageBoxCritical;
    // Also serves icone::aucune, though the constructor shows no icon for it.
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
    // Set before measuring, since the metrics below read this font.
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    int gauche_texte = marge_horizontale;
    int hauteur_icone = 0;
    if (ic != icone::aucune) {
        auto* image = new QLabel(this);
        image->setPixmap(style()->standardIcon(pixmap_pour(ic), nullptr, this).pixmap(taille_icone, taille_icone));
        image->setGeometry(marge_horizontale, marge_verticale, taille_icone, taille_icone);
        gauche_texte += taille_icone + espace_horizontal;
        hauteur_icone = taille_icone;
    }

    // Zero or less wraps the text at half the screen's width.
    if (largeur_texte <= 0) largeur_texte = taille_ecran().width() / 2;
    const QFontMetrics fm(font());
    // The 100000-pixel height leaves only the width to bound the wrapping; the rectangle returned
    // is the text's real size, narrower when every line is short.
    const QRect place = fm.boundingRect(QRect(0, 0, largeur_texte, 100000),
                                        Qt::AlignLeft | Qt::TextWordWrap | Qt::TextExpandTabs, message);
    texte_ = new QLabel(this);
    texte_->setTextFormat(Qt::PlainText);
    texte_->setWordWrap(true);
    texte_->setText(message);
    texte_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Two pixels wider than measured; the dialog's width below counts the same two.
    texte_->setGeometry(gauche_texte, marge_verticale, place.width() + 2, place.height());

    // Example: text 26 px high beside a 32 px icon puts the buttons at 32 + 13 + 16 = 61 and makes
    // the dialog 61 + 25 + 13 = 99 px high.
    haut_boutons_ = std::max(hauteur_icone, place.height()) + marge_verticale + espace_vertical;
    resize(gauche_texte + place.width() + 2 + marge_horizontale,
           haut_boutons_ + hauteur_bouton + marge_verticale);
}

QString DialogueMessage::message() const { return texte_->text(); }

QPushButton* DialogueMessage::ajouterBouton(const QString& libelle, int resultat)
{
    auto* b = new QPushButton(libelle, this);
    b->setDefault(false);
    // Neither default nor auto-default: Enter is handled in keyPressEvent, and callers mark the
    // default button themselves.
    b->setAutoDefault(false);
    b->resize(largeur_bouton, hauteur_bouton);
    // A click ends exec with this button's result.
    connect(b, &QPushButton::clicked, this, [this, resultat] { done(resultat); });
    boutons_.append(b);
    return b;
}

void DialogueMessage::disposerBoutons()
{
    const int n = static_cast<int>(boutons_.size());
    // Two buttons make a row of 2 × 75 + 6 = 156; a dialog narrower than 180 is widened to 180,
    // and the row starts at (width − 156) / 2.
    const int largeur_rangee = n * largeur_bouton + (n - 1) * espace_boutons;
    if (width() < largeur_rangee + 2 * marge_horizontale) resize(largeur_rangee + 2 * marge_horizontale, height());
    int x = (width() - largeur_rangee) / 2;
    for (auto* b : boutons_) {
        b->move(x, haut_boutons_);
        x += largeur_bouton + espace_boutons;
    }
}

void DialogueMessage::setHauteurExterieure(int hauteur) { resize(width(), hauteur - cadre_fenetre); }

int DialogueMessage::executer()
{
    const QSize ecran = taille_ecran();
    // Centred on the primary screen's full size, with the frame counted in the height.
    move((ecran.width() - width()) / 2, (ecran.height() - height() - cadre_fenetre) / 2);
    return exec();
}

void DialogueMessage::keyPressEvent(QKeyEvent* evenement)
{
    if (evenement->key() == Qt::Key_Escape) {
        evenement->accept();
        // With no resultat_echap_ set, Escape is swallowed and the dialog stays open.
        if (resultat_echap_) done(*resultat_echap_);
        return;
    }
    // Enter presses the focused button, default or not.
    if (evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter) {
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
    // done is called only while the dialog is shown, so a close after it has ended sets no new
    // result.
    if (isVisible()) done(resultat_fermeture_);
}

reponse question_oui_non(QWidget* parent, const QString& texte, icone ic)
{
    DialogueMessage d(parent, titre_pour(ic), texte, ic);
    d.ajouterBouton(QStringLiteral("&Oui"), mrYes)->setDefault(true);
    d.ajouterBouton(QStringLiteral("&Non"), mrNo);
    d.disposerBoutons();
    d.setResultatEchap(mrNo);
    d.setResultatFermeture(mrCancel);
    // Closing the window gives mrCancel, which falls to fermee.
    switch (d.executer()) {
    case mrYes: return reponse::oui;
    case mrNo: return reponse::non;
    default: return reponse::fermee;
    }
}

namespace {

void message_un_bouton(QWidget* parent, const QString& titre, const QString& texte, icone ic,
                       const QString& bouton, int resultat)
{
    DialogueMessage d(parent, titre, texte, ic);
    d.ajouterBouton(bouton, resultat)->setDefault(true);
    d.disposerBoutons();
    d.setResultatEchap(resultat);
    // Escape, the close box and the button all give the same result.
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
    const QStringList morceaux = filtre.split(QLatin1Char('|'));
    QStringList filtres;
    // Pieces go by pairs of description and patterns, and an odd last piece is ignored:
    // "Textes|*.txt" becomes "Textes (*.txt)", while "Listes (*.lst)|*.lst" stays as written.
    for (qsizetype i = 0; i + 1 < morceaux.size(); i += 2) {
        const QString& description = morceaux[i];
        const QString motifs = morceaux[i + 1];
        filtres << (description.contains(QLatin1Char('(')) ? description
                                                          : description + QStringLiteral(" (") + motifs + QLatin1Char(')'));
    }
    return filtres;
}

// The patterns of a filter, where "x.*" also takes names without a dot, as
// on the system the lists come from.
QStringList motifs_elargis(const QString& filtre)
{
    // Reads the parenthesised group at the end of the label; a label without one is taken as the
    // patterns themselves.
    static const QRegularExpression entre_parentheses(QStringLiteral("\\(([^)]*)\\)\\s*$"));
    const auto m = entre_parentheses.match(filtre);
    const QString liste = m.hasMatch() ? m.captured(1) : filtre;
    QStringList motifs;
    for (const QString& motif : liste.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        motifs << motif;
        // "mots.*" gives "mots.*" and "mots"; "*.*" also gives "*".
        if (motif.endsWith(QStringLiteral(".*"))) motifs << motif.chopped(2);
    }
    return motifs;
}

void appliquer_filtre(QFileDialog& dialogue, const QString& filtre)
{
    // Reaches the dialog's own file model; without one nothing changes.
    if (auto* modele = dialogue.findChild<QFileSystemModel*>()) modele->setNameFilters(motifs_elargis(filtre));
}

}  // namespace

std::optional<QString> choisir_fichier(QWidget* parent, const QString& titre, const QString& dossier,
                                       const QString& filtre)
{
    QFileDialog d(parent, titre, dossier);
    // Qt's own dialog, where the type combo and the file model can be found as children.
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile also accepts a name that does not exist yet.
    d.setFileMode(QFileDialog::AnyFile);
    const QStringList filtres = filtres_qt(filtre);
    d.setNameFilters(filtres);
    // The dialog trims its filters; the list keeps them as written.
    if (auto* types = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
        for (int i = 0; i < types->count() && i < filtres.size(); ++i) types->setItemText(i, filtres[i]);
    }
    QObject::connect(&d, &QFileDialog::filterSelected, &d,
                     [&d](const QString& choisi) { appliquer_filtre(d, choisi); });
    // The widened patterns apply from the start, not only after a change of filter.
    appliquer_filtre(d, d.selectedNameFilter());
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList choisis = d.selectedFiles();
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
    // An entry such as "ColorB=FF": a letter from A to P and one to six hex digits; any other
    // entry is skipped.
    static const QRegularExpression forme(QStringLiteral("^Color([A-P])=([0-9A-Fa-f]{1,6})$"));
    // Qt keeps custom colours between programs and runs; a well that the
    // list leaves out shows white.
    for (int puits = 0; puits < QColorDialog::customCount(); ++puits) QColorDialog::setCustomColor(puits, Qt::white);
    for (const QString& entree : CustomColors) {
        const auto m = forme.match(entree);
        if (!m.hasMatch()) continue;
        const int lettre = m.captured(1).at(0).unicode() - 'A';
        // The digits are read as 0x00BBGGRR, so "FF" is pure red.
        QColorDialog::setCustomColor(puits_pour_lettre(lettre), couleur_qt(m.captured(2).toInt(nullptr, 16)));
    }
    // Opens on the colour this object chose last.
    QColorDialog d(derniere_, parent);
    d.setOption(QColorDialog::DontUseNativeDialog);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    derniere_ = d.selectedColor();
    return derniere_;
}

// ------------------------------------------------------- screen and system

QSize taille_ecran()
{
    const QScreen* ecran = QGuiApplication::primaryScreen();
    // Without a screen, 1024 × 768 stands in.
    return ecran ? ecran->geometry().size() : QSize(1024, 768);
}

namespace {

// Once a wait has set a cursor the whole application keeps one: the next
// wait changes it, none takes it away.
void poser_curseur(Qt::CursorShape forme)
{
    // setOverrideCursor stacks cursors; changing the top one keeps a single entry however many
    // waits there are.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(forme));
    else
        QGuiApplication::setOverrideCursor(QCursor(forme));
}

}  // namespace

void curseur_sablier() { poser_curseur(Qt::WaitCursor); }
void curseur_fleche() { poser_curseur(Qt::ArrowCursor); }

void deplacer_pointeur(int x, int y) { QCursor::setPos(x, y); }

// repaint paints before returning, unlike update.
void peindre_aussitot(QWidget* w) { w->repaint(); }

// Blocks the calling thread, its event loop included.
void attendre(int millisecondes) { QThread::msleep(static_cast<unsigned long>(millisecondes)); }

QUrl adresse_recherche_web(const QString& mot)
{
    QUrl adresse;
    adresse.setScheme(QStringLiteral("https"));
    adresse.setHost(QStringLiteral("www.google.com"));
    adresse.setPath(QStringLiteral("/search"));
    // The word is encoded whole, so that "+", "&" or "#" in it stay part of it.
    const QByteArray valeur = QUrl::toPercentEncoding(QStringLiteral("d\u00e9finition")) + '+'
                              + QUrl::toPercentEncoding(mot);
    // Both words are percent-encoded apart and joined by "+", a space in a query; the value is
    // plain ASCII, so fromLatin1 and StrictMode keep it as it is.
    adresse.setQuery(QString::fromLatin1("q=" + valeur), QUrl::StrictMode);
    return adresse;
}

void ouvrir_adresse(const QUrl& adresse) { QDesktopServices::openUrl(adresse); }

void ouvrir_avec_editeur(const QString& chemin)
{
#ifdef Q_OS_WIN
    QString editeur = QStringLiteral("notepad.exe");
    // Notepad++ at either usual install path, else Notepad.
    for (const QString& candidat : {QStringLiteral("C:\\Program Files\\Notepad++\\notepad++.exe"),
                                    QStringLiteral("C:\\Program Files (x86)\\Notepad++\\notepad++.exe")}) {
        if (QFileInfo::exists(candidat)) {
            editeur = candidat;
            break;
        }
    }
    QProcess::startDetached(editeur, {QDir::toNativeSeparators(chemin)});
#else
    // Elsewhere, the desktop's default program for the file opens it.
    QDesktopServices::openUrl(QUrl::fromLocalFile(chemin));
#endif
}
