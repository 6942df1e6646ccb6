// SPDX-License-Identifier: GPL-3.0-or-later
// Guards every list shipped in dictionnaires/: its bytes as the game reads
// them, its size, definitions that never give the answer away, and the
// levels graded by how hard their words are to spell and find. The checks
// of their wording are scripts/verifier_listes.py's.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/codage.hpp"
#include "core/difficulte.hpp"
#include "system/fichier.hpp"
#include "core/texte.hpp"
#include "core/regles_listes.hpp"
#include "lists/liste_mots.hpp"

namespace {

const std::string dossier_listes = TRILVANE_DICTIONNAIRES;
// Debian's French word list (package wfrench), for the spelling of single words.
const std::string mots_francais = "/usr/share/dict/french";

enum class sorte { thematique, niveau, du_jour };

struct liste_fournie {
    const char* nom_test;
    const char* fichier;
    sorte genre;
};

void PrintTo(const liste_fournie& l, std::ostream* o) { *o << l.fichier; }

const liste_fournie listes_fournies[] = {
    {"animaux", "liste animaux.txt", sorte::thematique},
    {"corps_et_sante", "liste corps et santé.txt", sorte::thematique},
    {"maison", "liste maison.txt", sorte::thematique},
    {"cuisine_et_aliments", "liste cuisine et aliments.txt", sorte::thematique},
    {"nature_et_meteo", "liste nature et météo.txt", sorte::thematique},
    {"metiers", "liste métiers.txt", sorte::thematique},
    {"ecole", "liste école.txt", sorte::thematique},
    {"sports_et_loisirs", "liste sports et loisirs.txt", sorte::thematique},
    {"transports_et_voyages", "liste transports et voyages.txt", sorte::thematique},
    {"vetements", "liste vêtements.txt", sorte::thematique},
    {"sentiments_et_caractere", "liste sentiments et caractère.txt", sorte::thematique},
    {"la_ville", "liste la ville.txt", sorte::thematique},
    {"cp_ce1", "liste CP-CE1.txt", sorte::niveau},
    {"ce2_cm2", "liste CE2-CM2.txt", sorte::niveau},
    {"sixieme_troisieme", "liste 6e-3e.txt", sorte::niveau},
    {"a1_a2", "liste A1-A2.txt", sorte::niveau},
    {"mots_du_jour", "mots du jour.txt", sorte::du_jour},
};

// From the youngest pupils to the adults learning French.
const char* const niveaux[] = {"liste CP-CE1.txt", "liste CE2-CM2.txt", "liste 6e-3e.txt", "liste A1-A2.txt"};

struct bornes {
    std::size_t minimum, maximum;
};

bornes bornes_de(sorte s) {
    switch (s) {
        case sorte::thematique: return {150, 300};
        case sorte::niveau: return {150, 250};
        case sorte::du_jour: return {365, 2000};  // a year at least before a word comes back
    }
    return {};
}

constexpr std::size_t longueur_maximale_definition = 90;

struct entree {
    std::string mot;
    std::string definition;
    std::string phrase;    // for the dictation
    std::string variante;  // the other 1990 spelling
};

// The lines between CR LF; a last line without one counts too.
std::vector<std::string_view> lignes_crlf(std::string_view octets) {
    std::vector<std::string_view> lignes;
    while (!octets.empty()) {
        const std::size_t fin = octets.find("\r\n");
        lignes.push_back(octets.substr(0, fin));
        octets.remove_prefix(fin == std::string_view::npos ? octets.size() : fin + 2);
    }
    return lignes;
}

// "mot;définition;phrase;variante", the last two optional.
std::vector<entree> entrees_de(std::string_view octets) {
    std::vector<entree> entrees;
    for (std::string_view ligne : lignes_crlf(octets)) {
        std::string champs[4];
        for (std::size_t i = 0; i < 4; ++i) {
            const std::size_t sep = i == 3 ? std::string_view::npos : ligne.find(';');
            champs[i] = std::string(ligne.substr(0, sep));
            if (sep == std::string_view::npos) break;
            ligne.remove_prefix(sep + 1);
        }
        entrees.push_back({champs[0], champs[1], champs[2], champs[3]});
    }
    return entrees;
}

bool octet_de_mot(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

// As a whole word only: "ail" is no hint inside "travail".
bool contient_le_mot(std::string_view definition, std::string_view mot) {
    const std::string d = minuscules(definition), m = minuscules(mot);
    for (std::size_t i = d.find(m); i != std::string::npos; i = d.find(m, i + 1)) {
        const bool debut = i == 0 || !octet_de_mot(d[i - 1]);
        const bool fin = i + m.size() == d.size() || !octet_de_mot(d[i + m.size()]);
        if (debut && fin) return true;
    }
    return false;
}

bool mot_seul(std::string_view mot) { return mot.find_first_of(" -'") == std::string_view::npos; }

// Debian's list writes the ligature as two letters ("coeur"), French as one.
std::string sans_ligature(std::string s) {
    for (std::size_t i = s.find("\xC5\x93"); i != std::string::npos; i = s.find("\xC5\x93", i)) s.replace(i, 2, "oe");
    return s;
}

// The single words that Debian's list lacks, as the list writes them;
// nothing when that list is missing or empty.
std::optional<std::vector<std::string>> absents_du_dictionnaire(const std::vector<entree>& entrees) {
    std::map<std::string, std::string> formes;  // a spelling looked for, and the word written so
    for (const entree& e : entrees) {
        if (!mot_seul(e.mot)) continue;
        formes.emplace(cp1252_vers_utf8(e.mot), e.mot);
        formes.emplace(sans_ligature(cp1252_vers_utf8(e.mot)), e.mot);
    }
    std::ifstream f(mots_francais);
    std::set<std::string> trouves;
    bool lu = false;
    for (std::string ligne; std::getline(f, ligne); lu = true) {
        if (const auto i = formes.find(ligne); i != formes.end()) trouves.insert(i->second);
    }
    if (!lu) return std::nullopt;
    std::vector<std::string> absents;
    for (const entree& e : entrees) {
        if (mot_seul(e.mot) && !trouves.count(e.mot)) absents.push_back(e.mot);
    }
    return absents;
}

class ListeFournie : public testing::TestWithParam<liste_fournie> {
protected:
    void SetUp() override {
        chemin = dossier_listes + "/" + GetParam().fichier;
        contenu = lire_fichier(chemin);
        if (contenu.etat != etat_lecture::lu) GTEST_SKIP() << "liste absente (PresenceDeListe en échec) : " << chemin;
        entrees = entrees_de(contenu.octets);
    }
    std::string chemin;
    contenu_fichier contenu;
    std::vector<entree> entrees;
};

// A missing list fails here, once; the checks of its content skip it.
class PresenceDeListe : public testing::TestWithParam<liste_fournie> {};

TEST_P(PresenceDeListe, FichierPresent) {
    EXPECT_TRUE(fichier_existe(dossier_listes + "/" + GetParam().fichier)) << "liste manquante : " << GetParam().fichier;
}

TEST_P(ListeFournie, LignesEnCrLfSansBomNiLigneVide) {
    const std::string& o = contenu.octets;
    ASSERT_FALSE(o.empty());
    EXPECT_NE(o.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(o.substr(o.size() - std::min<std::size_t>(2, o.size())), "\r\n") << "dernière ligne sans CR LF";
    std::size_t numero = 0;
    for (std::string_view ligne : lignes_crlf(o)) {
        ++numero;
        EXPECT_FALSE(ligne.empty()) << "ligne vide " << numero;
        EXPECT_EQ(ligne.find_first_of("\r\n"), std::string_view::npos) << "CR ou LF seul, ligne " << numero;
        const auto separateurs = std::count(ligne.begin(), ligne.end(), ';');
        EXPECT_TRUE(separateurs >= 1 && separateurs <= 3) << "ligne " << numero << " : " << ligne;
        // The reader takes a first comma for the separator: the definition
        // would end there. The sentence, after the second ';', may hold one.
        const std::size_t deuxieme = ligne.find(';', ligne.find(';') + 1);
        EXPECT_EQ(ligne.substr(0, deuxieme).find(','), std::string_view::npos) << "ligne " << numero << " : " << ligne;
        if (separateurs == 3) {
            EXPECT_EQ(ligne.substr(ligne.rfind(';')).find(','), std::string_view::npos)
                << "ligne " << numero << " : " << ligne;
        }
        EXPECT_EQ(sans_blancs(ligne), ligne) << "blancs aux bords, ligne " << numero;
    }
}

TEST_P(ListeFournie, OctetsDeWindows1252) {
    const std::string_view indefinis = "\x81\x8D\x8F\x90\x9D";
    std::size_t position = 0;
    for (const char c : contenu.octets) {
        const auto u = static_cast<unsigned char>(c);
        EXPECT_EQ(indefinis.find(c), std::string_view::npos) << "octet " << int(u) << " indéfini, position " << position;
        EXPECT_TRUE(u >= 0x20 || c == '\r' || c == '\n') << "contrôle " << int(u) << ", position " << position;
        EXPECT_NE(u, 0x7F) << "position " << position;
        ++position;
    }
}

TEST_P(ListeFournie, NombreDEntreesSelonSaSorte) {
    const bornes b = bornes_de(GetParam().genre);
    EXPECT_GE(entrees.size(), b.minimum);
    EXPECT_LE(entrees.size(), b.maximum);
}

TEST_P(ListeFournie, AucunMotEnDouble) {
    std::set<std::string> vus;
    for (const entree& e : entrees) EXPECT_TRUE(vus.insert(e.mot).second) << e.mot;
}

TEST_P(ListeFournie, DefinitionsCourtesQuiNeDonnentPasLeMot) {
    for (const entree& e : entrees) {
        EXPECT_FALSE(sans_blancs(e.definition).empty()) << e.mot;
        EXPECT_LE(e.definition.size(), longueur_maximale_definition) << e.mot;
        EXPECT_FALSE(contient_le_mot(e.definition, e.mot)) << e.mot << " : " << e.definition;
    }
}

TEST_P(ListeFournie, MotsSeulsConnusDuDictionnaireFrancais) {
    const auto absents = absents_du_dictionnaire(entrees);
    if (!absents) GTEST_SKIP() << mots_francais << " absent ou vide : installer le paquet wfrench";
    std::string liste;
    for (const std::string& mot : *absents) liste += " " + cp1252_vers_utf8(mot);
    EXPECT_LE(absents->size() * 100, entrees.size()) << absents->size() << " mots inconnus, plus de 1 % :" << liste;
}

TEST_P(ListeFournie, LueParLeJeuEntreeParEntree) {
    listes_de_mots etat;
    ASSERT_EQ(lire_liste(etat, chemin, longueur_minimale(0)).etat, etat_lecture::lu);
    ASSERT_EQ(etat.liste_mots.count(), entrees.size());
    ASSERT_EQ(etat.liste_definitions.count(), entrees.size());
    for (std::size_t i = 0; i < entrees.size(); ++i) {
        EXPECT_EQ(etat.liste_mots[i], entrees[i].mot);
        EXPECT_EQ(etat.liste_definitions[i], entrees[i].definition) << entrees[i].mot;
        EXPECT_EQ(etat.complements.de(i).phrase, entrees[i].phrase) << entrees[i].mot;
        EXPECT_EQ(etat.complements.de(i).variante, entrees[i].variante) << entrees[i].mot;
    }
}

// A level's words are dictated to pupils: each has its sentence, which
// uses it.
TEST(ListesFournies, ChaqueMotDUnNiveauASaPhrase) {
    for (const char* nom : niveaux) {
        const contenu_fichier c = lire_fichier(dossier_listes + "/" + nom);
        ASSERT_EQ(c.etat, etat_lecture::lu) << nom;
        for (const entree& e : entrees_de(c.octets)) {
            EXPECT_FALSE(sans_blancs(e.phrase).empty()) << nom << " : " << e.mot;
            const std::string debut = minuscules(e.mot.substr(0, std::max<std::size_t>(3, e.mot.size() * 2 / 3)));
            EXPECT_NE(minuscules(e.phrase).find(debut), std::string::npos) << nom << " : " << e.mot << " : " << e.phrase;
        }
    }
}

// Each level's words are, on average, harder to spell and find than the
// level's before.
TEST(ListesFournies, NiveauxDeDifficulteCroissante) {
    double precedente = -1;
    for (const char* nom : niveaux) {
        const contenu_fichier c = lire_fichier(dossier_listes + "/" + nom);
        ASSERT_EQ(c.etat, etat_lecture::lu) << nom;
        const std::vector<entree> entrees = entrees_de(c.octets);
        ASSERT_FALSE(entrees.empty()) << nom;
        double total = 0;
        for (const entree& e : entrees) total += difficulte_du_mot(e.mot);
        const double moyenne = total / static_cast<double>(entrees.size());
        EXPECT_GT(moyenne, precedente) << nom;
        precedente = moyenne;
    }
}

// The day's words: one common noun each, of 5 to 9 letters, whose
// definition holds neither the word nor its stem (its letters less the last
// three, four at least, accents aside: "boulanger" in "boulangerie").
TEST(ListesFournies, MotsDuJourSansLeurRadical) {
    const contenu_fichier c = lire_fichier(dossier_listes + "/mots du jour.txt");
    ASSERT_EQ(c.etat, etat_lecture::lu);
    for (const entree& e : entrees_de(c.octets)) {
        EXPECT_TRUE(e.mot.size() >= 5 && e.mot.size() <= 9 && mot_seul(e.mot)) << e.mot;
        EXPECT_EQ(minuscules(e.mot), e.mot);
        const std::string mot = minuscules(sans_accents(e.mot));
        const std::string radical = mot.substr(0, std::max<std::size_t>(4, mot.size() - 3));
        EXPECT_EQ(minuscules(sans_accents(e.definition)).find(radical), std::string::npos) << e.mot << " : " << e.definition;
    }
}

// And longer, on average.
TEST(ListesFournies, NiveauxDeLongueurCroissante) {
    double precedente = 0;
    for (const char* nom : niveaux) {
        const contenu_fichier c = lire_fichier(dossier_listes + "/" + nom);
        ASSERT_EQ(c.etat, etat_lecture::lu) << nom;
        const std::vector<entree> entrees = entrees_de(c.octets);
        ASSERT_FALSE(entrees.empty()) << nom;
        double total = 0;
        for (const entree& e : entrees) total += static_cast<double>(e.mot.size());
        const double moyenne = total / static_cast<double>(entrees.size());
        EXPECT_GT(moyenne, precedente) << nom;
        precedente = moyenne;
    }
}

// The list the game opens first, which its own test reads by shape only: a
// change to it is made on purpose, and then this figure with it.
TEST(ListesFournies, ListeParDefautInchangee) {
    const contenu_fichier c = lire_fichier(dossier_listes + "/mini liste 1461 mots.txt");
    ASSERT_EQ(c.etat, etat_lecture::lu);
    std::uint64_t empreinte = 0xcbf29ce484222325u;  // FNV-1a
    for (const char o : c.octets) empreinte = (empreinte ^ static_cast<unsigned char>(o)) * 0x100000001b3u;
    EXPECT_EQ(c.octets.size(), 81763u);
    EXPECT_EQ(empreinte, 0x7260a2077f684530u);
}

std::string nom_de_cas(const testing::TestParamInfo<liste_fournie>& i) { return i.param.nom_test; }

INSTANTIATE_TEST_SUITE_P(Dictionnaires, PresenceDeListe, testing::ValuesIn(listes_fournies), nom_de_cas);
INSTANTIATE_TEST_SUITE_P(Dictionnaires, ListeFournie, testing::ValuesIn(listes_fournies), nom_de_cas);

}  // namespace
