// SPDX-License-Identifier: GPL-3.0-or-later
#include "paroles.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "textes_partie.hpp"
#include "texte.hpp"

namespace {

// Indexed by the lower-case letter minus 'a', 'a' at 0 and 'z' at 25.
constexpr std::array<std::string_view, 26> noms_ascii = {
    "a",  "b\xE9",  "c\xE9",   "d\xE9",  "e",    "effe",   "g\xE9", "ache",   "i",
    "ji", "ka",     "elle",    "emme",   "enne", "o",      "p\xE9", "cu",     "erre",
    "esse", "t\xE9", "u",      "v\xE9",  "double v\xE9",   "iks",   "i grec", "z\xE8" "de",
};

// Keyed by the lower-case byte; the capitals are brought down to it.
constexpr std::pair<char, std::string_view> noms_accentues[] = {
    {'\xE9', "e accent aigu"},       {'\xE8', "e accent grave"},       {'\xEA', "e accent circonflexe"},
    {'\xEB', "e tr\xE9ma"},          {'\xE0', "a accent grave"},       {'\xE2', "a accent circonflexe"},
    {'\xE4', "a tr\xE9ma"},          {'\xE7', "c\xE9 c\xE9" "dille"},  {'\xEE', "i accent circonflexe"},
    {'\xEF', "i tr\xE9ma"},          {'\xF4', "o accent circonflexe"}, {'\xF6', "o tr\xE9ma"},
    {'\xF9', "u accent grave"},      {'\xFB', "u accent circonflexe"}, {'\xFC', "u tr\xE9ma"},
    {'\xFF', "i grec tr\xE9ma"},     {'\xF1', "enne tilde"},           {'\x9C', "o e coll\xE9s"},
    {'\xE6', "a e coll\xE9s"},
};

// Œ, 16 below œ, is named as œ too.
char minuscule_1252(char c) { return c == '\x8C' ? '\x9C' : en_minuscule_1252(c); }

// Two bytes share a tile when en_majuscule gives both the same byte; the letter's forms in the
// word are gathered through this test.
bool meme_tuile(char a, char b) { return en_majuscule(a) == en_majuscule(b); }


// The forms the letter shows in the mask, each once, in the word's order.
std::string formes_montrees(const partie& p, char lettre) {
    const std::string& cible = p.mot_cible();
    const std::string& masque = p.masque();
    std::string formes;
    // The shown form of the word's i-th letter sits at 2 * i + 1 in the mask; the loop stops at
    // whichever of the two runs out first.
    for (std::size_t i = 0; i < cible.size() && 2 * i + 1 < masque.size(); ++i) {
        const char montree = masque[2 * i + 1];
        if (meme_tuile(cible[i], lettre) && formes.find(montree) == std::string::npos) formes += montree;
    }
    // When no form is found, the letter played is named as it is.
    return formes.empty() ? std::string(1, lettre) : formes;
}

std::string essais_restants(const partie& p) {
    // Nothing is added when the tries are not counted.
    if (!essais_comptes(p)) return {};
    const auto n = p.essais_restants();
    // Only n above 1 takes the plural, so 1 gives ", 1 essai restant" and 0 gives ", 0 essai
    // restant".
    return ", " + std::to_string(n) + (n > 1 ? " essais restants" : " essai restant");
}

}  // namespace

bool lettre_trouvee(const partie& p, char lettre) {
    for (char c : p.mot_cible())
        if (meme_tuile(c, lettre)) return true;
    return false;
}

std::string nom_de_lettre(char c) {
    // Œ is turned into œ first, so both cases find the same entry in noms_accentues.
    const char m = minuscule_1252(c);
    if (m >= 'a' && m <= 'z') return std::string(noms_ascii[static_cast<std::size_t>(m - 'a')]);
    for (const auto& [lettre, nom] : noms_accentues)
        if (lettre == m) return std::string(nom);
    // A byte in neither table is returned as itself, in its own case.
    return std::string(1, c);
}

std::string parole_du_coup(const partie& p, char lettre) {
    if (!lettre_trouvee(p, lettre)) return nom_de_lettre(lettre) + ", rat\xE9";
    std::string parole;
    for (char forme : formes_montrees(p, lettre)) {
        if (!parole.empty()) parole += ", ";
        parole += nom_de_lettre(forme);
    }
    return parole;
}

std::string parole_fin_partie(const partie& p, const std::string& definition) {
    // A definition that is only blanks is left out, and the word is said alone.
    if (sans_blancs(definition).empty()) return p.mot_tire();
    return p.mot_tire() + ". " + definition;
}

std::string lecture_du_coup(const partie& p, char lettre) {
    const bool trouvee = lettre_trouvee(p, lettre);
    std::string lecture = std::string(1, lettre) + (trouvee ? " : trouv\xE9" : " : rat\xE9");
    // The game has just ended: the letter's result comes first, then the outcome and the word.
    if (p.issue() != issue_partie::en_cours) return lecture + ", " + lecture_fin_partie(p, "");
    // A hit is followed by the letters of the word, a miss by the tries left.
    return lecture + (trouvee ? ", " + lecture_des_lettres(p) : essais_restants(p));
}

std::string lecture_de_la_proposition(const partie& p, std::string_view proposition) {
    // A guess that ended the game is read as the outcome and the word alone, without the guess.
    if (p.issue() != issue_partie::en_cours) return lecture_fin_partie(p, "");
    return std::string(proposition) + " : rat\xE9" + essais_restants(p);
}
