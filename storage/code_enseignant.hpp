// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's code, which keeps the class's dialog, its table and its
// export from the pupils. Never kept in clear: its Argon2id hash
// (libsodium's crypto_pwhash_str) in "code.txt" in the class folder.
// Messages in UTF-8, as the class's.

#include <string>
#include <string_view>

inline constexpr const char* nom_fichier_code = "code.txt";

enum class etat_code { aucun, juste, faux, abime };

struct verification_code {
    etat_code etat = etat_code::aucun;
    std::string message;  // abime: what is wrong with the file, naming it
};

// aucun when no code is set (no file): everything stays open.
verification_code verifier_code(const std::string& dossier_classe, std::string_view code);
bool code_defini(const std::string& dossier_classe);
// An empty code removes it. Empty when done, else why not, naming the file.
std::string definir_code(const std::string& dossier_classe, std::string_view code);
