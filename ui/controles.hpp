#pragma once
// The few kinds of controls the window is made of, with the behaviour its
// handlers rely on: labels that size themselves to their caption, panels
// that paint their caption and colour, radio groups with an item index,
// memos read and written as lines.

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

// A label as wide and tall as its caption in its font.
class Etiquette : public QLabel {
    Q_OBJECT
public:
    Etiquette(QWidget* parent, const QString& caption, const QRect& place);

    void setCaption(const QString& caption);
    QString caption() const { return text(); }
    // Own background (otherwise the parent shows through).
    void setColor(const QColor& fond);
    QColor color() const;
    void setFontColor(const QColor& couleur);
    QColor fontColor() const;
    void setFont(const QFont& police);
    // The width its caption takes in its font.
    int largeurTexte() const;

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;

private:
    void ajuster();
};

// A panel with a raised bevel, a background colour and a centred caption;
// clicking it (press and release inside) emits clicked().
class Panneau : public QFrame {
    Q_OBJECT
public:
    Panneau(QWidget* parent, const QString& caption, const QRect& place);

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    void setColor(const QColor& fond);
    QColor color() const { return fond_; }
    void setFontColor(const QColor& couleur);
    QColor fontColor() const { return couleur_texte_; }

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
};

// A button that never takes the focus.
class BoutonRapide : public QToolButton {
    Q_OBJECT
public:
    BoutonRapide(QWidget* parent, const QString& caption, const QRect& place);
};

class Bouton : public QPushButton {
    Q_OBJECT
public:
    Bouton(QWidget* parent, const QString& caption, const QRect& place);
};

// A captioned group of radio buttons laid out in one column. selectionChanged
// is emitted when the player picks an item other than the selected one.
class GroupeRadio : public QGroupBox {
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
class Memo : public QPlainTextEdit {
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
    // The caret's line, from 0.
    int ligneCaret() const;

signals:
    void doubleClicked();
    // The last slice is in.
    void rempli();

protected:
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;

private:
    void ajouterTranche();
    void arreterRemplissage();

    QString reste_;  // what the filling has still to add, from debut_reste_
    qsizetype debut_reste_ = 0;
    qsizetype lignes_par_tranche_ = 0;
    QTimer tranche_;
};

// A single-line edit with the two events the extract panel listens to:
// receiving the focus, and each typed character, which the handler may
// change before the edit takes it.
class ZoneSaisie : public QLineEdit {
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
