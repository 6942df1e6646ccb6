// SPDX-License-Identifier: GPL-3.0-or-later
#include "memoire.hpp"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#if defined(__linux__) && !defined(MADV_POPULATE_WRITE)
#define MADV_POPULATE_WRITE 23  // older headers than the running kernel
#endif

void demander_grandes_pages(const void* debut, std::size_t taille) noexcept {
#if defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t grande_page = std::uintptr_t{2} << 20;
    const auto a = reinterpret_cast<std::uintptr_t>(debut);
    // Only the whole 2 MiB pages inside the buffer: its neighbours stay as they are.
    const std::uintptr_t premier = (a + grande_page - 1) & ~(grande_page - 1);
    const std::uintptr_t fin = (a + taille) & ~(grande_page - 1);
    if (fin > premier) madvise(reinterpret_cast<void*>(premier), fin - premier, MADV_HUGEPAGE);
#else
    (void)debut;
    (void)taille;
#endif
}

void amorcer_pages(void* debut, std::size_t taille) noexcept {
#if defined(MADV_POPULATE_WRITE)
    if (taille == 0) return;
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto a = reinterpret_cast<std::uintptr_t>(debut);
    // The pages the buffer touches; populating changes no byte, so the
    // neighbours that share its first and last pages are left as they are.
    const std::uintptr_t premier = a & ~(page - 1);
    const std::uintptr_t fin = (a + taille + page - 1) & ~(page - 1);
    madvise(reinterpret_cast<void*>(premier), fin - premier, MADV_POPULATE_WRITE);
#else
    (void)debut;
    (void)taille;
#endif
}

void amorce::avancer(char* debut, std::size_t capacite, std::size_t taille) noexcept {
    // Below this, mapping ahead saves less than the call costs.
    constexpr std::size_t petit = std::size_t{64} << 10;
    constexpr std::size_t pas = std::size_t{128} << 10;
    if (debut != debut_) {
        debut_ = debut;
        jusqu_a_ = 0;
    }
    if (capacite < petit) {
        jusqu_a_ = capacite;
        return;
    }
    const std::size_t deja = std::min(jusqu_a_, capacite);
    const std::size_t vise = std::min(capacite, std::max(taille, deja) + pas);
    amorcer_pages(debut + deja, vise - deja);
    jusqu_a_ = vise;
}
