// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistiques.hpp"

#include <algorithm>

// Turns the history's game lines into tallies: calculer_statistiques skips any line
// lire_ligne_de_partie rejects, counts wins and losses overall and by word length, and tracks the
// run of wins; the two ratio methods return 0 or none when nothing was counted.
double statistiques::part_gagnee() const { return jouees ? static_cast<double>(gagnees) / jouees : 0.0; }

std::optional<double> statistiques::rates_moyens_des_gagnees() const {
    if (!gagnees) return std::nullopt;
    return static_cast<double>(rates_des_gagnees) / gagnees;
}

statistiques calculer_statistiques(const liste_textes& lignes) {
    statistiques s;
    std::vector<std::string> perdus;
    for (const std::string_view ligne : lignes) {
        const auto p = lire_ligne_de_partie(ligne);
        if (!p) continue;
        ++s.jouees;
        // operator[] makes a zeroed entry for a length seen first.
        resultats_par_longueur& r = s.par_longueur[p->mot.size()];
        if (p->gagnee) {
            ++s.gagnees;
            ++r.gagnees;
            s.rates_des_gagnees += p->rates;
            ++s.serie_en_cours;
            s.meilleure_serie = std::max(s.meilleure_serie, s.serie_en_cours);
        } else {
            ++s.perdues;
            ++r.perdues;
            s.serie_en_cours = 0;
            perdus.push_back(p->mot);
        }
    }
    // Walks losses backwards, so 12 losses keep the 12th down to the 3rd.
    for (auto i = perdus.rbegin(); i != perdus.rend() && s.derniers_perdus.size() < nombre_de_derniers_perdus; ++i)
        s.derniers_perdus.push_back(std::move(*i));
    return s;
}
