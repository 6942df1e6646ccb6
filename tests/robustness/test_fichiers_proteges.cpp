// SPDX-License-Identifier: GPL-3.0-or-later
// Files the player protected: a settings or history file that the user may
// not write stays byte for byte, though the folder is writable (the rename
// alone would replace it); a settings file that cannot be read is not
// rebuilt from empty lines; a linked file is written through its link.
// Root ignores file modes: the saves run as nobody, in a child.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/liste_textes.hpp"
#include "enfant.hpp"
#include "storage/historique.hpp"
#include "storage/parametres.hpp"
#include "support/dossier_temporaire.hpp"

namespace fs = std::filesystem;

namespace {

enum class fichier { historique, parametres };

struct cas_protege {
    const char* nom;
    mode_t mode;
    fichier quoi;
    const char* raison;  // what the history save reports
};

const cas_protege cas[] = {
    {"historique_444", 0444, fichier::historique, "acc\xE8s refus\xE9"},
    {"historique_000", 0000, fichier::historique, "acc\xE8s refus\xE9"},
    {"parametres_444", 0444, fichier::parametres, ""},
    {"parametres_000", 0000, fichier::parametres, ""},
};

void PrintTo(const cas_protege& c, std::ostream* os) { *os << c.nom; }

const std::string ancien_historique = "<chat>=4        \tgagn\xE9\t4 ok\t0 faux\r\n";
const std::string anciens_parametres = "/home/joueur/\r\nliste.txt\r\n1\r\n3\r\n11597567\r\n";

std::string sauver_en_personne(const fs::path& dossier, const cas_protege& c) {
    const bool historique = c.quoi == fichier::historique;
    const fs::path chemin = dossier / (historique ? "mem_1.txt" : "trilvane.ini");
    ecrire_brut(chemin, historique ? ancien_historique : anciens_parametres);
    ::chmod(chemin.c_str(), c.mode);
    devenir_personne(dossier);

    paquet r;
    if (historique) {
        liste_textes l;
        l.ajouter("nouvelle ligne");
        const resultat_ecriture e = sauver_historique(chemin.string(), l);
        r << (e.reussi ? "reussi" : "echec") << e.raison;
    } else {
        const auto message = ecrire_parametre("/ailleurs/", chemin.string(), 1);
        r << "silencieux" << (message ? *message : "");
    }
    std::string noms;
    for (const auto& n : noms_dans(dossier)) noms += n + " ";
    r << noms;
    return r.texte();
}

class FichierProtege : public ::testing::TestWithParam<cas_protege> {};

TEST_P(FichierProtege, ResteOctetPourOctet) {
    const cas_protege& c = GetParam();
    dossier_temporaire racine;
    const fs::path dossier = racine.racine() / "jeu";
    fs::create_directory(dossier);
    const issue_enfant issue = dans_un_enfant([&] { return sauver_en_personne(dossier, c); });
    if (issue.impossible) GTEST_SKIP() << "impossible ici : " << issue.donnees;
    ASSERT_TRUE(issue.fait) << issue.donnees;

    const auto vu = deballer(issue.donnees);
    ASSERT_EQ(vu.size(), 3u);
    const bool historique = c.quoi == fichier::historique;
    const fs::path chemin = dossier / (historique ? "mem_1.txt" : "trilvane.ini");
    EXPECT_EQ(vu[0], historique ? "echec" : "silencieux");
    EXPECT_EQ(vu[1], c.raison);
    EXPECT_EQ(vu[2], chemin.filename().string() + " ");  // no temporary file left
    ::chmod(chemin.c_str(), 0644);
    EXPECT_EQ(lire_brut(chemin), historique ? ancien_historique : anciens_parametres);
    EXPECT_EQ(fs::status(chemin).type(), fs::file_type::regular);
}

INSTANTIATE_TEST_SUITE_P(, FichierProtege, ::testing::ValuesIn(cas),
                         [](const auto& info) { return std::string(info.param.nom); });

// A settings file linked from the player's dotfiles: each write goes to the
// file at the end of the link, and the link stays.
TEST(ParametresLies, RestentUnLienVersLeNouveauContenu) {
    dossier_temporaire racine;
    const fs::path jeu = racine.racine() / "jeu", depot = racine.racine() / "depot";
    fs::create_directory(jeu);
    fs::create_directory(depot);
    ecrire_brut(depot / "trilvane.ini", anciens_parametres);
    fs::create_symlink(depot / "trilvane.ini", jeu / "trilvane.ini");

    const std::string fichier = (jeu / "trilvane.ini").string();
    ecrire_parametre("/ailleurs/", fichier, 1);
    ecrire_parametre("autre.txt", fichier, 2);
    EXPECT_TRUE(fs::is_symlink(jeu / "trilvane.ini"));
    EXPECT_EQ(fs::read_symlink(jeu / "trilvane.ini"), depot / "trilvane.ini");
    EXPECT_EQ(lire_brut(depot / "trilvane.ini"),
              "/ailleurs/\r\nautre.txt\r\n1\r\n3\r\n11597567\r\n\r\n\r\n\r\n\r\n\r\n");
    EXPECT_EQ(noms_dans(jeu), std::vector<std::string>{"trilvane.ini"});
    EXPECT_EQ(noms_dans(depot), std::vector<std::string>{"trilvane.ini"});
}

}  // namespace
