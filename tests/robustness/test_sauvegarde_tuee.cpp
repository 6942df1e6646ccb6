// SPDX-License-Identifier: GPL-3.0-or-later
// A save killed at any moment leaves the old file or the new one, never a
// mix, and no temporary files pile up beside it.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "core/liste_textes.hpp"
#include "enfant.hpp"
#include "storage/historique.hpp"
#include "storage/parametres.hpp"
#include "support/dossier_temporaire.hpp"

namespace fs = std::filesystem;

namespace {

liste_textes historique(char lettre, int lignes) {
    liste_textes l;
    for (int i = 0; i < lignes; ++i) {
        std::string ligne = "<";
        ligne += lettre;
        ligne += std::to_string(i) + ">=6           \tgagn\xE9\t6 ok\t1 faux";
        l.ajouter(ligne);
    }
    return l;
}

// Saves both files over and over, alternating two contents, until killed.
[[noreturn]] void sauver_sans_fin(const std::string& mem, const std::string& ini, const liste_textes& a,
                                  const liste_textes& b) {
    for (bool premier = true;; premier = !premier) {
        sauver_historique(mem, premier ? a : b);
        ecrire_parametre(premier ? "dossier A" : "dossier B", ini, 1);
    }
}

// The settings file as the game writes it, line 1 set and nine empty lines.
std::string parametres_avec(const std::string& ligne1) {
    std::string t = ligne1 + "\r\n";
    for (int i = 0; i < 9; ++i) t += "\r\n";
    return t;
}

TEST(SauvegardeTuee, ToujoursLAncienOuLeNouveauFichierEtPasDeTemporairesEntasses) {
    dossier_temporaire dossier;
    const std::string mem = (dossier.racine() / "mem_1.txt").string();
    const std::string ini = (dossier.racine() / "trilvane.ini").string();
    // Large enough that a kill often lands in the middle of a write.
    const liste_textes a = historique('a', 20000), b = historique('b', 30000);
    const std::string ancien = historique('x', 3).texte();
    ecrire_brut(mem, ancien);
    ecrire_brut(ini, parametres_avec("dossier X"));
    const std::string permis_mem[] = {ancien, a.texte(), b.texte()};
    const std::string permis_ini[] = {parametres_avec("dossier X"), parametres_avec("dossier A"),
                                      parametres_avec("dossier B")};

    // Kills spread over about two saves, from the very start of the child.
    const auto debut = std::chrono::steady_clock::now();
    sauver_historique(mem + ".essai", b);
    const auto une_sauvegarde = std::chrono::steady_clock::now() - debut;
    fs::remove(mem + ".essai");
    std::mt19937 alea(12345);
    std::uniform_int_distribution<long> attente(
        0, std::chrono::duration_cast<std::chrono::microseconds>(2 * une_sauvegarde).count() + 1000);

    int coupees_en_pleine_ecriture = 0;
    for (int tour = 0; tour < 150; ++tour) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) sauver_sans_fin(mem, ini, a, b);
        ::usleep(static_cast<useconds_t>(attente(alea)));
        ::kill(pid, SIGKILL);
        int statut = 0;
        ::waitpid(pid, &statut, 0);
        ASSERT_TRUE(WIFSIGNALED(statut)) << "the child stopped by itself";

        const std::string vu_mem = lire_brut(mem), vu_ini = lire_brut(ini);
        ASSERT_TRUE(std::find(std::begin(permis_mem), std::end(permis_mem), vu_mem) != std::end(permis_mem))
            << "tour " << tour << " : historique de " << vu_mem.size() << " octets, ni l'ancien ni un nouveau";
        ASSERT_TRUE(std::find(std::begin(permis_ini), std::end(permis_ini), vu_ini) != std::end(permis_ini))
            << "tour " << tour << " : paramètres mélangés : " << vu_ini;
        // At most the temporary file of the save that was killed.
        const auto noms = noms_dans(dossier.racine());
        ASSERT_LE(noms.size(), 3u) << "tour " << tour << " : " << ::testing::PrintToString(noms);
        if (noms.size() == 3) ++coupees_en_pleine_ecriture;
    }
    EXPECT_GT(coupees_en_pleine_ecriture, 0) << "no kill landed in a write: the test proved nothing";

    // The next save, left to finish, removes what a killed one left behind.
    ASSERT_TRUE(sauver_historique(mem, a).reussi);
    EXPECT_EQ(noms_dans(dossier.racine()), (std::vector<std::string>{"mem_1.txt", "trilvane.ini"}));
}

}  // namespace
