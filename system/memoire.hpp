// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Large buffers that are filled right after they are made.

#include <cstddef>

// Asks the kernel to back the buffer with 2 MiB pages where it can: filling
// a fresh buffer of a few MB then takes a few page faults instead of one a
// 4 KiB page, most of the system's work when a list is read. A hint only:
// nothing changes where the system does not take it.
void demander_grandes_pages(const void* debut, std::size_t taille) noexcept;

// Has the kernel map, in one call, the pages of memory about to be written:
// a fresh page first written faults, and on virtual machines a fault costs
// microseconds, several times the writing of the page. A hint only, as above
// (the call needs Linux 5.14); the memory must be the caller's own.
void amorcer_pages(void* debut, std::size_t taille) noexcept;

// Keeps the pages of a growing buffer mapped a step ahead of its writing,
// so that a large list filled line by line takes one call a step instead of
// a fault a page, and a small one nothing at all.
class amorce {
public:
    // The buffer [debut, debut + capacite) is about to be written up to taille.
    [[gnu::always_inline]] void avant_d_ecrire(char* debut, std::size_t capacite, std::size_t taille) noexcept {
        if (taille > jusqu_a_ || debut != debut_) [[unlikely]]
            avancer(debut, capacite, taille);
    }

private:
    [[gnu::noinline]] void avancer(char* debut, std::size_t capacite, std::size_t taille) noexcept;

    const char* debut_ = nullptr;
    std::size_t jusqu_a_ = 0;
};
