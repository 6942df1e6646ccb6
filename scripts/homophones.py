#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds tests/lists/homophones.tsv: each single word of the shipped lists
whose espeak-ng phonemes are those of a word of another stem in Debian's
French word list (wfrench), with those words. A dictation cannot tell them
apart: such a word needs its sentence. Two words are of one stem when
hunspell's French dictionary (hunspell-fr) gives them a stem in common
(accepter, acceptez), or when one is the other inflected (ami, amie). Needs
espeak-ng, hunspell, hunspell-fr and wfrench; takes a few minutes (every
word of wfrench is spoken once)."""
import collections
import concurrent.futures
import shutil
import subprocess
import sys

import listes_communes as lc

MOTS_FRANCAIS = "/usr/share/dict/french"
FINS_FLECHIES = ("", "s", "x", "e", "es", "nt", "ent")


def phonemes_de(mots):
    """One string of phonemes per word, in order; a paragraph each."""
    entree = "".join(m + "\n\n" for m in mots)
    sortie = subprocess.run(["espeak-ng", "-q", "-x", "-v", "fr"], input=entree, capture_output=True,
                            text=True, check=True).stdout
    lignes = [l.strip() for l in sortie.split("\n") if l.strip()]
    if len(lignes) == len(mots):
        return lignes
    if len(mots) == 1:
        return [" ".join(lignes)]
    milieu = len(mots) // 2
    return phonemes_de(mots[:milieu]) + phonemes_de(mots[milieu:])


def par_paquets(mots, taille=5000):
    return [mots[i:i + taille] for i in range(0, len(mots), taille)]


def prononcer(mots):
    with concurrent.futures.ThreadPoolExecutor(max_workers=3) as p:
        resultats = list(p.map(phonemes_de, par_paquets(mots)))
    return [ph for paquet in resultats for ph in paquet]


def radicaux_hunspell(mots):
    sortie = subprocess.run(["hunspell", "-s", "-d", "fr_FR"], input="".join(m + "\n" for m in mots),
                            capture_output=True, text=True, check=True).stdout
    radicaux = collections.defaultdict(set)
    for ligne in sortie.splitlines():
        parties = ligne.split()
        if len(parties) >= 2:
            radicaux[parties[0]].add(parties[1])
    return radicaux


def meme_radical(a, b, radicaux):
    """A stem in common, or b is a inflected, or a is b inflected (ami, amie, amis)."""
    if radicaux[a] & radicaux[b]:
        return True
    a, b = lc.sans_accents(a.lower()), lc.sans_accents(b.lower())
    return any(a + f == b or b + f == a for f in FINS_FLECHIES)


def main():
    for outil in ("espeak-ng", "hunspell"):
        if not shutil.which(outil):
            sys.exit(f"{outil} manque : apt-get install {outil}")
    with open(MOTS_FRANCAIS, encoding="utf-8") as f:
        francais = sorted({l.strip() for l in f if l.strip()})
    livres = sorted({e.mot for nom in lc.listes_livrees() for e in lc.lire(nom) if lc.mot_seul(e.mot)})
    tous = sorted(set(francais) | set(livres))
    sons = dict(zip(tous, prononcer(tous)))
    par_son = collections.defaultdict(list)
    for mot in francais:
        par_son[sons[mot]].append(mot)
    candidats = {mot: [m for m in par_son[sons[mot]] if m != mot] for mot in livres}
    radicaux = radicaux_hunspell(sorted({m for mot, ms in candidats.items() for m in ms + [mot]}))
    lignes = []
    for mot in livres:
        autres = [m for m in candidats[mot] if not meme_radical(mot, m, radicaux)]
        if autres:
            lignes.append(f"{mot}\t{' '.join(autres)}\n")
    with open(lc.HOMOPHONES, "w", encoding="utf-8") as f:
        f.write("# mot livré\tmots de wfrench de même prononciation (espeak-ng -q -x -v fr), d'un autre radical\n")
        f.writelines(lignes)
    print(f"{len(lignes)} mots livrés ont un homophone ; table : {lc.HOMOPHONES.relative_to(lc.RACINE)}")


if __name__ == "__main__":
    main()
