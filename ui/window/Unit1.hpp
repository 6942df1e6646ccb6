// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's one window: its controls as designed and the handlers that
// play, record, load and extract. The game's flow and the reading of its
// lists are the session's (core/seance.hpp), through the window's reader;
// the day's game is core/partie_du_jour.hpp's, and the voice's words
// core/dictee.hpp's, each listening to the session on its own. The play's
// handlers read the controls, ask them, and show what they are told.

#include <QAccessible>
#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/qt/apparence.hpp"
#include "ui/window/champ_proposition.hpp"
#include "ui/window/controles.hpp"
#include "core/dictee.hpp"
#include "core/impression_liste.hpp"
#include "core/partie_du_jour.hpp"
#include "system/fichier.hpp"
#include "core/seance.hpp"
#include "ui/window/dessin_pendu.hpp"
#include "ui/window/grands_caracteres.hpp"
#include "ui/window/legende_indice.hpp"
#include "ui/dialogs/dialogues.hpp"
#include "ui/dialogs/partage_mot_du_jour.hpp"
#include "ui/window/lecteur_de_la_fenetre.hpp"
#include "lists/lecteur_de_fichiers.hpp"
#include "ui/window/joueur_de_classe.hpp"
#include "ui/window/memo_historique.hpp"
#include "ui/window/menu_principal.hpp"
#include "storage/lignes_reservees.hpp"
#include "storage/parametres.hpp"
#include "core/signaux_sonores.hpp"
#include "ui/voice/sons.hpp"
#include "ui/voice/voix.hpp"

class QAction;
class annonce_lecteur;

class TForm1 : public FenetreDessin, private observateur_seance {
    Q_OBJECT
public:
    // The program file's path decides where the settings, the history and
    // the default lists are. The lists are read by lecteur, which must
    // outlive the window; by lire_liste without it.
    explicit TForm1(const QString& chemin_programme = QCoreApplication::applicationFilePath(),
                    QWidget* parent = nullptr, lecteur_de_listes* lecteur = nullptr);
    ~TForm1() override;

    // The game, its lists and the current list's place.
    const ::seance& seance() const { return seance_; }
    ::seance& seance() { return seance_; }
    // The settings file's path, in the system's bytes.
    const std::string& fichier_parametres() const { return fichier_parametres_; }
    // The history that Memo1 shows, its saves included.
    memo_historique& historique() { return *historique_; }

    // Controls on the window, in creation order.
    Etiquette* Label1;
    Etiquette* Label_masque;
    Etiquette* Label_mot_a_deviner;
    Etiquette* Label2;
    Etiquette* Label3;
    Etiquette* Label4;
    Etiquette* Label5;
    Etiquette* Label6;
    Etiquette* Label7;
    Etiquette* Label8;
    Etiquette* Label9;
    Etiquette* Label10;
    BoutonRapide* SpeedButton1;
    Etiquette* Label13;
    Etiquette* Label14;
    Etiquette* Label11;
    Etiquette* Label15;
    Etiquette* Label_definition;
    Etiquette* Label16;
    Etiquette* Label17;
    Etiquette* Label18;
    Panneau* Panel_tirage_new_mot;
    Panneau* PanelAlphabet;
    Memo* Memo1;
    GroupeRadio* RadioGroup_longueur_mot;
    GroupeRadio* RadioGroup_nb_essais;
    Bouton* Button1;
    Bouton* Button2;
    Bouton* Button_quitter;
    Bouton* Button_web_mot;
    Panneau* Panel1;
    Bouton* Button3;
    Panneau* Panel2;
    // On the extract panel.
    Etiquette* Label19;
    Etiquette* Label21;
    Etiquette* Label20;
    Etiquette* Label22;
    Etiquette* Label23;
    Etiquette* Label24;
    Etiquette* Label25;
    Etiquette* Label26;
    Etiquette* Label12;
    Etiquette* Label27;
    ZoneSaisie* Edit_commencant_par;
    ZoneSaisie* Edit_contenant;
    Panneau* Panel3;
    Bouton* Button_extrait;
    Memo* Memo2;
    Bouton* Button_jouer_avec_extrait;
    Bouton* Button_annuler;
    // Where nothing else lies in any state: the hanged man, and the
    // statistics of the history.
    DessinPendu* Dessin_pendu;
    Bouton* Button_statistiques;
    // In the free places, under the wait panel: the menu's button, the
    // button "indice", and the field where the whole word is typed.
    MenuPrincipal* Menu_principal;
    // Every command of the window: its menu item, its key, its help line.
    const table_commandes& commandes() const { return commandes_; }
    Bouton* Button_indice;
    // Under it: what the hints cost, or why none came.
    LegendeIndice* Label_indice;
    ChampProposition* Champ_proposition;
    DialogueCouleur ColorDialog1;

    // The letter tiles, in the order of their creation.
    QList<Panneau*> tuiles() const;
    couleur_t Color() const { return couleur_; }
    void setColor(couleur_t couleur);

    // Start-up and shut-down
    void FormCreate(QObject* Sender);
    // fermer becomes false when the window must stay open.
    void FormClose(QObject* Sender, bool& fermer);
    void SpeedButton1Click(QObject* Sender);
    void sauver_parametres();
    // The settings as the window would write them now.
    reglages valeurs_parametres() const;
    // What a close saves, when nobody is there to answer a question (a
    // logout, a kill): a failure stays as it is.
    void sauver_sans_question();

    // Tiles and display
    void creer_alphabet();
    void ReinitialiserPanels();
    void casse_alphabet();
    void casse_titre();
    void af_resultat_tirage();
    void centrer_label(Etiquette* label);

    // Play
    void PanelClick(QObject* Sender);
    void jouer_lettre(char c);
    void Panel_tirage_new_motClick(QObject* Sender);
    choix_fin_de_partie dialogue_fin_partie(const QString& message);
    void Button_quitterClick(QObject* Sender);

    // The menu's commands
    void donner_indice();
    // The button's tooltip and description: what the next hint will be.
    void montrer_prochain_indice();
    // The player's choice of options, as against those read at start-up.
    void choisir_preferences(const ::preferences& p);
    // A tile's look, and a played one's after "Couleurs selon le résultat".
    aspect_tuile aspect_de_la_tuile_jouee(int i) const;
    void montrer_aspect(Panneau* tuile, const aspect_tuile& aspect);
    void recolorer_tuiles_jouees();
    void proposer_mot(const QString& mot);
    // The dialog "Un mot pour un ami", then its game.
    void Mot_pour_un_amiClick();
    void PreferencesClick();
    // As read from the settings, then as the player changed them.
    const ::preferences& preferences_du_joueur() const { return preferences_; }
    // Class mode: who plays, and their name under the lists.
    joueur_de_classe& joueur() { return joueur_; }
    Etiquette* Label_eleve = nullptr;
    void Changer_de_joueurClick();
    void ClasseClick();
    void Tableau_de_la_classeClick();
    void Exporter_les_resultatsClick();
    void appliquer_preferences(const ::preferences& p);
    // Ctrl+D and the menu's item "Dictée".
    void basculer_dictee(bool active);
    // Opened only once the player wants a voice option, or opens the preferences.
    const voix_de_synthese& voix() const { return voix_; }
    // What the game says goes to this voice instead, such as a test's own.
    void parler_par(parleur& voix) { dictee_.parler_par(voix); }
    void jouer_les_sons_par(joueur_de_signaux& sons) { signaux_.jouer_par(sons); }
    // Large text's dialog, which holds what the play leaves out (Unit1_grands.cpp).
    void Reglages_et_historiqueClick();
    QDialog* reglages_et_historique() const;
    // What a screen reader was told after the last play.
    const annonce_lecteur* annonce() const { return annonce_; }

    // The day's word, printing and the shipped lists (Unit1_jour.cpp)
    // Ctrl+J: the day's game, or its result once played today.
    void Mot_du_jourClick();
    void Copier_resultat_du_jourClick();
    // A past day's word, chosen in its dialog.
    void Jours_passesClick();
    // While a day's word is played: "Mot du jour n° 42", in a free place.
    Etiquette* Label_mot_du_jour = nullptr;
    // Whether the day's squares show as emoji; fontconfig's answer unless a
    // test sets another.
    void choisir_emoji_en_couleur(std::function<bool()> f) { emoji_en_couleur_ = std::move(f); }
    void Imprimer_la_listeClick();
    void Enregistrer_en_pdfClick();
    // The shipped lists' chooser; its "Mes listes…" is SpeedButton1's dialog.
    void Listes_fourniesClick();
    const etat_mot_du_jour& etat_du_jour() const { return etat_du_jour_; }
    const ::partie_du_jour& partie_du_jour() const { return partie_du_jour_; }
    // The player's day, by the local clock unless a test sets another.
    void choisir_horloge(std::function<jour_calendaire()> horloge) { horloge_ = std::move(horloge); }
    // How the day's word reads its list, off the window's thread: the
    // window's reader unless a test sets another.
    using lecture_du_jour = lecteur_de_la_fenetre::lecture;
    void choisir_lecture_du_jour(lecture_du_jour lecture) { lecteur_.lire_en_arriere_plan_par(std::move(lecture)); }

    // History and web
    void Button1Click(QObject* Sender);
    void Memo1DblClick(QObject* Sender);
    void Button_web_motClick(QObject* Sender);
    void Button_statistiquesClick(QObject* Sender);

    // Commands and options
    void RadioGroup_longueur_motClick(QObject* Sender);
    void RadioGroup_nb_essaisClick(QObject* Sender);
    void Button2Click(QObject* Sender);
    void FormClick(QObject* Sender);
    void FormDblClick(QObject* Sender);
    void Label18DblClick(QObject* Sender);
    // Key set to 0: the key was the window's and goes no further.
    void FormKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void FormKeyPress(QObject* Sender, QChar& Key);
    void FormKeyUp(QObject* Sender, int Key, Qt::KeyboardModifiers Shift);

    // Extracts
    void Button3Click(QObject* Sender);
    void Panel3Click(QObject* Sender);
    void Edit_commencant_parEnter(QObject* Sender);
    void Edit_contenantEnter(QObject* Sender);
    void Edit_commencant_parKeyPress(QObject* Sender, QChar& Key);
    void Edit_contenantKeyPress(QObject* Sender, QChar& Key);
    void Button_extraitClick(QObject* Sender);
    void Memo2DblClick(QObject* Sender);
    void Button_jouer_avec_extraitClick(QObject* Sender);
    void Button_annulerClick(QObject* Sender);

protected:
    void closeEvent(QCloseEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void creer_controles();
    void creer_panneau_extraits();
    void creer_menu();
    void ouvrir_proposition();
    void montrer_aide();
    void relier_evenements();
    void empiler();
    void dire_si_pas_un_nombre(const lecture_reglages& lus, int ligne);
    // A tile shows whether the game has its letter played.
    void extrait_trop_grand();

    // What the session tells.
    int option_essais_choisie() override;
    void panneau_presse() override;
    void tuiles_liberees() override;
    choix_fin_de_partie fin_de_partie_a_dire(const std::string& message) override;
    void recherche_web_demandee() override;
    void sortie_demandee() override;
    void mot_tire_au_sort(const std::string& definition) override;
    void aucun_mot_tire(const message_nommant& message) override;
    void partie_commencee(const partie& p) override;
    void tuile_jouee(int tuile, bool jouee) override;
    void coup_refuse(const message_nommant& message) override;
    void partie_a_montrer(const partie& p, const coup_montre& coup) override;
    void partie_finie(bool gagnee, const std::string& bandeau, const std::string& ligne_historique) override;
    void indice_montre(const indice_donne& indice) override;
    void pas_d_indice(const std::string& raison) override;
    // F2: where the game stands, to the reader and the voice.
    void dire_l_etat_de_la_partie();
    void extraction_commencee() override;
    void extrait_construit(std::optional<std::size_t> nombre) override;
    int option_longueur_choisie() override;
    void liste_en_lecture() override;
    void liste_lue(const std::string& chemin, const resultat_lecture& r) override;
    void liste_ouverte() override;
    void liste_du_jour_en_lecture() override;
    void liste_du_jour_lue(const std::string& chemin, const std::optional<resultat_lecture>& r) override;
    QString bilan_de_la_liste(const std::string& chemin) const;
    void choisir_une_liste(const QString& dossier_de_depart);
    // A list chosen by its path, in the file dialog or among the shipped ones.
    void ouvrir_la_liste_choisie(const QString& chemin);

    // The high-contrast look over the design's colours (Unit1_apparence.cpp).
    void contraster();
    void contraster_tuile(int tuile);
    void contraster_bandeau();
    etat_tuile etat_de_tuile(int tuile) const;

    // Large text (Unit1_grands.cpp).
    std::vector<place_en_grand> disposition_en_grand() const;
    void mettre_en_grand();

    // The day's word (Unit1_jour.cpp).
    jour_calendaire jour_du_joueur() const;
    void lire_etat_du_jour();
    void montrer_resultat_du_jour();
    std::string liste_courante_dans(const std::string& dossier) const;
    std::optional<document_a_imprimer> document_a_imprimer_choisi(const QString& commande, const QString& accepter);
    void montrer_legende_du_jour();
    forme_du_partage forme_a_l_ecran() const;
    // The day's game in play: false when the player keeps it rather than
    // give it up (lost for the day) for what he asked.
    bool abandonner_la_partie_du_jour();
    // The end dialog of the day's game offers its result to copy.
    static constexpr int resultat_copie_du_jour = 4;
    void ajouter_copie_du_jour(DialogueMessage& d, int gauche, int haut);
    void creer_legende_du_jour();
    void avertir_de_la_liste(const QString& message);

    QString chemin_programme_;
    // The one the window reads with when it is given none.
    lecteur_de_fichiers lecteur_de_fichiers_;
    lecteur_de_la_fenetre lecteur_;
    ::seance seance_{*this, lecteur_};
    std::string fichier_parametres_;
    // As read at start-up: what goes back to the file is made over them
    // (lignes_a_ecrire), so that a player who changed nothing finds them as
    // they were.
    lignes_reservees lignes_reservees_;
    ::preferences preferences_;
    couleur_t couleur_ = 0;
    // Whether the banner shows a game won, lost, or none.
    std::optional<bool> bandeau_gagne_;
    // From the moment Memo1 is created.
    std::optional<memo_historique> historique_;
    int marge_droite_label13_ = 0;
    // The start-up reads a list chosen in its dialog twice; the second
    // reading keeps quiet what the first said.
    enum class lecture_de_demarrage { aucune, choix, relecture };
    lecture_de_demarrage lecture_de_demarrage_ = lecture_de_demarrage::aucune;
    QStringList dits_au_choix_;
    // As read from settings line 8; written back only once it changed.
    etat_mot_du_jour etat_du_jour_;
    // Hears the session after the window and the dictation.
    ::partie_du_jour partie_du_jour_{seance_, etat_du_jour_};
    std::function<jour_calendaire()> horloge_;
    std::function<bool()> emoji_en_couleur_ = police_emoji_en_couleur;
    // The options as the day's game started: what a change kept back restores.
    int longueur_du_jour_ = 0;
    int essais_du_jour_ = 0;
    table_commandes commandes_;
    // Class mode.
    joueur_de_classe joueur_{[this] { return seance_.nom_liste(); }};
    std::string fichier_historique_;
    void demarrer_la_classe();
    void montrer_le_joueur();
    void montrer_la_classe();
    void charger_historique(const std::string& fichier);
    bool acces_enseignant();
    QAction* copier_du_jour_ = nullptr;
    QAction* dictee_du_menu_ = nullptr;
    // Before the dictation, which speaks through it, after the sounds.
    voix_de_synthese voix_;
    sons_du_jeu sons_{voix_};
    voix_apres_les_sons voix_apres_les_sons_{voix_, sons_};
    ::dictee dictee_{voix_apres_les_sons_, [] { return QAccessible::isActive(); }};
    // Hears the session last.
    signaux_de_seance signaux_{sons_};
    // Hears the session after the window.
    dictee_de_seance dictee_de_seance_{dictee_, seance_};
    annonce_lecteur* annonce_ = nullptr;
    std::unique_ptr<DispositionEnGrand> grands_;
};

extern TForm1* Form1;
