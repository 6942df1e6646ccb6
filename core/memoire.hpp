// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Large buffers that are filled right after they are made.

#include <cstddef>

// Asks the kernel to back the buffer with 2 MiB pages where it can: filling
// a fresh buffer of a few MB then takes a few page faults instead of one a
// 4 KiB page, most of the system's work when a list is read. A hint only:
// nothing changes where the system does not take it.
void demander_grandes_pages(const void* debut, std::size_t taille) noexcept;
