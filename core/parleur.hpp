// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A voice, as the game sees it: the window gives it the system's engine,
// the tests one that writes down what it is told.

#include <string>

class parleur {
public:
    virtual ~parleur() = default;
    // Says a Windows-1252 text in place of whatever is still being said,
    // and returns at once. Without a voice, nothing happens.
    virtual void dire(const std::string& texte) = 0;
    virtual bool disponible() = 0;
    // Why there is no voice, for the player; empty while there is one.
    virtual std::string raison() = 0;
};
