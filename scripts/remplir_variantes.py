#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fills the fourth field (the other 1990 spelling) of every shipped list
from tests/lists/variantes_1990.tsv (made by scripts/variantes_1990.py):
a word, or each word of an expression, written the traditional way gets
its rectified form. The other fields stay as they are, and a second run
changes nothing. Named lists only, when given."""
import sys

import listes_communes as lc


def table_des_variantes():
    paires = {}
    with open(lc.VARIANTES, encoding="utf-8") as f:
        for ligne in f:
            if ligne.startswith("#") or not ligne.strip():
                continue
            classique, rectifiee = ligne.rstrip("\n").split("\t")
            paires[classique] = rectifiee
    return paires


def rectifiee(mot, paires):
    if mot in paires:
        return paires[mot]
    parties = mot.split(" ")
    if len(parties) == 1:
        return ""
    nouvelles = [paires.get(p, p) for p in parties]
    return " ".join(nouvelles) if nouvelles != parties else ""


def main(noms):
    paires = table_des_variantes()
    for nom in noms or lc.listes_livrees():
        entrees = lc.lire(nom)
        changees = 0
        for e in entrees:
            variante = rectifiee(e.mot, paires)
            if variante and variante != e.variante:
                e.variante = variante
                changees += 1
        if changees:
            lc.ecrire(nom, entrees)
        print(f"{nom} : {changees} variante(s) ajoutée(s)")


if __name__ == "__main__":
    main(sys.argv[1:])
