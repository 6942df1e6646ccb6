// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt splits a large fill over a thread pool and waits for every part. A pool
// thread that cannot start (no room left for its stack, when memory runs
// short) leaves its part undone, and the painting waits for it forever. So
// the pool's threads all start with the first window, while there is room,
// and stay: the pool never has to start another one.

// Once per program, before the first window paints; called again, it does
// nothing.
void garder_les_fils_de_peinture();
