#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The checks that keep the shipped lists right, one per argument, each
naming every entry that fails; exit 77 (skipped) when its tool is missing.
  grammaire   grammalecte-cli over every definition and sentence, less the
              accepted exceptions of tests/lists/grammaire_acceptee.tsv
  radicaux    no definition holds its word's stem (5 letters or more: the
              word less its last two letters) nor a part of a compound
  tirets      no " - " standing for a comma in a definition
  doublons    no themed list repeats a definition of the default list
  variantes   each word of the 1990 table has its rectified form as its
              fourth field, no fourth field is outside the table, and no
              word is in its rectified form but those that usage writes so
              too (tests/lists/variantes_acceptees.tsv, each with its reason)
  homophones  each word of tests/lists/homophones.tsv has a sentence"""
import json
import re
import shutil
import subprocess
import sys
import tempfile

import listes_communes as lc

PASSE = 77
EXCEPTIONS = lc.RACINE / "tests" / "lists" / "grammaire_acceptee.tsv"
FORMES_ACCEPTEES = lc.RACINE / "tests" / "lists" / "variantes_acceptees.tsv"
# Typography the game's lists do not follow (straight apostrophes) is no error.
TYPES_IGNORES = {"apos", "nbsp", "esp", "typo"}
MOTS_OUTILS = {"de", "du", "des", "la", "le", "les", "l", "d", "a", "à", "au", "aux", "en", "et", "un", "une",
               "sur", "sous", "par", "pour", "dans", "avec", "sans", "qu", "s", "se", "qui", "que", "son", "sa",
               "ses", "pas", "ne", "il", "elle", "on", "ce", "est", "etre", "avoir", "faire", "tout"}


def toutes_les_entrees():
    return [e for nom in lc.listes_livrees() for e in lc.lire(nom)]


def plie(s):
    return lc.sans_accents(s.lower())


def mots_de(texte):
    return re.findall(r"[a-z0-9]+", plie(texte))


def radicaux_du_mot(mot):
    """What a definition must not hold: for a word of 5 letters or more, its
    stem (the word less its last two letters), which a word of the
    definition would begin with; for a compound (porte-monnaie, coup de
    pouce), each of its parts, as a whole word."""
    parties = [p for p in re.split(r"[ \-']", plie(mot)) if p]
    if len(parties) > 1:
        return set(), {p for p in parties if len(p) >= 3 and p not in MOTS_OUTILS}
    if parties and len(parties[0]) >= 5:
        return {parties[0][:-2]}, set()
    return set(), set()


def verifier_radicaux(entrees):
    fautes = []
    for e in entrees:
        mots = mots_de(e.definition)
        radicaux, parties = radicaux_du_mot(e.mot)
        for r in sorted(radicaux):
            if any(m.startswith(r) for m in mots):
                fautes.append(f"{e.lieu()} : radical « {r} » dans « {e.definition} »")
        for p in sorted(parties):
            if p in mots:
                fautes.append(f"{e.lieu()} : « {p} », partie du mot, dans « {e.definition} »")
        for m in sorted(set(mots)):
            if bout_du_mot(plie(e.mot), m):
                fautes.append(f"{e.lieu()} : « {m} », début ou fin du mot, dans « {e.definition} »")
    return fautes


def bout_du_mot(mot, m):
    """A word of five letters or more of the definition that begins or ends
    the word written as one: the part of a compound without its hyphen
    (autoroute, parapluie) or a stem with its suffix (poussette, désordre)."""
    return 5 <= len(m) < len(mot) and " " not in mot and (mot.startswith(m) or mot.endswith(m))


def verifier_tirets(entrees):
    return [f"{e.lieu()} : « {e.definition} »" for e in entrees if " - " in e.definition]


def verifier_doublons(entrees):
    normale = lambda d: " ".join(plie(d).split())
    du_defaut = {normale(e.definition): e for e in entrees if e.liste == lc.DEFAUT and e.definition}
    return [f"{e.lieu()} : « {e.definition} » est celle de {du_defaut[normale(e.definition)].mot} "
            f"dans {lc.DEFAUT}" for e in entrees
            if e.liste in lc.THEMES and normale(e.definition) in du_defaut]


def table(chemin):
    lignes = {}
    with open(chemin, encoding="utf-8") as f:
        for ligne in f:
            if not ligne.startswith("#") and ligne.strip():
                cle, _, valeur = ligne.rstrip("\n").partition("\t")
                lignes[cle] = valeur
    return lignes


def verifier_variantes(entrees):
    sys.path.insert(0, str(lc.RACINE / "scripts"))
    import remplir_variantes
    paires = table(lc.VARIANTES)
    rectifiees = {v: c for c, v in paires.items()}
    acceptees = table(FORMES_ACCEPTEES)
    fautes = [f"{FORMES_ACCEPTEES.name} : « {mot} » sans raison, ou absent de la table, à retirer"
              for mot, raison in acceptees.items() if not raison.strip() or mot not in rectifiees]
    for e in entrees:
        attendue = remplir_variantes.rectifiee(e.mot, paires)
        if e.mot in rectifiees and e.mot not in paires and e.mot not in acceptees:
            fautes.append(f"{e.lieu()} : forme rectifiée ; écrire « {rectifiees[e.mot]} ;…;…;{e.mot} »")
        elif attendue != e.variante:
            fautes.append(f"{e.lieu()} : variante « {e.variante} », attendue « {attendue} » "
                          f"(scripts/remplir_variantes.py)")
    return fautes


def verifier_homophones(entrees):
    sonores = table(lc.HOMOPHONES)
    return [f"{e.lieu()} : sans phrase, se confond avec {sonores[e.mot]}" for e in entrees
            if e.mot in sonores and not e.phrase.strip()]


def exceptions_acceptees():
    """(liste, mot, champ, règle) -> raison; each line must give its reason."""
    acceptees = {}
    with open(EXCEPTIONS, encoding="utf-8") as f:
        for numero, ligne in enumerate(f, 1):
            if ligne.startswith("#") or not ligne.strip():
                continue
            champs = ligne.rstrip("\n").split("\t")
            if len(champs) != 5 or not champs[4].strip():
                sys.exit(f"{EXCEPTIONS.name}:{numero}: liste, mot, champ, règle et raison attendus")
            acceptees[tuple(champs[:4])] = champs[4]
    return acceptees


def verifier_grammaire(entrees):
    if not shutil.which("grammalecte-cli"):
        print("grammalecte-cli manque (paquet grammalecte-cli) : vérification passée")
        sys.exit(PASSE)
    textes = [(e, champ, getattr(e, champ)) for e in entrees for champ in ("definition", "phrase")
              if getattr(e, champ).strip()]
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt") as f:
        f.write("".join(t + "\n" for _, _, t in textes))
        f.flush()
        sortie = subprocess.run(["grammalecte-cli", "-f", f.name, "-j", "-owe"], capture_output=True, text=True,
                                check=True).stdout
    acceptees = exceptions_acceptees()
    vues, fautes = set(), []
    for paragraphe in json.loads(sortie)["data"]:
        e, champ, texte = textes[paragraphe["iParagraph"] - 1]
        erreurs = [(x["sRuleId"], x["sMessage"], x["nStart"], x["nEnd"]) for x in paragraphe["lGrammarErrors"]
                   if x["sType"] not in TYPES_IGNORES]
        erreurs += [("orthographe", f"mot inconnu « {x['sValue']} »", x["nStart"], x["nEnd"])
                    for x in paragraphe["lSpellingErrors"]]
        for regle, message, debut, fin in erreurs:
            cle = (e.liste, e.mot, champ, regle)
            if cle in acceptees:
                vues.add(cle)
                continue
            fautes.append(f"{e.lieu()} ({champ}) : {message} [{regle}] « {texte[debut:fin]} » dans « {texte} »")
    fautes += [f"{EXCEPTIONS.name} : exception sans erreur, à retirer : {' / '.join(c)}"
               for c in acceptees if c not in vues]
    return fautes


VERIFICATIONS = {"grammaire": verifier_grammaire, "radicaux": verifier_radicaux, "tirets": verifier_tirets,
                 "doublons": verifier_doublons, "variantes": verifier_variantes,
                 "homophones": verifier_homophones}


def main(noms):
    entrees = toutes_les_entrees()
    en_echec = False
    for nom in noms or VERIFICATIONS:
        fautes = VERIFICATIONS[nom](entrees)
        for faute in fautes:
            print(faute)
        print(f"{nom} : {len(fautes)} entrée(s) en faute")
        en_echec = en_echec or bool(fautes)
    return 1 if en_echec else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
