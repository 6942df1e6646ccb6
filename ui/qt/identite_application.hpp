// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The name that Qt gives the program to the desktop and to its own files.
// Where the program keeps its files is storage/emplacements.hpp, without Qt.

// "trilvane", with no organisation, and the menu entry's id; called once
// the application object exists.
void identifier_application();
