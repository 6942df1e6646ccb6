#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the game's five sound cues, 16-bit mono WAV files, into a folder:

    scripts/sons.py [folder]      (sons/ by default)

Each cue is told apart by its pitch and its shape, so that a player who
cannot see the tiles hears a hit from a miss: a short high ping for a letter
found, a low buzz for a miss, a warble for a hint, a bright rising tone for
a win and a hollow falling one for a loss. None lasts more than 250 ms, and
each file is 250 ms long. The same run always writes the same bytes."""

import math
import os
import struct
import sys
import wave

FREQUENCE = 22050
VOLUME = 0.5


def enveloppe(t, duree, attaque=0.005, chute=None):
    """Rises in attaque seconds, then falls: exponentially with time constant
    chute, or linearly to the end when chute is None."""
    montee = min(1.0, t / attaque)
    if chute is not None:
        return montee * math.exp(-t / chute)
    return montee * max(0.0, 1.0 - t / duree)


def ton(freq, duree, forme, **env):
    n = int(FREQUENCE * duree)
    return [forme(2 * math.pi * freq * i / FREQUENCE) * enveloppe(i / FREQUENCE, duree, **env) for i in range(n)]


def sinus(phase):
    return math.sin(phase)


# A sine with its odd harmonics: the hollow sound of a buzzer.
def bourdon(phase):
    return (math.sin(phase) + math.sin(3 * phase) / 3 + math.sin(5 * phase) / 5) / 1.3


def trouvee():
    return ton(1400, 0.09, sinus, chute=0.025)


def ratee():
    return ton(200, 0.18, bourdon)


def indice():
    n = int(FREQUENCE * 0.16)
    # A 700 Hz tone whose loudness wobbles twenty times a second.
    return [math.sin(2 * math.pi * 700 * i / FREQUENCE) * (0.6 + 0.4 * math.sin(2 * math.pi * 20 * i / FREQUENCE))
            * enveloppe(i / FREQUENCE, 0.16) for i in range(n)]


# A tone whose pitch slides from debut to fin: a rise for a win, a fall for
# a loss, each heard at its own height even when cut short.
def glissando(debut, fin, duree, forme):
    n = int(FREQUENCE * duree)
    son, phase = [], 0.0
    for i in range(n):
        phase += 2 * math.pi * (debut + (fin - debut) * i / n) / FREQUENCE
        son.append(forme(phase) * enveloppe(i / FREQUENCE, duree, attaque=0.01))
    return son


def gagnee():
    return glissando(950, 1050, 0.24, sinus)


def perdue():
    return glissando(350, 310, 0.24, bourdon)


SONS = {"lettre_trouvee": trouvee, "lettre_ratee": ratee, "indice": indice, "partie_gagnee": gagnee,
        "partie_perdue": perdue}


# Every file lasts this long, the shorter cues followed by silence: a sound
# shorter than the sound server's pre-buffer (about 150 ms for Qt's streams
# on PulseAudio) would never start.
DUREE_DU_FICHIER = 0.25


def ecrire(chemin, echantillons):
    plus_fort = max(abs(e) for e in echantillons)
    echantillons = echantillons + [0.0] * max(0, int(FREQUENCE * DUREE_DU_FICHIER) - len(echantillons))
    octets = b"".join(struct.pack("<h", round(e / plus_fort * VOLUME * 32767)) for e in echantillons)
    with wave.open(chemin, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(FREQUENCE)
        w.writeframes(octets)


def main():
    dossier = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "sons")
    os.makedirs(dossier, exist_ok=True)
    for nom, fabrique in SONS.items():
        ecrire(os.path.join(dossier, nom + ".wav"), fabrique())
    return 0


if __name__ == "__main__":
    sys.exit(main())
