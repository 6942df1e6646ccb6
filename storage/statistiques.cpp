// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistiques.hpp"

#include <algorithm>
#include <charconv>

#include "core/partie.hpp"

namespace {

// "<mot>=longueur" is filled up to this many bytes.
constexpr std::size_t largeur_tete = 16;

// A number as std::to_string writes it: digits, no sign, no leading zero.
template <class Entier>
std::optional<Entier> nombre_ecrit(std::string_view texte) {
    if (texte.empty() || texte.front() < '0' || texte.front() > '9') return std::nullopt;
    Entier n{};
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), n);
    if (erreur != std::errc{} || fin != texte.data() + texte.size()) return std::nullopt;
    if (std::to_string(n) != texte) return std::nullopt;
    return n;
}

std::optional<std::int32_t> compte(std::string_view champ, std::string_view unite) {
    if (champ.size() <= unite.size() || !champ.ends_with(unite)) return std::nullopt;
    return nombre_ecrit<std::int32_t>(champ.substr(0, champ.size() - unite.size()));
}

// The last tab-separated field, taken off the end of the line.
std::optional<std::string_view> retirer_dernier_champ(std::string_view& ligne) {
    const std::size_t tab = ligne.rfind('\t');
    if (tab == std::string_view::npos) return std::nullopt;
    const std::string_view champ = ligne.substr(tab + 1);
    ligne = ligne.substr(0, tab);
    return champ;
}

// The word of "<mot>=longueur" and its padding; the length must be the word's.
std::optional<std::string> mot_de_la_tete(std::string_view tete) {
    std::string_view nue = tete.substr(0, tete.find_last_not_of(' ') + 1);
    const std::size_t attendue = nue.size() < largeur_tete ? largeur_tete : nue.size();
    if (tete.size() != attendue || !nue.starts_with('<')) return std::nullopt;
    const std::size_t egal = nue.rfind(">=");
    if (egal == std::string_view::npos) return std::nullopt;
    const auto longueur = nombre_ecrit<std::size_t>(nue.substr(egal + 2));
    const std::string_view mot = nue.substr(1, egal - 1);
    if (!longueur || *longueur != mot.size()) return std::nullopt;
    return std::string(mot);
}

}  // namespace

std::optional<partie_jouee> lire_ligne_de_partie(std::string_view ligne) {
    // From the end: a word may hold a tab of its own.
    const auto faux = retirer_dernier_champ(ligne);
    const auto ok = retirer_dernier_champ(ligne);
    const auto issue = retirer_dernier_champ(ligne);
    if (!faux || !ok || !issue) return std::nullopt;
    if (*issue != resultat_gagne && *issue != resultat_perdu) return std::nullopt;
    const auto reussis = compte(*ok, " ok");
    const auto rates = compte(*faux, " faux");
    auto mot = mot_de_la_tete(ligne);
    if (!reussis || !rates || !mot) return std::nullopt;
    return partie_jouee{std::move(*mot), *issue == resultat_gagne, *reussis, *rates};
}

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
    for (auto i = perdus.rbegin(); i != perdus.rend() && s.derniers_perdus.size() < nombre_de_derniers_perdus; ++i)
        s.derniers_perdus.push_back(std::move(*i));
    return s;
}
