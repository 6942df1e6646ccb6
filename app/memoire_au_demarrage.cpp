// SPDX-License-Identifier: GPL-3.0-or-later
#include "memoire_au_demarrage.hpp"

#include <QDBusConnection>
#include <QString>

#include <malloc.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>

#include <cstddef>
#include <filesystem>
#include <system_error>

namespace {

// The threads a start runs: the list read ahead, D-Bus, the X events, the
// four that paint, and one spare; each reserves a stack of the default size.
constexpr std::size_t fils_du_demarrage = 8;
// The rest a start maps past main, with a window of the largest screens'
// size: measured at about 14 MiB, more than twice that asked.
constexpr std::size_t reste_du_demarrage = std::size_t{32} << 20;

bool espace_d_adresses_limite()
{
    rlimit limite{};
    return ::getrlimit(RLIMIT_AS, &limite) == 0 && limite.rlim_cur != RLIM_INFINITY;
}

std::size_t pile_par_defaut()
{
    pthread_attr_t attributs;
    std::size_t taille = std::size_t{8} << 20;
    if (::pthread_getattr_default_np(&attributs) == 0) {
        ::pthread_attr_getstacksize(&attributs, &taille);
        ::pthread_attr_destroy(&attributs);
    }
    return taille;
}

// Under the limit, each thread's own heap would reserve 64 MiB of the
// address space: they share the main one instead.
void un_seul_tas()
{
    ::mallopt(M_ARENA_MAX, 1);
}

// What a start needs, mapped and given back at once: a mapping past the
// limit fails, and nothing is touched.
bool place_pour_demarrer()
{
    const std::size_t besoin = fils_du_demarrage * pile_par_defaut() + reste_du_demarrage;
    void* essai = ::mmap(nullptr, besoin, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (essai == MAP_FAILED) return false;
    ::munmap(essai, besoin);
    return true;
}

// Qt says nothing but a warning when a thread fails to start; the threads
// the kernel runs for the process tell.
long fils_du_processus()
{
    std::error_code e;
    long n = 0;
    for (std::filesystem::directory_iterator i("/proc/self/task", e), fin; !e && i != fin; i.increment(e)) ++n;
    return e ? -1 : n;
}

// Makes Qt's D-Bus connection manager, which starts its thread, and
// connects to nothing: the name is no connection's.
bool demarrer_le_fil_dbus()
{
    const long avant = fils_du_processus();
    QDBusConnection::disconnectFromBus(QString());
    const long apres = fils_du_processus();
    // Without /proc, nothing can be told: go on.
    return avant < 0 || apres < 0 || apres > avant;
}

}  // namespace

bool preparer_le_demarrage()
{
    if (espace_d_adresses_limite()) {
        un_seul_tas();
        if (!place_pour_demarrer()) return false;
    }
    return demarrer_le_fil_dbus();
}
