// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game of hangman: the word, the letters played, the tries and the
// outcome. Every text holds Windows-1252 bytes; lengths count bytes.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hasard.hpp"

// The ways of granting tries, in the order of the window's option and of
// the number the settings keep.
enum class regle_essais {
    cinq_vies,
    sept_vies,
    nombre_de_lettres,
    lettres_et_demie,
    sans_limite,
    sans_choix,  // no option selected: the previous game's count is kept
};

// The rule of the option at this index; any index outside 0 to 4 is sans_choix.
regle_essais regle_de_l_option(int index);

enum class issue_partie { en_cours, gagnee, perdue };

enum class resultat_coup {
    refuse_liste_majuscule,
    refuse_liste_minuscule,
    continue_partie,
    gagne,
    perdu,
};

inline bool coup_refuse(resultat_coup r) {
    return r == resultat_coup::refuse_liste_majuscule || r == resultat_coup::refuse_liste_minuscule;
}

inline constexpr const char* resultat_gagne = "gagn\xE9";  // "gagné"
inline constexpr const char* resultat_perdu = "perdu";

// The 26 tiles, A to Z: the letter of a tile in the list's case, and the
// tile of a letter (-1 for a byte that is not an ASCII letter).
inline constexpr int nombre_de_tuiles = 26;
char lettre_de_tuile(int indice, bool liste_minuscule);
int tuile_de_lettre(char lettre);
// The tile a typed character plays: a letter of either case, an accented
// letter as its plain letter (the accent rule of the game's words); -1 for
// anything else, a text of more than one byte included.
int tuile_de_touche(std::string_view touche);

// The next step of the hint ladder.
enum class sorte_indice { aucun, definition, lettre };

struct indice_donne {
    sorte_indice sorte = sorte_indice::aucun;
    char lettre = 0;  // for a letter hint: the letter shown, in the list's case
};

// Why the ladder gives no hint, in the order it asks.
enum class raison_sans_indice { partie_finie, casse_refusee, dernier_essai, derniere_lettre };

class partie {
public:
    // Sets a game up for a word just drawn, exactly as the list wrote it.
    // The list's case (changer_de_liste) decides how found letters show and
    // which plays are refused.
    void commencer(std::string mot_tire, regle_essais regle);
    // The word's other accepted spelling, which a whole-word guess wins
    // too, until the next game.
    void admettre_variante(std::string variante) { variante_ = std::move(variante); }

    // lettre: the played tile's letter, in the list's case. The tile counts
    // as played even when the play is refused, and a game that has ended
    // can still be played on: each play decides the outcome again.
    resultat_coup jouer(char lettre);

    // The word drawn after a list load and the case it gives the list. The
    // game in play goes on against its own target until the next start.
    void changer_de_liste(std::string mot_tire, bool liste_minuscule);
    // Misses count under this rule from now on; the tries granted change at
    // the next start.
    void changer_de_regle(regle_essais regle) { regle_ = regle; }
    // The outcome will not be reported; a finished game reads as in play.
    void oublier_issue() { issue_ = issue_partie::en_cours; }
    // The first game on an extract plays its letters a second time, with
    // its hits counted from 0 again.
    void recompter_reussis() { nb_reussis_ = 0; }

    // Hints come in order: the word's definition when it has one not yet
    // shown (the caller knows the definition), then one hidden letter at a
    // time. A hint costs one try, nothing under sans_limite, and never ends
    // the game, so there is none (aucun):
    //  - unless the game is in play with a letter still hidden;
    //  - on a word whose plays the list's case refuses;
    //  - while a single try is left, under a rule where hints cost one;
    //  - for a letter, unless two distinct letters are hidden and two tiles
    //    are left: the last letter is always the player's to find.
    sorte_indice prochain_indice(bool definition_connue, bool definition_montree) const;
    // The first of the reasons above that holds, when prochain_indice gives none.
    raison_sans_indice pourquoi_sans_indice() const;
    // Takes the next hint and pays for it. A letter hint shows the letter at
    // all its places, drawn among the hidden ones; its tile counts as played
    // but not as a hit. The caller shows a definition hint itself.
    indice_donne indice(bool definition_connue, bool definition_montree);
    // Draws the letter of a letter hint; the system's generator by default.
    void choisir_tirage(tirage t) { tirage_ = std::move(t); }
    // Whether this letter's tile was shown by a hint, and those letters in
    // the list's case, in the order given.
    bool lettre_par_indice(char lettre) const;
    const std::string& lettres_indices() const { return lettres_indices_; }
    // The hints taken in this game, the definition among them.
    std::int32_t nb_indices() const { return nb_indices_; }
    // Whether the tile's letter is in the word, accents folded.
    bool tuile_dans_le_mot(int tuile) const;
    // The distinct letters of the word still hidden, as upper-case tiles in
    // alphabet order.
    std::string lettres_cachees() const;

    // The whole word guessed. It compares as the tiles do: accents folded,
    // ASCII case ignored, spaces, hyphens and apostrophes exactly as the word
    // has them; bytes up to 32 around it are dropped. Right: the game is won
    // and each distinct letter still hidden counts one hit, its tile played.
    // Wrong: one miss, costing a try as a missed tile does, and the guess is
    // kept in mots_faux. A word the list's case refuses refuses the guess as
    // it refuses a tile, whatever the game's state, changing nothing (there
    // is no tile to count). Otherwise nothing happens, and nothing is
    // returned, for an empty guess, a wrong guess already made (compared
    // folded), or a game not in play.
    std::optional<resultat_coup> proposer_mot(std::string_view texte);
    // The wrong guesses, trimmed, in the order given.
    const std::vector<std::string>& mots_faux() const { return mots_faux_; }

    bool lettre_jouee(char lettre) const;
    issue_partie issue() const { return issue_; }
    // "gagné", "perdu", or empty while the game is in play.
    std::string resultat_partie() const;
    // "<mot>=longueur" filled to 16 bytes, then the outcome and the counts.
    std::string ligne_historique() const;

    const std::string& mot_tire() const { return mot_tire_; }
    const std::string& mot_cible() const { return mot_cible_; }
    const std::string& lettres_trouvees() const { return lettres_trouvees_; }
    const std::string& masque() const { return masque_; }
    const std::string& lettres_fausses() const { return lettres_fausses_; }
    bool liste_minuscule() const { return liste_minuscule_; }
    regle_essais regle() const { return regle_; }
    std::int32_t nb_essais() const { return nb_essais_; }
    std::int32_t essais_restants() const { return essais_restants_; }
    std::int32_t nb_reussis() const { return nb_reussis_; }
    std::int32_t nb_rates() const { return nb_rates_; }
    std::int32_t lettres_restantes() const { return lettres_restantes_; }

private:
    // The reasons that keep any hint back, the first that holds.
    std::optional<raison_sans_indice> refus_d_indice() const;
    std::string construire_masque() const;
    void accorder_essais();
    void decider_issue();
    resultat_coup selon_l_issue() const;
    std::optional<resultat_coup> refus_de_casse() const;
    bool en_jeu() const;
    std::array<bool, 256> lettres_montrees() const;
    void jouer_tuile(int tuile);
    void reveler_le_mot();

    std::string mot_tire_;
    std::string mot_cible_;
    std::string variante_;
    std::string lettres_trouvees_;
    std::string masque_;
    std::string lettres_fausses_;
    bool liste_minuscule_ = false;
    regle_essais regle_ = regle_essais::sans_choix;
    std::int32_t nb_essais_ = 0;
    std::int32_t essais_restants_ = 0;
    std::int32_t nb_reussis_ = 0;
    std::int32_t nb_rates_ = 0;
    std::int32_t lettres_restantes_ = 0;
    issue_partie issue_ = issue_partie::en_cours;
    std::array<bool, nombre_de_tuiles> jouees_{};
    std::string lettres_indices_;
    std::int32_t nb_indices_ = 0;
    std::vector<std::string> mots_faux_;
    tirage tirage_ = tirage_du_systeme();
};
