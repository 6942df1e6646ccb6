#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the class's export back as a spreadsheet would: a CSV through
# Python's csv module, an .ods through zipfile and its content.xml. Prints
# each row's fields joined by 0x1F, each row ended by 0x1E.
import csv
import sys
import zipfile
import xml.etree.ElementTree as ET

TABLE = "urn:oasis:names:tc:opendocument:xmlns:table:1.0"
TEXT = "urn:oasis:names:tc:opendocument:xmlns:text:1.0"


def lignes_csv(chemin):
    with open(chemin, encoding="utf-8-sig", newline="") as f:
        return list(csv.reader(f, delimiter=";"))


def lignes_ods(chemin):
    with zipfile.ZipFile(chemin) as z:
        premier = z.infolist()[0]
        if premier.filename != "mimetype" or premier.compress_type != zipfile.ZIP_STORED:
            raise SystemExit("mimetype n'est pas le premier fichier, non compressé")
        if z.read("mimetype") != b"application/vnd.oasis.opendocument.spreadsheet":
            raise SystemExit("mauvais type")
        racine = ET.fromstring(z.read("content.xml"))
    lignes = []
    for ligne in racine.iter(f"{{{TABLE}}}table-row"):
        cellules = []
        for c in ligne.iter(f"{{{TABLE}}}table-cell"):
            cellules.append("\n".join("".join(p.itertext()) for p in c.iter(f"{{{TEXT}}}p")))
        lignes.append(cellules)
    return lignes


lignes = lignes_csv(sys.argv[2]) if sys.argv[1] == "csv" else lignes_ods(sys.argv[2])
sys.stdout.buffer.write("".join("\x1f".join(l) + "\x1e" for l in lignes).encode("utf-8"))
