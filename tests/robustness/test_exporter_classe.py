#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program's "--exporter-classe FICHIER": a portable copy in a
folder of its own, a class of three pupils who played three games each,
exported without any display, read back with csv and zipfile."""
import csv
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
import zipfile

PROGRAMME = sys.argv.pop(1)
TABLE = "urn:oasis:names:tc:opendocument:xmlns:table:1.0"
TEXT = "urn:oasis:names:tc:opendocument:xmlns:text:1.0"
ENTETE = ["Date et heure", "Élève", "Liste", "Mot", "Résultat", "Lettres trouvées", "Lettres ratées", "Indices",
          "Nombre de tentatives"]
REGLES = ["5 vies", "7 vies", "nombres de lettres", "nombres de lettres x 1,5", "sans limite"]


class ExporterClasse(unittest.TestCase):
    def setUp(self):
        self.dossier = tempfile.mkdtemp()
        self.programme = os.path.join(self.dossier, "trilvane")
        shutil.copy(PROGRAMME, self.programme)
        self.classe = os.path.join(self.dossier, "classe")
        os.makedirs(self.classe)
        self.eleves = ["Léa", "Jean ; « Jo »", "王小明"]
        with open(os.path.join(self.classe, "eleves.txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(self.eleves) + "\n")
        with open(os.path.join(self.classe, "index.txt"), "w", encoding="utf-8") as f:
            f.write("".join(f"{i + 7}\t{n}\n" for i, n in enumerate(self.eleves)))
        self.attendues = [ENTETE]
        for i, nom in enumerate(self.eleves):
            lignes = []
            for j, mot in enumerate(["été", "cœur", "a;b"]):
                gagnee = (i + j) % 2 == 0
                champs = [f"2026-12-1{i} 10:0{j}:00", str(j + 2), str(j), str(4 + j), str(i), "gagné" if gagnee else "perdu",
                          "mini liste 1461 mots.txt", mot]
                lignes.append("\t".join(champs[:5]).encode() + b"\t" + champs[5].encode("cp1252") + b"\t" +
                              champs[6].encode() + b"\t" + champs[7].encode("cp1252") + b"\r\n")
                self.attendues.append([champs[0], nom, champs[6], mot, champs[5], champs[3], champs[4], champs[2],
                                       REGLES[j + 2]])
            os.makedirs(os.path.join(self.classe, "eleves", str(i + 7)))
            with open(os.path.join(self.classe, "eleves", str(i + 7), "parties.txt"), "wb") as f:
                f.write(b"".join(lignes))

    def tearDown(self):
        shutil.rmtree(self.dossier)

    def exporter(self, fichier):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        return subprocess.run([self.programme, "--exporter-classe", fichier], env=env, capture_output=True,
                              timeout=60, cwd=self.dossier)

    def test_csv_et_ods(self):
        r = self.exporter("resultats.csv")
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        with open(os.path.join(self.dossier, "resultats.csv"), "rb") as f:
            self.assertTrue(f.read(3) == b"\xef\xbb\xbf")
        with open(os.path.join(self.dossier, "resultats.csv"), encoding="utf-8-sig", newline="") as f:
            self.assertEqual(list(csv.reader(f, delimiter=";")), self.attendues)

        r = self.exporter(os.path.join(self.dossier, "resultats.ods"))
        self.assertEqual(r.returncode, 0, r.stderr.decode())
        with zipfile.ZipFile(os.path.join(self.dossier, "resultats.ods")) as z:
            self.assertEqual(z.infolist()[0].filename, "mimetype")
            self.assertEqual(z.infolist()[0].compress_type, zipfile.ZIP_STORED)
            racine = ET.fromstring(z.read("content.xml"))
        lignes = [["".join(p.itertext()) for p in ligne.iter(f"{{{TEXT}}}p")]
                  for ligne in racine.iter(f"{{{TABLE}}}table-row")]
        self.assertEqual(lignes, self.attendues)

    def test_refus_sur_la_sortie_d_erreur(self):
        cas = {
            "resultats.txt": lambda: None,
            "dossier.csv": lambda: os.makedirs(os.path.join(self.dossier, "dossier.csv")),
            "eleves.txt": lambda: open(os.path.join(self.classe, "eleves.txt"), "wb").write(b"L\xe9a\n"),
        }
        for nom, preparer in cas.items():
            with self.subTest(nom):
                preparer()
                r = self.exporter(nom if nom != "eleves.txt" else "x.csv")
                self.assertEqual(r.returncode, 1)
                self.assertIn(nom, r.stderr.decode())


if __name__ == "__main__":
    unittest.main()
