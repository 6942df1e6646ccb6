// SPDX-License-Identifier: GPL-3.0-or-later
#include "revision.hpp"

#include <algorithm>
#include <tuple>

// Every call advances parties_, which serves as the clock. A loss or a hinted win puts the word in
// with both stamps at this game, or for a word already there counts a review and resets its
// streak. A clean win of a word not under review changes nothing.
void revision::noter(std::string_view mot, bool gagnee, bool avec_indice) {
    ++parties_;
    auto m = mots_.find(mot);
    if (!gagnee || avec_indice) {
        if (m == mots_.end()) {
            mots_.emplace(std::string(mot), etat{parties_, parties_, 0, 0});
        } else {
            ++m->second.revus;
            m->second.joue_le = parties_;
            m->second.gagnees_sans_aide = 0;
        }
        return;
    }
    if (m == mots_.end()) return;
    // On the second clean win in a row (gagnees_pour_savoir) the word leaves review.
    if (++m->second.gagnees_sans_aide >= gagnees_pour_savoir) {
        mots_.erase(m);
        return;
    }
    ++m->second.revus;
    m->second.joue_le = parties_;
}

std::vector<std::string> revision::a_revoir() const {
    std::vector<std::pair<std::tuple<bool, std::uint64_t, std::uint64_t>, std::string>> ordre;
    for (const auto& [mot, e] : mots_) {
        // Not yet seen again first, the earliest missed first; then the one
        // played longest ago.
        const bool revu = e.revus > 0;
        // false sorts before true, so words not yet seen again come first by entre_le, then the
        // others by joue_le; entre_le, then the word, break ties.
        ordre.push_back({{revu, revu ? e.joue_le : e.entre_le, e.entre_le}, mot});
    }
    std::sort(ordre.begin(), ordre.end());
    std::vector<std::string> mots;
    for (auto& [cle, mot] : ordre) mots.push_back(std::move(mot));
    return mots;
}

bool revision::tour_de_revision() {
    if (mots_.empty()) return false;
    // With draws counted 1, 2, 3, this returns true, false on the third; nothing is counted while
    // no word waits.
    return ++tirages_ % tirages_par_mot_nouveau != 0;
}

bilan_revision bilan_de_revision(const std::vector<jeu_revise>& jeux) {
    std::map<std::string_view, std::vector<bool>> sues_par_mot;
    revision r;
    for (const jeu_revise& j : jeux) {
        sues_par_mot[j.mot].push_back(j.gagnee && !j.avec_indice);
        r.noter(j.mot, j.gagnee, j.avec_indice);
    }
    bilan_revision b;
    for (const auto& [mot, sues] : sues_par_mot) {
        // At most the last parties_de_maitrise games count: a word played 7 times is judged on its
        // last 5.
        const auto debut = sues.end() - std::min<std::ptrdiff_t>(parties_de_maitrise, std::ssize(sues));
        b.maitrises.push_back({std::string(mot), static_cast<int>(std::count(debut, sues.end(), true)),
                               static_cast<int>(sues.end() - debut)});
    }
    b.a_revoir = r.a_revoir();
    return b;
}
