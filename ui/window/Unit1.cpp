// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/Unit1.hpp"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>

#include <new>
#include <optional>
#include <utility>

#include "system/fichier.hpp"
#include "core/regles_listes.hpp"
#include "core/textes_partie.hpp"
#include "core/texte.hpp"
#include "ui/voice/accessibilite.hpp"
#include "ui/voice/annonce_lecteur.hpp"
#include "core/paroles.hpp"
#include "ui/qt/bureau.hpp"
#include "core/mot_ami.hpp"
#include "ui/dialogs/dialogue_a_propos.hpp"
#include "ui/dialogs/dialogue_aide.hpp"
#include "ui/dialogs/dialogue_mot_ami.hpp"
#include "ui/dialogs/dialogue_preferences.hpp"
#include "ui/dialogs/dialogue_statistiques.hpp"
#include "ui/qt/fils_peinture.hpp"
#include "storage/emplacements.hpp"
#include "storage/historique.hpp"
#include "storage/parametres.hpp"
#include "storage/statistiques.hpp"
#include "ui/qt/texte_qt.hpp"

// Set by the constructor before anything else runs. The destructor clears it only while it still
// points to that window, so a window built later keeps its own pointer.
TForm1* Form1 = nullptr;

namespace {

// Family names handed to police(). Buttons and the window's own font use the first; the large
// coloured captions use the second.
const QString ms_sans_serif = QStringLiteral("MS Sans Serif");
const QString arial = QStringLiteral("Arial");

// A tile a hint played: apart from the played ones, and its dark caption
// as readable on it.
constexpr couleur_t couleur_tuile_indice = couleur_rgb(110, 190, 250);
// Below this the mask, banner and definition stop shrinking.
constexpr int taille_police_minimale = 8;

// Passed to choisir_fichier as the file dialog's filter. Descriptions and patterns alternate
// between bars: files whose name holds "liste", then all files.
QString filtre_listes() { return QStringLiteral("Listes de mots (*liste*.*)|*liste*.*| tous (*.*)|*.*"); }

// Each line followed by a line end, as a memo holds the lines it was given.
std::string joindre_lignes(const liste_textes& l)
{
    // The size is counted first so the string is allocated once. Each line costs its bytes plus
    // one for its line end: for "ab" and "cde" that is 3 + 4 = 7.
    std::size_t taille = 0;
    for (const std::string_view e : l) taille += e.size() + 1;
    std::string texte;
    texte.reserve(taille);
    for (const std::string_view e : l) {
        texte += e;
        texte += '\n';
    }
    return texte;
}

// The settings file keeps a list's folder and name on lines of their own.
QString message_nom_sur_deux_lignes(QString chemin)
{
    // The line feed, carriage return and 0x1A characters are swapped for printable symbols. The
    // path then shows on one line of the message, with its breaks still visible.
    chemin.replace(QLatin1Char('\n'), QChar(0x240A)).replace(QLatin1Char('\r'), QChar(0x240D));
    chemin.replace(QChar(0x1A), QChar(0x241A));
    // The path is shown with the platform's own separators.
    return typographie_qt(QStringLiteral("La liste de mots\n<%1>\nne peut pas être choisie : son dossier ou son nom contient un saut "
                                         "de ligne, que le fichier de paramètres ne peut pas garder.\n\n"
                                         "Renommez-la, ou choisissez-en une autre."))
        .arg(QDir::toNativeSeparators(chemin));
}

// Whether the player sees the control: nothing else of the window lies over its centre.
bool visible_dans(const QWidget* fenetre, const QWidget* w)
{
    // childAt gives the topmost child at the control's centre, mapped into window coordinates. A
    // tile under the extract panel gets that panel or one of its children, so it counts as hidden.
    // When nothing lies there, isAncestorOf gets null and the result is false.
    const QWidget* dessus = fenetre->childAt(w->mapTo(fenetre, w->rect().center()));
    return w->isVisible() && (dessus == w || w->isAncestorOf(dessus));
}

// The left of a caption centred in largeur, in f. A caption of a long word
// is measured on its start when that alone is twice as wide as the window:
// the left is then far below any margin, and shaping thousands of
// characters at each size tried would take milliseconds each.
int gauche_approchee(const QFont& f, const QString& caption, int largeur)
{
    // Example: a 1000-character caption in a width of 846. If its first 256 characters already
    // measure 1692 pixels or more, the left is (846 - that width) / 2. That is at most -423, and
    // centrer_label keeps shrinking either way.
    constexpr qsizetype debut = 256;
    const QFontMetrics mesure(f);
    if (caption.size() > debut) {
        const int large = mesure.horizontalAdvance(caption.left(debut));
        if (large >= 2 * largeur) return (largeur - large) / 2;
    }
    // Short captions, or long ones whose start is narrower than twice the width, are measured
    // whole.
    return (largeur - mesure.horizontalAdvance(caption)) / 2;
}

// The object name comes from the Latin-1 name given. The font colour is set only when a colour is
// passed; otherwise the label keeps its default.
Etiquette* etiquette(QWidget* parent, const char* nom, const QString& caption, QRect place, const QFont& f,
                     std::optional<couleur_t> couleur = std::nullopt)
{
    auto* e = new Etiquette(parent, caption, place, f);
    e->setObjectName(QString::fromLatin1(nom));
    if (couleur) e->setFontColor(couleur_qt(*couleur));
    return e;
}

// Every button made here draws its caption in the first family at the given size.
Bouton* bouton(QWidget* parent, const char* nom, const QString& caption, QRect place, int pixels)
{
    auto* b = new Bouton(parent, caption, place);
    b->setObjectName(QString::fromLatin1(nom));
    b->poserPoliceDessin(police(ms_sans_serif, pixels));
    return b;
}

}  // namespace

// lecteur_ binds to the reader passed in, or to the window's own lecteur_de_fichiers_ when none is
// given. The steps below depend on one another. The history needs Memo1 from creer_controles.
// empiler needs the controls that creer_menu adds. FormCreate runs last, once the listeners and
// event links exist.
TForm1::TForm1(const QString& chemin_programme, QWidget* parent, lecteur_de_listes* lecteur)
    : FenetreDessin(parent), chemin_programme_(chemin_programme), lecteur_(lecteur ? *lecteur : lecteur_de_fichiers_)
{
    Form1 = this;
    installer_polices();
    installer_accessibilite();
    garder_les_fils_de_peinture();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Trilvane  v1.34"));
    poserTailleDessin(QSize(1394, 802));
    poserPoliceDessin(police(ms_sans_serif, 11));
    creer_controles();
    // Built here rather than in the initialiser list because it is given Memo1, which exists only
    // after creer_controles.
    historique_.emplace(*this, *Memo1);
    annonce_ = new annonce_lecteur(this);
    creer_menu();
    // These four listeners are registered before FormCreate starts the session, so they get its
    // first notifications.
    seance_.ecouter(dictee_de_seance_);
    seance_.ecouter(partie_du_jour_);
    seance_.ecouter(signaux_);
    seance_.ecouter(joueur_);
    seance_.reviser_avec(&joueur_.revision());
    // A failed journal write is reported to the player in a dialog, converted from UTF-8.
    joueur_.quand_le_journal_echoue([this](const std::string& m) { avertir(this, depuis_utf8(m)); });
    // creer_menu leaves the copy command disabled; it becomes usable once the day's result has
    // been noted.
    partie_du_jour_.quand_le_jour_est_note([this] { copier_du_jour_->setEnabled(true); });
    // Must follow creer_menu: it restacks the menu button, hint button, hint legend and proposal
    // field.
    empiler();
    relier_evenements();
    // A first background colour; FormCreate replaces it, first with a fixed colour and then with
    // the saved one.
    setColor(couleur_bgr(clBtnFace()));
    // The window sees every key before the focused control does.
    qApp->installEventFilter(this);
    // Runs after the filter is installed, so any dialog FormCreate opens already has the window's
    // key handling in place.
    FormCreate(this);
    // Letters typed at once play: no memo or edit holds the focus at first.
    setFocus();
}

TForm1::~TForm1()
{
    // Removed so the application stops sending events to a window being destroyed.
    qApp->removeEventFilter(this);
    if (Form1 == this) Form1 = nullptr;
}

// ------------------------------------------------------------------ layout

void TForm1::creer_controles()
{
    // Panels take their caption, place and font at creation, like the labels made by etiquette.
    auto panneau = [](QWidget* parent, const char* nom, const QString& caption, QRect place, const QFont& f) {
        auto* p = new Panneau(parent, caption, place);
        p->setObjectName(QString::fromLatin1(nom));
        p->poserPoliceDessin(f);
        return p;
    };
    // The window's default font, used by the small hint labels and the hidden word labels.
    const QFont fenetre = policeDessin();

    Label1 = etiquette(this, "Label1", QStringLiteral("Trilvane"), {24, 12, 173, 32}, police(arial, 27, true, true), clBlue);
    // Its font is a starting point only: centrer_label picks the size from 50 down to fit the
    // mask.
    Label_masque = etiquette(this, "Label_masque", QStringLiteral("--------mot à deviner------------"),
                             {320, 112, 846, 75}, police(arial, 67), clBlue);
    Label_mot_a_deviner = etiquette(this, "Label_mot_a_deviner", QStringLiteral("Label_mot_a_deviner"),
                                    {32, 225, 102, 13}, fenetre);
    // Hidden until the "show the word" command. FormKeyUp hides it again on any key release, so it
    // shows only while the key is held.
    Label_mot_a_deviner->hide();
    Label2 = etiquette(this, "Label2", QStringLiteral("Label2"), {32, 209, 32, 13}, fenetre);
    Label2->hide();
    Label3 = etiquette(this, "Label3", QStringLiteral("n0"), {628, 262, 30, 32}, police(arial, 27), clBlue);
    Label4 = etiquette(this, "Label4", QStringLiteral("Lettres incorrectes : "), {400, 216, 250, 32}, police(arial, 27), clBlue);
    Label5 = etiquette(this, "Label5", QStringLiteral("......"), {568, 15, 66, 45}, police(arial, 40), clBlue);
    Label6 = etiquette(this, "Label6", QStringLiteral("n1"), {628, 292, 30, 32}, police(arial, 27), clGreen);
    Label7 = etiquette(this, "Label7", QStringLiteral("n2"), {629, 321, 30, 32}, police(arial, 27), clRed);
    Label8 = etiquette(this, "Label8", QStringLiteral("réussis : "), {513, 293, 111, 32}, police(arial, 27), clGreen);
    Label9 = etiquette(this, "Label9", QStringLiteral("ratés : "), {538, 322, 85, 32}, police(arial, 27), clRed);
    Label10 = etiquette(this, "Label10", QStringLiteral("essais restants : "), {416, 264, 208, 32}, police(arial, 27), clBlue);

    SpeedButton1 = new BoutonRapide(this, QStringLiteral("Sélectionner une liste de mots"), {40, 655, 239, 30});
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->poserPoliceDessin(police(ms_sans_serif, 16));
    SpeedButton1->setToolTip(QStringLiteral(" pour changer de liste de mots contenus dans un fichier source  "));

    Label13 = etiquette(this, "Label13", QStringLiteral("jeu du pendu libre"), {1258, 736, 104, 13},
                        police(ms_sans_serif, 11), clTeal);
    // The gap between Label13 and the right edge, taken from the designed layout: 1394 - (1258 +
    // 104) = 32. resizeEvent keeps this gap.
    marge_droite_label13_ = largeurDessin() - (Label13->gaucheDessin() + Label13->largeurDessin());
    Label14 = etiquette(this, "Label14", QStringLiteral(".. mots"), {291, 695, 47, 20}, police(ms_sans_serif, 16));
    Label11 = etiquette(this, "Label11", QStringLiteral("--- lettres"), {568, 191, 61, 18}, police(arial, 16), clBlue);
    Label15 = etiquette(this, "Label15", QStringLiteral("Liste courante"), {179, 624, 124, 23}, police(arial, 20), clGreen);
    Label_definition = etiquette(this, "Label_definition", QStringLiteral("definition"), {580, 79, 128, 38},
                                 police(arial, 33), clBlue);
    Label_definition->hide();
    Label16 = etiquette(this, "Label16", QStringLiteral("liste de mots =>"), {23, 624, 142, 23}, police(arial, 20), clMaroon);
    Label17 = etiquette(this, "Label17", QStringLiteral("un double click sur le mot => recherche Web du mot  "),
                        {1047, 604, 253, 13}, fenetre);
    Label18 = etiquette(this, "Label18", QStringLiteral("un double click sur ce fond pour changer la couleur du fond"),
                        {816, 736, 282, 13}, police(ms_sans_serif, 11), clMaroon);

    Panel_tirage_new_mot = panneau(this, "Panel_tirage_new_mot", QStringLiteral("changer de mot"), {40, 320, 170, 41},
                                   police(ms_sans_serif, 16));
    // Empty here: creer_alphabet fills it with the letter tiles when FormCreate runs.
    PanelAlphabet = panneau(this, "PanelAlphabet", QString(), {328, 376, 641, 225}, police(arial, 11));
    PanelAlphabet->setToolTip(QStringLiteral(" cliquer une lettre, ou la taper au clavier  "));

    Memo1 = new Memo(this, QStringLiteral("Memo1"), {1008, 320, 345, 281}, true);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setToolTip(QStringLiteral("un double click => recherche Web du mot  "));

    RadioGroup_longueur_mot = new GroupeRadio(this, QStringLiteral(" longueur des mots "), {40, 371, 170, 105},
                                              {QStringLiteral("tous"), QStringLiteral(">= 5 lettres"),
                                               QStringLiteral(">= 7 lettres"), QStringLiteral(">= 9 lettres")});
    RadioGroup_longueur_mot->setObjectName(QStringLiteral("RadioGroup_longueur_mot"));
    // Index 0, "tous": every word length is allowed until the saved settings say otherwise.
    RadioGroup_longueur_mot->setItemIndex(0);
    RadioGroup_nb_essais = new GroupeRadio(this, QStringLiteral(" nombre de tentatives "), {40, 488, 170, 116},
                                           {QStringLiteral("5 vies"), QStringLiteral("7 vies"),
                                            QStringLiteral("nombres de lettres"),
                                            QStringLiteral("nombres de lettres x 1,5"), QStringLiteral("sans limite")});
    RadioGroup_nb_essais->setObjectName(QStringLiteral("RadioGroup_nb_essais"));
    // Index 3, "nombres de lettres x 1,5", until the saved settings say otherwise.
    RadioGroup_nb_essais->setItemIndex(3);

    Button1 = bouton(this, "Button1", QStringLiteral("effacer les résultats"), {1008, 289, 345, 33}, 16);
    Button2 = bouton(this, "Button2", QStringLiteral("Afficher les mots de la liste"), {40, 690, 239, 30}, 16);
    Button2->setToolTip(QStringLiteral(" pour visualiser tous les mots de la liste  "));
    Button_quitter = bouton(this, "Button_quitter", QStringLiteral("Quitter"), {552, 722, 113, 30}, 16);
    Button_web_mot = bouton(this, "Button_web_mot", QStringLiteral("recherche web : définition "), {1008, 248, 345, 33}, 13);
    Button_web_mot->hide();
    // The wait panel, shown while a list is read. FormCreate later enlarges it to cover the
    // playing area.
    Panel1 = panneau(this, "Panel1", QStringLiteral("patienter, lecture de la liste ..."), {232, 64, 65, 49},
                     police(arial, 27));
    Panel1->hide();
    Button3 = bouton(this, "Button3", QStringLiteral("création d'extraits"), {42, 725, 239, 30}, 16);
    Button3->setToolTip(QStringLiteral(" extraites de mots contenant  ou commençant par ****  "));
    // The extract panel, hidden until Button3 opens it.
    Panel2 = panneau(this, "Panel2", QString(), {552, 160, 761, 393}, fenetre);
    Panel2->setColor(couleur_qt(clAqua));
    Panel2->hide();
    // Its children must exist before empiler restacks them.
    creer_panneau_extraits();
    Dessin_pendu = new DessinPendu(this, {674, 668, 136, 130});
    Dessin_pendu->setObjectName(QStringLiteral("Dessin_pendu"));
    Button_statistiques = bouton(this, "Button_statistiques", QStringLiteral("statistiques"), {1008, 668, 345, 33}, 16);
}

void TForm1::creer_panneau_extraits()
{
    // Each edit lives inside the extract panel and is set to the panel's 20-pixel font.
    auto saisie = [this](const char* nom, QRect place) {
        auto* z = new ZoneSaisie(Panel2, place);
        z->setObjectName(QString::fromLatin1(nom));
        z->poserPoliceDessin(police(ms_sans_serif, 20));
        z->setToolTip(QStringLiteral("Entrée pour valider ou cliquer Extraire "));
        return z;
    };
    const QFont ms20 = police(ms_sans_serif, 20);

    Label19 = etiquette(Panel2, "Label19", QStringLiteral("Création de listes d'extraits de la liste courante"), {24, 16, 383, 24},
                        ms20, clBlue);
    Label21 = etiquette(Panel2, "Label21", QStringLiteral("ou"), {88, 160, 22, 24}, ms20);
    Label20 = etiquette(Panel2, "Label20", QStringLiteral("mots commençant par :"), {34, 128, 197, 24}, ms20);
    Label22 = etiquette(Panel2, "Label22", QStringLiteral("contenant :"), {128, 184, 93, 24}, ms20);
    Label23 = etiquette(Panel2, "Label23", QStringLiteral("Liste courante"), {21, 44, 124, 23}, police(arial, 20), clGreen);
    Label24 = etiquette(Panel2, "Label24", QStringLiteral("n = "), {525, 15, 32, 24}, ms20);
    Label25 = etiquette(Panel2, "Label25", QStringLiteral("patientez..."), {560, 184, 90, 24}, ms20);
    Label26 = etiquette(Panel2, "Label26", QStringLiteral("---------"), {368, 221, 81, 32}, police(arial, 27));
    Label12 = etiquette(Panel2, "Label12", QStringLiteral(">"), {449, 224, 16, 32}, police(arial, 27));
    Label27 = etiquette(Panel2, "Label27", QStringLiteral("un double click sur le mot => recherche Web du mot  "),
                        {477, 373, 253, 13}, policeDessin());
    Edit_commencant_par = saisie("Edit_commencant_par", {248, 125, 121, 32});
    Edit_contenant = saisie("Edit_contenant", {248, 181, 121, 32});
    // The panel's close box; a click on it only hides the extract panel.
    Panel3 = new Panneau(Panel2, QStringLiteral("X"), {712, 8, 33, 33});
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->poserPoliceDessin(ms20);
    Button_extrait = bouton(Panel2, "Button_extrait", QStringLiteral("1- Extraction"), {249, 227, 112, 30}, 16);
    Button_extrait->setToolTip(QStringLiteral(" Création de l'extrait "));
    Memo2 = new Memo(Panel2, QStringLiteral("Memo2"), {488, 64, 249, 305}, false);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Button_jouer_avec_extrait = bouton(Panel2, "Button_jouer_avec_extrait", QStringLiteral("2- jouer avec"), {250, 280, 113, 30}, 16);
    Button_annuler = bouton(Panel2, "Button_annuler", QStringLiteral("annuler"), {250, 338, 113, 30}, 16);
}

// Labels and the speed button lie beneath the other controls of their
// parent, which lie in the order of their creation.
void TForm1::empiler()
{
    // raise puts a widget above its siblings. Raising in this order makes the list the stacking
    // from bottom to top, above the labels, which are not raised. Panel2 comes last, so the open
    // extract panel covers the tiles and buttons.
    for (QWidget* w : std::initializer_list<QWidget*>{Panel_tirage_new_mot, PanelAlphabet, Memo1, RadioGroup_longueur_mot,
                                                      RadioGroup_nb_essais, Button1, Button2, Button_quitter,
                                                      Button_web_mot, Panel1, Button3, Panel2})
        w->raise();
    // The same ordering among the extract panel's own children.
    for (QWidget* w : std::initializer_list<QWidget*>{Edit_commencant_par, Edit_contenant, Panel3, Button_extrait, Memo2,
                                                      Button_jouer_avec_extrait, Button_annuler})
        w->raise();
    // The drawing goes beneath every other control of the window.
    Dessin_pendu->lower();
    // stackUnder keeps the statistics button and the controls made by creer_menu under the wait
    // panel. They are created after the panel, so they would otherwise lie above it.
    Button_statistiques->stackUnder(Panel1);
    for (QWidget* w : std::initializer_list<QWidget*>{Menu_principal->bouton(), Button_indice, Label_indice, Champ_proposition})
        w->stackUnder(Panel1);
}

// The keys are the window's (FormKeyDown), the menu only shows them.
void TForm1::creer_menu()
{
    // Each member is the action for one command. commandes_du_jeu turns them into the table that
    // FormKeyDown, the menu and the help dialog share.
    commandes_fenetre c;
    c.indice = [this] { donner_indice(); };
    c.proposer_le_mot = [this] { ouvrir_proposition(); };
    c.mot_pour_un_ami = [this] { Mot_pour_un_amiClick(); };
    c.preferences = [this] { PreferencesClick(); };
    c.statistiques = [this] { Button_statistiquesClick(Button_statistiques); };
    c.aide = [this] { montrer_aide(); };
    c.a_propos = [this] { DialogueAPropos(this, couleur_qt(Color())).exec(); };
    c.nouveau_mot = [this] { Panel_tirage_new_motClick(Panel_tirage_new_mot); };
    // Shows the hidden labels that hold the drawn and the target word.
    c.montrer_le_mot = [this] {
        // The day's word is no word to peek at.
        if (partie_du_jour_.numero_en_jeu()) return;
        Label2->show();
        Label_mot_a_deviner->show();
    };
    c.mot_du_jour = [this] { Mot_du_jourClick(); };
    c.copier_resultat_du_jour = [this] { Copier_resultat_du_jourClick(); };
    c.jours_passes = [this] { Jours_passesClick(); };
    c.listes_fournies = [this] { Listes_fourniesClick(); };
    c.imprimer_la_liste = [this] { Imprimer_la_listeClick(); };
    c.enregistrer_en_pdf = [this] { Enregistrer_en_pdfClick(); };
    c.dictee = [this] { basculer_dictee(!preferences_.dictee); };
    c.redire = [this] { dictee_.repeter(); };
    c.etat_de_la_partie = [this] { dire_l_etat_de_la_partie(); };
    c.ouvrir_le_menu = [this] { Menu_principal->ouvrir(); };
    c.reglages_et_historique = [this] { Reglages_et_historiqueClick(); };
    c.quitter = [this] { Button_quitterClick(Button_quitter); };
    c.changer_de_joueur = [this] { Changer_de_joueurClick(); };
    c.classe = [this] { ClasseClick(); };
    c.tableau_de_la_classe = [this] { Tableau_de_la_classeClick(); };
    c.exporter_les_resultats = [this] { Exporter_les_resultatsClick(); };
    commandes_ = commandes_du_jeu(c);
    // touches_menu::par_la_fenetre leaves the key handling to the window's event filter.
    Menu_principal = new MenuPrincipal(this, commandes_, touches_menu::par_la_fenetre);
    Button_indice = creer_bouton_indice(this, [this] { donner_indice(); });
    Label_indice = new LegendeIndice(this);
    Champ_proposition = new ChampProposition(this, [this](const QString& m) { proposer_mot(m); });
    creer_legende_du_jour();
    // Enabled later by the "day noted" callback set in the constructor.
    copier_du_jour_ = Menu_principal->article("Copier_resultat_du_jour");
    copier_du_jour_->setEnabled(false);
    // Kept in step with the preference by appliquer_preferences, which checks this pointer before
    // use.
    dictee_du_menu_ = Menu_principal->article("Dictee");
    dictee_du_menu_->setChecked(preferences_.dictee);
    montrer_la_classe();
    Menu_principal->article("Reglages_et_historique")->setEnabled(false);
}

void TForm1::relier_evenements()
{
    // Each handler gets its control as Sender. Some handlers behave differently by Sender
    // (Panel_tirage_new_motClick, Button_web_motClick), so the control passed here matters.
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
    connect(Label18, &Etiquette::doubleClicked, this, [this] { Label18DblClick(Label18); });
    connect(Panel_tirage_new_mot, &Panneau::clicked, this, [this] { Panel_tirage_new_motClick(Panel_tirage_new_mot); });
    connect(Memo1, &Memo::doubleClicked, this, [this] { Memo1DblClick(Memo1); });
    connect(RadioGroup_longueur_mot, &GroupeRadio::selectionChanged, this,
            [this] { RadioGroup_longueur_motClick(RadioGroup_longueur_mot); });
    connect(RadioGroup_nb_essais, &GroupeRadio::selectionChanged, this,
            [this] { RadioGroup_nb_essaisClick(RadioGroup_nb_essais); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(Button2); });
    connect(Button_quitter, &QPushButton::clicked, this, [this] { Button_quitterClick(Button_quitter); });
    connect(Button_web_mot, &QPushButton::clicked, this, [this] { Button_web_motClick(Button_web_mot); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(Button3); });
    connect(Button_statistiques, &QPushButton::clicked, this, [this] { Button_statistiquesClick(Button_statistiques); });
    connect(Panel3, &Panneau::clicked, this, [this] { Panel3Click(Panel3); });
    connect(Edit_commencant_par, &ZoneSaisie::entree, this, [this] { Edit_commencant_parEnter(Edit_commencant_par); });
    connect(Edit_contenant, &ZoneSaisie::entree, this, [this] { Edit_contenantEnter(Edit_contenant); });
    // The key is passed by reference, so the handler can change the character typed or clear it.
    Edit_commencant_par->surTouche = [this](QChar& k) { Edit_commencant_parKeyPress(Edit_commencant_par, k); };
    Edit_contenant->surTouche = [this](QChar& k) { Edit_contenantKeyPress(Edit_contenant, k); };
    connect(Button_extrait, &QPushButton::clicked, this, [this] { Button_extraitClick(Button_extrait); });
    connect(Memo2, &Memo::doubleClicked, this, [this] { Memo2DblClick(Memo2); });
    connect(Button_jouer_avec_extrait, &QPushButton::clicked, this,
            [this] { Button_jouer_avec_extraitClick(Button_jouer_avec_extrait); });
    connect(Button_annuler, &QPushButton::clicked, this, [this] { Button_annulerClick(Button_annuler); });
}

void TForm1::setColor(couleur_t couleur)
{
    // The Window role of the palette is set and auto-fill turned on so the background paints in
    // that colour. Label13 gets the same colour. With high contrast on, contraster runs last and
    // may override what was just set.
    couleur_ = couleur;
    QPalette p = palette();
    p.setColor(QPalette::Window, couleur_qt(couleur));
    setPalette(p);
    setAutoFillBackground(true);
    Label13->setColor(couleur_qt(couleur));
    if (preferences_.contraste_eleve) contraster();
}

// Only direct children of the alphabet panel. Handlers use a tile's position in this list as its
// tile index.
QList<Panneau*> TForm1::tuiles() const { return PanelAlphabet->findChildren<Panneau*>(QString(), Qt::FindDirectChildrenOnly); }

// --------------------------------------------------------------- window events

void TForm1::closeEvent(QCloseEvent* evenement)
{
    // FormClose may clear fermer, for instance when the history cannot be saved; the close is then
    // refused.
    bool fermer = true;
    FormClose(this, fermer);
    evenement->setAccepted(fermer);
}

void TForm1::mousePressEvent(QMouseEvent* evenement) { evenement->accept(); }

void TForm1::mouseReleaseEvent(QMouseEvent* evenement)
{
    // Only a left click on bare background, with no child under the pointer, reaches FormClick.
    if (evenement->button() == Qt::LeftButton && !childAt(evenement->position().toPoint())) FormClick(this);
}

void TForm1::mouseDoubleClickEvent(QMouseEvent* evenement)
{
    // Only the bare background: a double-click that a control let through
    // is not one on the window.
    if (evenement->button() == Qt::LeftButton && !childAt(evenement->position().toPoint())) FormDblClick(this);
}

void TForm1::resizeEvent(QResizeEvent* evenement)
{
    // The base class resizes first, so largeurDessin already has the new width. Example: at 1500
    // wide, Label13's left becomes 1500 - 32 - 104 = 1364.
    FenetreDessin::resizeEvent(evenement);
    Label13->deplacerDessin(largeurDessin() - marge_droite_label13_ - Label13->largeurDessin(), Label13->hautDessin());
}

namespace {

// Typed text belongs to the edits and memos.
bool saisit_du_texte(const QWidget* w) { return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w); }

}  // namespace

// A key the window's handlers take (Key set to 0) goes no further. A held
// key plays and draws once.
bool TForm1::eventFilter(QObject* objet, QEvent* evenement)
{
    const auto type = evenement->type();
    // Anything other than a key press or release goes on unchanged.
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return QWidget::eventFilter(objet, evenement);
    auto* w = qobject_cast<QWidget*>(objet);
    // Only keys aimed at this window's own widgets are handled. Keys typed in a dialog's window
    // pass untouched.
    if (!w || w->window() != this) return QWidget::eventFilter(objet, evenement);
    auto* touche = static_cast<QKeyEvent*>(evenement);
    if (type == QEvent::KeyRelease) {
        if (!touche->isAutoRepeat()) FormKeyUp(this, touche->key(), touche->modifiers());  // a held key repeats presses only
        return QWidget::eventFilter(objet, evenement);
    }
    // An auto-repeated press is passed on without running any command again.
    if (touche->isAutoRepeat()) return QWidget::eventFilter(objet, evenement);
    int cle = touche->key();
    // FormKeyDown sets the key to 0 when a command took it, and the event then stops here.
    FormKeyDown(this, cle, touche->modifiers());
    if (cle == 0) return true;
    // Shift is still allowed, so capital letters typed on the keyboard can play.
    const bool caractere_seul = !(touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // Only a single character, and only while focus is not in an edit or memo. Letters typed in
    // the extract edits must reach those edits, not the tiles.
    if (caractere_seul && touche->text().size() == 1 && !saisit_du_texte(QApplication::focusWidget())) {
        QChar c = touche->text().front();
        FormKeyPress(this, c);
        // FormKeyPress clears the character when a tile took the key.
        if (c.isNull()) return true;
    }
    return QWidget::eventFilter(objet, evenement);
}

// ---------------------------------------------------- start-up and shut-down

void TForm1::FormCreate(QObject* Sender)
{
    // The tiles must exist before preferences, contrast or the first game touch them.
    creer_alphabet();
    Label_masque->setFontColor(couleur_qt(couleur_rgb(254, 0, 91)));
    Label11->setFontColor(couleur_qt(couleur_rgb(254, 0, 91)));
    Label5->setFontColor(couleur_qt(couleur_rgb(254, 0, 91)));
    Label_definition->setFontColor(couleur_qt(clBlue));
    Label4->setFontColor(couleur_qt(couleur_rgb(253, 102, 102)));
    // Replaced below by the colour read from the settings.
    setColor(couleur_rgb(255, 246, 176));
    Memo1->vider();
    centrer_fenetre(this, -100);

    // Where the settings, history and sounds live is derived from the program's path.
    const emplacements lieux = emplacements_pour(nom_systeme(chemin_programme_));
    fichier_parametres_ = lieux.fichier_parametres;
    sons_.prendre_dossier(nom_qt(lieux.dossier_sons));
    // What a save killed in an earlier run left must not pile up until the next save.
    retirer_temporaires_abandonnes_pres_de(fichier_parametres_);
    fichier_historique_ = lieux.fichier_historique;

    // lus.existe tells whether a settings file was found; the reserved lines carry the preferences
    // and the day's state.
    const lecture_reglages lus = lire_reglages(fichier_parametres_);
    lignes_reservees_ = lus.valeurs.reservees;
    // Preferences are applied before the session starts, so the first game already follows them.
    appliquer_preferences(lire_lignes_reservees(lignes_reservees_).choisies);
    // In class mode the class start takes over. Otherwise the single player's history is loaded
    // from its file.
    if (preferences_.mode_classe)
        demarrer_la_classe();
    else
        historique_->charger(fichier_historique_);
    lire_etat_du_jour();
    if (lus.existe) {
        // The saved list is chosen, and the start-up enters its "choice" phase. If the file is
        // gone, the chooser opens in the saved folder, and warnings from that reading are
        // remembered.
        seance_.choisir_liste(lus.valeurs.dossier_liste, lus.valeurs.nom_liste);
        lecture_de_demarrage_ = lecture_de_demarrage::choix;
        if (!fichier_existe(seance_.chemin_liste())) SpeedButton1Click(Sender);
        Label15->setCaption(nom_qt(seance_.nom_liste()));
        // Said here, after the dialog, where the player has always seen them.
        dire_si_pas_un_nombre(lus, 3);
        RadioGroup_longueur_mot->setItemIndex(lus.valeurs.index_longueur);
        dire_si_pas_un_nombre(lus, 4);
        RadioGroup_nb_essais->setItemIndex(lus.valeurs.index_essais);
    } else {
        // No settings file: the default list in the default folder is chosen, and a settings file
        // is written at once.
        seance_.choisir_liste(lieux.dossier_listes, nom_liste_defaut);
        sauver_parametres();
    }

    // The wait panel grows to cover the playing area, so it hides the controls while a list is
    // read.
    Panel1->poserPlaceDessin(230, 64, 1130, 600);
    Panel1->hide();
    ColorDialog1.CustomColors = {QStringLiteral("ColorA=D0E8E8"), QStringLiteral("ColorB=D7FFD7"),
                                 QStringLiteral("ColorC=FF0000"), QStringLiteral("ColorD=00FF00"),
                                 QStringLiteral("ColorE=B0F6FF"), QStringLiteral("ColorF=E8D0E8"),
                                 QStringLiteral("ColorG=E8E8D0"), QStringLiteral("ColorH=FFD7D7"),
                                 QStringLiteral("ColorI=D7D7FF")};
    dire_si_pas_un_nombre(lus, 5);
    setColor(lus.valeurs.couleur);
    // demarrer reads the list again in the "relecture" phase, so warnings already shown by the
    // chooser are not repeated. The phase then ends.
    lecture_de_demarrage_ = lecture_de_demarrage::relecture;
    seance_.demarrer();
    lecture_de_demarrage_ = lecture_de_demarrage::aucune;
    // The remembered warnings are no longer needed once the start-up is over.
    dits_au_choix_.clear();
    Memo2->vider();
}

// A settings line that is not a number is reported; its default is used,
// and the close writes the window's value over it.
void TForm1::dire_si_pas_un_nombre(const lecture_reglages& lus, int ligne)
{
    // Null when that line was read as a number, or was not present.
    const ligne_non_numerique* n = lus.non_numerique(ligne);
    if (!n) return;
    avertir(this, typographie_qt(QStringLiteral("Le fichier de paramètres\n<%1>\n\nligne %2 : « %3 » n'est pas un nombre.\n\n"
                                                "La valeur par défaut %4 est utilisée."))
                      .arg(chemin_affiche(fichier_parametres_))
                      .arg(n->ligne)
                      .arg(en_qt(n->texte))
                      .arg(n->defaut));
}

void TForm1::FormClose(QObject*, bool& fermer)
{
    // If the history cannot be saved, the close is refused, and the settings are not written
    // either.
    if (!historique_->sauver_a_la_fermeture()) {
        fermer = false;
        return;
    }
    // The day's game is abandoned before the settings, which carry etat_du_jour_, are written.
    partie_du_jour_.abandonner();
    sauver_parametres();
}

reglages TForm1::valeurs_parametres() const
{
    // Everything comes from the window's current state: the list's folder and name, both radio
    // indices and the colour. The preferences and the day's state are merged into the reserved
    // lines kept from the last reading.
    reglages r{seance_.dossier_liste(), seance_.nom_liste(), RadioGroup_longueur_mot->itemIndex(),
               RadioGroup_nb_essais->itemIndex(), Color(),
               lignes_a_ecrire({preferences_, etat_du_jour_}, lignes_reservees_)};
    return r;
}

void TForm1::sauver_sans_question()
{
    // The same saves as a close, but with no question and no way to refuse.
    historique_->sauver_en_silence();
    partie_du_jour_.abandonner();
    sauver_parametres();
    historique_->enregistrements().attendre();  // the program may end right after
}

void TForm1::sauver_parametres() { ecrire_reglages(valeurs_parametres(), fichier_parametres_); }

int TForm1::option_longueur_choisie() { return RadioGroup_longueur_mot->itemIndex(); }

// The wait panel is painted at once, before the reading starts, so it shows while the list loads.
void TForm1::liste_en_lecture()
{
    curseur_sablier();
    Panel1->show();
    peindre_aussitot(Panel1);
}

void TForm1::liste_lue(const std::string& chemin, const resultat_lecture& r)
{
    // The word count changes only when the list was read.
    if (r.etat == etat_lecture::lu) Label14->setCaption(en_qt(texte_nombre_mots(seance_.listes())));
    QString message;
    // An unreadable list gives its reason. A list that was read gives a summary only when lines
    // were left out or no word was readable; otherwise the message stays empty and nothing is
    // said.
    if (r.etat == etat_lecture::illisible) {
        message = typographie_qt(QStringLiteral("La liste de mots\n<%1>\nn'a pas pu être lue : %2.")).arg(chemin_affiche(chemin), en_qt(r.raison));
    } else if (r.etat == etat_lecture::lu) {
        message = bilan_de_la_liste(chemin);
    }
    if (!message.isEmpty()) {
        // The cursor and panel are restored before the dialog, so the warning is not shown under
        // the wait panel.
        curseur_fleche();
        Panel1->hide();
        avertir_de_la_liste(message);
    }
    // The tiles and the title follow the case of the list just read.
    casse_alphabet();
    casse_titre();
    curseur_fleche();
    Panel1->hide();
}

// What the reading left out, when it left something out; empty otherwise.
QString TForm1::bilan_de_la_liste(const std::string& chemin) const
{
    const bilan_de_lecture& bilan = seance_.listes().bilan_lecture;
    const std::size_t laissees = bilan.lignes_trop_longues;
    QStringList constats;
    if (bilan.aucun_mot_lisible)
        constats << typographie_qt(QStringLiteral("aucun mot lisible : la liste n'est peut-être pas en français ou pas en texte."));
    // Singular for exactly one line left out, plural above one: 3 gives "3 lignes de plus de …
    // octets".
    if (laissees == 1) {
        constats << QStringLiteral("1 ligne de plus de %1 octets a été laissée de côté.").arg(longueur_maximale_ligne);
    } else if (laissees > 1) {
        constats << QStringLiteral("%1 lignes de plus de %2 octets ont été laissées de côté.")
                        .arg(laissees)
                        .arg(longueur_maximale_ligne);
    }
    if (constats.isEmpty()) return {};
    // Both findings, when present, are joined by a blank line under the list's path.
    return QStringLiteral("La liste de mots\n<%1>\n: %2").arg(chemin_affiche(chemin), constats.join(QStringLiteral("\n\n")));
}

// At start-up, a list chosen in the dialog is read twice, by the choice and
// by the start-up itself: the second reading does not say again what the
// first said. Any later reading says it all again.
void TForm1::avertir_de_la_liste(const QString& message)
{
    // Example: the saved list is missing, and the list chosen at start-up has two lines too long.
    // That warning shows once during the choice and is stored. The second reading by demarrer
    // finds it stored and stays silent.
    if (lecture_de_demarrage_ == lecture_de_demarrage::relecture && dits_au_choix_.contains(message)) return;
    if (lecture_de_demarrage_ == lecture_de_demarrage::choix) dits_au_choix_ << message;
    avertir(this, message);
}

// The chooser opens in the current list's folder.
void TForm1::SpeedButton1Click(QObject*) { choisir_une_liste(nom_qt(seance_.dossier_liste())); }

void TForm1::choisir_une_liste(const QString& dossier_de_depart)
{
    const auto choisi = choisir_fichier(this, QStringLiteral("fichier source des mots"), dossier_de_depart,
                                        filtre_listes());
    // A cancelled dialog changes nothing.
    if (!choisi) return;
    ouvrir_la_liste_choisie(*choisi);
}

void TForm1::ouvrir_la_liste_choisie(const QString& chemin)
{
    const QFileInfo fichier(chemin);
    // The folder is absolute and ends with the path separator. The folder and the name are checked
    // separately because the settings file keeps each on its own line.
    const std::string dossier = nom_systeme(fichier.absolutePath()) + separateur_chemin;
    const std::string nom = nom_systeme(fichier.fileName());
    if (!tient_sur_une_ligne(dossier) || !tient_sur_une_ligne(nom)) {
        avertir(this, message_nom_sur_deux_lignes(chemin));
        return;
    }
    // If the player refuses to drop the day's game, the current list stays.
    if (!abandonner_la_partie_du_jour()) return;
    seance_.ouvrir_liste(dossier, nom);
}

void TForm1::liste_ouverte()
{
    // The list's lines in the settings are written at once, not only at closing.
    ecrire_liste_reglages(seance_.dossier_liste(), seance_.nom_liste(), fichier_parametres_);
    Label15->setCaption(nom_qt(seance_.nom_liste()));
}

// ------------------------------------------------------- tiles and display

void TForm1::creer_alphabet()
{
    // A grid of 9 columns with a 70-pixel pitch: 60-pixel tiles plus a 10-pixel margin. Example:
    // tile 10 is column 1, row 1, at (80, 80).
    for (int i = 0; i < nombre_de_tuiles; ++i) {
        const QChar lettre = QLatin1Char(lettre_de_tuile(i, false));
        auto* tuile = new Panneau(PanelAlphabet, QString(lettre), QRect((i % 9) * 70 + 10, (i / 9) * 70 + 10, 60, 60));
        tuile->setObjectName(QStringLiteral("tuile_") + lettre);
        QFont f = PanelAlphabet->policeDessin();
        f.setPointSize(25);
        tuile->poserPoliceDessin(f);
        tuile->setFontColor(couleur_qt(couleur_rgb(50, 50, 50)));
        // The tile pointer is captured so that PanelClick can find its index.
        connect(tuile, &Panneau::clicked, this, [this, tuile] { PanelClick(tuile); });
        tuile->show();
    }
    PanelAlphabet->retaillerDessin(640, 220);
}

void TForm1::ReinitialiserPanels()
{
    // Every tile becomes playable again, with the free look and no screen-reader description. High
    // contrast is then reapplied tile by tile.
    for (Panneau* tuile : tuiles()) {
        tuile->setEnabled(true);
        montrer_aspect(tuile, aspect_tuile_libre());
        decrire_pour_lecteur(tuile, QString());
    }
    if (preferences_.contraste_eleve)
        for (int i = 0; i < nombre_de_tuiles; ++i) contraster_tuile(i);
}

aspect_tuile TForm1::aspect_de_la_tuile_jouee(int i) const
{
    // The look depends on the result-colour preference and on whether the tile's letter is in the
    // word.
    return aspect_tuile_jouee(preferences_.couleurs_resultat, seance_.partie().tuile_dans_le_mot(i));
}

void TForm1::montrer_aspect(Panneau* tuile, const aspect_tuile& aspect)
{
    tuile->setColor(aspect.fond);
    tuile->setFontColor(aspect.texte);
    QFont f = tuile->policeDessin();
    // The font is set again only when the strike-out changes.
    if (f.strikeOut() == aspect.barree) return;
    f.setStrikeOut(aspect.barree);
    tuile->poserPoliceDessin(f);
}

// The tiles played by the player, not those a hint gave, after the option.
void TForm1::recolorer_tuiles_jouees()
{
    // Tiles given by a hint are skipped and keep the hint colour. Only disabled tiles, which are
    // the played ones, are recoloured.
    const partie& p = seance_.partie();
    const QList<Panneau*> t = tuiles();
    for (int i = 0; i < t.size(); ++i) {
        const char lettre = lettre_de_tuile(i, p.liste_minuscule());
        if (!t[i]->isEnabled() && !p.lettre_par_indice(lettre)) montrer_aspect(t[i], aspect_de_la_tuile_jouee(i));
    }
}

void TForm1::casse_alphabet()
{
    const QList<Panneau*> t = tuiles();
    for (int i = 0; i < t.size(); ++i) {
        // The size goes back to 25 as in creer_alphabet, and the letter follows the list's case.
        QFont f = t[i]->policeDessin();
        f.setPointSize(25);
        t[i]->poserPoliceDessin(f);
        t[i]->setCaption(QChar(lettre_de_tuile(i, seance_.partie().liste_minuscule())));
    }
}

void TForm1::casse_titre()
{
    Label1->setCaption(seance_.partie().liste_minuscule() ? QStringLiteral("trilvane") : QStringLiteral("TRILVANE"));
}

void TForm1::af_resultat_tirage()
{
    const partie& p = seance_.partie();
    // The counts and the mask are set first, because centring measures the new captions.
    Label3->setCaption(en_qt(texte_essais_restants(p)));
    Label6->setCaption(QString::number(p.nb_reussis()));
    Label7->setCaption(QString::number(p.nb_rates()));
    Label4->setCaption(en_qt(texte_lettres_incorrectes(p)));
    Label_masque->setCaption(en_qt(p.masque()));
    Label11->setCaption(en_qt(texte_nombre_lettres(p)));
    centrer_label(Label4);
    centrer_label(Label_masque);
    centrer_label(Label11);
    nommer_pour_lecteur(Label_masque, en_qt(lecture_du_masque(p)));
    // Screen readers hear each number with its caption, for example "réussis : " followed by the
    // count of games won.
    nommer_pour_lecteur(Label3, Label10->caption() + Label3->caption());
    nommer_pour_lecteur(Label6, Label8->caption() + Label6->caption());
    nommer_pour_lecteur(Label7, Label9->caption() + Label7->caption());
    Dessin_pendu->montrer(dessin_de_la_partie(p));
}

void TForm1::centrer_label(Etiquette* label)
{
    // Centred within the parent, not the window: this differs for labels inside the extract panel.
    const int largeur = largeur_dessin(label->parentWidget());
    int depart = 0;
    int pas = 0;
    // Only the mask, the banner and the definition shrink to fit. Each has its own starting size
    // and step. Every other label keeps its font and is only centred on its text width.
    if (label == Label_masque) {
        depart = 50;
        pas = 5;
    } else if (label == Label5) {
        depart = 30;
        pas = 5;
    } else if (label == Label_definition) {
        depart = 20;
        pas = 2;
    }
    if (pas == 0) {
        label->deplacerDessin((largeur - label->largeurTexte()) / 2, label->hautDessin());
        return;
    }
    // The sizes are tried on the font alone: the label measures its caption
    // again at each font it takes, and takes only the last.
    QFont f = label->policeDessin();
    f.setPointSize(depart);
    const QString caption = label->caption();
    int x = gauche_approchee(f, caption, largeur);
    // Shrinking starts only below a left of 40 and goes on while the left is 40 or less. It stops
    // before a size under 8. Example: the definition starts at 20 with step 2 and can go down to
    // 8. The mask, at step 5, stops at 10, because 5 is below 8.
    if (x < 40) {
        do {
            if (f.pointSize() - pas < taille_police_minimale) break;
            f.setPointSize(f.pointSize() - pas);
            x = gauche_approchee(f, caption, largeur);
        } while (x <= 40);
    }
    label->poserPoliceDessin(f);  // sized to its caption: its width is the caption's
    // The label is then centred on the width it took.
    label->deplacerDessin((largeur - label->largeurDessin()) / 2, label->hautDessin());
}

// -------------------------------------------------------------------- play

void TForm1::PanelClick(QObject* Sender)
{
    // -1 when the sender is not one of the tiles, and then nothing is played.
    const int i = tuiles().indexOf(qobject_cast<Panneau*>(Sender));
    if (i < 0) return;
    seance_.jouer_tuile(i, auteur_du_coup::tuile);
}

void TForm1::tuile_jouee(int i, bool jouee)
{
    Panneau* tuile = tuiles().value(i);
    // A played tile is disabled, so a click on it does nothing. Screen readers hear it as already
    // played.
    montrer_aspect(tuile, jouee ? aspect_de_la_tuile_jouee(i) : aspect_tuile_libre());
    tuile->setEnabled(!jouee);
    decrire_pour_lecteur(tuile, jouee ? QStringLiteral("déjà jouée") : QString());
    if (preferences_.contraste_eleve) contraster_tuile(i);
}

void TForm1::coup_refuse(const message_nommant& message) { erreur_oui(this, en_qt(message)); }

// Screen readers hear the player's own plays only.
void TForm1::partie_a_montrer(const partie& p, const coup_montre& coup)
{
    // The day's legend, counts and hint tooltip are all refreshed on every change.
    montrer_legende_du_jour();
    af_resultat_tirage();
    montrer_prochain_indice();
    // Only letters the player played are announced. A proposed word is announced with its outcome.
    if (lettre_du_joueur(coup)) annonce_->annoncer(en_qt(lecture_du_coup(p, coup.lettre)));
    if (coup.auteur == auteur_du_coup::mot) annonce_->annoncer(en_qt(lecture_de_la_proposition(p, coup.mot)));
}

void TForm1::partie_finie(bool gagnee, const std::string& bandeau, const std::string& ligne_historique)
{
    // Lime on navy for a win, purple on yellow for a loss. The outcome is kept so that contrast
    // mode can redraw the banner.
    Label5->setColor(couleur_qt(gagnee ? clLime : clPurple));
    Label5->setFontColor(couleur_qt(gagnee ? clNavy : clYellow));
    Label5->setCaption(en_qt(bandeau));
    bandeau_gagne_ = gagnee;
    if (preferences_.contraste_eleve) contraster_bandeau();
    centrer_label(Label5);
    Label_definition->show();
    // Each finished game adds its line to the history.
    historique_->ajouter_partie(ligne_historique);
}

void TForm1::jouer_lettre(char c) { seance_.jouer_lettre(c); }

// Any other caller than the panel drops nothing, as at start-up.
void TForm1::Panel_tirage_new_motClick(QObject* Sender)
{
    // Only a click on the panel asks to drop the day's game; a refusal keeps the game.
    if (Sender == Panel_tirage_new_mot && !abandonner_la_partie_du_jour()) return;
    seance_.nouvelle_partie(Sender == Panel_tirage_new_mot ? demande_de_partie::panneau : demande_de_partie::demarrage);
}

int TForm1::option_essais_choisie() { return RadioGroup_nb_essais->itemIndex(); }

void TForm1::panneau_presse()
{
    // The panel flashes for 250 ms under an hourglass cursor, then goes back to the face colour.
    curseur_sablier();
    Panel_tirage_new_mot->setColor(couleur_qt(clAqua));
    peindre_aussitot(Panel_tirage_new_mot);
    attendre(250);
    Panel_tirage_new_mot->setColor(clBtnFace());
    curseur_fleche();
}

void TForm1::tuiles_liberees() { ReinitialiserPanels(); }

choix_fin_de_partie TForm1::fin_de_partie_a_dire(const std::string& message) { return dialogue_fin_partie(en_qt(message)); }

// The new game's caller is never the history memo: no question.
void TForm1::recherche_web_demandee() { Button_web_motClick(Panel_tirage_new_mot); }

// Button_quitterClick ignores its Sender, so the panel serves only as a caller.
void TForm1::sortie_demandee() { Button_quitterClick(Panel_tirage_new_mot); }

void TForm1::mot_tire_au_sort(const std::string& definition)
{
    // Hidden until the game ends or a definition hint is given.
    Label_definition->hide();
    Label_definition->setCaption(en_qt(definition));
    centrer_label(Label_definition);
}

void TForm1::aucun_mot_tire(const message_nommant& message) { message_simple(this, en_qt(message)); }

void TForm1::partie_commencee(const partie& p)
{
    // Both word labels are filled even though they are hidden; the "show the word" command reveals
    // them.
    Label_mot_a_deviner->setCaption(en_qt(p.mot_tire()));
    Label2->setCaption(en_qt(p.mot_cible()));
    // The banner is cleared to the window colour, with no outcome, until the next game ends.
    Label5->setColor(couleur_qt(Color()));
    Label5->setCaption(QString());
    Label_indice->effacer();
    bandeau_gagne_.reset();
    if (preferences_.contraste_eleve) contraster_bandeau();
}

// Closed from its title bar, it answers as its second button.
choix_fin_de_partie TForm1::dialogue_fin_partie(const QString& message)
{
    // The message wraps within the dialog's width rather than being cut.
    DialogueMessage d(this, QStringLiteral("Trilvane "), message, icone::information, 400);
    // Screen readers get the end-of-game reading, including the definition.
    d.setAccessibleDescription(en_qt(lecture_fin_partie(seance_.partie(), seance_.definition())));
    // The buttons sit 50 pixels above the dialog's bottom edge.
    const int haut = d.height() - 50;
    // Three buttons 140 pixels wide, 150 pixels apart. The last one ends at 320 + 140 = 460,
    // inside the 490-pixel width set below.
    const struct {
        QString libelle;
        int resultat;
        int gauche;
    } boutons[] = {{QStringLiteral("Continuer"), 1, 20},
                   {QStringLiteral("Recherche WEB du mot"), 2, 170},
                   {QStringLiteral("Quitter"), 3, 320}};
    for (const auto& b : boutons) {
        QPushButton* p = d.ajouterBouton(b.libelle, b.resultat);
        p->setGeometry(b.gauche, haut, 140, p->height());
    }
    d.resize(490, d.height());
    ajouter_copie_du_jour(d, 470, haut);
    d.setHauteurExterieure(d.height() + 20);
    // Escape gives no result; closing the dialog gives mrCancel.
    d.setResultatEchap(std::nullopt);
    d.setResultatFermeture(mrCancel);
    // 2 opens the web search and 3 quits. The copy button copies the day's result and then goes
    // on. Any other result continues.
    switch (d.executer()) {
        case 2: return choix_fin_de_partie::recherche_web;
        case 3: return choix_fin_de_partie::quitter;
        case resultat_copie_du_jour: Copier_resultat_du_jourClick(); return choix_fin_de_partie::continuer;
        default: return choix_fin_de_partie::continuer;
    }
}

void TForm1::Button_quitterClick(QObject*)
{
    const QSize ecran = taille_ecran();
    // The mouse pointer goes 50 pixels left of and 40 pixels below the screen centre before the
    // question.
    deplacer_pointeur(ecran.width() / 2 - 50, ecran.height() / 2 + 40);
    if (question_oui_non(this, QStringLiteral("  Quitter ?\n")) == reponse::oui) close();
}

// -------------------------------------------------------- history and web

void TForm1::Button1Click(QObject*)
{
    // Only a "yes" empties the history.
    if (question_oui_non(this, QStringLiteral("  Effacer le contenu du mémo ?\n")) != reponse::oui) return;
    historique_->vider();
}

void TForm1::Memo1DblClick(QObject*)
{
    const int i = Memo1->ligneCaret();
    // The caret's line must exist; an empty memo gives no search.
    if (i < 0 || i >= Memo1->nombreLignes()) return;
    // The word is taken from the history line before the search.
    seance_.changer_mot_recherche(mot_de_la_ligne(en_cp1252(Memo1->ligne(i))));
    Button_web_motClick(Memo1);
}

void TForm1::Button_web_motClick(QObject* Sender)
{
    // Only a request from the history memo asks for confirmation. The button and the extract memo
    // search at once.
    if (Sender == Memo1
        && question_oui_non(this, QStringLiteral("  recherche web : définition de <") + en_qt(seance_.mot_recherche())
                                      + QStringLiteral(">"))
               == reponse::non)
        return;
    ouvrir_adresse(adresse_recherche_web(en_qt(seance_.mot_recherche())));
}

void TForm1::Button_statistiquesClick(QObject*)
{
    // Statistics are computed from the history lines. Revision appears only in class mode, with
    // revision on and a pupil playing.
    DialogueStatistiques d(this, calculer_statistiques(historique_->lignes()), couleur_qt(Color()));
    d.montrerSeriesDuJour(partie_du_jour_.serie(jour_du_joueur()), partie_du_jour_.etat().meilleure_serie);
    if (preferences_.mode_classe && preferences_.revision && joueur_.eleve_en_jeu()) d.montrerRevision(joueur_.bilan());
    d.exec();
}

// --------------------------------------------------------- the menu's commands

void TForm1::donner_indice() { seance_.donner_indice(); }

void TForm1::montrer_prochain_indice()
{
    // Disabled hints, the reason there is none, or the kind of the next hint: the tooltip and the
    // screen-reader description show the same text.
    const sorte_indice prochain = seance_.prochain_indice();
    std::string texte;
    if (!preferences_.indices)
        texte = texte_indices_desactives();
    else if (prochain == sorte_indice::aucun)
        texte = texte_sans_indice(seance_.partie().pourquoi_sans_indice());
    else
        texte = texte_prochain_indice(prochain);
    Button_indice->setToolTip(QStringLiteral(" %1 (Ctrl+I)  ").arg(en_qt(texte)));
    Button_indice->setAccessibleDescription(en_qt(texte));
}

// The field stays under the wait panel, as the other additions.
void TForm1::ouvrir_proposition()
{
    Champ_proposition->ouvrir();
    // The field goes back under the wait panel each time it opens.
    Champ_proposition->stackUnder(Panel1);
}

void TForm1::proposer_mot(const QString& mot)
{
    // A refused word is reported in a dialog; an accepted one is played by the session.
    const std::optional<message_citant> refus = seance_.proposer_mot(saisie_cp1252(mot));
    if (refus) avertir(this, en_qt(*refus));
}

void TForm1::montrer_aide() { DialogueAide(this, couleur_qt(Color()), commandes_).exec(); }

void TForm1::Mot_pour_un_amiClick()
{
    // The dialog shows the refusal this returns, and accepts only a word with no refusal.
    const auto valider = [](const QString& mot) -> std::optional<QString> {
        const auto refus = refus_mot_ami(saisie_cp1252(mot));
        if (refus) return en_qt(*refus);
        return std::nullopt;
    };
    DialogueMotAmi d(this, couleur_qt(Color()), valider);
    // The friend's word is played only if the dialog was accepted and the player agrees to drop
    // the day's game.
    if (d.exec() == QDialog::Accepted && abandonner_la_partie_du_jour())
        seance_.jouer_mot_ami(saisie_cp1252(d.mot()).octets, en_cp1252(d.definition()));
}

void TForm1::PreferencesClick()
{
    // Nothing changes when the dialog is cancelled.
    if (const auto choisies = demander_preferences(this, couleur_qt(Color()), preferences_, &voix_))
        choisir_preferences(*choisies);
}

void TForm1::choisir_preferences(const ::preferences& p)
{
    // Computed before preferences_ is overwritten: only the switch from off to on counts.
    const bool dictee_mise = p.dictee && !preferences_.dictee;
    appliquer_preferences(p);
    if (dictee_mise) dictee_.dictee_mise(seance_.partie());
}

void TForm1::appliquer_preferences(const ::preferences& p)
{
    // The old values are kept, so contrast and large text are redone only when they change.
    const bool contraste_avant = preferences_.contraste_eleve;
    const bool grands_avant = preferences_.grands_caracteres;
    preferences_ = p;
    if (p.contraste_eleve != contraste_avant) contraster();
    if (p.grands_caracteres != grands_avant) mettre_en_grand();
    seance_.appliquer(p);
    Button_indice->setEnabled(p.indices);
    Menu_principal->indice()->setEnabled(p.indices);
    montrer_prochain_indice();
    // Played tiles are recoloured, since the result colours may have changed.
    recolorer_tuiles_jouees();
    dictee_.regler(p);
    signaux_.regler(p);
    if (dictee_du_menu_) dictee_du_menu_->setChecked(p.dictee);
    // Opened ahead, so that the first word said does not wait for it.
    if (une_option_de_voix(p)) voix_.ouvrir();
    montrer_la_classe();
}

void TForm1::basculer_dictee(bool active)
{
    // No change does nothing. A change goes through choisir_preferences, so that turning dictation
    // on is announced to it.
    if (active == preferences_.dictee) return;
    ::preferences p = preferences_;
    p.dictee = active;
    choisir_preferences(p);
}

void TForm1::indice_montre(const indice_donne& indice)
{
    // A definition hint only shows the label. A letter hint colours the letter's tile and disables
    // it, and screen readers hear it as given by a hint.
    if (indice.sorte == sorte_indice::definition) {
        Label_definition->show();
    } else if (Panneau* tuile = tuiles().value(tuile_de_lettre(indice.lettre))) {
        tuile->setColor(couleur_qt(couleur_tuile_indice));
        tuile->setEnabled(false);
        decrire_pour_lecteur(tuile, QStringLiteral("donnée en indice"));
        if (preferences_.contraste_eleve) contraster_tuile(tuile_de_lettre(indice.lettre));
    }
    // The hint's cost is shown under the button and said after the hint.
    const std::string cout = texte_cout_de_l_indice(seance_.partie());
    Label_indice->montrerCout(en_qt(cout));
    annonce_->annoncer(en_qt(lecture_de_l_indice(indice, seance_.definition()) + "\xA0; " + cout));
}

void TForm1::dire_l_etat_de_la_partie()
{
    const std::string etat = seance_.lecture_de_l_etat();
    annonce_->annoncer(en_qt(etat));
    // Said by the screen reader and passed to dictation as well.
    dictee_.etat_demande(etat);
}

// No dialog: the reason is said where the player is, and shown under the
// button for a few seconds, at each refusal.
void TForm1::pas_d_indice(const std::string& raison)
{
    Label_indice->montrerRefus(en_qt(raison));
    annonce_->annoncer(en_qt(raison));
}

// ---------------------------------------------------- commands and options

void TForm1::RadioGroup_longueur_motClick(QObject*)
{
    // When the player keeps the day's game, the radio goes back to the day's option.
    if (!abandonner_la_partie_du_jour()) return RadioGroup_longueur_mot->setItemIndex(longueur_du_jour_);
    seance_.changer_option_longueur();
}

void TForm1::RadioGroup_nb_essaisClick(QObject*)
{
    if (!abandonner_la_partie_du_jour()) return RadioGroup_nb_essais->setItemIndex(essais_du_jour_);
    seance_.changer_option_essais();
}

// Opens the current list's file in an editor.
void TForm1::Button2Click(QObject*) { ouvrir_avec_editeur(nom_qt(seance_.chemin_liste())); }

// A click on bare background does nothing.
void TForm1::FormClick(QObject*) {}

void TForm1::FormDblClick(QObject*)
{
    // The chosen colour is converted with couleur_bgr before it is applied; a cancelled dialog
    // keeps the colour.
    if (const auto choisie = ColorDialog1.executer(this)) setColor(couleur_bgr(*choisie));
}

// A double-click on this caption acts like one on the background.
void TForm1::Label18DblClick(QObject* Sender) { FormDblClick(Sender); }

void TForm1::FormKeyDown(QObject*, int& Key, Qt::KeyboardModifiers Shift)
{
    // No command for this key and these modifiers: the key goes on unchanged.
    const commande* c = commande_de_la_touche(commandes_, Key, Shift);
    if (!c) return;
    // A command that is not held consumes its key. A held command lets the key through, and the
    // release then reaches FormKeyUp.
    if (!c->tenue) Key = 0;
    if (c->quand) c->quand();
}

// A letter plays its tile as a click would: a played tile takes no click,
// nor does one that the player cannot see (under the extract panel).
void TForm1::FormKeyPress(QObject*, QChar& Key)
{
    // A key that names no tile gives a null tile and goes on. A tile the player cannot see leaves
    // the key alone.
    const int i = tuile_de_touche(en_cp1252(QString(Key)));
    Panneau* tuile = tuiles().value(i);
    if (!tuile || !visible_dans(this, tuile)) return;
    // The key is taken even by a played tile, which then does nothing.
    Key = QChar();
    if (tuile->isEnabled()) seance_.jouer_tuile(i, auteur_du_coup::clavier);
}

void TForm1::FormKeyUp(QObject*, int, Qt::KeyboardModifiers)
{
    // Any key release hides both word labels. The word therefore shows only while its key is held.
    Label2->hide();
    Label_mot_a_deviner->hide();
}

// ---------------------------------------------------------------- extracts

void TForm1::Button3Click(QObject*)
{
    // The panel is centred horizontally, 208 pixels from the top.
    Panel2->deplacerDessin((largeurDessin() - Panel2->largeurDessin()) / 2, 208);
    Panel2->show();
    // The panel shows the current list's caption.
    Label23->setCaption(Label15->caption());
    Button_extrait->setEnabled(true);
}

void TForm1::Panel3Click(QObject*) { Panel2->hide(); }

void TForm1::Edit_commencant_parEnter(QObject*)
{
    // The two edits exclude each other: entering one clears the other, and extraction is allowed
    // again.
    Edit_contenant->clear();
    Button_extrait->setEnabled(true);
}

void TForm1::Edit_contenantEnter(QObject*)
{
    Edit_commencant_par->clear();
    Button_extrait->setEnabled(true);
}

void TForm1::Edit_commencant_parKeyPress(QObject* Sender, QChar& Key)
{
    // Enter extracts at once and then disables the button. Entering either edit, or opening the
    // panel again, makes it usable again.
    if (Key == QChar(13)) {
        Button_extraitClick(Sender);
        Button_extrait->setEnabled(false);
    }
    // Characters below 0x80 are replaced by the byte the session maps them to; others are typed
    // unchanged.
    if (Key.unicode() < 0x80) Key = QLatin1Char(seance_.octet_saisi(static_cast<char>(Key.unicode())));
}

void TForm1::Edit_contenantKeyPress(QObject* Sender, QChar& Key) { Edit_commencant_parKeyPress(Sender, Key); }

void TForm1::Button_extraitClick(QObject*)
{
    // Both texts are passed; the edits' exclusion leaves at most one filled by the player.
    seance_.extraire(en_cp1252(Edit_commencant_par->text()), en_cp1252(Edit_contenant->text()));
}

void TForm1::extraction_commencee()
{
    curseur_sablier();
    // The memo is hidden while it is filled, and the count starts from 0.
    Label24->setCaption(QStringLiteral("n = 0"));
    Memo2->vider();
    Memo2->hide();
}

// The memo takes the extract in slices: a line at a time would take minutes
// for a large list, all at once would freeze the window for a second.
void TForm1::extrait_construit(std::optional<std::size_t> n)
{
    // No count means the extract could not be built; the label shows 0, and it is treated as too
    // large.
    Label24->setCaption(QStringLiteral("n = ") + QString::number(n.value_or(0)));
    peindre_aussitot(Label24);
    peindre_aussitot(Label25);
    // Running out of memory while the lines are joined or handed to the memo counts as too large.
    bool montre = n.has_value();
    try {
        if (montre) Memo2->poserLignesPeuAPeu(en_qt(joindre_lignes(seance_.listes().liste_travail)));
    } catch (const std::bad_alloc&) {
        montre = false;
    }
    if (!montre) extrait_trop_grand();
    Memo2->show();
    curseur_fleche();
}

// An extract too large for memory stays empty: nothing aborts.
void TForm1::extrait_trop_grand()
{
    // The half-built extract is forgotten, and the memo and count go back to empty.
    seance_.oublier_extrait();
    Memo2->vider();
    Label24->setCaption(QStringLiteral("n = 0"));
    curseur_fleche();
    avertir(this, typographie_qt(QStringLiteral("L'extrait de la liste de mots\n<%1>\nn'a pas pu être construit : mémoire insuffisante."))
                      .arg(chemin_affiche(seance_.chemin_liste())));
}

void TForm1::Memo2DblClick(QObject*)
{
    // The extract memo holds bare words, so the line is searched as it stands, with no question
    // since the Sender is the extract memo.
    const int i = Memo2->ligneCaret();
    if (i < 0 || i >= Memo2->nombreLignes()) return;
    seance_.changer_mot_recherche(en_cp1252(Memo2->ligne(i)));
    Button_web_motClick(Memo2);
}

void TForm1::Button_jouer_avec_extraitClick(QObject*)
{
    if (!abandonner_la_partie_du_jour()) return;
    // A filled "contenant" edit wins over "commençant par". Example: list "liste.txt", text "ab",
    // count "n = 12" gives "liste.txt extrait contenant <ab>   n = 12  mots".
    const bool contenant = !Edit_contenant->text().isEmpty();
    const QString texte = contenant ? Edit_contenant->text() : Edit_commencant_par->text();
    seance_.commencer_extrait(en_cp1252(texte));
    Panel2->hide();
    Label15->setCaption(nom_qt(seance_.nom_liste())
                        + (contenant ? QStringLiteral(" extrait contenant <") : QStringLiteral(" extrait commençant par <"))
                        + texte + QStringLiteral(">   ") + Label24->caption() + QStringLiteral("  mots"));
    seance_.premiere_partie_sur_l_extrait();
}

void TForm1::Button_annulerClick(QObject*)
{
    // Refusing to drop the day's game keeps the panel open. Otherwise the full list returns.
    if (!abandonner_la_partie_du_jour()) return;
    Panel2->hide();
    seance_.annuler_extrait();
    Label15->setCaption(nom_qt(seance_.nom_liste()));
}
