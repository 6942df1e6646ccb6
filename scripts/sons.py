#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the game's five sound cues, 16-bit mono WAV files, into a folder:

    scripts/sons.py [folder]      (sons/ by default)

Each cue is told apart by its pitch and its shape, so that a player who
cannot see the tiles hears a hit from a miss: a short high ping for a letter
found, a low buzz for a miss, a warble for a hint, three rising notes for a
win and three falling ones for a loss. None lasts more than 250 ms. The same
run always writes the same bytes."""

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


def notes(frequences, duree_note, forme=sinus):
    son = []
    for f in frequences:
        son += ton(f, duree_note, forme, chute=duree_note / 2)
    return son


def trouvee():
    return ton(1400, 0.09, sinus, chute=0.025)


def ratee():
    return ton(200, 0.18, bourdon)


def indice():
    n = int(FREQUENCE * 0.16)
    # A 700 Hz tone whose loudness wobbles twenty times a second.
    return [math.sin(2 * math.pi * 700 * i / FREQUENCE) * (0.6 + 0.4 * math.sin(2 * math.pi * 20 * i / FREQUENCE))
            * enveloppe(i / FREQUENCE, 0.16) for i in range(n)]


def gagnee():
    return notes([880, 1047, 1175], 0.08)


def perdue():
    return notes([392, 330, 262], 0.08, bourdon)


SONS = {"lettre_trouvee": trouvee, "lettre_ratee": ratee, "indice": indice, "partie_gagnee": gagnee,
        "partie_perdue": perdue}


def ecrire(chemin, echantillons):
    plus_fort = max(abs(e) for e in echantillons)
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
