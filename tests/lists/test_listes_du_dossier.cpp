// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped lists as the chooser describes them: names, levels in their
// order whichever set of level names the folder holds, counts and samples.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/listes_fournies.hpp"
#include "lists/listes_du_dossier.hpp"
#include "support/dossier_temporaire.hpp"

namespace {

// File names are UTF-8 on disk; the chooser shows Windows-1252 texts.
std::string en_1252(const std::string& utf8)
{
    std::string s;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // Only a C3 lead is converted: its next byte plus 0x40 gives the Windows-1252 code, so "é"
        // (C3 A9) becomes E9. Any other byte, and a C3 that ends the text, is copied as it is.
        if (c == 0xC3 && i + 1 < utf8.size()) {
            s += static_cast<char>(static_cast<unsigned char>(utf8[++i]) + 0x40);
        } else {
            s += static_cast<char>(c);
        }
    }
    return s;
}

// This is the converter handed to listes_du_dossier, which turns each file name into the text the
// chooser shows.
std::string nom_affiche(const std::string& fichier) { return en_1252(fichier); }

std::string mots(int n)
{
    std::string lignes;
    // Each line is a word with a definition, ended by CR LF, so n = 0 gives an empty text.
    for (int i = 0; i < n; ++i) lignes += "mot" + std::to_string(i) + ";sens\r\n";
    return lignes;
}

// Keeping the order of the listes lets one comparison check both the names and their order.
std::vector<std::string> noms_dans_l_ordre(const std::vector<liste_du_dossier>& listes)
{
    std::vector<std::string> noms;
    for (const auto& l : listes) noms.push_back(l.description.nom);
    return noms;
}

}  // namespace

TEST(NomDeListe, PerdSonPrefixeEtSonExtension)
{
    struct cas {
        const char* fichier;
        const char* court;
        const char* sans_txt;
    };
    // The edge cases show that neither cut may leave an empty name: ".txt" keeps its extension and
    // "liste .txt" keeps its prefix. A dot in "v1.2" is not an extension.
    for (const cas& c : {cas{"liste animaux.txt", "animaux", "liste animaux"},
                         cas{"mini liste 1461 mots.txt", "mini liste 1461 mots", "mini liste 1461 mots"},
                         cas{"liste .txt", "liste ", "liste "}, cas{".txt", ".txt", ".txt"},
                         cas{"liste v1.2", "v1.2", "liste v1.2"}, cas{"liste", "liste", "liste"}}) {
        EXPECT_EQ(nom_court(c.fichier), c.court) << c.fichier;
        EXPECT_EQ(nom_sans_extension(c.fichier), c.sans_txt) << c.fichier;
    }
}

TEST(NombreDeMots, AuSingulierJusquAUnEtParMilliers)
{
    EXPECT_EQ(texte_nombre_de_mots(0), "0 mot");
    EXPECT_EQ(texte_nombre_de_mots(1), "1 mot");
    EXPECT_EQ(texte_nombre_de_mots(2), "2 mots");
    EXPECT_EQ(texte_nombre_de_mots(999), "999 mots");
    // From 1000 on, groups of three digits are split by a no-break space: 1234567 gives 1, 234 and
    // 567.
    EXPECT_EQ(texte_nombre_de_mots(1461), "1\xA0" "461 mots");
    EXPECT_EQ(texte_nombre_de_mots(1234567), "1\xA0" "234\xA0" "567 mots");
}

// Both sets of level names are known, each with its audience.
TEST(NiveauDeListe, LesAnciensEtLesCycles)
{
    struct cas {
        const char* fichier;
        const char* public_vise;
    };
    // Starting at -1 lets the first level have rank 0. The cases are listed in the intended order,
    // so each rank must exceed the one before it.
    int rang = -1;
    for (const cas& c : {cas{"liste d\xE9" "butant.txt", "premiers mots"},
                         cas{"liste interm\xE9" "diaire.txt", "niveau interm\xE9" "diaire"},
                         cas{"liste avanc\xE9.txt", "niveau avanc\xE9"}, cas{"liste CP-CE1.txt", "cycle 2, 6-8 ans"},
                         cas{"liste CE2-CM2.txt", "cycle 3, 8-11 ans"}, cas{"liste 6e-3e.txt", "cycles 3-4, 11-15 ans"},
                         cas{"liste A1-A2.txt", "adultes qui apprennent le fran\xE7" "ais"}}) {
        const auto n = niveau_de(c.fichier);
        ASSERT_TRUE(n) << c.fichier;
        EXPECT_EQ(n->public_vise, c.public_vise);
        EXPECT_GT(n->rang, rang) << c.fichier;
        rang = n->rang;
    }
    // A level needs the exact "liste " prefix, the ".txt" extension and the capitals as written.
    for (const char* theme : {"liste animaux.txt", "liste CP-CE1", "CP-CE1.txt", "liste cp-ce1.txt"})
        EXPECT_FALSE(niveau_de(theme)) << theme;
}

// A folder with the older levels and the new ones side by side, themes
// with accents, a file that is no list and a folder named like one.
TEST(ListesDuDossier, ThemesPuisNiveauxDansLeurOrdre)
{
    dossier_temporaire d;
    // These names are written in UTF-8, as on disk, while the expected names are Windows-1252
    // texts made by nom_affiche.
    for (const char* nom : {"liste vêtements.txt", "liste école.txt", "liste animaux.txt", "liste avancé.txt",
                            "liste A1-A2.txt", "liste débutant.txt", "liste CP-CE1.txt", "liste 6e-3e.txt",
                            "liste CE2-CM2.txt", "liste intermédiaire.txt", "mini liste 1461 mots.txt"})
        ecrire_brut(d.racine() / nom, mots(10));
    ecrire_brut(d.racine() / "lisez-moi.md", mots(3));
    // The day's words are not offered: choosing them would show days to come.
    ecrire_brut(d.racine() / "mots du jour.txt", mots(10));
    // A directory named like a list must be left out, as must "lisez-moi.md" and the day's words,
    // so only the 11 files of the loop count.
    std::filesystem::create_directory(d.racine() / "liste dossier.txt");

    const auto listes = listes_du_dossier(d.racine().string(), nom_affiche);
    // The themes come alphabetically with "école" among the e's, not after "v" where its E9 byte
    // would put it. "mini liste 1461 mots" stays a theme, and the levels follow their ranks rather
    // than their names.
    EXPECT_EQ(noms_dans_l_ordre(listes),
              (std::vector<std::string>{"animaux", "\xE9" "cole", "mini liste 1461 mots", "v\xEA" "tements",
                                        "d\xE9" "butant", "interm\xE9" "diaire", "avanc\xE9", "CP-CE1", "CE2-CM2",
                                        "6e-3e", "A1-A2"}));
    ASSERT_EQ(listes.size(), 11u);
    EXPECT_EQ(listes[0].fichier, "liste animaux.txt");
    EXPECT_EQ(listes[1].fichier, "liste école.txt");
    for (std::size_t i = 0; i < listes.size(); ++i)
        EXPECT_EQ(listes[i].description.groupe, i < 4 ? groupe_de_liste::themes : groupe_de_liste::niveaux) << i;
}

TEST(ListesDuDossier, DossierAbsentOuVide)
{
    dossier_temporaire d;
    EXPECT_TRUE(listes_du_dossier(d.chemin("absent"), nom_affiche).empty());
    EXPECT_TRUE(listes_du_dossier(d.racine().string(), nom_affiche).empty());
}

// The count is every word, whatever the length option; the samples come
// from across the list, never twice the same.
TEST(DescriptionDeListe, NombreEtExemples)
{
    struct cas {
        int mots;
        std::vector<std::string> exemples;
    };
    // The expected samples fit the middle of each third, index n*(2k+1)/6 for k = 0 to 2, with
    // repeats dropped. For 300 words this gives 50, 150 and 250; for 2 words it gives 0, 1 and 1,
    // hence two samples.
    for (const cas& c : {cas{0, {}}, cas{1, {"mot0"}}, cas{2, {"mot0", "mot1"}}, cas{3, {"mot0", "mot1", "mot2"}},
                         cas{300, {"mot50", "mot150", "mot250"}}}) {
        dossier_temporaire d;
        // The added CR LF makes a blank last line, which must not count as a word.
        ecrire_brut(d.racine() / "liste CP-CE1.txt", mots(c.mots) + "\r\n");
        const auto listes = listes_du_dossier(d.racine().string(), nom_affiche);
        ASSERT_EQ(listes.size(), 1u);
        const description_de_liste& l = listes[0].description;
        EXPECT_EQ(l.nombre_mots, std::size_t(c.mots));
        EXPECT_EQ(l.exemples, c.exemples) << c.mots;
    }
}

TEST(DescriptionDeListe, TexteDuLecteur)
{
    // The fields are given by position: name, group, level, count, samples.
    description_de_liste theme{"animaux", groupe_de_liste::themes, std::nullopt, 224, {"chat", "lion", "ours"}};
    // The text is the name, then the audience for a level, then the count and a no-break space
    // before the colon with the samples. With no sample, the colon part is dropped.
    EXPECT_EQ(texte_de_la_liste(theme), "animaux, 224 mots\xA0: chat, lion, ours");
    description_de_liste niveau{"CP-CE1", groupe_de_liste::niveaux, niveau_de("liste CP-CE1.txt"), 1, {"lune"}};
    EXPECT_EQ(texte_de_la_liste(niveau), "CP-CE1, cycle 2, 6-8 ans, 1 mot\xA0: lune");
    EXPECT_EQ(texte_de_la_liste({"vide", groupe_de_liste::themes, std::nullopt, 0, {}}), "vide, 0 mot");
}
