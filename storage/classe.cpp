// SPDX-License-Identifier: GPL-3.0-or-later
#include "classe.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <map>

#include "core/codage.hpp"
#include "system/fichier.hpp"

namespace {

// Keeps a class's pupils in its folder. charger reads the teacher's list, checking every line
// through nom_eleve_nettoye and nom_eleve_refuse, then, under a flock taken when the index's lock
// file opens, matches the names against the index, gives each new one the number after the highest
// and writes the index back. ajouter, renommer and retirer change only eleves_ and index_ in
// memory; enregistrer later writes both files atomically, index first. verrou_eleve keeps a
// non-blocking flock on a file in one pupil's numbered folder for as long as it holds the
// descriptor, and a move hands that descriptor over.
constexpr std::string_view bom_utf8 = "\xEF\xBB\xBF";
constexpr const char* nom_verrou_eleve = "verrou";
constexpr const char* nom_verrou_index = "index.verrou";

// A separator is added only when the folder is non-empty and lacks one at its end; an empty folder
// gives the name alone, a relative path.
std::string chemin_dans(const std::string& dossier, std::string_view nom) {
    std::string c = dossier;
    if (!c.empty() && c.back() != separateur_chemin) c += separateur_chemin;
    return c.append(nom);
}

// raison_erreur's text goes through cp1252_vers_utf8, since every message of this file is UTF-8.
std::string raison_utf8(int code) { return cp1252_vers_utf8(raison_erreur(code)); }

std::string entre_guillemets(std::string_view s) {
    return std::string("«\u00A0").append(s).append("\u00A0»");
}

// Only spaces and tabs are trimmed; a no-break space stays and counts as a character.
std::string_view sans_blancs(std::string_view s) {
    const auto blanc = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blanc(s.front())) s.remove_prefix(1);
    while (!s.empty() && blanc(s.back())) s.remove_suffix(1);
    return s;
}

// The index's lines: "numero<TAB>nom", in the order given.
std::vector<eleve> lire_index(std::string_view octets) {
    std::vector<eleve> index;
    while (!octets.empty()) {
        const std::size_t fin = octets.find('\n');
        std::string_view ligne = octets.substr(0, fin);
        octets = fin == std::string_view::npos ? std::string_view() : octets.substr(fin + 1);
        // Both CR LF and LF line ends are accepted.
        if (ligne.ends_with('\r')) ligne.remove_suffix(1);
        const std::size_t tab = ligne.find('\t');
        if (tab == std::string_view::npos) continue;
        unsigned n = 0;
        const auto [p, err] = std::from_chars(ligne.data(), ligne.data() + tab, n);
        // from_chars must use every byte up to the tab and give a non-zero number: "0\tAnne",
        // "7a\tAnne" or " 7\tAnne" are skipped, as is a number too big for unsigned.
        if (err != std::errc{} || p != ligne.data() + tab || n == 0) continue;
        const std::string nom(ligne.substr(tab + 1));
        if (!nom_eleve_refuse(nom).empty()) continue;
        // The first line wins: a later line repeating a number or a name already read is dropped,
        // so the index never holds either twice.
        const bool deja = std::any_of(index.begin(), index.end(),
                                      [&](const eleve& e) { return e.numero == n || e.nom == nom; });
        if (!deja) index.push_back({nom, n});
    }
    return index;
}

std::string ecrire_index(const std::vector<eleve>& index) {
    std::string s;
    // The same "numero<TAB>nom" lines that lire_index reads, each ended by LF alone.
    for (const eleve& e : index) s.append(std::to_string(e.numero)).append("\t").append(e.nom).append("\n");
    return s;
}

// One past the highest number, not the count: numbers {3, 7} give 8 and an empty index gives 1, so
// a removed pupil's number is not given again.
unsigned prochain_numero(const std::vector<eleve>& index) {
    unsigned n = 0;
    for (const eleve& e : index) n = std::max(n, e.numero);
    return n + 1;
}

// Held a moment while the index is read and grown, so that two computers
// starting together never give one number to two names.
class verrou_index {
public:
    // O_NOFOLLOW makes the open fail on a symbolic link; when the open fails fd_ stays negative
    // and the holder goes on without a lock.
    explicit verrou_index(const std::string& dossier)
        : fd_(::open(chemin_dans(dossier, nom_verrou_index).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666)) {
        // Blocks until another holder lets go; only EINTR is retried, and any other flock failure
        // leaves the descriptor open and unlocked.
        while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    verrou_index(const verrou_index&) = delete;
    verrou_index& operator=(const verrou_index&) = delete;
    // Closing the descriptor also releases its flock.
    ~verrou_index() {
        if (fd_ >= 0) ::close(fd_);
    }

private:
    int fd_;
};

}  // namespace

std::string dossier_classe_pres_de(const std::string& fichier_historique) {
    // Everything up to the last separator, then "classe": a history at dir/mem_1.txt gives
    // dir/classe; with no separator, a bare relative "classe".
    const std::size_t sep = fichier_historique.rfind(separateur_chemin);
    return sep == std::string::npos ? std::string(nom_dossier_classe)
                                    : fichier_historique.substr(0, sep + 1) + nom_dossier_classe;
}

// Byte-order marks, which a column pasted from several files may hold at
// any line's start, are invisible: none is kept, so that a name written
// first in the file reads back as itself.
std::string nom_eleve_nettoye(std::string_view nom) {
    std::string s;
    for (std::size_t i = 0; i < nom.size();) {
        char32_t cp = 0;
        const std::size_t n = caractere_utf8(nom, i, cp);
        // A byte that starts no valid UTF-8 character is kept alone and the scan resumes at the
        // next byte.
        if (n == 0) {
            s += nom[i++];  // not UTF-8: kept, for the refusal to name
            continue;
        }
        if (cp != 0xFEFF) s.append(nom.substr(i, n));
        i += n;
    }
    // Trimmed after the marks are dropped, so blanks on either side of a leading mark are trimmed
    // too.
    return std::string(sans_blancs(s));
}

std::string nom_eleve_refuse(std::string_view brut) {
    const std::string nettoye = nom_eleve_nettoye(brut);
    const std::string_view nom = nettoye;
    // A name of blanks or byte-order marks alone is empty after cleaning.
    if (nom.empty()) return "le nom est vide";
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < nom.size();) {
        char32_t cp = 0;
        const std::size_t n = caractere_utf8(nom, i, cp);
        if (n == 0) return "le nom n'est pas du texte UTF-8";
        // C0 controls, DEL, C1 controls and the Unicode line and paragraph separators are all
        // refused.
        if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029)
            return "le nom contient un caractère de contrôle";
        // Left only where removing the others joined broken bytes into one.
        if (cp == 0xFEFF) return "le nom n'est pas du texte UTF-8";
        i += n;
        // Code points are counted, not bytes: "é" takes two bytes but counts once against the 64.
        ++caracteres;
    }
    if (caracteres > longueur_max_nom_eleve)
        return "le nom dépasse " + std::to_string(longueur_max_nom_eleve) + "\u00A0caractères";
    return {};
}

noms_lus lire_noms_eleves(std::string_view octets) {
    noms_lus lus;
    // Only this one leading mark is removed here; any other is dropped by nom_eleve_nettoye.
    if (octets.starts_with(bom_utf8)) octets.remove_prefix(bom_utf8.size());
    std::map<std::string, std::size_t> vus;
    // Every line is counted, blank ones included, so a message's line number matches the file as
    // seen in an editor.
    std::size_t numero_ligne = 0;
    while (!octets.empty()) {
        ++numero_ligne;
        const std::size_t fin = octets.find('\n');
        std::string_view ligne = octets.substr(0, fin);
        octets = fin == std::string_view::npos ? std::string_view() : octets.substr(fin + 1);
        if (ligne.ends_with('\r')) ligne.remove_suffix(1);
        // A blank line, or one of spaces, tabs and marks, is skipped without a message.
        if (nom_eleve_nettoye(ligne).empty()) continue;
        const std::string ligne_n = "ligne " + std::to_string(numero_ligne);
        if (const std::string refus = nom_eleve_refuse(ligne); !refus.empty()) {
            lus.erreurs.push_back(ligne_n + "\u00A0: " + refus);
            continue;
        }
        const std::string nom = nom_eleve_nettoye(ligne);
        // Duplicates are compared after cleaning, so " Anne" and "Anne" clash, and the message
        // gives the line where the name first appeared.
        if (const auto v = vus.find(nom); v != vus.end()) {
            lus.erreurs.push_back(ligne_n + "\u00A0: " + entre_guillemets(nom) + " est déjà à la ligne " +
                                  std::to_string(v->second));
            continue;
        }
        vus.emplace(nom, numero_ligne);
        lus.noms.push_back(nom);
    }
    return lus;
}

std::string ecrire_noms_eleves(const std::vector<std::string>& noms) {
    std::string s;
    for (const std::string& n : noms) s.append(n).append("\n");
    return s;
}

std::string classe::charger(const std::string& dossier_classe) {
    // Cleared first, so every early return below leaves the class empty with dossier_ already set.
    dossier_ = dossier_classe;
    eleves_.clear();
    index_.clear();
    const std::string fichier = chemin_dans(dossier_, nom_fichier_eleves);
    const std::string devant = "La liste de la classe " + entre_guillemets(fichier) + " ";
    const description_fichier d = decrire(fichier);
    if (d.genre == genre_fichier::absent) return {};
    if (d.genre != genre_fichier::ordinaire) return devant + "n'est pas un fichier.";
    // The size is judged before anything is read, so an oversized file is never loaded.
    if (d.taille > taille_max_fichier_eleves) return devant + "est bien trop grande pour une liste de noms.";
    const contenu_fichier lu = lire_fichier(fichier);
    if (lu.etat != etat_lecture::lu) return devant + "n'a pas pu être lue\u00A0: " + cp1252_vers_utf8(lu.raison) + ".";
    const noms_lus noms = lire_noms_eleves(lu.octets);
    // One refused line fails the whole list, and the message carries every refusal.
    if (!noms.erreurs.empty()) {
        std::string m = devant + "a des noms refusés\u00A0:";
        for (const std::string& e : noms.erreurs) m.append("\n").append(e);
        return m;
    }
    if (noms.noms.size() > nombre_max_eleves)
        return devant + "a plus de " + std::to_string(nombre_max_eleves) + "\u00A0élèves.";

    // Held until charger returns, over the index's read, growth and write.
    const verrou_index verrou(dossier_);
    const std::string fichier_index = chemin_dans(dossier_, nom_index_eleves);
    const contenu_fichier index_lu = lire_fichier(fichier_index);
    // Only an unreadable index stops here; any other state goes on with whatever bytes were read.
    if (index_lu.etat == etat_lecture::illisible)
        return "L'index de la classe " + entre_guillemets(fichier_index) + " n'a pas pu être lu\u00A0: " +
               cp1252_vers_utf8(index_lu.raison) + ".";
    // An index above four times the list limit is not parsed, and index_ then stays empty.
    if (index_lu.octets.size() <= taille_max_fichier_eleves * 4) index_ = lire_index(index_lu.octets);
    const std::size_t avant = index_.size();
    for (const std::string& nom : noms.noms) {
        // A known name keeps its number; a new one is appended: index {1 Anne, 4 Bob} and list
        // Bob, Chloé give pupils 4 Bob and 5 Chloé.
        auto e = std::find_if(index_.begin(), index_.end(), [&](const eleve& i) { return i.nom == nom; });
        if (e == index_.end()) {
            index_.push_back({nom, prochain_numero(index_)});
            e = index_.end() - 1;
        }
        eleves_.push_back(*e);
    }
    // The index is written only when a name was added to it.
    if (index_.size() != avant) {
        const resultat_ecriture r = ecrire_fichier_atomique(fichier_index, ecrire_index(index_));
        if (!r.reussi) {
            eleves_.clear();
            return "L'index de la classe " + entre_guillemets(fichier_index) + " n'a pas pu être écrit\u00A0: " +
                   cp1252_vers_utf8(r.raison) + ".";
        }
    }
    return {};
}

// The pointer is into eleves_, so ajouter or retirer may leave it dangling.
const eleve* classe::trouver(std::string_view nom) const {
    const auto e = std::find_if(eleves_.begin(), eleves_.end(), [&](const eleve& i) { return i.nom == nom; });
    return e == eleves_.end() ? nullptr : &*e;
}

std::string classe::dossier_de(const eleve& e) const {
    // The pupil's folder is the class folder, then "eleves", then the number: pupil 5 gets
    // classe/eleves/5.
    return chemin_dans(chemin_dans(dossier_, nom_dossier_des_eleves), std::to_string(e.numero));
}

std::string classe::fichier_de(const eleve& e, std::string_view nom) const { return chemin_dans(dossier_de(e), nom); }

std::string classe::ajouter(std::string_view nom) {
    if (std::string refus = nom_eleve_refuse(nom); !refus.empty()) return refus;
    const std::string n = nom_eleve_nettoye(nom);
    // Checked against the present pupils only, with the cleaned name.
    if (trouver(n)) return entre_guillemets(n) + " est déjà dans la classe";
    if (eleves_.size() >= nombre_max_eleves)
        return "la classe a déjà " + std::to_string(nombre_max_eleves) + "\u00A0élèves";
    // A removed pupil still in the index gets their old number, and so their old folder.
    auto i = std::find_if(index_.begin(), index_.end(), [&](const eleve& e) { return e.nom == n; });
    if (i == index_.end()) {
        index_.push_back({n, prochain_numero(index_)});
        i = index_.end() - 1;
    }
    eleves_.push_back(*i);
    return {};
}

std::string classe::renommer(std::string_view ancien, std::string_view nouveau) {
    // The old name is matched exactly as given, without cleaning.
    const auto e = std::find_if(eleves_.begin(), eleves_.end(), [&](const eleve& i) { return i.nom == ancien; });
    if (e == eleves_.end()) return entre_guillemets(ancien) + " n'est pas dans la classe";
    if (std::string refus = nom_eleve_refuse(nouveau); !refus.empty()) return refus;
    const std::string n = nom_eleve_nettoye(nouveau);
    if (n == e->nom) return {};
    // A name held by any other number in the index is refused, a removed pupil's included.
    const bool pris = std::any_of(index_.begin(), index_.end(),
                                  [&](const eleve& i) { return i.nom == n && i.numero != e->numero; });
    if (pris) return entre_guillemets(n) + " est déjà le nom d'un élève, même retiré";
    // Renaming under the same number keeps the pupil's folder.
    for (eleve& i : index_)
        if (i.numero == e->numero) i.nom = n;
    e->nom = n;
    return {};
}

std::string classe::retirer(std::string_view nom) {
    const auto e = std::find_if(eleves_.begin(), eleves_.end(), [&](const eleve& i) { return i.nom == nom; });
    if (e == eleves_.end()) return entre_guillemets(nom) + " n'est pas dans la classe";
    // Only the present list shrinks; the index entry stays, so adding the name back reuses the
    // number.
    eleves_.erase(e);
    return {};
}

std::string classe::enregistrer() const {
    // Only the class folder itself is made; an existing one is accepted.
    if (::mkdir(dossier_.c_str(), 0777) != 0 && errno != EEXIST)
        return "Le dossier de la classe " + entre_guillemets(dossier_) + " n'a pas pu être créé\u00A0: " +
               raison_utf8(errno) + ".";
    const std::string fichier_index = chemin_dans(dossier_, nom_index_eleves);
    // Written before the list: when the list write then fails, the index already holds every
    // number.
    if (const resultat_ecriture r = ecrire_fichier_atomique(fichier_index, ecrire_index(index_)); !r.reussi)
        return "L'index de la classe " + entre_guillemets(fichier_index) + " n'a pas pu être écrit\u00A0: " +
               cp1252_vers_utf8(r.raison) + ".";
    std::vector<std::string> noms;
    for (const eleve& e : eleves_) noms.push_back(e.nom);
    const std::string fichier = chemin_dans(dossier_, nom_fichier_eleves);
    if (const resultat_ecriture r = ecrire_fichier_atomique(fichier, ecrire_noms_eleves(noms)); !r.reussi)
        return "La liste de la classe " + entre_guillemets(fichier) + " n'a pas pu être écrite\u00A0: " +
               cp1252_vers_utf8(r.raison) + ".";
    return {};
}

// The source is left at -1 so that its destructor closes nothing.
verrou_eleve::verrou_eleve(verrou_eleve&& autre) noexcept : fd_(autre.fd_) { autre.fd_ = -1; }

verrou_eleve& verrou_eleve::operator=(verrou_eleve&& autre) noexcept {
    // Without this check a self-move would close the descriptor and keep -1.
    if (this != &autre) {
        rendre();
        fd_ = autre.fd_;
        autre.fd_ = -1;
    }
    return *this;
}

verrou_eleve::~verrou_eleve() { rendre(); }

void verrou_eleve::rendre() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::string verrou_eleve::prendre(const classe& c, const eleve& e) {
    // Any lock held before is given back first, even when taking this one fails.
    rendre();
    const std::string eleves = chemin_dans(c.dossier(), nom_dossier_des_eleves);
    const std::string dossier = c.dossier_de(e);
    // The "eleves" folder is made before the numbered one, since mkdir makes one level at a time.
    for (const std::string& d : {eleves, dossier}) {
        if (::mkdir(d.c_str(), 0777) != 0 && errno != EEXIST)
            return "Le dossier de " + entre_guillemets(e.nom) + ", " + entre_guillemets(dossier) +
                   ", n'a pas pu être créé\u00A0: " + raison_utf8(errno) + ".";
    }
    const std::string fichier = chemin_dans(dossier, nom_verrou_eleve);
    const int fd = ::open(fichier.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return "Le dossier de " + entre_guillemets(e.nom) + ", " + entre_guillemets(dossier) +
               ", n'est pas utilisable\u00A0: " + raison_utf8(errno) + ".";
    int r;
    // LOCK_NB fails at once when another copy holds the lock, instead of waiting; only EINTR is
    // retried.
    while ((r = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (r != 0) {
        const int erreur = errno;
        ::close(fd);
        if (erreur == EWOULDBLOCK)
            return entre_guillemets(e.nom) +
                   " joue déjà, sur un autre ordinateur ou dans une autre fenêtre. Choisissez un autre nom, ou "
                   "fermez d'abord le jeu là-bas.";
        return "Le dossier de " + entre_guillemets(e.nom) + " ne peut pas être réservé\u00A0: " +
               raison_utf8(erreur) + ".";
    }
    // The lock lasts until rendre, a move-assignment or destruction closes this descriptor.
    fd_ = fd;
    return {};
}
