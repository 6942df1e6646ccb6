// SPDX-License-Identifier: GPL-3.0-or-later
// A save that fails part-way leaves the file that was there byte for byte,
// and no temporary file beside it. The history says why; the settings stay silent.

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

// Kinds of failure the child sets up before saving. The aucune case runs the same save with
// nothing broken, which shows that the other outcomes come from the failure and not from the save.
enum class panne { aucune, disque_plein, taille_limitee, lecture_seule, droit_retire };

struct cas_panne {
    const char* nom;
    panne quoi;
    const char* raison;  // what the history save reports
};

// Combine pairs each case with both files, which gives ten tests. raison is compared only for the
// history file and only when the case is not aucune.
const cas_panne pannes[] = {
    {"aucune", panne::aucune, ""},
    {"disque_plein", panne::disque_plein, "disque plein"},
    {"taille_limitee", panne::taille_limitee, "fichier trop volumineux"},
    {"lecture_seule", panne::lecture_seule, "syst\xE8me de fichiers en lecture seule"},
    {"droit_retire", panne::droit_retire, "acc\xE8s refus\xE9"},
};

enum class fichier { historique, parametres };

// These overloads make gtest print a parameter by its case name or file name instead of dumping
// its raw bytes.
void PrintTo(const cas_panne& c, std::ostream* os) { *os << c.nom; }
void PrintTo(fichier f, std::ostream* os) { *os << (f == fichier::historique ? "historique" : "parametres"); }

// Content on disk before the save. After a failed history save, the file must equal this byte for
// byte, CRLF line ends included.
const std::string ancien_historique =
    "<chat>=4        \tgagn\xE9\t3 ok\t2 faux\r\n<\xE9l\xE9phant>=8    \tperdu\t4 ok\t9 faux\r\n";
const std::string anciens_parametres =
    "/home/joueur/dictionnaires\r\nmini liste 1461 mots.txt\r\n1\r\n3\r\n11597567\r\n\r\n\r\n\r\n\r\n\r\n";

liste_textes nouvel_historique() {
    // Far more than the space left, so that the write fails after a few blocks.
    liste_textes l;
    for (int i = 0; i < 4000; ++i) l.ajouter("<mot" + std::to_string(i) + ">=5           \tgagn\xE9\t5 ok\t0 faux");
    return l;
}

// In the child: builds the failure, saves, and tells what it saw.
std::string sauver_en_panne(const fs::path& racine, panne p, fichier f) {
    const fs::path dossier = racine / "jeu";
    fs::create_directory(dossier);
    // Only disque_plein and lecture_seule mount something, so only these two enter a private mount
    // namespace first.
    const bool montage = p == panne::disque_plein || p == panne::lecture_seule;
    if (montage) espace_de_montage_prive();
    if (p == panne::disque_plein) monter_tmpfs(dossier, "256k");

    const fs::path chemin = dossier / (f == fichier::historique ? "mem_1.txt" : "trilvane.ini");
    const std::string& ancien = f == fichier::historique ? ancien_historique : anciens_parametres;
    // The old file is written before any failure is set up. Otherwise the read-only mount or the
    // removed write right would stop it from being written at all.
    ecrire_brut(chemin, ancien);

    switch (p) {
        case panne::aucune: break;
        // The filler is named remplissage so that the name listing below can skip it. The history
        // and settings cases pass it different sizes.
        case panne::disque_plein: remplir(racine / "jeu" / "remplissage", f == fichier::historique ? 8192 : 0); break;
        // Both limits are smaller than what the save writes: 4000 history lines far exceed 4096
        // bytes, and the new settings text exceeds 16 bytes.
        case panne::taille_limitee: limiter_taille_des_fichiers(f == fichier::historique ? 4096 : 16); break;
        case panne::lecture_seule: monter_en_lecture_seule(dossier); break;
        case panne::droit_retire: retirer_le_droit_d_ecrire(dossier); break;
    }

    // The packet holds four fields in this order: outcome, reason or message, the file's bytes
    // after the save, and the names left in the folder. The parent checks that there are exactly
    // four.
    paquet r;
    if (f == fichier::historique) {
        const resultat_ecriture e = sauver_historique(chemin.string(), nouvel_historique());
        r << (e.reussi ? "reussi" : "echec") << e.raison;
    } else {
        // The settings save gives an optional message. A fixed "silencieux" and an empty string
        // when there is no message keep the field count at four.
        const auto message = ecrire_parametre("/ailleurs/listes", chemin.string(), 1);
        r << "silencieux" << (message ? *message : "");
    }
    r << lire_brut(chemin);
    std::string noms;
    // Each name is followed by a space. A folder holding only the saved file therefore gives
    // "mem_1.txt " or "trilvane.ini ".
    for (const auto& n : noms_dans(dossier)) {
        if (n != "remplissage") noms += n + " ";
    }
    r << noms;
    return r.texte();
}

class PanneEcriture : public ::testing::TestWithParam<std::tuple<cas_panne, fichier>> {};

TEST_P(PanneEcriture, LAncienFichierResteIntactEtAucunTemporaireNeReste) {
    const auto [cas, f] = GetParam();
    dossier_temporaire racine;
    // The failure is built inside a child process, so the mounts, limits and rights changes made
    // there end with that child.
    const issue_enfant issue = dans_un_enfant([&] { return sauver_en_panne(racine.racine(), cas.quoi, f); });
    // A failure this machine cannot build skips the case and shows the child's text, rather than
    // failing the test.
    if (issue.impossible) GTEST_SKIP() << "panne impossible à construire ici : " << issue.donnees;
    ASSERT_TRUE(issue.fait) << issue.donnees;

    const auto vu = deballer(issue.donnees);
    ASSERT_EQ(vu.size(), 4u);
    const std::string& nom = f == fichier::historique ? "mem_1.txt" : "trilvane.ini";
    // The saved file must be the only name in the folder. Any temporary file left beside it would
    // appear here.
    EXPECT_EQ(vu[3], nom + " ");  // nothing else in the folder

    if (cas.quoi == panne::aucune) {
        // The same save without a failure goes through: the failures below are the failures'.
        if (f == fichier::historique) {
            EXPECT_EQ(vu[0], "reussi");
            EXPECT_EQ(vu[2], nouvel_historique().texte());
        } else {
            EXPECT_EQ(vu[2], "/ailleurs/listes" + anciens_parametres.substr(anciens_parametres.find("\r\n")));
        }
        return;
    }
    if (f == fichier::historique) {
        EXPECT_EQ(vu[0], "echec");
        EXPECT_EQ(vu[1], cas.raison);
        EXPECT_EQ(vu[2], ancien_historique);
    } else {
        EXPECT_EQ(vu[1], "") << "a failed settings write shows nothing";
        EXPECT_EQ(vu[2], anciens_parametres);
    }
}

// The prefix is empty. Names join the case and the file, for example "disque_plein_historique".
INSTANTIATE_TEST_SUITE_P(
    , PanneEcriture,
    ::testing::Combine(::testing::ValuesIn(pannes), ::testing::Values(fichier::historique, fichier::parametres)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).nom) +
               (std::get<1>(info.param) == fichier::historique ? "_historique" : "_parametres");
    });

// A folder where the file should be: reading gives nothing, writing fails
// without touching the folder, and nothing is left behind.
TEST(DossierALaPlaceDuFichier, LectureEtEcritureEchouentSansRienCasser) {
    dossier_temporaire racine;
    const fs::path historique = racine.racine() / "mem_1.txt";
    const fs::path parametres = racine.racine() / "trilvane.ini";
    // Each path is made a folder with a file inside, so any call that removed or replaced the
    // folder would show below.
    for (const auto& d : {historique, parametres}) {
        fs::create_directory(d);
        ecrire_brut(d / "dedans", "x");
    }

    liste_textes lignes;
    lignes.ajouter("avant");
    // The list held "avant" before the read. A failed read leaves it empty rather than keeping the
    // old line.
    const resultat_lecture lu = charger_historique(historique.string(), lignes);
    EXPECT_EQ(lu.etat, etat_lecture::illisible);
    EXPECT_EQ(lu.raison, "c'est un dossier");
    EXPECT_EQ(lignes.count(), 0u);

    lignes.ajouter("<chat>=4");
    const resultat_ecriture e = sauver_historique(historique.string(), lignes);
    EXPECT_FALSE(e.reussi);
    EXPECT_EQ(e.raison, "c'est un dossier");

    // On a folder, reading a setting gives an empty string and writing one reports no message.
    EXPECT_EQ(lire_parametre(parametres.string(), 1), "");
    EXPECT_FALSE(ecrire_parametre("x", parametres.string(), 1).has_value());

    EXPECT_EQ(noms_dans(racine.racine()), (std::vector<std::string>{"mem_1.txt", "trilvane.ini"}));
    for (const auto& d : {historique, parametres}) {
        EXPECT_TRUE(fs::is_directory(d));
        EXPECT_EQ(lire_brut(d / "dedans"), "x");
    }
}

}  // namespace
