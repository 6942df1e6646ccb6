// SPDX-License-Identifier: GPL-3.0-or-later
// The whole word guessed at once.
#include <algorithm>

#include "partie.hpp"
#include "texte.hpp"

namespace {

// As the tiles see a word: no accents, no case.
std::string forme_comparee(std::string_view mot) { return majuscules(sans_accents(mot)); }

}  // namespace

void partie::reveler_le_mot() {
    for (char tuile : lettres_cachees()) {
        const int t = tuile_de_lettre(tuile);
        lettres_trouvees_ += lettre_de_tuile(t, liste_minuscule_);
        ++nb_reussis_;
        jouer_tuile(t);
    }
    masque_ = construire_masque();
}

std::optional<resultat_coup> partie::proposer_mot(std::string_view texte) {
    const std::string_view mot = sans_blancs(texte);
    if (mot.empty()) return std::nullopt;
    // Before the game's state, as a tile's play: such a word refuses all.
    if (const auto refus = refus_de_casse()) return refus;
    if (!en_jeu()) return std::nullopt;

    const std::string propose = forme_comparee(mot);
    if (propose == forme_comparee(mot_cible_) || (!variante_.empty() && propose == forme_comparee(variante_))) {
        reveler_le_mot();
        // Won even when the tiles it played were the last ones: the word is
        // whole, no tile decided it.
        issue_ = issue_partie::gagnee;
        return resultat_coup::gagne;
    }
    const bool deja = std::any_of(mots_faux_.begin(), mots_faux_.end(),
                                  [&](const std::string& faux) { return forme_comparee(faux) == propose; });
    if (deja) return std::nullopt;
    mots_faux_.emplace_back(mot);
    if (regle_ != regle_essais::sans_limite) --essais_restants_;
    ++nb_rates_;
    decider_issue();
    return selon_l_issue();
}
