// SPDX-License-Identifier: GPL-3.0-or-later
#include "listes_fournies.hpp"

#include <algorithm>
#include <array>

#include "texte.hpp"

namespace {

struct niveau_nomme {
    std::string_view fichier;
    niveau_de_liste niveau;
};

// The older three graded lists and the four named for the school cycles,
// which replace them: either set sorts in its order.
constexpr std::array niveaux{
    niveau_nomme{"liste d\xE9" "butant.txt", {0, "premiers mots"}},
    niveau_nomme{"liste interm\xE9" "diaire.txt", {1, "niveau interm\xE9" "diaire"}},
    niveau_nomme{"liste avanc\xE9.txt", {2, "niveau avanc\xE9"}},
    niveau_nomme{"liste CP-CE1.txt", {3, "cycle 2, 6-8 ans"}},
    niveau_nomme{"liste CE2-CM2.txt", {4, "cycle 3, 8-11 ans"}},
    niveau_nomme{"liste 6e-3e.txt", {5, "cycles 3-4, 11-15 ans"}},
    niveau_nomme{"liste A1-A2.txt", {6, "adultes qui apprennent le fran\xE7" "ais"}},
};

constexpr std::string_view extension = ".txt";
constexpr std::string_view prefixe = "liste ";
constexpr std::size_t nombre_d_exemples = 3;

// ".txt" is removed only when a name remains before it, so ".txt" alone stays whole.
std::string_view sans_extension(std::string_view nom)
{
    if (nom.size() > extension.size() && nom.ends_with(extension)) nom.remove_suffix(extension.size());
    return nom;
}

// Blank lines read as empty words: they are no words to count or show.
std::vector<std::string_view> mots_non_vides(const listes_de_mots& l)
{
    std::vector<std::string_view> mots;
    mots.reserve(l.liste_mots.count());
    for (std::string_view mot : l.liste_mots)
        if (!mot.empty()) mots.push_back(mot);
    return mots;
}

// Words spread through the list, each from the middle of its third.
std::vector<std::string> exemples_de(const std::vector<std::string_view>& mots)
{
    // The pick is index (2i+1)n/(2·pris). With n = 10 and pris = 3, that gives words 1, 5 and 8.
    // With n = 2, it gives 0 and 1. An empty list gives no example.
    const std::size_t n = mots.size();
    std::vector<std::string> exemples;
    const std::size_t pris = std::min(n, nombre_d_exemples);
    for (std::size_t i = 0; i < pris; ++i) exemples.emplace_back(mots[(2 * i + 1) * n / (2 * pris)]);
    return exemples;
}

// Sorting ignores case and accents, so an accented name ranks next to its plain form.
// se_range_avant breaks ties on the raw name.
std::string cle_de_tri(const std::string& nom) { return minuscules(sans_accents(nom)); }

}  // namespace

std::optional<niveau_de_liste> niveau_de(std::string_view nom_de_fichier)
{
    // Only an exact file name from the table has a level. Any other list is a theme.
    for (const niveau_nomme& n : niveaux)
        if (n.fichier == nom_de_fichier) return n.niveau;
    return std::nullopt;
}

std::string nom_sans_extension(std::string_view nom_de_fichier) { return std::string(sans_extension(nom_de_fichier)); }

std::string nom_court(std::string_view nom_de_fichier)
{
    std::string_view nom = sans_extension(nom_de_fichier);
    // "liste " is removed only when a name follows it.
    if (nom.size() > prefixe.size() && nom.starts_with(prefixe)) nom.remove_prefix(prefixe.size());
    return std::string(nom);
}

std::string texte_nombre_de_mots(std::size_t n)
{
    std::string chiffres = std::to_string(n);
    // The thousands apart, on one line.
    for (std::size_t i = chiffres.size(); i > 3; i -= 3) chiffres.insert(i - 3, "\xA0");
    // 0 and 1 take "mot", and 2 and more take "mots".
    return chiffres + (n >= 2 ? " mots" : " mot");
}

description_de_liste decrire_liste(std::string_view nom_de_fichier, const listes_de_mots& l)
{
    description_de_liste d;
    d.nom = nom_court(nom_de_fichier);
    d.niveau = niveau_de(nom_de_fichier);
    d.groupe = d.niveau ? groupe_de_liste::niveaux : groupe_de_liste::themes;
    // The count and the examples come from non-empty words only, so blank lines never show.
    const std::vector<std::string_view> mots = mots_non_vides(l);
    d.nombre_mots = mots.size();
    d.exemples = exemples_de(mots);
    return d;
}

bool se_range_avant(const description_de_liste& a, const description_de_liste& b)
{
    // Themes come before levels. Levels go by rank, and lists of the same rank go by name.
    if (a.groupe != b.groupe) return a.groupe == groupe_de_liste::themes;
    if (a.niveau && b.niveau && a.niveau->rang != b.niveau->rang) return a.niveau->rang < b.niveau->rang;
    const std::string ca = cle_de_tri(a.nom), cb = cle_de_tri(b.nom);
    return ca != cb ? ca < cb : a.nom < b.nom;
}

std::string_view titre_du_groupe(groupe_de_liste g)
{
    return g == groupe_de_liste::themes ? std::string_view("Th\xE8mes") : std::string_view("Niveaux");
}

std::string ligne_des_exemples(const description_de_liste& d)
{
    std::string ligne;
    for (const std::string& mot : d.exemples) {
        if (!ligne.empty()) ligne += ", ";
        ligne += mot;
    }
    return ligne;
}

std::string texte_de_la_liste(const description_de_liste& d)
{
    std::string texte = d.nom;
    // Only a level list names its audience.
    if (d.niveau) texte += ", " + std::string(d.niveau->public_vise);
    texte += ", " + texte_nombre_de_mots(d.nombre_mots);
    // The examples follow only when the list has any word.
    if (!d.exemples.empty()) texte += "\xA0: " + ligne_des_exemples(d);
    return texte;
}
