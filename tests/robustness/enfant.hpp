// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Failures that root cannot meet through file permissions are built in a
// child process: a tiny tmpfs or a read-only bind mount in a mount namespace
// of its own, a file size limit, or rights dropped. The child does its work
// and sends back what it saw; the parent judges it.

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Thrown inside the child when this machine cannot build the failure.
struct impossible : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct issue_enfant {
    bool fait = false;        // f ran to its end
    bool impossible = false;  // the failure could not be built: skip
    std::string donnees;      // what f returned, or why it did not
};

issue_enfant dans_un_enfant(const std::function<std::string()>& f);

// Texts packed one after the other, each with its length.
class paquet {
public:
    paquet& operator<<(std::string_view s);
    const std::string& texte() const { return texte_; }

private:
    std::string texte_;
};
std::vector<std::string> deballer(std::string_view texte);

// Each throws impossible when the machine does not allow it. Call the first
// while the process has a single thread. A user namespace, the fallback
// without the right to mount, also makes the process look like root to the
// files it owns: tests that need a real root ask for none.
void espace_de_montage_prive(bool espace_utilisateur = true);
// The same without the user namespace's fallback, for a test program's
// whole run: empty once done, else why not (its tests that mount skip).
std::string essayer_espace_de_montage_prive();
void monter_tmpfs(const std::filesystem::path& dossier, const std::string& taille);
void monter_en_lecture_seule(const std::filesystem::path& dossier);
// Leaves about `reste` bytes free on the file system of the folder.
void remplir(const std::filesystem::path& fichier, std::size_t reste);
// Writes past `octets` bytes then fail with EFBIG, until the limit is lifted.
void limiter_taille_des_fichiers(std::size_t octets);
void lever_la_limite_de_taille();
// The process may map `en_plus` bytes more than it has now; an allocation
// past that fails (std::bad_alloc). In a child only.
void limiter_la_memoire(std::size_t en_plus);
// Keeps the process on the first `nombre` of the cores it may use, or on
// all of them when it may use fewer; returns how many it is left with. Call
// it before any thread starts, so that all inherit the set.
int garder_les_coeurs(int nombre);
// The cores this process may run on.
int coeurs_permis();

// The folder stays readable but can no longer be written into by this
// process (root becomes nobody for good: in a child only).
void retirer_le_droit_d_ecrire(const std::filesystem::path& dossier);

// Root becomes nobody for good, who may write in the folder but is bound
// by file modes (in a child only).
void devenir_personne(const std::filesystem::path& dossier);
