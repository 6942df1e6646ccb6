// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game of hangman: the word, the letters played, the tries and the
// outcome. Every text holds Windows-1252 bytes; lengths count bytes.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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

class partie {
public:
    // Sets a game up for a word just drawn, exactly as the list wrote it.
    // The list's case (changer_de_liste) decides how found letters show and
    // which plays are refused.
    void commencer(std::string mot_tire, regle_essais regle);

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
    std::string construire_masque() const;
    void accorder_essais();
    void decider_issue();

    std::string mot_tire_;
    std::string mot_cible_;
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
};
