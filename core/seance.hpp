// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's flow, from one owner: the game in play, the word lists (read
// by path through a lecteur_de_listes), the extract and the current list's
// place. The window asks it for what the player did and shows what it is
// told; the dictation and the day's game listen beside it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hasard.hpp"
#include "lecteur_de_listes.hpp"
#include "listes.hpp"
#include "mot_du_jour.hpp"
#include "mot_saisi.hpp"
#include "partie.hpp"
#include "preferences.hpp"
#include "revision.hpp"
#include "sac_de_tirage.hpp"
#include "textes_partie.hpp"

// Who asks for a new game: that decides whether the game in play is
// reported when it has ended.
enum class demande_de_partie {
    panneau,        // "changer de mot": flashes, never reports
    fin_de_partie,  // the game just ended: its dialog comes first
    option,         // a length or tries option: the game is dropped
    liste,          // a list was chosen: the game is dropped
    extrait,        // "2- jouer avec" or "annuler": the game is dropped
    demarrage,      // start-up, or any other caller: nothing is dropped
};

// What became of a request for the day's word.
enum class mot_du_jour_demande {
    joue,
    liste_sans_mot,  // the list has no words: nothing happened
    liste_non_relue  // its list could not be read again, as the observer was told
};

// The player's answer to the end-of-game dialog: the next game follows
// each, after the web look-up or the quit question.
enum class choix_fin_de_partie { continuer, recherche_web, quitter };

// Who made the play that the game shows again. The player's own plays (a
// tile clicked, a letter typed, a whole word) are said to him; a new game,
// a hint and the letters an extract plays at each start are not his.
enum class auteur_du_coup { aucun, tuile, clavier, mot, indice, extrait };

struct coup_montre {
    auteur_du_coup auteur = auteur_du_coup::aucun;
    char lettre = 0;        // a letter's play: the letter, in the list's case
    std::string_view mot;   // a whole word's: the word as typed
};

// A letter the player played himself, which his voice names.
inline bool lettre_du_joueur(const coup_montre& c) {
    return c.auteur == auteur_du_coup::tuile || c.auteur == auteur_du_coup::clavier;
}

// What the session tells, in the order it happens, to each of its
// listeners in turn (the window, the dictation, the day's game...): each
// hears only what it overrides.
class auditeur_seance {
public:
    virtual ~auditeur_seance() = default;

    // The panel "changer de mot" asked for the game: it flashes.
    virtual void panneau_presse() {}
    // A new game is on its way: every tile can be played again.
    virtual void tuiles_liberees() {}
    virtual void recherche_web_demandee() {}
    virtual void sortie_demandee() {}
    // The new word is drawn (maybe empty); its definition goes under the banner.
    virtual void mot_tire_au_sort(const std::string& /*definition*/) {}
    virtual void aucun_mot_tire(const message_nommant& /*message*/) {}
    // The game is set up on the drawn word, before any letter of it is played.
    virtual void partie_commencee(const partie& /*p*/) {}

    // A tile was played: jouee says whether it shows as played.
    virtual void tuile_jouee(int /*tuile*/, bool /*jouee*/) {}
    virtual void coup_refuse(const message_nommant& /*message*/) {}
    // Counts, mask and drawing to show again, after the play coup (none
    // for a new game's first showing).
    virtual void partie_a_montrer(const partie& /*p*/, const coup_montre& /*coup*/) {}
    // The game has just been won or lost: its banner and its history line.
    virtual void partie_finie(bool /*gagnee*/, const std::string& /*bandeau*/,
                              const std::string& /*ligne_historique*/) {}

    // A hint paid for: the definition (the session's), to show while the
    // game goes on, or a letter, whose tile shows it came from a hint. The
    // game to show again follows.
    virtual void indice_montre(const indice_donne& /*indice*/) {}
    // No hint, and why, in French: nothing else changed.
    virtual void pas_d_indice(const std::string& /*raison*/) {}

    // "1- Extraction" is under way: the old extract goes.
    virtual void extraction_commencee() {}
    // The extract is in liste_travail: its count, or none when memory ran out.
    virtual void extrait_construit(std::optional<std::size_t> /*nombre*/) {}
};

// The first listener, the one the session asks: the player's answers.
class observateur_seance : public auditeur_seance {
public:
    // The index selected now in the tries option; asked at each start.
    virtual int option_essais_choisie() = 0;
    // The game that just ended, to report; told only to this listener.
    virtual choix_fin_de_partie fin_de_partie_a_dire(const std::string& message) = 0;

    // The list readings, which the window alone shows.
    // The index selected now in the length option; asked at each reading.
    virtual int option_longueur_choisie() = 0;
    // The list at chemin is being read: the wait shows until liste_lue.
    virtual void liste_en_lecture() = 0;
    // The reading ended, its lists taken when read (their count to show),
    // or what went wrong with it.
    virtual void liste_lue(const std::string& chemin, const resultat_lecture& r) = 0;
    // A list chosen has been read, or not: its place is the session's now,
    // to keep and show before the game on it starts.
    virtual void liste_ouverte() = 0;
    // The day's word reads the list in play whole, then says how it went
    // (none: the reading did not end).
    virtual void liste_du_jour_en_lecture() = 0;
    virtual void liste_du_jour_lue(const std::string& chemin, const std::optional<resultat_lecture>& r) = 0;
};

class seance {
public:
    // Without a reader, a list read is never found (etat_lecture::absent).
    explicit seance(observateur_seance& observateur) : observateur_(observateur), auditeurs_{&observateur} {}
    seance(observateur_seance& observateur, lecteur_de_listes& lecteur)
        : observateur_(observateur), lecteur_(&lecteur), auditeurs_{&observateur} {}
    seance(const seance&) = delete;
    seance& operator=(const seance&) = delete;

    // One more listener, told after those before it, for as long as the
    // session lives.
    void ecouter(auditeur_seance& auditeur) { auditeurs_.push_back(&auditeur); }

    // The current list's place: the path is built from them.
    void choisir_liste(std::string dossier, std::string nom);

    // The spare room of the lists, for a reading to fill.
    listes_de_mots listes_a_remplir();
    // The lists a reading gave (none: the file was missing or unreadable,
    // and everything stays), then a word drawn from them judges the list's
    // case. Taken lists end extract mode and forget the definition.
    void charger_liste(std::optional<listes_de_mots> lues);
    // The current list read through the reader, with the minimum length of
    // the option selected now, and taken as charger_liste takes it.
    void lire_la_liste();
    // The start-up's game: the current list read, then a first game.
    void demarrer();
    // A list chosen by the player: read, then a game on it; what the list
    // in play was is dropped.
    void ouvrir_liste(std::string dossier, std::string nom);
    // The length option changed: the list read again, and a new game.
    void changer_option_longueur();

    // Stops at once when the list has no words.
    void nouvelle_partie(demande_de_partie demande);
    // The tile of index 0 (A) to 25 (Z), by the player unless told otherwise.
    void jouer_tuile(int tuile, auteur_du_coup auteur = auteur_du_coup::tuile);
    // A letter played on its tile, whatever its case; anything else plays nothing.
    void jouer_lettre(char c, auteur_du_coup auteur = auteur_du_coup::clavier);
    // The tries option changed: misses count under its rule, and a new game starts.
    void changer_option_essais();

    // The next step of the hint ladder (the definition first, while not
    // shown), or why there is none.
    void donner_indice();
    // What the next hint would be now (none while hints are off).
    sorte_indice prochain_indice() const;
    // The whole word: right, the game is won as by its last letter; wrong,
    // a miss; a wrong word given again, or nothing typed, does nothing. A
    // text that is no word (mot_saisi.hpp) is refused, for the window to
    // say why, and nothing happens.
    std::optional<message_citant> proposer_mot(const texte_saisi& saisi);
    std::optional<message_citant> proposer_mot(std::string_view texte);
    // A word typed by a player for another: the game in play is dropped,
    // unreported, and a game starts on it in the list's case, with its
    // definition; the next game draws again. False, and nothing happens,
    // for a word that cannot be played.
    bool jouer_mot_ami(std::string_view mot, std::string_view definition);
    // The day's word of the list at chemin (the day's own list, read whole
    // each time, off the window's thread), whatever the list in play, its
    // length option or its extract: the game in play is dropped, unreported,
    // as for a friend's word, and the day's is played in the list's case
    // under the same tries for everyone, with no hint past its definition.
    // Nothing happens unless the word is played.
    mot_du_jour_demande jouer_mot_du_jour(jour_calendaire jour, const std::string& chemin);
    // Whether the game in play is a day's word (today's or a past day's).
    bool partie_du_jour_en_jeu() const { return definition_seule_; }

    // From the next draw, or the next hint; the voice's fields are not the
    // session's.
    void appliquer(const preferences& options);
    const preferences& options() const { return options_; }
    // The pupil's review, which the draw follows when the option is on.
    void reviser_avec(revision* r) { revision_ = r; }
    // The draws of the bag and of the hints' letters; tests seed it.
    void choisir_tirage(tirage t);

    // "2- jouer avec": games are drawn from the extract, whose text (trimmed)
    // is played at each start.
    void commencer_extrait(std::string_view texte);
    // The first game on it: its letters are played twice, the hits of the
    // second pass counted from 0 again.
    void premiere_partie_sur_l_extrait();
    // The whole list again, from the next game.
    void quitter_extrait();
    // "annuler": the whole list again, and a game on it.
    void annuler_extrait();
    // Both texts blank (once trimmed): nothing happens.
    void extraire(std::string_view debut, std::string_view contenu);
    // An extract that could not be shown is dropped.
    void oublier_extrait();

    void changer_mot_recherche(std::string mot) { mot_recherche_ = std::move(mot); }
    // How a byte typed in an extract's edit is written: in the list's case.
    char octet_saisi(char c) const;

    const ::partie& partie() const { return partie_; }
    const listes_de_mots& listes() const { return listes_; }
    const std::string& mot_recherche() const { return mot_recherche_; }
    const std::string& definition() const { return definition_; }
    // The hints taken in the game in play: its letters and its definition.
    std::size_t indices_pris() const { return partie_.lettres_indices().size() + (definition_montree_ ? 1 : 0); }
    // Where the game stands, said on one key (lecture_de_l_etat).
    std::string lecture_de_l_etat() const;
    // The word in play's dictation sentence, and its spelling other than
    // the one played; empty when its line has none.
    const std::string& phrase() const { return phrase_; }
    const std::string& variante() const { return variante_; }
    bool mode_extrait() const { return mode_extrait_; }
    const std::string& motif_extrait() const { return motif_extrait_; }
    const std::string& dossier_liste() const { return dossier_liste_; }
    const std::string& nom_liste() const { return nom_liste_; }
    const std::string& chemin_liste() const { return chemin_liste_; }
    // The file that the lists in play were read from, which a list chosen
    // but not read leaves; empty before any reading.
    const std::string& chemin_des_mots() const { return chemin_des_mots_; }

private:
    void prendre_les_listes(listes_de_mots&& lues);
    resultat_lecture lire(listes_de_mots& l, std::size_t longueur_min);
    void juger_casse();
    void dire_la_fin_de_partie();
    void reveler(const std::string& motif);
    std::string tirer();
    void recommencer_le_sac();
    // du_jour: the day's rules rather than the options'.
    void commencer_sur(std::string mot, bool du_jour = false);
    // A game on a word chosen rather than drawn.
    void jouer_hors_tirage(std::string mot, std::string_view definition, complement_de_mot complement = {},
                           bool du_jour = false);
    // The word's line's complement kept; the word returned in the spelling
    // the preferences choose, the other one kept as the variant.
    std::string garder_complement(std::string mot, complement_de_mot complement);
    void apres_le_coup(resultat_coup r, const coup_montre& coup);
    // Tells every listener in turn.
    template <class... P, class... A>
    void dire(void (auditeur_seance::*evenement)(P...), A&&... a) {
        // By index: a listener may add another while it is told.
        for (std::size_t i = 0; i < auditeurs_.size(); ++i) (auditeurs_[i]->*evenement)(a...);
    }

    observateur_seance& observateur_;
    lecteur_de_listes* lecteur_ = nullptr;
    std::vector<auditeur_seance*> auditeurs_;
    ::partie partie_;
    listes_de_mots listes_;
    std::string mot_recherche_;
    std::string definition_;
    std::string phrase_;
    std::string variante_;
    bool mode_extrait_ = false;
    std::string motif_extrait_;
    std::string dossier_liste_;
    std::string nom_liste_;
    std::string chemin_liste_;
    std::string chemin_des_mots_;
    bool definition_montree_ = false;
    // The day's game: no hint past the definition.
    bool definition_seule_ = false;
    preferences options_;
    revision* revision_ = nullptr;
    sac_de_tirage sac_;
};
