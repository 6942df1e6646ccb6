// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's preferences: what the session, the voice and the
// preferences dialog each take from them. Kept in settings lines 6 and 7
// (storage/preferences.hpp).

struct preferences {
    // The session's.
    bool indices = true;
    bool sans_repetition = true;  // a word comes back only once the list has gone round
    // The voice's.
    bool voix_fin = false;        // the word and its definition at the end
    bool nommer_lettres = false;  // each letter played is named
    bool dictee = false;          // the word is said at each new game
    // The sounds'.
    bool sons = false;            // a short sound for each play (core/signaux_sonores.hpp)
    // The window's: a hit tile and a missed one each in a colour of its own.
    bool couleurs_resultat = false;
    // The window's look.
    bool contraste_eleve = false;  // a palette of strong contrasts, tiles marked by state
    // The 1990 spelling: a word that has one (its list's fourth field) is
    // played, said and printed in it.
    bool orthographe_rectifiee = false;
    // Class mode: pupils pick their name at start, each with their own files.
    bool mode_classe = false;
    // Review: the pupil's missed words come back (core/revision.hpp).
    bool revision = false;
    // Captions and tiles half as large again, the play alone in the window
    // (ui/window/grands_caracteres.hpp).
    bool grands_caracteres = false;

    bool operator==(const preferences&) const = default;
};

// Whether the voice has anything to say, so that it must be opened.
inline bool une_option_de_voix(const preferences& p) { return p.voix_fin || p.nommer_lettres || p.dictee; }
