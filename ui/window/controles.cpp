// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/controles.hpp"

#include <algorithm>

#include <QElapsedTimer>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

#include "ui/qt/apparence.hpp"
#include "ui/qt/bureau.hpp"

QFont police(const QString& famille, int pixels, bool gras, bool italique)
{
    QFont f(famille_installee(famille));
    f.setPixelSize(pixels);
    f.setBold(gras);
    f.setItalic(italique);
    return f;
}

// -------------------------------------------------------------------- scale

namespace {

const FenetreDessin* fenetre_de(const QWidget* w)
{
    return w ? dynamic_cast<const FenetreDessin*>(w->window()) : nullptr;
}

int arrondi(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

double facteur_echelle(const QWidget* w)
{
    const FenetreDessin* f = fenetre_de(w);
    return f ? f->facteur() : 1.0;
}

// The edges are scaled rather than the size, so that controls that touch in
// the design still touch.
QRect place_a_l_echelle(const QWidget* w, const QRect& dessin)
{
    const FenetreDessin* fenetre = fenetre_de(w);
    if (!fenetre || fenetre->facteur() == 1.0) {
        if (fenetre && w->parentWidget() == fenetre) return dessin.translated(fenetre->origine());
        return dessin;
    }
    const double f = fenetre->facteur();
    const int gauche = arrondi(dessin.x() * f);
    const int haut = arrondi(dessin.y() * f);
    QRect r(gauche, haut, arrondi((dessin.x() + dessin.width()) * f) - gauche,
            arrondi((dessin.y() + dessin.height()) * f) - haut);
    if (w->parentWidget() == fenetre) r.translate(fenetre->origine());
    return r;
}

QFont police_a_l_echelle(const QFont& dessin, double facteur)
{
    if (facteur == 1.0) return dessin;
    QFont f = dessin;
    // A pixel size is whole; the same size in points can be fractional, and
    // the text then scales as the rest does.
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const double points_par_pixel = 72.0 / (ecran ? ecran->logicalDotsPerInchY() : 96.0);
    const double points = dessin.pixelSize() > 0 ? dessin.pixelSize() * points_par_pixel : dessin.pointSizeF();
    f.setPointSizeF(std::max(1.0, points * facteur));
    return f;
}

QFont police_dessin(const QWidget* w)
{
    if (const auto* p = dynamic_cast<const Place*>(w)) return p->policeDessin();
    return w ? w->font() : QFont();
}

QSize taille_dessin(const QWidget* w)
{
    if (const auto* p = dynamic_cast<const Place*>(w)) return p->tailleDessin();
    return w ? w->size() : QSize();
}

FenetreDessin::FenetreDessin(QWidget* parent) : QWidget(parent)
{
    preparer_apparence();
    setPalette(palette_classique());
}

void FenetreDessin::poserTailleDessin(const QSize& taille)
{
    dessin_ = taille;
    QWidget::resize(taille_de_depart(taille, zone_disponible(), cadre_estime()));
    agrandir_sous_wayland(this);
    appliquerEchelle();
}

void FenetreDessin::poserPoliceDessin(const QFont& f)
{
    police_ = f;
    QWidget::setFont(police_a_l_echelle(f, facteur_ * facteur_police_));
}

void FenetreDessin::poserFacteurPolice(double k)
{
    facteur_police_ = k;
    appliquerEchelle();
}

void FenetreDessin::appliquerEchelle()
{
    const QSize reelle = QWidget::size();
    if (dessin_.isEmpty()) return;
    facteur_ = std::min(static_cast<double>(reelle.width()) / dessin_.width(),
                        static_cast<double>(reelle.height()) / dessin_.height());
    if (reelle == dessin_) facteur_ = 1.0;
    origine_ = QPoint((reelle.width() - arrondi(dessin_.width() * facteur_)) / 2,
                      (reelle.height() - arrondi(dessin_.height() * facteur_)) / 2);
    if (police_) QWidget::setFont(police_a_l_echelle(*police_, facteur_ * facteur_police_));
    for (QWidget* w : findChildren<QWidget*>()) {
        if (auto* p = dynamic_cast<Place*>(w)) p->appliquerEchelle();
    }
}

void FenetreDessin::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    appliquerEchelle();
}

// ---------------------------------------------------------------- Etiquette

Etiquette::Etiquette(QWidget* parent, const QString& caption, const QRect& place, const QFont& police)
    : AuDessin<QLabel>(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
    setMargin(0);
    setIndent(0);
    poserPlaceDessin(place);
    AuDessin<QLabel>::poserPoliceDessin(police);
    setCaption(caption);
}

void Etiquette::setCaption(const QString& caption)
{
    // A word of a list can be megabytes long; measuring such a caption at
    // each font size froze the window for seconds. Far less fills any screen.
    constexpr qsizetype visible = 4096;
    setText(caption.size() > visible ? caption.left(visible) : caption);
    ajuster();
}

void Etiquette::setColor(const QColor& fond)
{
    QPalette p = paletteDessin();
    p.setColor(QPalette::Window, fond);
    fond_propre_ = true;
    poserPaletteDessin(p);
}

QColor Etiquette::color() const { return palette().color(QPalette::Window); }

void Etiquette::setFontColor(const QColor& couleur)
{
    QPalette p = paletteDessin();
    p.setColor(QPalette::WindowText, couleur);
    poserPaletteDessin(p);
}

void Etiquette::poserPaletteDessin(const QPalette& p)
{
    if (imposees_) {
        palette_dessin_ = p;
        imposerCouleurs(imposees_);
        return;
    }
    setPalette(p);
    setAutoFillBackground(fond_propre_);
}

void Etiquette::imposerCouleurs(const std::optional<couleurs_imposees>& c)
{
    if (!c) {
        imposees_.reset();
        if (palette_dessin_) setPalette(*palette_dessin_);
        palette_dessin_.reset();
        setAutoFillBackground(fond_propre_);
        return;
    }
    if (!palette_dessin_) palette_dessin_ = palette();
    imposees_ = c;
    QPalette p = *palette_dessin_;
    p.setColor(QPalette::WindowText, c->texte);
    if (fond_propre_) p.setColor(QPalette::Window, c->fond);
    setPalette(p);
    setAutoFillBackground(fond_propre_);
}

QColor Etiquette::fontColor() const { return palette().color(QPalette::WindowText); }

void Etiquette::poserPoliceDessin(const QFont& f)
{
    AuDessin<QLabel>::poserPoliceDessin(f);
    ajuster();
}

int Etiquette::largeurTexte() const { return largeurDans(policeDessin(), au_dessin_); }

int Etiquette::largeurDans(const QFont& f, mesure& derniere) const
{
    const QString t = text();
    if (derniere.texte.isNull() || derniere.police != f || derniere.texte != t) {
        derniere.largeur = QFontMetrics(f).horizontalAdvance(t);
        derniere.texte = t;
        derniere.police = f;
    }
    return derniere.largeur;
}

void Etiquette::ajuster()
{
    retaillerDessin(largeurTexte(), QFontMetrics(policeDessin()).height());
}

// At another scale the caption is measured again in the scaled font, so
// that rounding never cuts its last pixels.
QRect Etiquette::placeReelle() const
{
    const QRect r = AuDessin<QLabel>::placeReelle();
    if (facteur_echelle(this) == 1.0 && !disposee()) return r;
    return QRect(r.topLeft(), QSize(largeurDans(QLabel::font(), a_l_echelle_), QFontMetrics(QLabel::font()).height()));
}

// A label takes its own clicks: they never reach the window's background.
void Etiquette::mousePressEvent(QMouseEvent* evenement) { evenement->accept(); }

void Etiquette::mouseDoubleClickEvent(QMouseEvent* evenement)
{
    evenement->accept();
    emit doubleClicked();
}

// ------------------------------------------------------------------ Panneau

Panneau::Panneau(QWidget* parent, const QString& caption, const QRect& place)
    : AuDessin<QFrame>(parent), caption_(caption)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    fond_ = palette().color(QPalette::Button);
    couleur_texte_ = palette().color(QPalette::ButtonText);
    poserPlaceDessin(place);
}

void Panneau::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void Panneau::setColor(const QColor& fond)
{
    fond_ = fond;
    update();
}

void Panneau::setFontColor(const QColor& couleur)
{
    couleur_texte_ = couleur;
    update();
}

bool Panneau::agitCommeBouton() const { return isSignalConnected(QMetaMethod::fromSignal(&Panneau::clicked)); }

void Panneau::imposerAspect(const std::optional<aspect_contraste>& a)
{
    impose_ = a;
    update();
}

void Panneau::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), impose_ ? impose_->fond : fond_);
    if (impose_ && impose_->bord.isValid())
        dessinerBordure(p, *impose_);
    else
        drawFrame(&p);
    p.setFont(QFrame::font());
    p.setPen(impose_ ? impose_->texte : couleur_texte_);
    p.drawText(contentsRect(), Qt::AlignCenter, caption_);
}

// The edge three design pixels wide, the marks in the caption's colour.
void Panneau::dessinerBordure(QPainter& p, const aspect_contraste& a) const
{
    const qreal f = facteur_echelle(this);
    const qreal trait = 3 * f;
    const QRectF r = QRectF(rect()).adjusted(trait / 2, trait / 2, -trait / 2, -trait / 2);
    p.setPen(QPen(a.bord, trait, a.marque == marque_tuile::tirets ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap,
                  Qt::MiterJoin));
    p.drawRect(r);
    const qreal marge = 8 * f;
    const QRectF dedans = r.adjusted(marge, marge, -marge, -marge);
    switch (a.marque) {
    case marque_tuile::soulignee:
        p.fillRect(QRectF(dedans.left(), dedans.bottom() - 2 * f, dedans.width(), 4 * f), a.texte);
        break;
    case marque_tuile::croisee:
        p.setPen(QPen(a.texte, 2 * f));
        p.drawLine(dedans.topLeft(), dedans.bottomRight());
        p.drawLine(dedans.topRight(), dedans.bottomLeft());
        break;
    case marque_tuile::tirets:
    case marque_tuile::aucune: break;
    }
}

void Panneau::mousePressEvent(QMouseEvent* evenement)
{
    appuye_ = evenement->button() == Qt::LeftButton;
    evenement->accept();
}

void Panneau::mouseReleaseEvent(QMouseEvent* evenement)
{
    const bool clic = appuye_ && evenement->button() == Qt::LeftButton
                      && rect().contains(evenement->position().toPoint());
    appuye_ = false;
    evenement->accept();
    if (clic) emit clicked();
}

// The second press of a double-click is no click: a quick double-click on
// "changer de mot" draws one word, not two.
void Panneau::mouseDoubleClickEvent(QMouseEvent* evenement)
{
    appuye_ = false;
    evenement->accept();
}

// ------------------------------------------------------------ BoutonRapide

BoutonRapide::BoutonRapide(QWidget* parent, const QString& caption, const QRect& place)
    : AuDessin<QToolButton>(parent)
{
    setText(caption);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    poserPlaceDessin(place);
}

Bouton::Bouton(QWidget* parent, const QString& caption, const QRect& place)
    : AuDessin<QPushButton>(caption, parent)
{
    setAutoDefault(false);
    poserPlaceDessin(place);
}

// -------------------------------------------------------------- GroupeRadio

GroupeRadio::GroupeRadio(QWidget* parent, const QString& caption, const QRect& place,
                         const QStringList& items)
    : AuDessin<QGroupBox>(caption, parent)
{
    for (int i = 0; i < items.size(); ++i) groupe_.addButton(new QRadioButton(items[i], this), i);
    connect(&groupe_, &QButtonGroup::idClicked, this, [this](int id) {
        if (id == index_) return;
        index_ = id;
        emit selectionChanged();
    });
    poserPlaceDessin(place);
}

int GroupeRadio::itemIndex() const { return index_; }

int GroupeRadio::count() const { return static_cast<int>(groupe_.buttons().size()); }

QAbstractButton* GroupeRadio::bouton(int index) const { return groupe_.button(index); }

void GroupeRadio::setItemIndex(int index)
{
    if (index >= count()) index = count() - 1;
    if (index < 0) {
        index_ = -1;
        groupe_.setExclusive(false);
        for (auto* b : groupe_.buttons()) b->setChecked(false);
        groupe_.setExclusive(true);
        return;
    }
    index_ = index;
    groupe_.button(index)->setChecked(true);
}

void GroupeRadio::resizeEvent(QResizeEvent* evenement)
{
    QGroupBox::resizeEvent(evenement);
    disposer();
}

// The items share the height inside the frame evenly, the remainder split
// above and below them.
void GroupeRadio::disposer()
{
    const int n = count();
    if (n == 0) return;
    const QRect zone = contentsRect();
    const int hauteur_item = zone.height() / n;
    const int haut = zone.top() + (zone.height() % n) / 2;
    for (int i = 0; i < n; ++i)
        groupe_.button(i)->setGeometry(8, haut + i * hauteur_item, QGroupBox::width() - 10, hauteur_item);
}

// --------------------------------------------------------------------- Memo

Memo::Memo(QWidget* parent, const QString& texte, const QRect& place, bool defilement_horizontal)
    : AuDessin<QPlainTextEdit>(texte, parent)
{
    // Tab moves the focus, as in the system's memo: the history never holds
    // a tab typed by the Tab key.
    setTabChangesFocus(true);
    setLineWrapMode(defilement_horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(defilement_horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    poserPlaceDessin(place);
    poserTabulations();
    tranche_.setSingleShot(true);
    connect(&tranche_, &QTimer::timeout, this, &Memo::ajouterTranche);
    connect(document(), &QTextDocument::contentsChange, this, [this](int, int retires, int ajoutes) {
        if (!remplit_ && (retires != 0 || ajoutes != 0)) ++revision_;
    });
}

// Tab stops every eight characters, as in the system's edit controls.
void Memo::poserTabulations() { setTabStopDistance(8 * QFontMetrics(QPlainTextEdit::font()).averageCharWidth()); }

void Memo::changeEvent(QEvent* evenement)
{
    AuDessin<QPlainTextEdit>::changeEvent(evenement);
    if (evenement->type() == QEvent::FontChange) poserTabulations();
}

// Block by block: toPlainText would turn each no-break space into a space.
QStringList Memo::lignes() const
{
    QStringList l;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) l << b.text();
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}

int Memo::nombreLignes() const
{
    const QTextDocument* d = document();
    if (d->isEmpty()) return 0;
    const int n = d->blockCount();
    return d->lastBlock().text().isEmpty() ? n - 1 : n;
}

QString Memo::ligne(int index) const { return document()->findBlockByNumber(index).text(); }

void Memo::vider()
{
    arreterRemplissage();
    clear();
}

// As in the system's memo: a memo that ends with a line end takes the new
// line on its empty last line and keeps the line end after it; otherwise
// the line goes after a new line end. The caret follows the new line.
void Memo::ajouterLigne(const QString& ligne)
{
    // While it fills, a line goes after what is still to come.
    if (enRemplissage()) {
        reste_ += ligne + QLatin1Char('\n');
        ++revision_;
        return;
    }
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    const bool finit_par_une_fin_de_ligne = document()->lastBlock().text().isEmpty();
    c.insertText(finit_par_une_fin_de_ligne ? ligne + QLatin1Char('\n') : QLatin1Char('\n') + ligne);
    setTextCursor(c);
    ensureCursorVisible();
}

void Memo::poserLignes(const QString& texte_entier)
{
    arreterRemplissage();
    setPlainText(texte_entier);
}

namespace {

// Far more lines than the memo shows: the first slice fills its screen.
constexpr qsizetype premieres_lignes = 500;
// A slice should take about this long, well within what a player notices.
constexpr qint64 duree_tranche_ms = 15;

// Where the text after n more lines from debut begins (its end at most).
qsizetype apres_lignes(const QString& texte, qsizetype debut, qsizetype n)
{
    qsizetype p = debut;
    while (n-- > 0 && p < texte.size()) {
        const qsizetype fin = texte.indexOf(QLatin1Char('\n'), p);
        p = fin < 0 ? texte.size() : fin + 1;
    }
    return p;
}

}  // namespace

void Memo::poserLignesPeuAPeu(const QString& texte_entier)
{
    arreterRemplissage();
    const qsizetype fin = apres_lignes(texte_entier, 0, premieres_lignes);
    setPlainText(texte_entier.left(fin));
    if (fin == texte_entier.size()) return;
    reste_ = texte_entier;
    // The player's edits wait for the whole text: an edit of half of it
    // would be saved as the whole.
    lecture_seule_avant_ = isReadOnly();
    setReadOnly(true);
    debut_reste_ = fin;
    lignes_par_tranche_ = premieres_lignes;
    // The filling adds at the end; the player's own edits need no undo of it.
    document()->setUndoRedoEnabled(false);
    tranche_.start(0);
}

// Each slice is sized from the time the last one took.
void Memo::ajouterTranche()
{
    QElapsedTimer horloge;
    horloge.start();
    const qsizetype fin = apres_lignes(reste_, debut_reste_, lignes_par_tranche_);
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    remplit_ = true;
    c.insertText(reste_.mid(debut_reste_, fin - debut_reste_));
    remplit_ = false;
    debut_reste_ = fin;
    const qint64 duree = std::max<qint64>(horloge.elapsed(), 1);
    lignes_par_tranche_ = std::clamp<qsizetype>(lignes_par_tranche_ * duree_tranche_ms / duree,
                                                lignes_par_tranche_ / 2 + 1, lignes_par_tranche_ * 2);
    if (debut_reste_ < reste_.size()) {
        tranche_.start(0);
        return;
    }
    arreterRemplissage();
    emit rempli();
}

void Memo::arreterRemplissage()
{
    tranche_.stop();
    if (reste_.isEmpty()) return;
    reste_.clear();
    debut_reste_ = 0;
    document()->setUndoRedoEnabled(true);
    setReadOnly(lecture_seule_avant_);
}

int Memo::ligneCaret() const { return textCursor().blockNumber(); }

void Memo::mouseDoubleClickEvent(QMouseEvent* evenement)
{
    QPlainTextEdit::mouseDoubleClickEvent(evenement);
    evenement->accept();
    emit doubleClicked();
}

// --------------------------------------------------------------- ZoneSaisie

ZoneSaisie::ZoneSaisie(QWidget* parent, const QRect& place) : AuDessin<QLineEdit>(parent)
{
    poserPlaceDessin(place);
}

void ZoneSaisie::focusInEvent(QFocusEvent* evenement)
{
    AuDessin<QLineEdit>::focusInEvent(evenement);
    // Coming back to the window is not entering the edit.
    if (evenement->reason() != Qt::ActiveWindowFocusReason && evenement->reason() != Qt::PopupFocusReason)
        emit entree();
}

void ZoneSaisie::keyPressEvent(QKeyEvent* evenement)
{
    const QString texte = evenement->text();
    if (!surTouche || texte.size() != 1) {
        QLineEdit::keyPressEvent(evenement);
        return;
    }
    QChar c = texte[0];
    surTouche(c);
    if (c == texte[0]) {
        QLineEdit::keyPressEvent(evenement);
        return;
    }
    if (c.isNull()) return;
    QKeyEvent change(evenement->type(), evenement->key(), evenement->modifiers(), QString(c),
                     evenement->isAutoRepeat(), evenement->count());
    QLineEdit::keyPressEvent(&change);
}
