// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's dialogs: the message boxes and their questions, the file
// dialog and the colour dialog.

#include <QColor>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QLabel;
class QPushButton;

enum class icone { aucune, information, confirmation, erreur, avertissement };

// The dialogs' own results, as the handlers compare them.
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;

// A message with an icon; the caller adds the buttons. Escape and the title
// bar's close give the results set for them (Escape does nothing unless set).
class DialogueMessage : public QDialog {
    Q_OBJECT
public:
    // Lines longer than largeur_texte wrap (half the screen when not given).
    DialogueMessage(QWidget* parent, const QString& titre, const QString& message, icone ic,
                    int largeur_texte = -1);

    QPushButton* ajouterBouton(const QString& libelle, int resultat);
    // The buttons in one centred row below the message.
    void disposerBoutons();
    // The same, each button as wide as its text needs at any scale.
    void disposerBoutonsSelonLeurTexte();
    void setResultatEchap(std::optional<int> resultat) { resultat_echap_ = resultat; }
    void setResultatFermeture(int resultat) { resultat_fermeture_ = resultat; }
    // The outer height: the client area less a usual title bar and border.
    void setHauteurExterieure(int hauteur);
    // At the parent window's scale, shown at the centre of the screen;
    // returns the result.
    int executer();

    QString message() const;

protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    QLabel* texte_ = nullptr;
    QList<QPushButton*> boutons_;
    std::optional<int> resultat_echap_;
    int resultat_fermeture_ = mrCancel;
    int haut_boutons_ = 0;
    double facteur_ = 1.0;
    QLabel* image_ = nullptr;
    icone icone_ = icone::aucune;

    void mettreALEchelle();
};

enum class reponse { oui, non, fermee };

// Yes and No; Escape answers No, the title bar gives fermee.
reponse question_oui_non(QWidget* parent, const QString& texte, icone ic = icone::confirmation);
// Two buttons of the caller's words, the first the default; Escape and the
// title bar answer the second. True for the first.
bool choisir_entre(QWidget* parent, const QString& texte, const QString& premier, const QString& second,
                   icone ic = icone::confirmation);
// The error box with a single Yes button.
void erreur_oui(QWidget* parent, const QString& texte);
// The plain message box: the text and OK.
void message_simple(QWidget* parent, const QString& texte);
// A warning with OK.
void avertir(QWidget* parent, const QString& texte);

// The open-file dialog. filtre is "description|motifs|description|motifs";
// a pattern "x.*" also takes names without a dot. Any name is accepted,
// also that of a file that does not exist.
std::optional<QString> choisir_fichier(QWidget* parent, const QString& titre, const QString& dossier,
                                       const QString& filtre);

// The colour dialog. It opens on the colour last confirmed in it, black the
// first time.
class DialogueCouleur {
public:
    // "ColorA=BBGGRR" ... "ColorP=BBGGRR", in hexadecimal; the dialog shows
    // them row by row from the top left.
    QStringList CustomColors;
    std::optional<QColor> executer(QWidget* parent);

private:
    QColor derniere_ = Qt::black;
};
