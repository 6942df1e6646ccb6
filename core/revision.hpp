// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Review: the words a pupil lost, or won only with a hint, come back until
// each is won twice in a row without one; two draws in three bring one
// back, the third is a new word. A word just missed comes back before
// those already seen again, so that it returns while it is fresh; then the
// one played longest ago.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int gagnees_pour_savoir = 2;
inline constexpr int tirages_par_mot_nouveau = 3;

class revision {
public:
    // A finished game, in the order played.
    void noter(std::string_view mot, bool gagnee, bool avec_indice);
    void oublier() { *this = revision(); }

    // The words to review, first the one to bring back first.
    std::vector<std::string> a_revoir() const;
    // At each draw: whether this one is a new word's turn. Counted only
    // while some word waits, so that a class starts on new words.
    bool tour_de_revision();

private:
    struct etat {
        std::uint64_t entre_le = 0;  // the game that put it back in review
        std::uint64_t joue_le = 0;   // its last game
        int revus = 0;               // games since it came back into review
        int gagnees_sans_aide = 0;
    };
    std::map<std::string, etat, std::less<>> mots_;
    std::uint64_t parties_ = 0;
    std::uint64_t tirages_ = 0;
};

// How well a pupil knows each word played: over its last games, at most
// this many, how many were won without a hint.
inline constexpr int parties_de_maitrise = 5;
struct maitrise_mot {
    std::string mot;
    int sues = 0;
    int jouees = 0;

    bool operator==(const maitrise_mot&) const = default;
};
struct jeu_revise {
    std::string_view mot;
    bool gagnee = false;
    bool avec_indice = false;
};
// From the pupil's games in the order played: each word once, in byte
// order, and the words still to review as the draw brings them back.
struct bilan_revision {
    std::vector<maitrise_mot> maitrises;
    std::vector<std::string> a_revoir;
};
bilan_revision bilan_de_revision(const std::vector<jeu_revise>& jeux);
