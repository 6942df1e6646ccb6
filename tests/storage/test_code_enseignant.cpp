// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's code: kept hashed, checked, and a hand-edited file refused.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "storage/code_enseignant.hpp"
#include "support/dossier_temporaire.hpp"

namespace {

namespace fs = std::filesystem;

// With no code file, even an empty attempt gives aucun. Once set, the file holds an argon2id
// string, not the clear text, and an empty attempt is faux. Setting an empty code removes it,
// after which any attempt gives aucun.
TEST(CodeEnseignant, DefiniVerifieRetire) {
    dossier_temporaire d;
    const std::string dossier = d.racine().string();
    EXPECT_EQ(verifier_code(dossier, "").etat, etat_code::aucun);
    ASSERT_EQ(definir_code(dossier, "Maîtresse 42"), "");
    const std::string fichier = lire_brut(d.chemin("code.txt"));
    EXPECT_EQ(fichier.find("Maîtresse"), std::string::npos);
    EXPECT_TRUE(fichier.starts_with("$argon2id$")) << fichier;
    EXPECT_EQ(verifier_code(dossier, "Maîtresse 42").etat, etat_code::juste);
    EXPECT_EQ(verifier_code(dossier, "Maîtresse 43").etat, etat_code::faux);
    EXPECT_EQ(verifier_code(dossier, "").etat, etat_code::faux);
    ASSERT_EQ(definir_code(dossier, ""), "");
    EXPECT_FALSE(code_defini(dossier));
    EXPECT_EQ(verifier_code(dossier, "x").etat, etat_code::aucun);
}

// Each damaged code.txt, whether clear text, empty, cut short, holding a NUL, 1 MiB long or a
// folder, must give abime with the file's path in the message. This holds even when "1234" sits
// there in clear.
TEST(CodeEnseignant, FichierAbime) {
    const std::pair<const char*, std::function<void(const std::string&)>> table[] = {
        {"en clair", [](const std::string& f) { ecrire_brut(f, "1234\n"); }},
        {"vide", [](const std::string& f) { ecrire_brut(f, ""); }},
        {"coupé", [](const std::string& f) { ecrire_brut(f, "$argon2id$v=19$m=65536,t=2,p=1$abc\n"); }},
        {"nul", [](const std::string& f) { ecrire_brut(f, std::string("$argon2id$\0x", 12)); }},
        {"énorme", [](const std::string& f) { ecrire_brut(f, "$argon2id$" + std::string(1 << 20, 'a')); }},
        {"dossier", [](const std::string& f) { fs::create_directory(f); }},
    };
    for (const auto& [nom, preparer] : table) {
        // Each case has a fresh folder, so no damaged file is left for the next case.
        dossier_temporaire d;
        preparer(d.chemin("code.txt"));
        const verification_code v = verifier_code(d.racine().string(), "1234");
        EXPECT_EQ(v.etat, etat_code::abime) << nom;
        EXPECT_NE(v.message.find(d.chemin("code.txt")), std::string::npos) << nom << ": " << v.message;
    }
}

}  // namespace
