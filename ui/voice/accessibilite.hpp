// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What screen readers see of the window: panels that act as buttons are
// push buttons with a press action, labels say nothing while hidden, and
// the play labels announce what changes in them.

#include <QString>

class QWidget;

// Once per program, before the first window.
void installer_accessibilite();

// The name a reader gives the control; it announces the change, and only
// a change.
void nommer_pour_lecteur(QWidget* w, const QString& nom);
void decrire_pour_lecteur(QWidget* w, const QString& description);
