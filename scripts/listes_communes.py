# SPDX-License-Identifier: GPL-3.0-or-later
"""The shipped lists as the checks and the scripts read them: Windows-1252,
CR LF, "mot;définition;phrase;variante" lines, the last two optional."""
import pathlib
import unicodedata

RACINE = pathlib.Path(__file__).resolve().parent.parent
DOSSIER = RACINE / "dictionnaires"
DEFAUT = "mini liste 1461 mots.txt"
NIVEAUX = ["liste CP-CE1.txt", "liste CE2-CM2.txt", "liste 6e-3e.txt", "liste A1-A2.txt"]
THEMES = ["liste animaux.txt", "liste corps et santé.txt", "liste cuisine et aliments.txt", "liste la ville.txt",
          "liste maison.txt", "liste métiers.txt", "liste nature et météo.txt",
          "liste sentiments et caractère.txt", "liste sports et loisirs.txt",
          "liste transports et voyages.txt", "liste vêtements.txt", "liste école.txt"]
VARIANTES = RACINE / "tests" / "lists" / "variantes_1990.tsv"
HOMOPHONES = RACINE / "tests" / "lists" / "homophones.tsv"


class Entree:
    def __init__(self, liste, numero, champs):
        self.liste, self.numero = liste, numero
        champs = champs + [""] * (4 - len(champs))
        self.mot, self.definition, self.phrase, self.variante = champs[:4]

    def lieu(self):
        return f"{self.liste}:{self.numero}: {self.mot}"

    def ligne(self):
        champs = [self.mot, self.definition, self.phrase, self.variante]
        while len(champs) > 2 and champs[-1] == "":
            champs.pop()
        return ";".join(champs)


def listes_livrees():
    return sorted(p.name for p in DOSSIER.glob("*.txt"))


def lire(nom):
    octets = (DOSSIER / nom).read_bytes()
    texte = octets.decode("cp1252")
    return [Entree(nom, i + 1, ligne.split(";")) for i, ligne in enumerate(texte.split("\r\n")) if ligne]


def ecrire(nom, entrees):
    texte = "".join(e.ligne() + "\r\n" for e in entrees)
    chemin = DOSSIER / nom
    provisoire = chemin.with_suffix(".tmp")
    provisoire.write_bytes(texte.encode("cp1252"))
    provisoire.replace(chemin)


def sans_accents(s):
    s = s.replace("œ", "oe").replace("æ", "ae").replace("Œ", "OE")
    return "".join(c for c in unicodedata.normalize("NFD", s) if unicodedata.category(c) != "Mn")


def mot_seul(mot):
    return not any(c in mot for c in " -'")
