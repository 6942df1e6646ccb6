// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window asks of the system: the dialogs, the cursor, the pointer,
// the launches, and the one crossing between the core's texts (Windows-1252
// texts, and paths in the system's bytes) and Qt's strings.

#include <QColor>
#include <QDialog>
#include <QMargins>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class QLabel;
class QPushButton;
struct message_nommant;

// ------------------------------------------------------------------ texts

QString en_qt(std::string_view cp1252);
// Lines each ended by CR LF, as the memo takes them: each ended by '\n'.
QString lignes_en_qt(std::string_view cp1252_crlf);
std::string en_cp1252(const QString& texte);
// File names and paths stay the system's bytes, never Windows-1252.
QString nom_qt(std::string_view nom_systeme);
std::string nom_systeme(const QString& nom);
// Each part in its own encoding.
QString en_qt(const message_nommant& message);

// ---------------------------------------------------------------- colours

// A colour as the settings file stores it: 0x00BBGGRR.
using couleur_t = std::int32_t;

inline constexpr couleur_t clBlue = 0xFF0000;
inline constexpr couleur_t clGreen = 0x008000;
inline constexpr couleur_t clRed = 0x0000FF;
inline constexpr couleur_t clTeal = 0x808000;
inline constexpr couleur_t clMaroon = 0x000080;
inline constexpr couleur_t clAqua = 0xFFFF00;
inline constexpr couleur_t clLime = 0x00FF00;
inline constexpr couleur_t clNavy = 0x800000;
inline constexpr couleur_t clPurple = 0x800080;
inline constexpr couleur_t clYellow = 0x00FFFF;

constexpr couleur_t couleur_rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

QColor couleur_qt(couleur_t bgr);
couleur_t couleur_bgr(const QColor& c);
// The button face of the system colours the design assumes.
QColor clBtnFace();

// The system colours the design assumes: black text, white edits, grey
// buttons, pale yellow hints. The window and our own dialogs use them
// whatever the desktop's theme.
QPalette palette_classique();

// ------------------------------------------------------------ appearance

// Gives the design's Windows font names metric-compatible faces here.
void installer_polices();
// The family a design font is drawn in here: its own when it is installed,
// else its first installed substitute.
QString famille_installee(const QString& famille);
// The style, the hints' colours and font, the fonts: what the window looks
// like on any desktop. Called again, it does nothing.
void preparer_apparence();
// Qt's own dialogs in French, when Qt's translations are installed.
void installer_traductions();

// ---------------------------------------------------------- window size

// The screen's area that windows may take.
QRect zone_disponible();
// The frame a desktop puts around a window, before the window is shown.
QMargins cadre_estime();
// The client size a window of the given design size starts with: the
// design's when the area holds it with the frame, else the largest of the
// same proportions that fits.
QSize taille_de_depart(const QSize& dessin, const QRect& disponible, const QMargins& cadre);
// Places the window centred on the screen, decalage pixels of the design
// lower (or higher when negative), and never with its title bar outside
// the available area.
void centrer_fenetre(QWidget* fenetre, int decalage);

// ---------------------------------------------------------------- dialogs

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

// ------------------------------------------------------- screen and system

QSize taille_ecran();
void curseur_sablier();
void curseur_fleche();
// A point of the screen given in the design's pixels around the screen's
// centre: at another scale its distance from the centre follows the
// window's.
void deplacer_pointeur(int x, int y);
void peindre_aussitot(QWidget* w);
void attendre(int millisecondes);

// The web search for a word's definition.
QUrl adresse_recherche_web(const QString& mot);
void ouvrir_adresse(const QUrl& adresse);
// A text file in an editor: on Windows the usual ones, elsewhere the
// desktop's application for the file.
void ouvrir_avec_editeur(const QString& chemin);
