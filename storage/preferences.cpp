// SPDX-License-Identifier: GPL-3.0-or-later
#include "preferences.hpp"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/paires.hpp"

namespace {

std::optional<bool> booleen(std::string_view v) {
    if (v == "0") return false;
    if (v == "1") return true;
    return std::nullopt;
}

std::string texte_booleen(bool b) { return b ? "1" : "0"; }

// One key of ours: how a line's value sets it, and how it is written.
struct cle_connue {
    int ligne;
    std::string_view nom;
    std::function<bool(std::string_view, preferences&)> lire;
    std::function<std::string(const preferences&)> ecrire;
    // A later key is written only off its default, so that the lines of a
    // player who never set it stay as they were.
    bool omise_par_defaut = false;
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
        {ligne_preferences_de_partie, "indices", lecture(booleen, [](preferences& p) -> bool& { return p.indices; }),
         [](const preferences& p) { return texte_booleen(p.indices); }},
        // Written as the player sees it: repeats allowed or not.
        {ligne_preferences_de_partie, "repetitions",
         [](std::string_view v, preferences& p) {
             const auto b = booleen(v);
             if (b) p.sans_repetition = !*b;
             return b.has_value();
         },
         [](const preferences& p) { return texte_booleen(!p.sans_repetition); }},
        // Class mode.
        {ligne_preferences_de_partie, "classe", lecture(booleen, [](preferences& p) -> bool& { return p.mode_classe; }),
         [](const preferences& p) { return texte_booleen(p.mode_classe); }, true},
        {ligne_preferences_de_partie, "revision", lecture(booleen, [](preferences& p) -> bool& { return p.revision; }),
         [](const preferences& p) { return texte_booleen(p.revision); }, true},
        {ligne_preferences_de_voix, "voix_fin", lecture(booleen, [](preferences& p) -> bool& { return p.voix_fin; }),
         [](const preferences& p) { return texte_booleen(p.voix_fin); }},
        {ligne_preferences_de_voix, "nommer_lettres", lecture(booleen, [](preferences& p) -> bool& { return p.nommer_lettres; }),
         [](const preferences& p) { return texte_booleen(p.nommer_lettres); }},
        {ligne_preferences_de_voix, "dictee", lecture(booleen, [](preferences& p) -> bool& { return p.dictee; }),
         [](const preferences& p) { return texte_booleen(p.dictee); }},
        {ligne_preferences_de_voix, "sons", lecture(booleen, [](preferences& p) -> bool& { return p.sons; }),
         [](const preferences& p) { return texte_booleen(p.sons); }, true},
        // Hits and misses in colours of their own on the tiles.
        {ligne_preferences_de_partie, "couleurs_resultat",
         lecture(booleen, [](preferences& p) -> bool& { return p.couleurs_resultat; }),
         [](const preferences& p) { return texte_booleen(p.couleurs_resultat); }, true},
        // Written only when set, so that a line holding other keys keeps
        // its bytes while it stays off.
        {ligne_preferences_de_partie, "contraste", lecture(booleen, [](preferences& p) -> bool& { return p.contraste_eleve; }),
         [](const preferences& p) { return texte_booleen(p.contraste_eleve); }, true},
        // The spelling a word is played in.
        {ligne_preferences_de_partie, "rectifiee",
         lecture(booleen, [](preferences& p) -> bool& { return p.orthographe_rectifiee; }),
         [](const preferences& p) { return texte_booleen(p.orthographe_rectifiee); }, true},
        // Large text: written only when set, like the contrast.
        {ligne_preferences_de_partie, "grands", lecture(booleen, [](preferences& p) -> bool& { return p.grands_caracteres; }),
         [](const preferences& p) { return texte_booleen(p.grands_caracteres); }, true},
    };
    return toutes;
}

const cle_connue* trouver(int ligne, std::string_view nom) {
    for (const auto& c : cles())
        if (c.ligne == ligne && c.nom == nom) return &c;
    return nullptr;
}

constexpr int lignes_des_preferences[] = {ligne_preferences_de_partie, ligne_preferences_de_voix};

// A piece blank once trimmed is no pair; one with no '=' is a key with no
// value, which no key of ours accepts.
bool vide(const paire_cle_valeur& p) { return p.cle.empty() && !p.avec_egal; }

}  // namespace

preferences lire_preferences(const lignes_reservees& lignes) {
    const preferences defaut;
    preferences p;
    for (const int l : lignes_des_preferences) {
        for (const paire_cle_valeur& pr : paires_cle_valeur(ligne_reservee(lignes, l))) {
            const auto* c = vide(pr) ? nullptr : trouver(l, pr.cle);
            if (c && !c->lire(pr.valeur, p)) c->lire(c->ecrire(defaut), p);
        }
    }
    return p;
}

void ecrire_preferences(const preferences& p, lignes_reservees& lignes) {
    const preferences defaut;
    for (const int l : lignes_des_preferences) {
        std::string& ligne = ligne_reservee(lignes, l);
        std::vector<std::string_view> inconnues;
        for (const paire_cle_valeur& pr : paires_cle_valeur(ligne))
            if (!vide(pr) && !trouver(l, pr.cle)) inconnues.push_back(pr.morceau);

        std::string ecrite;
        bool tout_par_defaut = true;
        for (const auto& c : cles()) {
            if (c.ligne != l) continue;
            const std::string valeur = c.ecrire(p);
            const bool par_defaut = valeur == c.ecrire(defaut);
            tout_par_defaut = tout_par_defaut && par_defaut;
            if (c.omise_par_defaut && par_defaut) continue;
            if (!ecrite.empty()) ecrite += ';';
            ecrite.append(c.nom).append("=").append(valeur);
        }
        for (const auto morceau : inconnues) ecrite.append(";").append(morceau);
        ligne = tout_par_defaut && inconnues.empty() ? std::string() : std::move(ecrite);
    }
}
