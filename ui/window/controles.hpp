// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few kinds of controls the window is made of, with the behaviour its
// handlers rely on: labels that size themselves to their caption, panels
// that paint their caption and colour, radio groups with an item index,
// memos read and written as lines.
//
// The window is laid out at its design size. Shown larger or smaller, it
// scales everything by one factor and centres the design: the controls keep
// their design places and fonts, and the handlers read and move them in
// those coordinates, while Qt is given the places at the window's scale.

#include <QButtonGroup>
#include <QColor>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <optional>
#include <utility>

#include "ui/window/contraste.hpp"

// ------------------------------------------------------------------ scale

// Another layout laid over the design's while it is set (the large text's):
// the place it gives from the design's, in its parent's coordinates before
// the window's scale, and the factor on the design's font. The handlers go
// on reading and moving the design's places beneath it.
struct autre_disposition {
    std::function<QRect(const QRect& dessin)> place;
    std::function<double()> police;
};

// What a scaled window asks of its controls.
class Place {
public:
    virtual ~Place() = default;
    // The design's place and font, put again at the window's scale.
    virtual void appliquerEchelle() = 0;
    // The font the design gives it (its own, else its parent's).
    virtual QFont policeDessin() const = 0;
    // Its size in the design's coordinates.
    virtual QSize tailleDessin() const = 0;
    // None: the design's again.
    virtual void poserDisposition(std::optional<autre_disposition>) {}
};

// The scale of the window that holds w: 1 outside a scaled window, and at
// the design's size. A new drawing widget paints at this scale.
double facteur_echelle(const QWidget* w);
// Where the design's rectangle lies in w's parent at the window's scale.
QRect place_a_l_echelle(const QWidget* w, const QRect& dessin);
QFont police_a_l_echelle(const QFont& dessin, double facteur);
// The design's font and client size of a widget, for one that is not a
// Place its real ones.
QFont police_dessin(const QWidget* w);
QSize taille_dessin(const QWidget* w);
inline int largeur_dessin(const QWidget* w) { return taille_dessin(w).width(); }

// A control placed in the design's coordinates. Its place and font in the
// design are read and set by the ...Dessin functions; Qt's own (geometry(),
// font(), move()...) stay Qt's, at the window's scale, whatever the pointer
// they are called through. A new child widget of the window derives from
// AuDessin<QWidget> to be placed the same way.
template <class Base>
class AuDessin : public Base, public Place {
public:
    template <class... A>
    explicit AuDessin(A&&... a) : Base(std::forward<A>(a)...), dessin_(Base::geometry())
    {
    }
    AuDessin(const AuDessin&) = delete;
    AuDessin(AuDessin&&) = delete;
    AuDessin& operator=(const AuDessin&) = delete;
    AuDessin& operator=(AuDessin&&) = delete;

    // The design's place: left, top, width, height, top left corner.
    int gaucheDessin() const { return dessin_.x(); }
    int hautDessin() const { return dessin_.y(); }
    int largeurDessin() const { return dessin_.width(); }
    int hauteurDessin() const { return dessin_.height(); }
    QPoint coinDessin() const { return dessin_.topLeft(); }
    QRect placeDessin() const { return dessin_; }
    void deplacerDessin(int x, int y) { poserPlaceDessin(QRect(QPoint(x, y), dessin_.size())); }
    void deplacerDessin(const QPoint& p) { deplacerDessin(p.x(), p.y()); }
    void retaillerDessin(int w, int h) { poserPlaceDessin(QRect(dessin_.topLeft(), QSize(w, h))); }
    void retaillerDessin(const QSize& s) { retaillerDessin(s.width(), s.height()); }
    void poserPlaceDessin(int x, int y, int w, int h) { poserPlaceDessin(QRect(x, y, w, h)); }
    void poserPlaceDessin(const QRect& r)
    {
        dessin_ = r;
        appliquerEchelle();
    }
    void poserPoliceDessin(const QFont& f)
    {
        police_ = f;
        appliquerEchelle();
    }
    void poserDisposition(std::optional<autre_disposition> d) override
    {
        disposition_ = std::move(d);
        appliquerEchelle();
    }
    bool disposee() const { return disposition_.has_value(); }
    void appliquerEchelle() override
    {
        const double k = facteur_echelle(this) * (disposition_ ? disposition_->police() : 1.0);
        if (police_) Base::setFont(police_a_l_echelle(*police_, k));
        Base::setGeometry(placeReelle());
    }
    QFont policeDessin() const override { return police_ ? *police_ : police_dessin(Base::parentWidget()); }
    QSize tailleDessin() const override { return dessin_.size(); }

protected:
    // The place at the window's scale; a control sized by its caption
    // measures it in its scaled font instead.
    virtual QRect placeReelle() const
    {
        return place_a_l_echelle(this, disposition_ ? disposition_->place(dessin_) : dessin_);
    }

private:
    QRect dessin_;
    std::optional<QFont> police_;
    std::optional<autre_disposition> disposition_;
};

// The window: its client area holds the design at the largest scale that
// fits, centred, with the window's colour around it. Its handlers lay out
// in largeurDessin() and hauteurDessin(); Qt's width() and height() are the
// real ones.
class FenetreDessin : public QWidget, public Place {
public:
    explicit FenetreDessin(QWidget* parent = nullptr);

    // The design's client size. The window takes it when the screen's
    // available area holds it with a frame, else the largest size of the
    // same proportions that fits; on Wayland it asks to be maximised.
    void poserTailleDessin(const QSize& taille);
    int largeurDessin() const { return dessin_.width(); }
    int hauteurDessin() const { return dessin_.height(); }
    void poserPoliceDessin(const QFont& f);
    // The factor on the design's fonts of the controls that take the window's.
    void poserFacteurPolice(double k);
    double facteur() const { return facteur_; }
    // Where the design's top left corner lies in the client area.
    QPoint origine() const { return origine_; }

    void appliquerEchelle() override;
    QFont policeDessin() const override { return police_ ? *police_ : QWidget::font(); }
    QSize tailleDessin() const override { return dessin_; }

protected:
    void resizeEvent(QResizeEvent* evenement) override;

private:
    QSize dessin_;
    double facteur_ = 1.0;
    QPoint origine_;
    std::optional<QFont> police_;
    double facteur_police_ = 1.0;
};

// A label as wide and tall as its caption in its font.
class Etiquette : public AuDessin<QLabel> {
    Q_OBJECT
public:
    // Measured once, in its own font.
    Etiquette(QWidget* parent, const QString& caption, const QRect& place, const QFont& police);

    void setCaption(const QString& caption);
    QString caption() const { return text(); }
    // Own background (otherwise the parent shows through).
    void setColor(const QColor& fond);
    QColor color() const;
    void setFontColor(const QColor& couleur);
    QColor fontColor() const;
    void poserPoliceDessin(const QFont& police);
    // The width its caption takes in its font.
    int largeurTexte() const;
    // Colours laid over the caption's own while set (its own background,
    // when it has one, takes fond); the colours set meanwhile come back
    // once they are taken away.
    struct couleurs_imposees {
        QColor texte, fond;
    };
    void imposerCouleurs(const std::optional<couleurs_imposees>& c);

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;

protected:
    QRect placeReelle() const override;

private:
    void ajuster();
    void poserPaletteDessin(const QPalette& p);
    QPalette paletteDessin() const { return palette_dessin_ ? *palette_dessin_ : palette(); }
    bool fond_propre_ = false;
    std::optional<QPalette> palette_dessin_;  // while colours are imposed
    std::optional<couleurs_imposees> imposees_;
    // The caption's width in f. A caption of thousands of characters takes
    // milliseconds to measure, and a label at another scale is measured
    // again at each move: the last width in each font is kept.
    struct mesure {
        QString texte;
        QFont police;
        int largeur = 0;
    };
    int largeurDans(const QFont& f, mesure& derniere) const;
    mutable mesure au_dessin_, a_l_echelle_;
};

// A panel with a raised bevel, a background colour and a centred caption;
// clicking it (press and release inside) emits clicked().
class Panneau : public AuDessin<QFrame> {
    Q_OBJECT
public:
    Panneau(QWidget* parent, const QString& caption, const QRect& place);

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    void setColor(const QColor& fond);
    QColor color() const { return fond_; }
    void setFontColor(const QColor& couleur);
    QColor fontColor() const { return couleur_texte_; }
    // A panel whose clicks someone listens to acts as a button.
    bool agitCommeBouton() const;
    // Colours laid over the panel's own while set, with a flat edge and a
    // mark in place of the bevel when the edge's colour is valid; the
    // colours set meanwhile come back once it is taken away.
    void imposerAspect(const std::optional<aspect_contraste>& a);
    const std::optional<aspect_contraste>& aspectImpose() const { return impose_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;

private:
    QString caption_;
    QColor fond_;
    QColor couleur_texte_;
    bool appuye_ = false;
    void dessinerBordure(QPainter& p, const aspect_contraste& a) const;
    std::optional<aspect_contraste> impose_;
};

// A button that never takes the focus.
class BoutonRapide : public AuDessin<QToolButton> {
    Q_OBJECT
public:
    BoutonRapide(QWidget* parent, const QString& caption, const QRect& place);
};

class Bouton : public AuDessin<QPushButton> {
    Q_OBJECT
public:
    Bouton(QWidget* parent, const QString& caption, const QRect& place);
};

// A captioned group of radio buttons laid out in one column. selectionChanged
// is emitted when the player picks an item other than the selected one.
class GroupeRadio : public AuDessin<QGroupBox> {
    Q_OBJECT
public:
    GroupeRadio(QWidget* parent, const QString& caption, const QRect& place, const QStringList& items);

    int itemIndex() const;
    // Beyond the last item selects the last; below 0 selects none.
    void setItemIndex(int index);
    int count() const;
    QAbstractButton* bouton(int index) const;

signals:
    void selectionChanged();

protected:
    void resizeEvent(QResizeEvent* evenement) override;

private:
    void disposer();
    QButtonGroup groupe_;
    int index_ = -1;
};

// A memo seen as lines, the way the history and the extract list use it.
class Memo : public AuDessin<QPlainTextEdit> {
    Q_OBJECT
public:
    Memo(QWidget* parent, const QString& texte, const QRect& place, bool defilement_horizontal);

    // An empty memo has no line; a last line end opens no further line.
    QStringList lignes() const;
    int nombreLignes() const;
    QString ligne(int index) const;
    void vider();
    void ajouterLigne(const QString& ligne);
    // The whole text; lines loaded from a file each end with a line end.
    void poserLignes(const QString& texte_entier);
    // The same for a text of any length: the first lines at once, the rest
    // a slice at a time from the event loop, so that the window never stops
    // answering for long. Emptying the memo or giving it another text stops
    // the filling.
    void poserLignesPeuAPeu(const QString& texte_entier);
    bool enRemplissage() const { return !reste_.isEmpty(); }
    // Counts the changes of the text, the filling's slices aside: whoever
    // knows the text at one count knows it while the count stays.
    quint64 revision() const { return revision_; }
    // The caret's line, from 0.
    int ligneCaret() const;

signals:
    void doubleClicked();
    // The last slice is in.
    void rempli();

protected:
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
    void changeEvent(QEvent* evenement) override;

private:
    void poserTabulations();
    void ajouterTranche();
    void arreterRemplissage();

    bool remplit_ = false;  // a slice goes in
    quint64 revision_ = 0;
    bool lecture_seule_avant_ = false;
    QString reste_;  // what the filling has still to add, from debut_reste_
    qsizetype debut_reste_ = 0;
    qsizetype lignes_par_tranche_ = 0;
    QTimer tranche_;
};

// A single-line edit with the two events the extract panel listens to:
// receiving the focus, and each typed character, which the handler may
// change before the edit takes it.
class ZoneSaisie : public AuDessin<QLineEdit> {
    Q_OBJECT
public:
    ZoneSaisie(QWidget* parent, const QRect& place);

    std::function<void(QChar&)> surTouche;

signals:
    void entree();

protected:
    void focusInEvent(QFocusEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
};

// A font whose height is given in pixels.
QFont police(const QString& famille, int pixels, bool gras = false, bool italique = false);
