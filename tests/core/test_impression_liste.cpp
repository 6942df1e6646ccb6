// SPDX-License-Identifier: GPL-3.0-or-later
// A list laid out for print: which words, in which form, under which name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/impression_liste.hpp"

namespace {

// "chat;fÃ©lin" lines, as a reading fills the lists.
listes_de_mots liste_de(const std::vector<std::pair<std::string, std::string>>& mots)
{
    // Fills the three lists the way a reading does: words and definitions side by side by index,
    // plus one "word;definition" line in the working list. The extract tests then replace the
    // working list to choose which words print.
    listes_de_mots l;
    for (const auto& [mot, definition] : mots) {
        l.liste_mots.ajouter(mot);
        l.liste_definitions.ajouter(definition);
        l.liste_travail.ajouter(mot + ";" + definition);
    }
    return l;
}

// Six words: one with no definition, one starting with a digit so that no letter range takes it,
// one with an accented initial and one capitalised.
const listes_de_mots animaux = liste_de({{"chat", "f\xE9lin"}, {"\xE9" "cureuil", "rongeur"}, {"loup", "canid\xE9"},
                                         {"Z\xE8" "bre", "\xE9quid\xE9"}, {"ours", ""}, {"1er", "nombre"}});

std::vector<std::string> tetes(const partie_a_imprimer& p)
{
    std::vector<std::string> t;
    for (const auto& a : p.articles) t.push_back(a.tete);
    return t;
}

std::vector<std::string> textes(const partie_a_imprimer& p)
{
    std::vector<std::string> t;
    for (const auto& a : p.articles) t.push_back(a.texte);
    return t;
}

}  // namespace

// From these cases, each letter becomes '_', letters are joined by a 0xA0 byte, a gap between
// words becomes three plain spaces, and hyphens and apostrophes stay in place. Leading, trailing
// and repeated spaces collapse, so " a  b " gives "_   _" and 2 letters. The ligature counts as
// one letter.
TEST(CasesDuMot, UneCaseParLettreLeResteTelQuel)
{
    struct cas {
        const char* mot;
        const char* cases;
        std::size_t lettres;
    };
    for (const cas& c : {cas{"chat", "_\xA0_\xA0_\xA0_", 4}, cas{"\xE9t\xE9", "_\xA0_\xA0_", 3},
                         cas{"pomme de terre", "_\xA0_\xA0_\xA0_\xA0_   _\xA0_   _\xA0_\xA0_\xA0_\xA0_", 12},
                         cas{"arc-en-ciel", "_\xA0_\xA0_\xA0-\xA0_\xA0_\xA0-\xA0_\xA0_\xA0_\xA0_", 9},
                         cas{"aujourd'hui", "_\xA0_\xA0_\xA0_\xA0_\xA0_\xA0_\xA0'\xA0_\xA0_\xA0_", 10},
                         cas{"\x9C" "uf", "_\xA0_\xA0_", 3}, cas{" a  b ", "_   _", 2}, cas{"", "", 0}}) {
        EXPECT_EQ(cases_du_mot(c.mot), c.cases) << c.mot;
        EXPECT_EQ(nombre_de_lettres(c.mot), c.lettres) << c.mot;
    }
}

// The first letter is compared with its accent removed. The bounds may come in either order, so
// 'Z','A' accepts "chat". A ligature counts as its first letter, and a digit or an empty word
// never matches.
TEST(CommenceEntre, LaPremiereLettreSansSonAccent)
{
    EXPECT_TRUE(commence_entre("\xE9" "cureuil", 'D', 'F'));
    EXPECT_TRUE(commence_entre("Ecureuil", 'E', 'E'));
    EXPECT_TRUE(commence_entre("chat", 'Z', 'A'));
    EXPECT_TRUE(commence_entre("\x9C" "uf", 'O', 'O'));
    EXPECT_TRUE(commence_entre("\xC6" "sope", 'A', 'A'));
    EXPECT_FALSE(commence_entre("chat", 'D', 'Z'));
    EXPECT_FALSE(commence_entre("1er", 'A', 'Z'));
    EXPECT_FALSE(commence_entre("", 'A', 'Z'));
}

TEST(DocumentImprime, LaListeAvecOuSansDefinitions)
{
    // With default choices the whole list prints with definitions. The name is the file name
    // without ".txt", and the title adds a separator and the word count. A word with no definition
    // keeps an empty text.
    const document_a_imprimer d = document_de(animaux, "liste animaux.txt", {});
    EXPECT_EQ(d.nom, "liste animaux");
    ASSERT_EQ(d.parties.size(), 1u);
    EXPECT_EQ(d.parties[0].titre, "liste animaux \x97 6 mots");
    EXPECT_EQ(d.parties[0].ligne_eleve, "");
    EXPECT_EQ(textes(d.parties[0]),
              (std::vector<std::string>{"f\xE9lin", "rongeur", "canid\xE9", "\xE9quid\xE9", "", "nombre"}));

    // Words only keeps the same heads and order but empties every text.
    choix_d_impression seuls;
    seuls.contenu = contenu_a_imprimer::mots_seuls;
    const document_a_imprimer s = document_de(animaux, "liste animaux.txt", seuls);
    EXPECT_EQ(tetes(s.parties[0]), tetes(d.parties[0]));
    EXPECT_EQ(textes(s.parties[0]), std::vector<std::string>(6));
}

TEST(DocumentImprime, DesLettresOuLExtrait)
{
    // The name reorders the bounds to E then Z. "chat" and "1er" fall outside, while the accented
    // initial folds to E.
    choix_d_impression lettres;
    lettres.etendue = etendue_a_imprimer::lettres;
    lettres.premiere = 'Z';
    lettres.derniere = 'E';
    const document_a_imprimer d = document_de(animaux, "liste animaux.txt", lettres);
    EXPECT_EQ(d.nom, "liste animaux, lettres E \xE0 Z");
    EXPECT_EQ(d.parties[0].titre, "liste animaux, lettres E \xE0 Z \x97 4 mots");
    EXPECT_EQ(tetes(d.parties[0]), (std::vector<std::string>{"\xE9" "cureuil", "loup", "Z\xE8" "bre", "ours"}));

    // An extract prints the working list's words in its order and looks each definition up by
    // word, so "absent" gets an empty text. The name keeps the file's own "1461 mots" while the
    // title counts 2.
    listes_de_mots l = animaux;
    l.liste_travail = liste_textes();
    l.liste_travail.ajouter("loup");
    l.liste_travail.ajouter("absent");
    choix_d_impression extrait;
    extrait.etendue = etendue_a_imprimer::extrait;
    const document_a_imprimer e = document_de(l, "mini liste 1461 mots.txt", extrait);
    EXPECT_EQ(e.nom, "extrait de mini liste 1461 mots");
    EXPECT_EQ(e.parties[0].titre, "extrait de mini liste 1461 mots \x97 2 mots");
    EXPECT_EQ(tetes(e.parties[0]), (std::vector<std::string>{"loup", "absent"}));
    EXPECT_EQ(textes(e.parties[0]), (std::vector<std::string>{"canid\xE9", ""}));
}

// With "orthographe rectifiée", a word that has a 1990 form is printed in
// it, in the whole list and in an extract (which holds the list's form).
TEST(DocumentImprime, LOrthographeRectifiee)
{
    // The rectified form is attached to word 0 and printed only when the rectified option is set.
    // In an extract, "oignon" is still matched and printed as "ognon" with its definition.
    listes_de_mots l = liste_de({{"oignon", "bulbe"}, {"chat", "f\xE9lin"}});
    l.complements.ajouter(0, "", "ognon");
    choix_d_impression rectifiee;
    rectifiee.rectifiee = true;
    EXPECT_EQ(tetes(document_de(l, "l.txt", {}).parties[0]), (std::vector<std::string>{"oignon", "chat"}));
    EXPECT_EQ(tetes(document_de(l, "l.txt", rectifiee).parties[0]), (std::vector<std::string>{"ognon", "chat"}));
    l.liste_travail = liste_textes();
    l.liste_travail.ajouter("oignon");
    rectifiee.etendue = etendue_a_imprimer::extrait;
    const document_a_imprimer e = document_de(l, "l.txt", rectifiee);
    EXPECT_EQ(tetes(e.parties[0]), std::vector<std::string>{"ognon"});
    EXPECT_EQ(textes(e.parties[0]), std::vector<std::string>{"bulbe"});
}

// The worksheet never shows a word; its answers do, numbered alike.
TEST(DocumentImprime, FicheEtCorrige)
{
    // A worksheet gives two parts, the sheet and then its answers. The sheet's heads number each
    // word and show its boxes and letter count beside its definition, e.g. 8 boxes for "écureuil".
    // The answers repeat the same numbers, and only the sheet carries the student line.
    choix_d_impression fiche;
    fiche.contenu = contenu_a_imprimer::fiche;
    fiche.etendue = etendue_a_imprimer::lettres;
    fiche.premiere = 'C';
    fiche.derniere = 'L';
    fiche.ligne_eleve = true;
    const document_a_imprimer d = document_de(animaux, "liste animaux.txt", fiche);
    ASSERT_EQ(d.parties.size(), 2u);
    EXPECT_EQ(d.parties[0].titre, "liste animaux, lettres C \xE0 L \x97 3 mots");
    EXPECT_EQ(d.parties[1].titre, "liste animaux, lettres C \xE0 L \x97 3 mots \x97 corrig\xE9");
    EXPECT_EQ(tetes(d.parties[0]), (std::vector<std::string>{"1. _\xA0_\xA0_\xA0_  (4\xA0lettres)",
                                                             "2. _\xA0_\xA0_\xA0_\xA0_\xA0_\xA0_\xA0_  (8\xA0lettres)",
                                                             "3. _\xA0_\xA0_\xA0_  (4\xA0lettres)"}));
    EXPECT_EQ(textes(d.parties[0]), (std::vector<std::string>{"f\xE9lin", "rongeur", "canid\xE9"}));
    EXPECT_EQ(tetes(d.parties[1]), (std::vector<std::string>{"1. chat", "2. \xE9" "cureuil", "3. loup"}));
    EXPECT_NE(d.parties[0].ligne_eleve.find("Nom\xA0: "), std::string::npos);
    EXPECT_NE(d.parties[0].ligne_eleve.find("Date\xA0: "), std::string::npos);
    EXPECT_EQ(d.parties[1].ligne_eleve, "");
}

TEST(DocumentImprime, UneListeVide)
{
    // An empty list still yields a first part whose title reads "0 mot", singular, with no
    // articles, for both contents.
    for (contenu_a_imprimer c : {contenu_a_imprimer::mots_et_definitions, contenu_a_imprimer::fiche}) {
        choix_d_impression choix;
        choix.contenu = c;
        const document_a_imprimer d = document_de({}, "liste vide.txt", choix);
        ASSERT_FALSE(d.parties.empty());
        EXPECT_EQ(d.parties[0].titre, "liste vide \x97 0 mot");
        EXPECT_TRUE(d.parties[0].articles.empty());
    }
}
