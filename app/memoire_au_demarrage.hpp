// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A start with little memory (an address-space limit, a cap on threads)
// must end with a word, never hang or crash on the way to the window.
//
// Qt talks to D-Bus (the screen readers' bridge, the desktop's settings)
// through a thread of its own, started at the first use, and that first
// call waits for the thread for ever: a thread that memory kept from
// starting hangs the program before any window. And past the point where
// Qt's own allocations fail, it crashes instead of saying so.

// Once, at the top of main, while the program has no other thread. False
// when memory is too short to start: the program must say so and leave.
bool preparer_le_demarrage();
