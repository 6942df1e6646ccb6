// SPDX-License-Identifier: GPL-3.0-or-later
#include "fichier.hpp"
#include "memoire.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <new>
#include <random>
#include <string_view>

namespace {

constexpr std::int64_t taille_maximale = std::int64_t{1} << 30;  // 1 GiB

}  // namespace

std::string chemin_de_liste(std::string_view dossier, std::string_view nom) {
    std::string chemin;
    chemin.reserve(dossier.size() + 1 + nom.size());
    chemin.append(dossier).append(1, separateur_chemin).append(nom);
    return chemin;
}

std::string raison_erreur(int code) {
    switch (code) {
        case EACCES:
        case EPERM: return "acc\xE8s refus\xE9";
        case EISDIR: return "c'est un dossier";
        case EFBIG:
        case EOVERFLOW: return "fichier trop volumineux";
        case ENOSPC:
        case EDQUOT: return "disque plein";
        case EROFS: return "syst\xE8me de fichiers en lecture seule";
        case ENOMEM: return "m\xE9moire insuffisante";
        case ELOOP: return "trop de liens symboliques";
        case ENAMETOOLONG: return "nom de fichier trop long";
        case ENOENT: return "fichier ou dossier introuvable";
        case ENOTDIR: return "un \xE9l\xE9ment du chemin n'est pas un dossier";
        case EEXIST: return "le fichier existe d\xE9j\xE0";
        case ENOTEMPTY: return "le dossier n'est pas vide";
        case EMLINK: return "trop de liens vers ce fichier";
        case EXDEV: return "d\xE9placement impossible d'un disque \xE0 un autre";
        case EIO: return "erreur de lecture ou d'\xE9" "criture sur le disque";
        case EUCLEAN:
        case EBADMSG: return "syst\xE8me de fichiers endommag\xE9";
        case EMFILE: return "trop de fichiers ouverts par le programme";
        case ENFILE: return "trop de fichiers ouverts sur le syst\xE8me";
        case EBUSY: return "fichier ou p\xE9riph\xE9rique occup\xE9";
        case ETXTBSY: return "fichier en cours d'ex\xE9" "cution";
        case ENXIO:
        case ENODEV: return "p\xE9riph\xE9rique absent ou inutilisable";
        case ENOMEDIUM: return "aucun support dans le lecteur";
        case EAGAIN: return "fichier momentan\xE9ment indisponible";
        case EINTR: return "op\xE9ration interrompue";
        case EINVAL: return "op\xE9ration impossible sur ce fichier";
        case EOPNOTSUPP:
        case ENOSYS: return "op\xE9ration non prise en charge par ce syst\xE8me de fichiers";
        case EBADF: return "fichier ferm\xE9 en cours d'op\xE9ration";
        case ENOLCK: return "verrouillage du fichier impossible";
        case ESTALE: return "fichier r\xE9seau devenu inaccessible";
        case ETIMEDOUT: return "d\xE9lai d\xE9pass\xE9, le disque ne r\xE9pond pas";
        case ENOTCONN:
        case ENETDOWN:
        case ENETUNREACH:
        case EHOSTDOWN:
        case EHOSTUNREACH: return "disque r\xE9seau ou externe d\xE9" "connect\xE9";
        case ENOKEY: return "dossier chiffr\xE9, cl\xE9 absente";
        case EILSEQ: return "nom de fichier invalide";
        default: return "erreur inattendue du syst\xE8me";
    }
}

namespace {

constexpr const char* pas_un_fichier_ordinaire = "ce n'est pas un fichier ordinaire";

// The system cannot name a file with a NUL byte in it.
bool chemin_valide(std::string_view chemin) {
    return !chemin.empty() && chemin.find('\0') == std::string_view::npos;
}

class descripteur {
public:
    explicit descripteur(int fd) noexcept : fd_(fd) {}
    descripteur(const descripteur&) = delete;
    descripteur& operator=(const descripteur&) = delete;
    ~descripteur() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const noexcept { return fd_; }
    void prendre(int fd) noexcept {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    // Closes now and reports the error that close may carry (NFS, quotas).
    int fermer() noexcept {
        const int r = ::close(fd_);
        fd_ = -1;
        return r == 0 ? 0 : errno;
    }

private:
    int fd_;
};

contenu_fichier illisible(std::string raison) {
    contenu_fichier c;
    c.etat = etat_lecture::illisible;
    c.raison = std::move(raison);
    return c;
}

// Reads to the end; the size that fstat gave is only a hint (files of
// /proc say 0, a file may grow meanwhile).
int lire_tout(int fd, std::int64_t taille_annoncee, std::string& octets, bool& trop_gros) {
    octets.reserve(static_cast<std::size_t>(taille_annoncee) + 1);
    demander_grandes_pages(octets.data(), octets.capacity());
    amorcer_pages(octets.data(), static_cast<std::size_t>(taille_annoncee) + 1);
    octets.resize(static_cast<std::size_t>(taille_annoncee) + 1);
    std::size_t lus = 0;
    for (;;) {
        if (lus == octets.size()) {
            if (static_cast<std::int64_t>(lus) > taille_maximale) {
                trop_gros = true;
                return 0;
            }
            octets.resize(std::max<std::size_t>(octets.size() * 2, 4096));
        }
        const ssize_t n = ::read(fd, octets.data() + lus, octets.size() - lus);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) break;
        lus += static_cast<std::size_t>(n);
    }
    if (static_cast<std::int64_t>(lus) > taille_maximale) {
        trop_gros = true;
        return 0;
    }
    octets.resize(lus);
    return 0;
}

int ecrire_tout(int fd, std::string_view octets) {
    while (!octets.empty()) {
        const ssize_t n = ::write(fd, octets.data(), octets.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        octets.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// The file that a chain of symbolic links leads to, existing or not.
std::string au_bout_des_liens(std::string chemin, int& code) {
    code = 0;
    for (int sauts = 0; sauts < 40; ++sauts) {
        struct stat st {};
        if (::lstat(chemin.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return chemin;
        std::string cible(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(chemin.c_str(), cible.data(), cible.size());
        if (n < 0) return chemin;  // gone meanwhile: write where it was
        cible.resize(static_cast<std::size_t>(n));
        if (!cible.starts_with('/')) {
            const auto p = chemin.rfind('/');
            if (p != std::string::npos) cible.insert(0, chemin.substr(0, p + 1));
        }
        chemin = std::move(cible);
    }
    code = ELOOP;
    return chemin;
}

// An existing file that the user may not write. Root passes here; the rename
// would replace it anyway, whatever its mode.
int ecriture_refusee(const std::string& chemin) {
    struct stat st {};
    if (::stat(chemin.c_str(), &st) != 0) return 0;
    if (::faccessat(AT_FDCWD, chemin.c_str(), W_OK, AT_EACCESS) == 0) return 0;
    return errno == EACCES || errno == EPERM || errno == EROFS ? errno : 0;
}

// A folder that the user may not create files in; 0 also when it is
// missing, which the creation then reports.
int dossier_ferme(const std::string& dossier) {
    if (::faccessat(AT_FDCWD, dossier.c_str(), W_OK | X_OK, AT_EACCESS) == 0) return 0;
    return errno == EACCES || errno == EPERM || errno == EROFS ? errno : 0;
}

std::string dossier_de(const std::string& chemin) {
    const auto p = chemin.rfind('/');
    if (p == std::string::npos) return ".";
    if (p == 0) return "/";
    return chemin.substr(0, p);
}

constexpr std::string_view prefixe_temporaire = ".trilvane-";
constexpr std::size_t longueur_alea = 10;

bool meme_fichier(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A save holds its temporary file locked until the rename. One that nobody
// holds was left by a save that died (killed, power cut): it goes, so that
// they do not pile up. The lock goes with the process, whatever kills it.
void retirer_temporaires_abandonnes(const std::string& dossier) {
    DIR* flux = ::opendir(dossier.c_str());
    if (flux == nullptr) return;
    const int dfd = ::dirfd(flux);
    while (const dirent* e = ::readdir(flux)) {
        const std::string_view nom = e->d_name;
        if (!nom.starts_with(prefixe_temporaire) || nom.size() != prefixe_temporaire.size() + longueur_alea) continue;
        const int fd = ::openat(dfd, e->d_name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat ouvert {}, nomme {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &ouvert) == 0 && S_ISREG(ouvert.st_mode) &&
            ::fstatat(dfd, e->d_name, &nomme, AT_SYMLINK_NOFOLLOW) == 0 && meme_fichier(ouvert, nomme)) {
            ::unlinkat(dfd, e->d_name, 0);
        }
        ::close(fd);
    }
    ::closedir(flux);
}

// Holds the temporary file against the clean-up above. False only when a
// clean-up took it first: it is gone, try another name. Where there are no
// locks, the save goes on unprotected.
bool verrouiller(const std::string& nom, int fd, descripteur& verrou) {
    verrou.prendre(::open(nom.c_str(), O_RDONLY | O_CLOEXEC));
    if (verrou.get() < 0) return true;
    if (::flock(verrou.get(), LOCK_EX | LOCK_NB) != 0) return errno != EWOULDBLOCK;
    // A clean-up may have taken and removed it just before the lock.
    struct stat ouvert {}, nomme {};
    return ::fstat(fd, &ouvert) == 0 && ::stat(nom.c_str(), &nomme) == 0 && meme_fichier(ouvert, nomme);
}

// A fresh file beside the target, created with the usual mode (umask applies).
int creer_temporaire(const std::string& dossier, std::string& nom, descripteur& verrou) {
    std::mt19937_64 alea(static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count()) ^ static_cast<std::uint64_t>(::getpid()));
    static constexpr char chiffres[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int essai = 0; essai < 100; ++essai) {
        nom = dossier + "/" + std::string(prefixe_temporaire);
        for (std::size_t k = 0; k < longueur_alea; ++k) nom += chiffres[alea() % 36];
        const int fd = ::open(nom.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return fd;
        }
        if (verrouiller(nom, fd, verrou)) return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

void synchroniser_dossier(const std::string& dossier) {
    const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // best effort: the rename itself is already done
    ::close(fd);
}

resultat_ecriture echec(int code) { return {false, raison_erreur(code)}; }

contenu_fichier lire_fichier_valide(const std::string& chemin, std::string& tampon) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return illisible(raison_erreur(errno));
    }
    descripteur d(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0) return illisible(raison_erreur(errno));
    if (S_ISDIR(st.st_mode)) return illisible(raison_erreur(EISDIR));
    // A device or a pipe could stream without end.
    if (!S_ISREG(st.st_mode)) return illisible(pas_un_fichier_ordinaire);
    if (st.st_size > taille_maximale) return illisible(raison_erreur(EFBIG));

    contenu_fichier c;
    c.octets = std::move(tampon);
    c.octets.clear();
    bool trop_gros = false;
    if (const int code = lire_tout(fd, st.st_size, c.octets, trop_gros); code != 0) {
        return illisible(raison_erreur(code));
    }
    if (trop_gros) return illisible(raison_erreur(EFBIG));
    c.etat = etat_lecture::lu;
    return c;
}

}  // namespace

bool fichier_existe(const std::string& chemin) {
    if (!chemin_valide(chemin)) return false;
    struct stat st {};
    return ::stat(chemin.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

description_fichier decrire(const std::string& chemin) {
    struct stat st {};
    if (!chemin_valide(chemin) || ::stat(chemin.c_str(), &st) != 0) return {};
    if (S_ISREG(st.st_mode)) return {genre_fichier::ordinaire, static_cast<std::size_t>(st.st_size)};
    return {S_ISDIR(st.st_mode) ? genre_fichier::dossier : genre_fichier::autre, 0};
}

std::string cible_des_liens(const std::string& chemin) {
    int code = 0;
    return au_bout_des_liens(chemin, code);
}

contenu_fichier lire_fichier(const std::string& chemin, std::string tampon) {
    if (!chemin_valide(chemin)) return {};
    try {
        return lire_fichier_valide(chemin, tampon);
    } catch (const std::bad_alloc&) {
        return illisible(raison_erreur(ENOMEM));
    }
}

void retirer_temporaires_abandonnes_pres_de(const std::string& chemin) {
    if (!chemin_valide(chemin)) return;
    int code_lien = 0;
    const std::string cible = au_bout_des_liens(chemin, code_lien);
    if (code_lien == 0) retirer_temporaires_abandonnes(dossier_de(cible));
}

namespace {

// The end of the path's links when a write may replace it; else why not.
resultat_ecriture cible_remplacable(const std::string& chemin, std::string& cible) {
    if (!chemin_valide(chemin)) return echec(ENOENT);
    int code_lien = 0;
    cible = au_bout_des_liens(chemin, code_lien);
    if (code_lien != 0) return echec(code_lien);
    if (struct stat st {}; ::lstat(cible.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        return {false, S_ISDIR(st.st_mode) ? raison_erreur(EISDIR) : std::string(pas_un_fichier_ordinaire)};
    }
    if (const int refus = ecriture_refusee(cible); refus != 0) return echec(refus);
    // The temporary file goes beside it.
    if (const int refus = dossier_ferme(dossier_de(cible)); refus != 0) return echec(refus);
    return {true, {}};
}

}  // namespace

resultat_ecriture remplacement_permis(const std::string& chemin) {
    std::string cible;
    return cible_remplacable(chemin, cible);
}

std::string ecriture_impossible(const std::string& chemin) {
    std::string cible;
    const resultat_ecriture permis = cible_remplacable(chemin, cible);
    if (permis.reussi) return {};
    if (struct stat st {}; !cible.empty() && ::lstat(cible.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return {};
    return permis.raison;
}

resultat_ecriture ecrire_fichier_atomique(const std::string& chemin, std::string_view octets) {
    std::string cible;
    if (resultat_ecriture permis = cible_remplacable(chemin, cible); !permis.reussi) return permis;
    const std::string dossier = dossier_de(cible);

    retirer_temporaires_abandonnes(dossier);
    std::string temporaire;
    descripteur verrou(-1);  // released only once the file has its final name
    const int fd = creer_temporaire(dossier, temporaire, verrou);
    if (fd < 0) return echec(errno);
    descripteur d(fd);

    auto abandonner = [&](int code) {
        ::unlink(temporaire.c_str());
        return echec(code);
    };

    // Keep the mode of the file being replaced.
    struct stat st {};
    if (::stat(cible.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        ::fchmod(fd, st.st_mode & 07777);
    }
    if (const int code = ecrire_tout(fd, octets); code != 0) return abandonner(code);
    if (::fsync(fd) != 0) return abandonner(errno);
    if (const int code = d.fermer(); code != 0) return abandonner(code);
    if (::rename(temporaire.c_str(), cible.c_str()) != 0) return abandonner(errno);
    synchroniser_dossier(dossier);
    return {true, {}};
}
