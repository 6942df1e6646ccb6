// SPDX-License-Identifier: GPL-3.0-or-later
// The hints of a game and the tiles they show.
#include <algorithm>
#include <array>

#include "partie.hpp"
#include "texte.hpp"

// The game goes on only while all four hold: the outcome is undecided, the mask still shows an
// '_', tries remain and letters remain. Any one of them failing ends it.
bool partie::en_jeu() const {
    return issue_ == issue_partie::en_cours && masque_.find('_') != std::string::npos && essais_restants_ != 0 &&
           lettres_restantes_ != 0;
}

// Each tile of the target word whose upper-case letter is not yet shown is marked once, and the
// result lists the tiles in tile order rather than word order. For example, "ALLER" with L shown
// gives its A, E and R tiles, each once. Bytes with no tile (t < 0) are skipped.
std::string partie::lettres_cachees() const {
    const std::array<bool, 256> montree = lettres_montrees();
    std::array<bool, nombre_de_tuiles> cachee{};
    for (char c : mot_cible_) {
        const int t = tuile_de_lettre(c);
        if (t >= 0 && !montree[static_cast<unsigned char>(en_majuscule(c))]) cachee[static_cast<std::size_t>(t)] = true;
    }
    std::string lettres;
    for (int t = 0; t < nombre_de_tuiles; ++t)
        if (cachee[static_cast<std::size_t>(t)]) lettres += lettre_de_tuile(t, false);
    return lettres;
}

// A tile played for the player, by a hint or a whole word: a tile already
// played is not counted twice, so that no tile count runs out on it.
void partie::jouer_tuile(int tuile) {
    auto& jouee = jouees_[static_cast<std::size_t>(tuile)];
    if (jouee) return;
    jouee = true;
    // The guard keeps the count from going below zero.
    if (lettres_restantes_ > 0) --lettres_restantes_;
}

// The checks run in a fixed order, and the first one that fails gives the reason. Under a try
// limit a hint costs one try, so fewer than two tries left refuses it and a hint never spends the
// last try.
std::optional<raison_sans_indice> partie::refus_d_indice() const {
    if (!en_jeu()) return raison_sans_indice::partie_finie;
    if (refus_de_casse()) return raison_sans_indice::casse_refusee;
    if (regle_ != regle_essais::sans_limite && essais_restants_ < 2) return raison_sans_indice::dernier_essai;
    return std::nullopt;
}

// A known definition that is not yet shown comes before any letter. A letter needs at least two
// distinct hidden tiles and two letters left, so a hint never uncovers the last letter.
sorte_indice partie::prochain_indice(bool definition_connue, bool definition_montree) const {
    if (refus_d_indice()) return sorte_indice::aucun;
    if (definition_connue && !definition_montree) return sorte_indice::definition;
    if (lettres_cachees().size() >= 2 && lettres_restantes_ >= 2) return sorte_indice::lettre;
    return sorte_indice::aucun;
}

// With no refusal, the only remaining reason prochain_indice gives aucun is that at most one
// letter is left.
raison_sans_indice partie::pourquoi_sans_indice() const {
    return refus_d_indice().value_or(raison_sans_indice::derniere_lettre);
}

// Both kinds of hint cost one try under a limit, and both count in nb_indices_. A refused hint
// costs nothing.
indice_donne partie::indice(bool definition_connue, bool definition_montree) {
    indice_donne donne{prochain_indice(definition_connue, definition_montree)};
    if (donne.sorte == sorte_indice::aucun) return donne;
    if (regle_ != regle_essais::sans_limite) --essais_restants_;
    ++nb_indices_;
    if (donne.sorte == sorte_indice::lettre) {
        const std::string cachees = lettres_cachees();
        // The draw is clamped to the last index. cachees holds at least two letters here, because
        // prochain_indice required it.
        const std::size_t k = std::min(tirage_(cachees.size()), cachees.size() - 1);
        const int t = tuile_de_lettre(cachees[k]);
        donne.lettre = lettre_de_tuile(t, liste_minuscule_);
        // The letter is kept for lettre_par_indice. The tile is then played, and the mask is
        // rebuilt so it shows the tile.
        lettres_indices_ += donne.lettre;
        jouer_tuile(t);
        masque_ = construire_masque();
    }
    return donne;
}

// The comparison is by tile, not by byte, so any letter sharing a hinted letter's tile counts. A
// byte with no tile never does.
bool partie::lettre_par_indice(char lettre) const {
    const int t = tuile_de_lettre(lettre);
    return t >= 0 && std::any_of(lettres_indices_.begin(), lettres_indices_.end(),
                                 [t](char c) { return tuile_de_lettre(c) == t; });
}

bool partie::tuile_dans_le_mot(int tuile) const {
    return tuile >= 0 &&
           std::any_of(mot_cible_.begin(), mot_cible_.end(), [tuile](char c) { return tuile_de_lettre(c) == tuile; });
}
