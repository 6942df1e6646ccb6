// SPDX-License-Identifier: GPL-3.0-or-later
#include "impression_liste.hpp"

#include "regles_listes.hpp"

#include <algorithm>
#include <unordered_map>

#include "listes_fournies.hpp"
#include "texte.hpp"

namespace {

constexpr std::string_view tiret = " \x97 ";  // an em dash

// These are ASCII letters, the bytes from 0xC0 up less two, and seven bytes below 0xA0. Spaces,
// hyphens, apostrophes and digits are not letters: they stay as written in the boxes and are not
// counted.
bool est_une_lettre(char c)
{
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')) return true;
    if (u >= 0xC0) return u != 0xD7 && u != 0xF7;
    // Š Œ Ž š œ ž Ÿ
    return u == 0x8A || u == 0x8C || u == 0x8E || u == 0x9A || u == 0x9C || u == 0x9E || u == 0x9F;
}

// Its accent aside; the joined letters file under their first.
char premiere_lettre_simple(char c)
{
    switch (static_cast<unsigned char>(c)) {
        // The joined letters are mapped here, before sans_accents and en_majuscule see the byte.
        case 0x8C: case 0x9C: return 'O';  // Œ œ
        case 0xC6: case 0xE6: return 'A';  // Æ æ
        default: return en_majuscule(sans_accents(std::string_view(&c, 1))[0]);
    }
}

std::string nom_du_document(std::string_view nom_liste, const choix_d_impression& c)
{
    const std::string nom = nom_sans_extension(nom_liste);
    switch (c.etendue) {
        case etendue_a_imprimer::extrait: return "extrait de " + nom;
        case etendue_a_imprimer::lettres: {
            // The bounds may come in either order: premiere M and derniere C name the document
            // from C to M.
            const char de = std::min(c.premiere, c.derniere), a = std::max(c.premiere, c.derniere);
            return nom + ", lettres " + de + " \xE0 " + a;
        }
        case etendue_a_imprimer::liste: break;
    }
    return nom;
}

struct mot_et_definition {
    std::string_view mot, definition;
};

std::vector<mot_et_definition> mots_de_la_liste(const listes_de_mots& l, bool rectifiee)
{
    std::vector<mot_et_definition> mots;
    const std::size_t n = l.liste_mots.count();
    mots.reserve(n);
    // A word past the end of the definitions list gets an empty definition.
    for (std::size_t i = 0; i < n; ++i)
        mots.push_back({mot_dans_l_orthographe(l, i, rectifiee),
                        i < l.liste_definitions.count() ? l.liste_definitions[i] : std::string_view()});
    return mots;
}

// An extract keeps only its words: their definitions are the list's.
std::vector<mot_et_definition> mots_de_l_extrait(const listes_de_mots& l, bool rectifiee)
{
    // By the word as the list writes it, which the extract holds.
    std::unordered_map<std::string_view, mot_et_definition> entrees;
    const std::vector<mot_et_definition> ecrits = mots_de_la_liste(l, rectifiee);
    // Each word is keyed as the list writes it, while its value holds the spelling chosen by
    // rectifiee. For a word the list holds twice, emplace keeps the first.
    for (std::size_t i = 0; i < ecrits.size(); ++i) entrees.emplace(l.liste_mots[i], ecrits[i]);
    std::vector<mot_et_definition> mots;
    for (std::string_view mot : l.liste_travail) {
        const auto trouve = entrees.find(mot);
        // A word of the extract that the list lacks is printed as the extract holds it, with no
        // definition.
        mots.push_back(trouve == entrees.end() ? mot_et_definition{mot, {}} : trouve->second);
    }
    return mots;
}

std::vector<mot_et_definition> mots_choisis(const listes_de_mots& l, const choix_d_impression& c)
{
    if (c.etendue == etendue_a_imprimer::extrait) return mots_de_l_extrait(l, c.rectifiee);
    std::vector<mot_et_definition> mots = mots_de_la_liste(l, c.rectifiee);
    if (c.etendue == etendue_a_imprimer::lettres)
        std::erase_if(mots, [&c](const mot_et_definition& m) { return !commence_entre(m.mot, c.premiere, c.derniere); });
    return mots;
}

// Both 0 and 1 take the singular: 1 gives "1 lettre", 12 gives "12 lettres".
std::string texte_nombre_de_lettres(std::size_t n) { return std::to_string(n) + (n >= 2 ? "\xA0lettres" : "\xA0lettre"); }

// The index counts from 0 and the printed number from 1: index 2 gives "3. ".
std::string numero(std::size_t i) { return std::to_string(i + 1) + ". "; }

std::vector<partie_a_imprimer> parties_de_la_fiche(const std::vector<mot_et_definition>& mots, const std::string& titre)
{
    partie_a_imprimer fiche{titre, {}, {}}, corrige{titre + std::string(tiret) + "corrig\xE9", {}, {}};
    for (std::size_t i = 0; i < mots.size(); ++i) {
        const std::string_view mot = mots[i].mot;
        // The sheet shows the boxes and the letter count beside the definition; the answers, under
        // the same numbers, show only the word.
        fiche.articles.push_back({numero(i) + cases_du_mot(mot) + "  (" + texte_nombre_de_lettres(nombre_de_lettres(mot)) + ")",
                                  std::string(mots[i].definition)});
        corrige.articles.push_back({numero(i) + std::string(mot), {}});
    }
    return {fiche, corrige};
}

}  // namespace

std::string cases_du_mot(std::string_view mot)
{
    std::string cases;
    // This starts as if after a blank, so leading spaces add nothing and a run of spaces makes one
    // gap. For "le chat" the result is two boxes, a three-space gap, then four boxes, with the
    // boxes of a word joined by the byte 0xA0.
    bool apres_un_blanc = true;
    for (char c : mot) {
        if (c == ' ') {
            // Three spaces: the gap between two words shows, and may break.
            if (!apres_un_blanc) cases += "   ";
            apres_un_blanc = true;
            continue;
        }
        if (!apres_un_blanc) cases += '\xA0';
        cases += est_une_lettre(c) ? '_' : c;
        apres_un_blanc = false;
    }
    while (cases.ends_with(' ')) cases.pop_back();
    return cases;
}

std::size_t nombre_de_lettres(std::string_view mot) { return std::size_t(std::count_if(mot.begin(), mot.end(), est_une_lettre)); }

bool commence_entre(std::string_view mot, char premiere, char derniere)
{
    // An empty word never matches, nor does one whose simplified first character is not a capital
    // from A to Z, such as a digit.
    if (mot.empty()) return false;
    const char lettre = premiere_lettre_simple(mot.front());
    return lettre >= 'A' && lettre <= 'Z' && lettre >= std::min(premiere, derniere) &&
           lettre <= std::max(premiere, derniere);
}

std::string titre_du_document(std::string_view nom, std::size_t nombre)
{
    return std::string(nom) + std::string(tiret) + texte_nombre_de_mots(nombre);
}

document_a_imprimer document_de(const listes_de_mots& l, std::string_view nom_liste, const choix_d_impression& c)
{
    document_a_imprimer d;
    d.nom = nom_du_document(nom_liste, c);
    const std::vector<mot_et_definition> mots = mots_choisis(l, c);
    const std::string titre = titre_du_document(d.nom, mots.size());
    // A worksheet gives two parts, the sheet and then its answers. The other contents give one
    // part, with empty texts for mots_seuls.
    if (c.contenu == contenu_a_imprimer::fiche) {
        d.parties = parties_de_la_fiche(mots, titre);
    } else {
        partie_a_imprimer p{titre, {}, {}};
        const bool definitions = c.contenu == contenu_a_imprimer::mots_et_definitions;
        for (const mot_et_definition& m : mots)
            p.articles.push_back({std::string(m.mot), definitions ? std::string(m.definition) : std::string()});
        d.parties.push_back(std::move(p));
    }
    // Both branches leave at least one part. Only the first part, the sheet for a worksheet, gets
    // the name line.
    if (c.ligne_eleve)
        d.parties.front().ligne_eleve = "Nom\xA0: ______________________________      Date\xA0: ________________";
    return d;
}
