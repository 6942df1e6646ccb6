#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds tests/lists/variantes_1990.tsv, the words whose 1990 rectified
spelling differs: the traditional spelling, then the rectified one. From
Debian's two French dictionaries, hunspell-fr-classical and
hunspell-fr-revised: the packages conflict, so both are downloaded
(apt-get download) and unpacked in a temporary folder, never installed.
A word of the classical dictionary that the revised one lacks is paired
with the revised word that spells it with the changes of 1990 (accents,
hyphens, doubled consonants, ph for f, oi for o); the shipped words that
the revised dictionary rejects are paired through its suggestions too."""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

import listes_communes as lc

PAQUETS = {"classique": "hunspell-fr-classical", "rectifie": "hunspell-fr-revised"}


def deballer(dossier):
    dossiers = {}
    for nom, paquet in PAQUETS.items():
        cible = pathlib.Path(dossier) / nom
        cible.mkdir()
        subprocess.run(["apt-get", "download", paquet], cwd=cible, check=True, capture_output=True)
        deb = next(cible.glob("*.deb"))
        subprocess.run(["dpkg-deb", "-x", str(deb), str(cible)], check=True)
        dossiers[nom] = cible / "usr" / "share" / "hunspell" / "fr"
    return dossiers


def radicaux(dic):
    mots = set()
    with open(str(dic) + ".dic", encoding="utf-8") as f:
        next(f)
        for ligne in f:
            mot = re.split(r"[/\t ]", ligne.strip(), maxsplit=1)[0]
            if mot:
                mots.add(mot)
    return mots


def squelette(mot):
    """What a spelling keeps of its word through the changes of 1990."""
    s = lc.sans_accents(mot.lower()).replace("-", "").replace("ph", "f").replace("oign", "ogn")
    s = re.sub(r"(.)\1", r"\1", s)
    return s.rstrip("s")


def paires_des_radicaux(classiques, rectifies):
    par_squelette = {}
    for r in rectifies - classiques:
        par_squelette.setdefault(squelette(r), []).append(r)
    for r in rectifies & classiques:
        par_squelette.setdefault(squelette(r), []).append(r)
    paires = {}
    for c in classiques - rectifies:
        candidats = [r for r in par_squelette.get(squelette(c), []) if r != c and r[0].islower() == c[0].islower()]
        if candidats:
            paires[c] = min(candidats, key=lambda r: (r in classiques, abs(len(r) - len(c)), r))
    return paires


def rejetes_et_suggestions(dic, mots):
    """The words that the dictionary rejects, each with its suggestions."""
    sortie = subprocess.run(["hunspell", "-a", "-d", str(dic)], input="".join(m + "\n" for m in mots),
                            capture_output=True, text=True, check=True).stdout
    rejetes = {}
    for ligne in sortie.splitlines():
        if ligne.startswith("& ") or ligne.startswith("# "):
            tete, _, suite = ligne.partition(": ")
            rejetes[tete.split()[1]] = [s.strip() for s in suite.split(",")] if suite else []
    return rejetes


def main():
    for outil in ("apt-get", "dpkg-deb", "hunspell"):
        if not shutil.which(outil):
            sys.exit(f"{outil} manque")
    with tempfile.TemporaryDirectory() as dossier:
        dics = deballer(dossier)
        classiques, rectifies = radicaux(dics["classique"]), radicaux(dics["rectifie"])
        paires = paires_des_radicaux(classiques, rectifies)
        # A pair found through the stems may have lost a final s: micro-ondes
        # is microondes, the plural of microonde, when the revised accepts it.
        sans_s = {c: paires[c] + "s" for c in paires
                  if c.endswith("s") and not paires[c].endswith("s") and paires[c] + "s" != c}
        refuses = rejetes_et_suggestions(dics["rectifie"], sorted(set(sans_s.values())))
        paires.update({c: r for c, r in sans_s.items() if r not in refuses})
        livres = sorted({e.mot for nom in lc.listes_livrees() for e in lc.lire(nom) if lc.mot_seul(e.mot)})
        rejetes = rejetes_et_suggestions(dics["rectifie"], livres)
        connus_classiques = set(livres) - set(rejetes_et_suggestions(dics["classique"], livres))
        for mot, suggestions in rejetes.items():
            if mot in paires or mot not in connus_classiques:
                continue
            proches = [s for s in suggestions if squelette(s) == squelette(mot) and s != mot]
            if proches:
                paires[mot] = proches[0]
    with open(lc.VARIANTES, "w", encoding="utf-8") as f:
        f.write("# orthographe traditionnelle\torthographe rectifiée (1990), de hunspell-fr-classical et -revised\n")
        for c in sorted(paires):
            f.write(f"{c}\t{paires[c]}\n")
    print(f"{len(paires)} paires ; table : {lc.VARIANTES.relative_to(lc.RACINE)}")


if __name__ == "__main__":
    main()
