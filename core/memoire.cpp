// SPDX-License-Identifier: GPL-3.0-or-later
#include "memoire.hpp"

#include <sys/mman.h>

#include <cstdint>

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
