// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogues.hpp"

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
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QTreeView>
#include <QTranslator>

#include <algorithm>
#include <array>
#include <cmath>

#include "controles.hpp"
#include "core/codage.hpp"
#include "core/memoire.hpp"
#include "core/regles.hpp"

namespace {

// Fills 256 entries by converting each byte on its own through cp1252_vers_utf8, keeping the first
// UTF-16 unit of the result as that byte's character.
std::array<char16_t, 256> table_cp1252()
{
    std::array<char16_t, 256> t{};
    for (int o = 0; o < 256; ++o) {
        const std::string utf8 = cp1252_vers_utf8(std::string(1, static_cast<char>(o)));
        t[static_cast<std::size_t>(o)] = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).front().unicode();
    }
    return t;
}

// One pass and one buffer, mapped at once: a long text costs its page
// faults more than its conversion.
QString par_la_table(std::string_view cp1252, bool sans_retours)
{
    // Built on first use, then shared by every later call.
    static const std::array<char16_t, 256> table = table_cp1252();
    // With sans_retours, the carriage returns are counted first so the string is allocated at its
    // final length: "a\r\nb" is 4 bytes and gives 3 characters.
    const auto retours = sans_retours ? std::count(cp1252.begin(), cp1252.end(), '\r') : 0;
    // Left unfilled because the loop below writes exactly one unit for each byte it keeps, which
    // is the size allocated.
    QString texte(static_cast<qsizetype>(cp1252.size()) - static_cast<qsizetype>(retours), Qt::Uninitialized);
    char16_t* ecrit = reinterpret_cast<char16_t*>(texte.data());
    amorcer_pages(ecrit, static_cast<std::size_t>(texte.size()) * sizeof(char16_t));
    for (const char c : cp1252) {
        if (!sans_retours || c != '\r') *ecrit++ = table[static_cast<unsigned char>(c)];
    }
    return texte;
}

}  // namespace

// Both paths give the same characters. Bytes outside 0x80 to 0x9F have the same code point in both
// encodings, so a text without them goes through fromLatin1.
QString en_qt(std::string_view cp1252)
{
    // Windows-1252 is Latin-1 but for the bytes 0x80 to 0x9F: a long
    // extract without them converts many times faster.
    const bool latin1 = std::none_of(cp1252.begin(), cp1252.end(), [](char c) {
        const auto octet = static_cast<unsigned char>(c);
        return octet >= 0x80 && octet <= 0x9F;
    });
    // A single byte from 0x80 to 0x9F sends the whole text through the table. Carriage returns are
    // kept here, unlike in lignes_en_qt.
    if (latin1) return QString::fromLatin1(cp1252.data(), static_cast<qsizetype>(cp1252.size()));
    return par_la_table(cp1252, false);
}

// Always goes through the table and drops every carriage return, so CRLF line ends come out as LF.
QString lignes_en_qt(std::string_view cp1252_crlf) { return par_la_table(cp1252_crlf, true); }

// Goes through UTF-8, the form utf8_vers_cp1252 takes.
std::string en_cp1252(const QString& texte)
{
    const QByteArray utf8 = texte.toUtf8();
    return utf8_vers_cp1252(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

// File names use Qt's local file name decoding rather than Windows-1252. A message_nommant mixes
// both, so each part is decoded its own way below.
QString nom_qt(std::string_view nom_systeme)
{
    return QFile::decodeName(QByteArray(nom_systeme.data(), static_cast<qsizetype>(nom_systeme.size())));
}

std::string nom_systeme(const QString& nom) { return QFile::encodeName(nom).toStdString(); }

QString en_qt(const message_nommant& message)
{
    return en_qt(message.avant) + nom_qt(message.nom) + en_qt(message.apres);
}

// couleur_t keeps red in the low byte, green in the next and blue in the third: 0x0000FF gives
// pure red and 0xFF0000 pure blue.
QColor couleur_qt(couleur_t bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// The reverse, through couleur_rgb; alpha is dropped.
couleur_t couleur_bgr(const QColor& c) { return couleur_rgb(c.red(), c.green(), c.blue()); }

// ------------------------------------------------------- system colours

namespace {

// The system colours of the desktop the design was drawn on.
const QColor face_bouton(240, 240, 240);
const QColor fond_edition(255, 255, 255);
const QColor texte(0, 0, 0);
const QColor texte_grise(109, 109, 109);
const QColor relief_clair(255, 255, 255);
const QColor relief_moyen_clair(227, 227, 227);
const QColor relief_ombre(160, 160, 160);
const QColor relief_ombre_foncee(105, 105, 105);
const QColor selection(0, 120, 215);
const QColor texte_selection(255, 255, 255);
const QColor fond_bulle(255, 255, 225);
const QColor lien(0, 102, 204);

}  // namespace

QColor clBtnFace() { return face_bouton; }

// The three colour groups get the same colours, except that in the disabled group text turns grey
// and fields and selections take the button face.
QPalette palette_classique()
{
    QPalette p;
    for (const auto groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool grise = groupe == QPalette::Disabled;
        p.setColor(groupe, QPalette::Window, face_bouton);
        p.setColor(groupe, QPalette::WindowText, grise ? texte_grise : texte);
        p.setColor(groupe, QPalette::Base, grise ? face_bouton : fond_edition);
        p.setColor(groupe, QPalette::AlternateBase, face_bouton);
        p.setColor(groupe, QPalette::Text, grise ? texte_grise : texte);
        p.setColor(groupe, QPalette::PlaceholderText, texte_grise);
        p.setColor(groupe, QPalette::Button, face_bouton);
        p.setColor(groupe, QPalette::ButtonText, grise ? texte_grise : texte);
        p.setColor(groupe, QPalette::BrightText, relief_clair);
        p.setColor(groupe, QPalette::Light, relief_clair);
        p.setColor(groupe, QPalette::Midlight, relief_moyen_clair);
        p.setColor(groupe, QPalette::Mid, relief_ombre);
        p.setColor(groupe, QPalette::Dark, relief_ombre);
        p.setColor(groupe, QPalette::Shadow, relief_ombre_foncee);
        p.setColor(groupe, QPalette::Highlight, grise ? face_bouton : selection);
        p.setColor(groupe, QPalette::HighlightedText, grise ? texte_grise : texte_selection);
        p.setColor(groupe, QPalette::ToolTipBase, fond_bulle);
        p.setColor(groupe, QPalette::ToolTipText, texte);
        p.setColor(groupe, QPalette::Link, lien);
        p.setColor(groupe, QPalette::LinkVisited, lien);
    }
    return p;
}

// ------------------------------------------------------------ appearance

namespace {

// Qt's Fusion style, whose frames, boxes, bars and margins follow the scale
// of the window that draws them.
class StyleAEchelle : public QProxyStyle {
public:
    // The proxy takes ownership of the Fusion style it wraps.
    StyleAEchelle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    // Every metric is multiplied by the factor of the widget's window and rounded to the nearest
    // pixel; at factor 1 the base value passes unchanged. A 2-pixel frame at factor 1.5 gives 3.
    int pixelMetric(PixelMetric metrique, const QStyleOption* option, const QWidget* w) const override
    {
        const int base = QProxyStyle::pixelMetric(metrique, option, w);
        const double f = facteur_echelle(w);
        return f == 1.0 ? base : static_cast<int>(std::lround(base * f));
    }
};

}  // namespace

void installer_polices()
{
    // Liberation Sans has Arial's metrics, and the layout counts on them.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

// Qt finds the substitute too, but only after asking fontconfig for the
// fallbacks of the missing family, for each new font: nearly a tenth of
// the start-up's work.
QString famille_installee(const QString& famille)
{
    // The cache key is the family followed by its substitutes. The first name installed wins,
    // matched regardless of case. When none is installed, the family itself is cached and
    // returned, so each list is looked up in the font database once.
    const QStringList candidates = QStringList{famille} + QFont::substitutes(famille);
    static QHash<QStringList, QString> trouvees;
    if (const auto deja = trouvees.constFind(candidates); deja != trouvees.cend()) return *deja;
    const QStringList installees = QFontDatabase::families();
    for (const QString& c : candidates) {
        // Substitutes come lower-cased: the name is given as installed.
        const auto installee = std::find_if(installees.begin(), installees.end(), [&](const QString& i) {
            return i.compare(c, Qt::CaseInsensitive) == 0;
        });
        // insert returns an iterator to the stored value, so one step both caches and returns it.
        if (installee != installees.end()) return *trouvees.insert(candidates, *installee);
    }
    return *trouvees.insert(candidates, famille);
}

// Can run more than once: the style is replaced only when it is not already the scaling one.
void preparer_apparence()
{
    installer_polices();
    // Another style draws other sizes of frames, boxes and margins, and the
    // layout's captions would run into them.
    if (!dynamic_cast<StyleAEchelle*>(QApplication::style())) QApplication::setStyle(new StyleAEchelle);
    QToolTip::setPalette(palette_classique());
    QFont bulle(QStringLiteral("MS Sans Serif"));
    // A pixel size rather than a point size keeps the tooltip text the same number of pixels
    // whatever the screen's resolution.
    bulle.setPixelSize(11);
    QToolTip::setFont(bulle);
}

// Loads Qt's base translations for French once. The translator is a named direct child of the
// application, so a later call finds it and returns. A translation that fails to load is deleted
// and nothing is installed.
void installer_traductions()
{
    const QString nom = QStringLiteral("traduction_qt");
    if (qApp->findChild<QTranslator*>(nom, Qt::FindDirectChildrenOnly)) return;
    auto* traduction = new QTranslator(qApp);
    traduction->setObjectName(nom);
    if (traduction->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traduction);
    else
        delete traduction;
}

// ---------------------------------------------------------- window size

QRect zone_disponible()
{
    const QScreen* ecran = QGuiApplication::primaryScreen();
    // Without a primary screen, the area is 1024 by 768 at the origin.
    return ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
}

// A title bar and thin borders, as most desktops draw them.
QMargins cadre_estime() { return QMargins(8, 38, 8, 8); }

// Returns the drawing's size when it fits inside the area less the frame. Otherwise both sides
// shrink by the same factor, the smaller of the two ratios, which keeps the aspect. For 1200×900
// in a 1024×768 area with the estimated frame, the room is 1008×722, f is min(0.84, 0.8022) and
// the result is 962×722.
QSize taille_de_depart(const QSize& dessin, const QRect& disponible, const QMargins& cadre)
{
    const int largeur = disponible.width() - cadre.left() - cadre.right();
    const int hauteur = disponible.height() - cadre.top() - cadre.bottom();
    if (dessin.width() <= largeur && dessin.height() <= hauteur) return dessin;
    const double f = std::min(static_cast<double>(largeur) / dessin.width(),
                              static_cast<double>(hauteur) / dessin.height());
    // The rounding never takes a pixel more than the area has.
    auto bord = [f](int n) { return std::max(1, static_cast<int>(std::floor(n * f + 1e-9))); };
    // The tiny epsilon keeps a product that should be whole, such as 900 × 722/900, from flooring
    // one pixel short; max(1, …) keeps a side from reaching zero.
    return QSize(bord(dessin.width()), bord(dessin.height()));
}

// Centres on the whole screen, moved down by decalage design pixels times the window's factor,
// then clamps the position. The bottom is held so the window and its estimated frame stay within
// the available area. The top and left are held so the window does not pass the area's top or left
// edge. The top clamp comes last, so it wins for a window taller than the area.
void centrer_fenetre(QWidget* fenetre, int decalage)
{
    const QSize ecran = taille_ecran();
    const QSize taille = fenetre->size();
    const int gauche = (ecran.width() - taille.width()) / 2;
    int haut = (ecran.height() - taille.height()) / 2
               + static_cast<int>(std::lround(decalage * facteur_echelle(fenetre)));
    const QRect zone = zone_disponible();
    const QMargins cadre = cadre_estime();
    // zone.bottom() + 1 is the first row below the area, since QRect's bottom is inclusive.
    haut = std::min(haut, zone.bottom() + 1 - cadre.bottom() - taille.height() - cadre.top());
    haut = std::max(haut, zone.top());
    fenetre->move(std::max(gauche, zone.left()), haut);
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
// The height the window's frame adds, taken off in setHauteurExterieure and allowed for when
// executer centres the dialog.
constexpr int cadre_fenetre = 30;

// icone::aucune, like any value not listed, gives the program's name as the title.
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

// The warning pixmap also covers every value not listed; the constructor asks for no pixmap with
// icone::aucune.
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

// Lays the dialog out in design pixels at the fixed font: the icon at the top left and the message
// to its right, sized by measuring the wrapped text, with room below for a row of buttons at
// haut_boutons_. The factor is only stored here; mettreALEchelle applies it.
DialogueMessage::DialogueMessage(QWidget* parent, const QString& titre, const QString& message, icone ic,
                                 int largeur_texte)
    : QDialog(parent)
{
    setWindowTitle(titre);
    setModal(true);
    setPalette(palette_classique());
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    facteur_ = facteur_echelle(parent);
    icone_ = ic;

    int gauche_texte = marge_horizontale;
    int hauteur_icone = 0;
    if (ic != icone::aucune) {
        image_ = new QLabel(this);
        image_->setPixmap(style()->standardIcon(pixmap_pour(ic), nullptr, this).pixmap(taille_icone, taille_icone));
        image_->setGeometry(marge_horizontale, marge_verticale, taille_icone, taille_icone);
        gauche_texte += taille_icone + espace_horizontal;
        hauteur_icone = taille_icone;
    }

    // A width of zero or less means half the screen's width.
    if (largeur_texte <= 0) largeur_texte = taille_ecran().width() / 2;
    const QFontMetrics fm(font());
    // The 100000-pixel height leaves the measure free to grow with the text, so only the width
    // bounds the wrapping.
    const QRect place = fm.boundingRect(QRect(0, 0, largeur_texte, 100000),
                                        Qt::AlignLeft | Qt::TextWordWrap | Qt::TextExpandTabs, message);
    texte_ = new QLabel(this);
    texte_->setTextFormat(Qt::PlainText);
    texte_->setWordWrap(true);
    texte_->setText(message);
    texte_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    texte_->setGeometry(gauche_texte, marge_verticale, place.width() + 2, place.height());

    // The buttons go below the taller of the icon and the text: a one-line message beside the
    // 32-pixel icon puts them at 32 + 13 + 16 = 61.
    haut_boutons_ = std::max(hauteur_icone, place.height()) + marge_verticale + espace_vertical;
    resize(gauche_texte + place.width() + 2 + marge_horizontale,
           haut_boutons_ + hauteur_bouton + marge_verticale);
}

QString DialogueMessage::message() const { return texte_->text(); }

// The button is neither default nor auto-default, so Enter is handled by keyPressEvent; a caller
// may make one default afterwards. A click ends the dialog with resultat. Every button is to be
// added before disposerBoutons lays them out.
QPushButton* DialogueMessage::ajouterBouton(const QString& libelle, int resultat)
{
    auto* b = new QPushButton(libelle, this);
    b->setDefault(false);
    b->setAutoDefault(false);
    b->resize(largeur_bouton, hauteur_bouton);
    connect(b, &QPushButton::clicked, this, [this, resultat] { done(resultat); });
    boutons_.append(b);
    return b;
}

// Centres the row of buttons at haut_boutons_, first widening the dialog if the row and both
// margins do not fit: two buttons need 2 × 75 + 6 = 156 pixels plus 24 of margins, 180 in all.
void DialogueMessage::disposerBoutons()
{
    const int n = static_cast<int>(boutons_.size());
    const int largeur_rangee = n * largeur_bouton + (n - 1) * espace_boutons;
    if (width() < largeur_rangee + 2 * marge_horizontale) resize(largeur_rangee + 2 * marge_horizontale, height());
    int x = (width() - largeur_rangee) / 2;
    for (auto* b : boutons_) {
        b->move(x, haut_boutons_);
        x += largeur_bouton + espace_boutons;
    }
}

// hauteur includes the frame, so the dialog's own height is cadre_fenetre pixels less.
void DialogueMessage::setHauteurExterieure(int hauteur) { resize(width(), hauteur - cadre_fenetre); }

// Laid out in the design's pixels, the dialog is scaled once, just before
// it shows.
void DialogueMessage::mettreALEchelle()
{
    // facteur_ is set to 1 at the end, so the scaling happens once and a later call returns here.
    if (facteur_ == 1.0) return;
    auto bord = [this](int n) { return static_cast<int>(std::lround(n * facteur_)); };
    auto a_l_echelle = [&](const QRect& r) {
        // Edges are scaled rather than sizes, so neighbouring widgets still meet after rounding;
        // right() + 1 is the first column past the widget.
        return QRect(QPoint(bord(r.left()), bord(r.top())), QPoint(bord(r.right() + 1) - 1, bord(r.bottom() + 1) - 1));
    };
    setFont(police_a_l_echelle(font(), facteur_));
    // Only direct children are moved: the icon, the text and the buttons, each placed by absolute
    // geometry.
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) w->setGeometry(a_l_echelle(w->geometry()));
    if (image_) {
        const int cote = image_->width();
        // The icon is drawn again at its new side instead of being stretched from the 32-pixel
        // one.
        image_->setPixmap(style()->standardIcon(pixmap_pour(icone_), nullptr, this).pixmap(cote, cote));
    }
    // The scaled font may wrap the message a line longer.
    texte_->resize(texte_->width(), std::max(texte_->height(), texte_->heightForWidth(texte_->width())));
    resize(bord(width()), bord(height()));
    facteur_ = 1.0;
}

// Scales, then centres on the whole screen with the frame's height allowed for, then runs modally.
// The value returned is the result that a button, Escape or closing gave.
int DialogueMessage::executer()
{
    mettreALEchelle();
    const QSize ecran = taille_ecran();
    move((ecran.width() - width()) / 2, (ecran.height() - height() - cadre_fenetre) / 2);
    return exec();
}

void DialogueMessage::keyPressEvent(QKeyEvent* evenement)
{
    // Escape is taken even when no result was set for it, and then the dialog stays open instead
    // of being rejected.
    if (evenement->key() == Qt::Key_Escape) {
        evenement->accept();
        if (resultat_echap_) done(*resultat_echap_);
        return;
    }
    // Enter presses the focused button, default or not.
    if (evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter) {
        // Whichever button has the focus is clicked, so Enter on "Non" answers no even though
        // "Oui" is the default.
        if (auto* b = qobject_cast<QPushButton*>(focusWidget())) {
            evenement->accept();
            b->click();
            return;
        }
    }
    // Other keys, and Enter with no button focused, get QDialog's handling.
    QDialog::keyPressEvent(evenement);
}

void DialogueMessage::closeEvent(QCloseEvent* evenement)
{
    evenement->accept();
    // Closing the window ends the dialog with resultat_fermeture_, which the caller may set apart
    // from Escape's result.
    if (isVisible()) done(resultat_fermeture_);
}

// Yes is the default. Escape answers no, and closing the window, like any other result, answers
// fermee.
reponse question_oui_non(QWidget* parent, const QString& texte, icone ic)
{
    DialogueMessage d(parent, titre_pour(ic), texte, ic);
    d.ajouterBouton(QStringLiteral("&Oui"), mrYes)->setDefault(true);
    d.ajouterBouton(QStringLiteral("&Non"), mrNo);
    d.disposerBoutons();
    d.setResultatEchap(mrNo);
    d.setResultatFermeture(mrCancel);
    switch (d.executer()) {
    case mrYes: return reponse::oui;
    case mrNo: return reponse::non;
    default: return reponse::fermee;
    }
}

namespace {

// With one button, Escape and closing give that button's result too, so the caller sees the same
// outcome whichever way the box is left.
void message_un_bouton(QWidget* parent, const QString& titre, const QString& texte, icone ic,
                       const QString& bouton, int resultat)
{
    DialogueMessage d(parent, titre, texte, ic);
    d.ajouterBouton(bouton, resultat)->setDefault(true);
    d.disposerBoutons();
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
    // Pieces alternate between a description and its patterns, and an odd last piece is ignored.
    // "Texte|*.txt" gives "Texte (*.txt)"; a description that already holds "(" is kept as
    // written.
    const QStringList morceaux = filtre.split(QLatin1Char('|'));
    QStringList filtres;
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
    // Takes the text in the parentheses that close the filter; without them, the whole filter is
    // read as patterns.
    static const QRegularExpression entre_parentheses(QStringLiteral("\\(([^)]*)\\)\\s*$"));
    const auto m = entre_parentheses.match(filtre);
    const QString liste = m.hasMatch() ? m.captured(1) : filtre;
    QStringList motifs;
    for (const QString& motif : liste.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        motifs << motif;
        // "liste.*" also adds "liste", so a name with no extension matches as well.
        if (motif.endsWith(QStringLiteral(".*"))) motifs << motif.chopped(2);
    }
    return motifs;
}

void appliquer_filtre(QFileDialog& dialogue, const QString& filtre)
{
    // Acts on the dialog's own file system model, found by type; when there is none, nothing
    // changes.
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
        // Each visible column is widened to the larger of its header's hint and its contents'
        // hint, never narrowed.
        const int largeur = std::max(entete->sectionSizeHint(i), static_cast<const QAbstractItemView*>(vue)->sizeHintForColumn(i));
        if (largeur > entete->sectionSize(i)) entete->resizeSection(i, largeur);
        total += entete->sectionSize(i);
    }
    // What the columns, the scroll bar and the frame need beyond the viewport's current width; the
    // dialog grows by that much, up to the available width less the estimated frame.
    const int manque = total + vue->verticalScrollBar()->sizeHint().width() + 2 * vue->frameWidth()
                       - vue->viewport()->width();
    if (manque <= 0) return;
    const int possible = zone_disponible().width() - cadre_estime().left() - cadre_estime().right();
    dialogue.resize(std::min(possible, dialogue.width() + manque), dialogue.height());
}

}  // namespace

std::optional<QString> choisir_fichier(QWidget* parent, const QString& titre, const QString& dossier,
                                       const QString& filtre)
{
    QFileDialog d(parent, titre, dossier);
    // The adjustments below look up the widgets of Qt's own dialog by name and type.
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile lets a name that does not exist yet be accepted.
    d.setFileMode(QFileDialog::AnyFile);
    const QStringList filtres = filtres_qt(filtre);
    d.setNameFilters(filtres);
    // The dialog trims its filters; the list keeps them as written.
    if (auto* types = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
        // Each combo item is given back its filter's full text, item by item, as far as both lists
        // go.
        for (int i = 0; i < types->count() && i < filtres.size(); ++i) types->setItemText(i, filtres[i]);
    }
    QObject::connect(&d, &QFileDialog::filterSelected, &d,
                     [&d](const QString& choisi) { appliquer_filtre(d, choisi); });
    // The starting filter is applied by hand, since filterSelected reports only later choices.
    appliquer_filtre(d, d.selectedNameFilter());
    if (auto* modele = d.findChild<QFileSystemModel*>())
        QObject::connect(modele, &QFileSystemModel::directoryLoaded, &d, [&d] { ajuster_colonnes(d); });
    // At least 760 by 460, larger if the dialog's own hint asks for more.
    d.resize(d.sizeHint().expandedTo(QSize(760, 460)));
    QTimer::singleShot(0, &d, [&d] { ajuster_colonnes(d); });
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList choisis = d.selectedFiles();
    // An accepted dialog with nothing selected counts as cancelled.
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
    // Matches entries such as "ColorI=FF": a letter from A to P and one to six hex digits, read
    // through couleur_qt with red in the low byte. Letter I (8) goes to well (8 % 8) × 2 + 8 / 8 =
    // 1.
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
    // Opens on the last colour chosen through this object; only an accepted dialog updates it.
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
    // Without a primary screen, the size is 1024 by 768.
    return ecran ? ecran->geometry().size() : QSize(1024, 768);
}

namespace {

// Once a wait has set a cursor the whole application keeps one: the next
// wait changes it, none takes it away.
void poser_curseur(Qt::CursorShape forme)
{
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(forme));
    else
        QGuiApplication::setOverrideCursor(QCursor(forme));
}

}  // namespace

void curseur_sablier() { poser_curseur(Qt::WaitCursor); }
void curseur_fleche() { poser_curseur(Qt::ArrowCursor); }

namespace {

// Returns the factor of the first visible drawing window among the top-level widgets, and 1 when
// there is none.
double facteur_fenetre_principale()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && dynamic_cast<FenetreDessin*>(w)) return facteur_echelle(w);
    }
    return 1.0;
}

}  // namespace

// x and y are design coordinates about the screen's centre, and only their offset from the centre
// is scaled: at factor 2, a point 100 pixels right of the centre lands 200 pixels right of it.
void deplacer_pointeur(int x, int y)
{
    const QSize ecran = taille_ecran();
    const double f = facteur_fenetre_principale();
    const int cx = ecran.width() / 2;
    const int cy = ecran.height() / 2;
    QCursor::setPos(cx + static_cast<int>(std::lround((x - cx) * f)), cy + static_cast<int>(std::lround((y - cy) * f)));
}

// repaint draws at once rather than waiting for the event loop, so the change is on screen before
// a following attendre blocks the thread.
void peindre_aussitot(QWidget* w) { w->repaint(); }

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
    adresse.setQuery(QString::fromLatin1("q=" + valeur), QUrl::StrictMode);
    return adresse;
}

void ouvrir_adresse(const QUrl& adresse) { QDesktopServices::openUrl(adresse); }

// On Windows, the first listed editor that exists is used, otherwise the system's plain editor.
// Elsewhere the file opens with whatever the desktop associates with it.
void ouvrir_avec_editeur(const QString& chemin)
{
#ifdef Q_OS_WIN
    QString editeur = QStringLiteral("notepad.exe");
    for (const QString& candidat : {QStringLiteral("C:\\Program Files\\Notepad++\\notepad++.exe"),
                                    QStringLiteral("C:\\Program Files (x86)\\Notepad++\\notepad++.exe")}) {
        if (QFileInfo::exists(candidat)) {
            editeur = candidat;
            break;
        }
    }
    // The path is given with backslashes, the form the editor is handed on Windows.
    QProcess::startDetached(editeur, {QDir::toNativeSeparators(chemin)});
#else
    QDesktopServices::openUrl(QUrl::fromLocalFile(chemin));
#endif
}
