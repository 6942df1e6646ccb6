// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A class of pupils sharing one computer account, or one network folder:
// the folder "classe" beside the history holds the teacher's list of names
// ("eleves.txt", one a line, so that a spreadsheet's column pastes in), its
// companion index that gives each name a number for good, and one folder
// per pupil named by that number. A name never becomes a path.
//
// Unlike every other text below ui/, pupils' names and this file's messages
// are UTF-8: a class holds names in any script, which Windows-1252 cannot.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* nom_dossier_classe = "classe";
inline constexpr const char* nom_fichier_eleves = "eleves.txt";
inline constexpr const char* nom_index_eleves = "index.txt";
inline constexpr const char* nom_dossier_des_eleves = "eleves";
// In characters, not bytes: a CJK name counts as many as a Latin one.
inline constexpr std::size_t longueur_max_nom_eleve = 64;
inline constexpr std::size_t nombre_max_eleves = 500;
// Far more than 500 names of 64 characters of 4 bytes, a line end each: a
// bigger file is no class list, and is never read whole.
inline constexpr std::size_t taille_max_fichier_eleves = 256 * 1024;

// The class folder beside the history file.
std::string dossier_classe_pres_de(const std::string& fichier_historique);

struct eleve {
    std::string nom;
    unsigned numero = 0;  // names the pupil's folder, never reused

    bool operator==(const eleve&) const = default;
};

// The name as kept: trimmed of spaces and tabs. Empty when acceptable;
// otherwise why not (a control character, not UTF-8, too long, empty).
std::string nom_eleve_refuse(std::string_view nom);
std::string nom_eleve_nettoye(std::string_view nom);

// The lines of a class file as names: a UTF-8 byte-order mark dropped, CR LF
// or LF, each trimmed, empty lines skipped. Every refusal is gathered, each
// naming its line, and duplicates are named.
struct noms_lus {
    std::vector<std::string> noms;
    std::vector<std::string> erreurs;
};
noms_lus lire_noms_eleves(std::string_view octets);
std::string ecrire_noms_eleves(const std::vector<std::string>& noms);

class classe {
public:
    // Reads "eleves.txt" and its index in the class folder, gives the new
    // names their numbers and writes the index back when it grew. An absent
    // class file is an empty class. Empty when all went well; otherwise a
    // French message naming the file, and the class stays empty.
    std::string charger(const std::string& dossier_classe);

    const std::vector<eleve>& eleves() const { return eleves_; }
    const std::string& dossier() const { return dossier_; }
    const eleve* trouver(std::string_view nom) const;
    std::string dossier_de(const eleve& e) const;
    // A file of the pupil's folder: their history, their journal...
    std::string fichier_de(const eleve& e, std::string_view nom) const;

    // Each gives an empty text when done, else why not; nothing is written
    // until enregistrer().
    std::string ajouter(std::string_view nom);
    std::string renommer(std::string_view ancien, std::string_view nouveau);
    std::string retirer(std::string_view nom);
    // Writes the class file and its index atomically. Empty when done.
    std::string enregistrer() const;

private:
    std::string dossier_;
    std::vector<eleve> eleves_;
    // Every name ever given a number, removed pupils included, so that one
    // put back finds their folder and no number serves twice.
    std::vector<eleve> index_;
};

// Held while the pupil plays: an flock on a file in the pupil's folder, seen
// by every copy that shares the folder (on a network folder too).
class verrou_eleve {
public:
    verrou_eleve() = default;
    verrou_eleve(const verrou_eleve&) = delete;
    verrou_eleve& operator=(const verrou_eleve&) = delete;
    verrou_eleve(verrou_eleve&& autre) noexcept;
    verrou_eleve& operator=(verrou_eleve&& autre) noexcept;
    ~verrou_eleve();

    // Creates the pupil's folder when missing. Empty when held; otherwise a
    // French message: the pupil plays elsewhere, or the folder is refused.
    std::string prendre(const classe& c, const eleve& e);
    void rendre();
    bool tenu() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};
