// SPDX-License-Identifier: GPL-3.0-or-later
#include "preferences.hpp"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace {

struct paire {
    std::string_view cle, valeur;
};

std::string_view sans_espaces(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Each non-empty piece between ';', split at its first '='; a piece with no
// '=' is a key with no value, which no key of ours accepts.
template <class Fonction>
void pour_chaque_paire(std::string_view ligne, Fonction&& f) {
    while (!ligne.empty()) {
        const auto fin = ligne.find(';');
        const std::string_view morceau = ligne.substr(0, fin);
        ligne = fin == std::string_view::npos ? std::string_view() : ligne.substr(fin + 1);
        if (sans_espaces(morceau).empty()) continue;
        const auto egal = morceau.find('=');
        const std::string_view cle = sans_espaces(morceau.substr(0, egal));
        const std::string_view valeur = egal == std::string_view::npos ? std::string_view() : morceau.substr(egal + 1);
        f(morceau, paire{cle, sans_espaces(valeur)});
    }
}

std::optional<bool> booleen(std::string_view v) {
    if (v == "0") return false;
    if (v == "1") return true;
    return std::nullopt;
}

std::string texte_booleen(bool b) { return b ? "1" : "0"; }

// One key of ours: how a line's value sets it, and how it is written.
struct cle_connue {
    int ligne;  // 0 for settings line 6
    std::string_view nom;
    std::function<bool(std::string_view, preferences&)> lire;
    std::function<std::string(const preferences&)> ecrire;
};

template <class Lecture, class Champ>
std::function<bool(std::string_view, preferences&)> lecture(Lecture l, Champ champ) {
    return [l, champ](std::string_view v, preferences& p) {
        const auto valeur = l(v);
        if (valeur) champ(p) = *valeur;
        return valeur.has_value();
    };
}

const std::vector<cle_connue>& cles() {
    static const std::vector<cle_connue> toutes = {
        {0, "indices", lecture(booleen, [](preferences& p) -> bool& { return p.indices; }),
         [](const preferences& p) { return texte_booleen(p.indices); }},
        // Written as the player sees it: repeats allowed or not.
        {0, "repetitions",
         [](std::string_view v, preferences& p) {
             const auto b = booleen(v);
             if (b) p.sans_repetition = !*b;
             return b.has_value();
         },
         [](const preferences& p) { return texte_booleen(!p.sans_repetition); }},
        {1, "voix_fin", lecture(booleen, [](preferences& p) -> bool& { return p.voix_fin; }),
         [](const preferences& p) { return texte_booleen(p.voix_fin); }},
        {1, "nommer_lettres", lecture(booleen, [](preferences& p) -> bool& { return p.nommer_lettres; }),
         [](const preferences& p) { return texte_booleen(p.nommer_lettres); }},
        {1, "dictee", lecture(booleen, [](preferences& p) -> bool& { return p.dictee; }),
         [](const preferences& p) { return texte_booleen(p.dictee); }},
    };
    return toutes;
}

const cle_connue* trouver(int ligne, std::string_view nom) {
    for (const auto& c : cles())
        if (c.ligne == ligne && c.nom == nom) return &c;
    return nullptr;
}

constexpr int lignes_utilisees = 2;

}  // namespace

preferences lire_preferences(const lignes_de_preferences& lignes) {
    const preferences defaut;
    preferences p;
    for (int l = 0; l < lignes_utilisees; ++l) {
        pour_chaque_paire(lignes[static_cast<std::size_t>(l)], [&](std::string_view, paire pr) {
            const auto* c = trouver(l, pr.cle);
            if (c && !c->lire(pr.valeur, p)) c->lire(c->ecrire(defaut), p);
        });
    }
    return p;
}

void ecrire_preferences(const preferences& p, lignes_de_preferences& lignes) {
    const preferences defaut;
    for (int l = 0; l < lignes_utilisees; ++l) {
        std::string& ligne = lignes[static_cast<std::size_t>(l)];
        std::vector<std::string_view> inconnues;
        pour_chaque_paire(ligne, [&](std::string_view morceau, paire pr) {
            if (!trouver(l, pr.cle)) inconnues.push_back(morceau);
        });

        std::string ecrite;
        bool tout_par_defaut = true;
        for (const auto& c : cles()) {
            if (c.ligne != l) continue;
            const std::string valeur = c.ecrire(p);
            tout_par_defaut = tout_par_defaut && valeur == c.ecrire(defaut);
            if (!ecrite.empty()) ecrite += ';';
            ecrite.append(c.nom).append("=").append(valeur);
        }
        for (const auto morceau : inconnues) ecrite.append(";").append(morceau);
        ligne = tout_par_defaut && inconnues.empty() ? std::string() : std::move(ecrite);
    }
}
