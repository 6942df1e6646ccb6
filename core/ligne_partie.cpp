// SPDX-License-Identifier: GPL-3.0-or-later
#include "ligne_partie.hpp"

#include <charconv>

#include "partie.hpp"

namespace {

// A number as std::to_string writes it: digits, no sign, no leading zero.
template <class Entier>
std::optional<Entier> nombre_ecrit(std::string_view texte) {
    // The first-digit test rejects a sign or a space. from_chars must consume the whole text. The
    // round trip through to_string rejects leading zeros: "007" parses to 7, but "7" is not "007".
    if (texte.empty() || texte.front() < '0' || texte.front() > '9') return std::nullopt;
    Entier n{};
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), n);
    if (erreur != std::errc{} || fin != texte.data() + texte.size()) return std::nullopt;
    if (std::to_string(n) != texte) return std::nullopt;
    return n;
}

std::optional<std::int32_t> compte(std::string_view champ, std::string_view unite) {
    // The field must be longer than its unit, so " ok" alone is refused. "12 ok" gives 12.
    if (champ.size() <= unite.size() || !champ.ends_with(unite)) return std::nullopt;
    return nombre_ecrit<std::int32_t>(champ.substr(0, champ.size() - unite.size()));
}

// The last field, taken off the end of the line.
std::optional<std::string_view> retirer_dernier_champ(std::string_view& ligne) {
    // Only the last tab splits the line. With no tab, nothing is returned and the line is left
    // unchanged.
    const std::size_t tab = ligne.rfind(separateur_champs_partie);
    if (tab == std::string_view::npos) return std::nullopt;
    const std::string_view champ = ligne.substr(tab + 1);
    ligne = ligne.substr(0, tab);
    return champ;
}

// The word of "<mot>=longueur" and its padding; the length must be the word's.
std::optional<std::string> mot_de_la_tete(std::string_view tete) {
    // Trailing spaces are trimmed. The head must then be exactly 16 bytes, or exactly its trimmed
    // size when that is longer. So "<chat>=4" is accepted only with its 8 padding spaces.
    std::string_view nue = tete.substr(0, tete.find_last_not_of(' ') + 1);
    const std::size_t attendue = nue.size() < largeur_tete_partie ? largeur_tete_partie : nue.size();
    if (tete.size() != attendue || !nue.starts_with(debut_mot_partie)) return std::nullopt;
    // The last ">=" is searched for, so a word may contain one itself. In "<chat>=4", egal is 5,
    // the word is "chat", and "4" must equal its 4 bytes.
    const std::size_t egal = nue.rfind(fin_mot_partie);
    if (egal == std::string_view::npos) return std::nullopt;
    const auto longueur = nombre_ecrit<std::size_t>(nue.substr(egal + fin_mot_partie.size()));
    const std::string_view mot = nue.substr(1, egal - 1);
    if (!longueur || *longueur != mot.size()) return std::nullopt;
    return std::string(mot);
}

void ajouter_compte(std::string& ligne, std::int32_t n, std::string_view unite) {
    ligne += separateur_champs_partie;
    ligne += std::to_string(n);
    ligne += unite;
}

}  // namespace

// "chat", "gagné", 3, 1 gives "<chat>=4", then 8 spaces, then the result, " 3 ok" and " 1 faux",
// each field after a tab.
std::string ligne_de_partie(std::string_view mot, std::string_view resultat, std::int32_t reussis,
                            std::int32_t rates) {
    std::string ligne(1, debut_mot_partie);
    ligne.append(mot).append(fin_mot_partie).append(std::to_string(mot.size()));
    if (ligne.size() < largeur_tete_partie) ligne.append(largeur_tete_partie - ligne.size(), ' ');
    ligne += separateur_champs_partie;
    ligne += resultat;
    ajouter_compte(ligne, reussis, unite_reussis);
    ajouter_compte(ligne, rates, unite_rates);
    return ligne;
}

std::optional<partie_jouee> lire_ligne_de_partie(std::string_view ligne) {
    // From the end: a word may hold a tab of its own.
    const auto faux = retirer_dernier_champ(ligne);
    const auto ok = retirer_dernier_champ(ligne);
    const auto resultat = retirer_dernier_champ(ligne);
    if (!faux || !ok || !resultat) return std::nullopt;
    // A line written while its game was being played, with an empty result, reads as nothing.
    if (*resultat != resultat_gagne && *resultat != resultat_perdu) return std::nullopt;
    const auto reussis = compte(*ok, unite_reussis);
    const auto rates = compte(*faux, unite_rates);
    auto mot = mot_de_la_tete(ligne);
    if (!reussis || !rates || !mot) return std::nullopt;
    return partie_jouee{std::move(*mot), *resultat == resultat_gagne, *reussis, *rates};
}
