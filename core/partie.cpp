// SPDX-License-Identifier: GPL-3.0-or-later
#include "partie.hpp"

#include <algorithm>

#include "ligne_partie.hpp"
#include "texte.hpp"

namespace {

// True only for the 52 ASCII letters, so bytes above 127 (accented Windows-1252 letters) never map
// to a tile here.
bool lettre_ascii(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The count that stands for unlimited tries. accorder_essais leaves it out of the cap of 25, and
// texte_essais_restants shows "---" for any count above 1000.
constexpr std::int32_t essais_sans_limite = 9999;

// longueur is the byte length of the folded word, and the division truncates: a 7-byte word under
// lettres_et_demie gets 3 × 7 / 2 = 10. sans_choix returns actuel, the previous game's count.
std::int64_t essais_de_la_regle(regle_essais regle, std::int64_t longueur, std::int64_t actuel) {
    switch (regle) {
        case regle_essais::cinq_vies: return 5;
        case regle_essais::sept_vies: return 7;
        case regle_essais::nombre_de_lettres: return longueur;
        case regle_essais::lettres_et_demie: return 3 * longueur / 2;
        case regle_essais::sans_limite: return essais_sans_limite;
        case regle_essais::sans_choix: break;
    }
    return actuel;
}

}  // namespace

// Indexes 0 to 4 map onto the enum in declaration order. Negative indexes, and indexes of 5 or
// more, give sans_choix.
regle_essais regle_de_l_option(int index) {
    if (index < 0 || index > static_cast<int>(regle_essais::sans_limite)) return regle_essais::sans_choix;
    return static_cast<regle_essais>(index);
}

// indice must be 0 to 25. For example, 2 in a lower-case list gives 'c'.
char lettre_de_tuile(int indice, bool liste_minuscule) {
    return static_cast<char>((liste_minuscule ? 'a' : 'A') + indice);
}

// A letter of either case gives its place in the alphabet ('c' and 'C' both give 2); any other
// byte gives -1.
int tuile_de_lettre(char lettre) { return lettre_ascii(lettre) ? en_majuscule(lettre) - 'A' : -1; }

// The key's text is folded before it is mapped, so an accented letter plays its plain letter's
// tile.
int tuile_de_touche(std::string_view touche) {
    return touche.size() == 1 ? tuile_de_lettre(sans_accents(touche).front()) : -1;
}

// mot_tire_ keeps the drawn spelling for display, and mot_cible_ is the folded form used in every
// comparison. It must be set before construire_masque and accorder_essais, because both read it.
void partie::commencer(std::string mot_tire, regle_essais regle) {
    mot_tire_ = std::move(mot_tire);
    regle_ = regle;
    mot_cible_ = sans_accents(mot_tire_);
    lettres_trouvees_.clear();
    // The last game's hints must not show in the new mask.
    lettres_indices_.clear();
    nb_indices_ = 0;
    // Built after both letter sets are cleared, so every letter of the new word shows as '_'.
    masque_ = construire_masque();
    // Must come before essais_restants_ copies nb_essais_. Under sans_choix this keeps the last
    // game's count, clamped again.
    accorder_essais();
    essais_restants_ = nb_essais_;
    nb_reussis_ = 0;
    nb_rates_ = 0;
    lettres_fausses_.clear();
    // Counts tiles not yet played. decider_issue ends the game as lost when this reaches 0.
    lettres_restantes_ = nombre_de_tuiles;
    issue_ = issue_partie::en_cours;
    jouees_.fill(false);
    mots_faux_.clear();
    variante_.clear();
}

// A count below 2 becomes 3: a 1-letter word under nombre_de_lettres gets 3, and the initial 0
// under sans_choix also gets 3. A count of 26 or more becomes 25: a 20-letter word under
// lettres_et_demie gets 30, which becomes 25.
void partie::accorder_essais() {
    // 64 bits: a word of a huge list line must not overflow 3 × L.
    std::int64_t essais = essais_de_la_regle(regle_, static_cast<std::int64_t>(mot_cible_.size()), nb_essais_);
    if (essais < 2) essais = 3;
    if (essais != essais_sans_limite && essais >= 26) essais = 25;
    nb_essais_ = static_cast<std::int32_t>(essais);
}

// mot_cible_ is left alone, but the mask of a lower-case list and ligne_historique both read
// mot_tire_.
void partie::changer_de_liste(std::string mot_tire, bool liste_minuscule) {
    mot_tire_ = std::move(mot_tire);
    liste_minuscule_ = liste_minuscule;
}

// The folded target is compared with its all-upper and all-lower forms. A word with no ASCII
// letter equals both forms, so it is refused under either case.
std::optional<resultat_coup> partie::refus_de_casse() const {
    if (liste_minuscule_) {
        if (mot_cible_ == majuscules(mot_cible_)) return resultat_coup::refuse_liste_majuscule;
    } else {
        if (mot_cible_ == minuscules(mot_cible_)) return resultat_coup::refuse_liste_minuscule;
    }
    return std::nullopt;
}

// The tile counter drops and the tile is marked before the refusal check, so a refused play still
// uses up a tile.
resultat_coup partie::jouer(char lettre) {
    --lettres_restantes_;
    if (const int t = tuile_de_lettre(lettre); t >= 0) jouees_[static_cast<std::size_t>(t)] = true;
    if (const auto refus = refus_de_casse()) return *refus;

    // In a lower-case list, hits are stored in lower case. The match upper-cases both sides, so
    // case never decides a hit.
    const char jouee = liste_minuscule_ ? en_minuscule(lettre) : lettre;
    const char cherchee = en_majuscule(jouee);
    const bool touche = std::any_of(mot_cible_.begin(), mot_cible_.end(),
                                    [cherchee](char c) { return en_majuscule(c) == cherchee; });
    if (touche) {
        lettres_trouvees_ += jouee;
        ++nb_reussis_;
    } else {
        // Each miss after the first is preceded by " ,", so X then Z give "X ,Z".
        if (!lettres_fausses_.empty()) lettres_fausses_ += " ,";
        lettres_fausses_ += lettre;
        // Under sans_limite the count stays at 9999, so only running out of tiles can end the
        // game.
        if (regle_ != regle_essais::sans_limite) --essais_restants_;
        ++nb_rates_;
    }
    // Must come before decider_issue, which looks for '_' in the mask.
    masque_ = construire_masque();
    decider_issue();
    return selon_l_issue();
}

resultat_coup partie::selon_l_issue() const {
    switch (issue_) {
        case issue_partie::gagnee: return resultat_coup::gagne;
        case issue_partie::perdue: return resultat_coup::perdu;
        case issue_partie::en_cours: break;
    }
    return resultat_coup::continue_partie;
}

// A word completed by the 26th tile is lost: no tile is left.
void partie::decider_issue() {
    // The game stays in play while a '_' remains and both tries and tiles are left. With no '_' it
    // is won only if both are still left; every other case is lost. For example, a miss on the
    // last try leaves 0 tries, so the game is lost.
    const bool encore = essais_restants_ != 0 && lettres_restantes_ != 0;
    if (masque_.find('_') != std::string::npos && encore)
        issue_ = issue_partie::en_cours;
    else
        issue_ = encore ? issue_partie::gagnee : issue_partie::perdue;
}

// A byte that is not a letter is never reported as played.
bool partie::lettre_jouee(char lettre) const {
    const int t = tuile_de_lettre(lettre);
    return t >= 0 && jouees_[static_cast<std::size_t>(t)];
}

// Indexed by the upper-cased byte. Letters found and letters given by hints both show in the mask.
std::array<bool, 256> partie::lettres_montrees() const {
    std::array<bool, 256> montree{};
    for (char c : lettres_trouvees_) montree[static_cast<unsigned char>(en_majuscule(c))] = true;
    for (char c : lettres_indices_) montree[static_cast<unsigned char>(en_majuscule(c))] = true;
    return montree;
}

// Each byte of the target is preceded by a space, which doubles the length. Spaces, hyphens and
// apostrophes show as they are, hidden letters show as '_', and shown letters follow the list's
// case. For example, "CHAT" with C and T found gives " C _ _ T".
std::string partie::construire_masque() const {
    const std::array<bool, 256> trouvee = lettres_montrees();

    std::string masque;
    masque.reserve(2 * mot_cible_.size());
    for (std::size_t i = 0; i < mot_cible_.size(); ++i) {
        const char b = mot_cible_[i];
        masque += ' ';
        if (!lettre_ascii(b)) {
            masque += b;
        } else if (!trouvee[static_cast<unsigned char>(en_majuscule(b))]) {
            masque += '_';
        } else if (liste_minuscule_) {
            // A list load may have drawn another word since the start.
            masque += i < mot_tire_.size() ? mot_tire_[i] : b;
        } else {
            masque += en_majuscule(b);
        }
    }
    return masque;
}

// Empty while the game is in play.
std::string partie::resultat_partie() const {
    switch (issue_) {
        case issue_partie::gagnee: return resultat_gagne;
        case issue_partie::perdue: return resultat_perdu;
        case issue_partie::en_cours: break;
    }
    return {};
}

// Uses mot_tire_, which changer_de_liste may have replaced since the start.
std::string partie::ligne_historique() const {
    return ligne_de_partie(mot_tire_, resultat_partie(), nb_reussis_, nb_rates_);
}
