// SPDX-License-Identifier: GPL-3.0-or-later
#include "enfant.hpp"

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace fs = std::filesystem;

namespace {

// Reads errno, so it must be called before any other call can change it.
std::string erreur(const std::string& quoi) { return quoi + " : " + std::strerror(errno); }

// Loops on partial writes. It stops quietly on the first write that returns zero or fails, EINTR
// included.
void ecrire_tout(int fd, std::string_view octets) {
    while (!octets.empty()) {
        const ssize_t n = ::write(fd, octets.data(), octets.size());
        if (n <= 0) return;
        octets.remove_prefix(static_cast<std::size_t>(n));
    }
}

std::string lire_tout(int fd) {
    std::string octets;
    char tampon[65536];
    ssize_t n;
    // Reads until end of file and retries after EINTR; any other error ends the read with what was
    // already read.
    while ((n = ::read(fd, tampon, sizeof tampon)) > 0 || (n < 0 && errno == EINTR)) {
        if (n > 0) octets.append(tampon, static_cast<std::size_t>(n));
    }
    return octets;
}

void ecrire_fichier_systeme(const char* chemin, const std::string& texte) {
    const int fd = ::open(chemin, O_WRONLY | O_CLOEXEC);
    if (fd < 0) throw impossible(erreur(chemin));
    // A single write that must take the whole text, as these /proc files need.
    const bool ok = ::write(fd, texte.data(), texte.size()) == static_cast<ssize_t>(texte.size());
    ::close(fd);
    if (!ok) throw impossible(erreur(chemin));
}

}  // namespace

// The pipe carries one status byte, 'F' when f returned, 'I' when it threw impossible, 'E' for any
// other std::exception, followed by the data. The parent closes its write end and reads everything
// before waitpid, so it sees end of file when the child exits and a large reply cannot fill the
// pipe and block the child.
issue_enfant dans_un_enfant(const std::function<std::string()>& f) {
    int tube[2];
    if (::pipe2(tube, O_CLOEXEC) != 0) throw std::runtime_error(erreur("pipe"));
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error(erreur("fork"));
    if (pid == 0) {
        ::close(tube[0]);
        char etat = 'F';
        std::string donnees;
        try {
            donnees = f();
        } catch (const impossible& e) {
            etat = 'I';
            donnees = e.what();
        } catch (const std::exception& e) {
            etat = 'E';
            donnees = e.what();
        }
        ecrire_tout(tube[1], std::string(1, etat) + donnees);
        ::_exit(0);  // no destructors, no gtest output from the child
    }
    ::close(tube[1]);
    const std::string recu = lire_tout(tube[0]);
    ::close(tube[0]);
    int statut = 0;
    ::waitpid(pid, &statut, 0);

    issue_enfant r;
    // A child that died from a signal or wrote nothing leaves both flags false. For example, a
    // child killed by SIGKILL gives status 9, so the text reads "statut 9".
    if (recu.empty() || !WIFEXITED(statut)) {
        r.donnees = "l'enfant est mort (statut " + std::to_string(statut) + ")";
        return r;
    }
    // 'E' sets neither flag, so the caller's check on fait fails and shows the exception text.
    r.fait = recu[0] == 'F';
    r.impossible = recu[0] == 'I';
    r.donnees = recu.substr(1);
    return r;
}

// The length goes first as eight raw bytes in host byte order, then the text itself. This only
// works because the same machine reads it back.
paquet& paquet::operator<<(std::string_view s) {
    const auto n = static_cast<std::uint64_t>(s.size());
    texte_.append(reinterpret_cast<const char*>(&n), sizeof n);
    texte_.append(s);
    return *this;
}

std::vector<std::string> deballer(std::string_view texte) {
    std::vector<std::string> r;
    while (texte.size() >= sizeof(std::uint64_t)) {
        std::uint64_t n;
        std::memcpy(&n, texte.data(), sizeof n);
        texte.remove_prefix(sizeof n);
        // The length is capped at what remains, so a cut-off packet gives a shorter last text
        // instead of a read past the end. A tail of fewer than eight bytes is dropped.
        const auto longueur = static_cast<std::size_t>(std::min<std::uint64_t>(n, texte.size()));
        r.emplace_back(texte.substr(0, longueur));
        texte.remove_prefix(longueur);
    }
    return r;
}

void espace_de_montage_prive(bool espace_utilisateur) {
    if (::unshare(CLONE_NEWNS) != 0) {
        if (!espace_utilisateur) throw impossible(erreur("unshare"));
        // Without the right to mount, a user namespace may still give it.
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) throw impossible(erreur("unshare"));
        // setgroups must be denied before gid_map can be written without privilege. Each map makes
        // id 0 inside stand for the caller's one id outside.
        ecrire_fichier_systeme("/proc/self/setgroups", "deny");
        ecrire_fichier_systeme("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1");
        ecrire_fichier_systeme("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
    }
    // Mounts made here must not leak to the rest of the machine.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        throw impossible(erreur("mount --make-rprivate /"));
    }
}

std::string essayer_espace_de_montage_prive() {
    try {
        espace_de_montage_prive(false);
        return {};
    } catch (const impossible& e) {
        return e.what();
    }
}

void monter_tmpfs(const fs::path& dossier, const std::string& taille) {
    const std::string options = "size=" + taille;
    // The size comes as the tmpfs option; for example, "1m" becomes "size=1m".
    if (::mount("tmpfs", dossier.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        throw impossible(erreur("mount tmpfs"));
    }
}

void monter_en_lecture_seule(const fs::path& dossier) {
    // Done in two steps, because a bind mount does not take the read-only flag when it is first
    // made; only the remount makes it read-only.
    if (::mount(dossier.c_str(), dossier.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        ::mount(nullptr, dossier.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
        throw impossible(erreur("mount --bind -o ro"));
    }
}

// Writes 4 KiB blocks until a write fails, and requires that failure to be ENOSPC. It then
// truncates the file by `reste` bytes, never below zero; with reste 0 the disk stays full.
void remplir(const fs::path& fichier, std::size_t reste) {
    const int fd = ::open(fichier.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error(erreur("remplissage"));
    const std::string bloc(4096, 'x');
    off_t taille = 0;
    for (;;) {
        const ssize_t n = ::write(fd, bloc.data(), bloc.size());
        if (n <= 0) break;
        taille += n;
    }
    if (errno != ENOSPC) {
        ::close(fd);
        throw std::runtime_error(erreur("remplissage"));
    }
    if (::ftruncate(fd, std::max<off_t>(0, taille - static_cast<off_t>(reste))) != 0) {
        ::close(fd);
        throw std::runtime_error(erreur("remplissage"));
    }
    ::close(fd);
}

void limiter_taille_des_fichiers(std::size_t octets) {
    // Without this line, SIGXFSZ would end the process at the first write past the limit.
    std::signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG
    rlimit limite{};
    ::getrlimit(RLIMIT_FSIZE, &limite);
    limite.rlim_cur = octets;  // the hard limit stays, so that it can be lifted
    if (::setrlimit(RLIMIT_FSIZE, &limite) != 0) throw impossible(erreur("setrlimit"));
}

void lever_la_limite_de_taille() {
    rlimit limite{};
    ::getrlimit(RLIMIT_FSIZE, &limite);
    // Raises the soft limit back to the hard one; errors are ignored.
    limite.rlim_cur = limite.rlim_max;
    ::setrlimit(RLIMIT_FSIZE, &limite);
}

namespace {

// VmSize is given in kB; the result is 0 when the line is missing.
std::size_t memoire_virtuelle() {
    std::ifstream statut("/proc/self/status");
    std::string cle;
    std::size_t ko = 0;
    while (statut >> cle) {
        if (cle == "VmSize:") {
            statut >> ko;
            break;
        }
    }
    return ko * 1024;
}

}  // namespace

void limiter_la_memoire(std::size_t en_plus) {
    // The hard limit stays infinite, so a later call may raise the soft limit again, as the
    // second, larger call in the memory test does.
    const rlimit limite{memoire_virtuelle() + en_plus, RLIM_INFINITY};
    if (::setrlimit(RLIMIT_AS, &limite) != 0) throw impossible(erreur("setrlimit RLIMIT_AS"));
}

int coeurs_permis() {
    cpu_set_t permis;
    CPU_ZERO(&permis);
    // Returns 0 when the mask cannot be read.
    if (::sched_getaffinity(0, sizeof permis, &permis) != 0) return 0;
    return CPU_COUNT(&permis);
}

int garder_les_coeurs(int nombre) {
    cpu_set_t permis, gardes;
    CPU_ZERO(&permis);
    CPU_ZERO(&gardes);
    if (::sched_getaffinity(0, sizeof permis, &permis) != 0) return 0;
    // Keeps allowed cores in increasing order. For example, with {0,2,5,7} allowed and nombre 2,
    // the result is {0,2}.
    for (int c = 0, n = 0; c < CPU_SETSIZE && n < nombre; ++c) {
        if (!CPU_ISSET(c, &permis)) continue;
        CPU_SET(c, &gardes);
        ++n;
    }
    // Returns 0 on failure; otherwise it returns the count read back, not nombre.
    if (::sched_setaffinity(0, sizeof gardes, &gardes) != 0) return 0;
    return coeurs_permis();
}

void retirer_le_droit_d_ecrire(const fs::path& dossier) {
    if (::geteuid() != 0) {
        if (::chmod(dossier.c_str(), 0555) != 0) throw impossible(erreur("chmod"));
        return;
    }
    // Root writes anywhere: become nobody, for whom the folder is read-only.
    if (::chmod(dossier.c_str(), 0755) != 0 || ::chmod(dossier.parent_path().c_str(), 0755) != 0) {
        throw impossible(erreur("chmod"));
    }
    constexpr uid_t personne = 65534;
    // The order is required: after setuid, the process no longer has the right to change its
    // groups or gid.
    if (::setgroups(0, nullptr) != 0 || ::setgid(personne) != 0 || ::setuid(personne) != 0) {
        throw impossible(erreur("setuid"));
    }
}

void devenir_personne(const fs::path& dossier) {
    if (::geteuid() != 0) return;  // file modes already bind this user
    // 0777 lets nobody write in the folder; the parent at 0755 lets nobody reach it.
    if (::chmod(dossier.c_str(), 0777) != 0 || ::chmod(dossier.parent_path().c_str(), 0755) != 0) {
        throw impossible(erreur("chmod"));
    }
    constexpr uid_t personne = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(personne) != 0 || ::setuid(personne) != 0) {
        throw impossible(erreur("setuid"));
    }
}
