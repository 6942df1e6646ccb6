#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The lists' checks on small fixtures: each finds the fault it is for, and
passes a right entry."""
import pathlib
import shutil
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts"))
import listes_communes as lc  # noqa: E402
import verifier_listes as v  # noqa: E402


def entree(liste, numero, mot, definition, phrase="", variante=""):
    return lc.Entree(liste, numero, [mot, definition, phrase, variante])


THEME, AUTRE = lc.THEMES[0], lc.THEMES[1]


class Verifications(unittest.TestCase):
    def test_radicaux_et_parties_de_mots_composes(self):
        cas = [("dentiste", "médecin qui soigne les dentistes", True),
               ("dentiste", "médecin qui soigne les dents", False),  # "dentis" is the stem, not "dent"
               ("porte-monnaie", "petit sac pour la monnaie", True),
               ("porte-monnaie", "petit sac pour les pièces", False),
               ("coup de pouce", "petite aide pour avancer", False),  # "de" and "pour" are no parts
               ("chat", "animal qui chasse", False),  # under 5 letters, the word alone counts
               # A compound written as one word, or a stem and its suffix.
               ("autoroute", "grande route rapide", True),
               ("parapluie", "objet qui protège de la pluie", True),
               ("poussette", "voiture d'enfant que l'on pousse", True),
               ("hirondelle", "oiseau qui fait son nid sous les toits", False)]
        for mot, definition, en_faute in cas:
            with self.subTest(mot=mot, definition=definition):
                self.assertEqual(bool(v.verifier_radicaux([entree(THEME, 1, mot, definition)])), en_faute)

    def test_tirets(self):
        self.assertTrue(v.verifier_tirets([entree(THEME, 1, "couvert", "fourchette - couteau")]))
        self.assertFalse(v.verifier_tirets([entree(THEME, 1, "jour", "vingt-quatre heures")]))

    def test_doublons_du_defaut_dans_un_theme_seulement(self):
        defaut = entree(lc.DEFAUT, 1, "chat", "petit félin")
        self.assertTrue(v.verifier_doublons([defaut, entree(THEME, 1, "chat", "Petit  félin")]))
        self.assertFalse(v.verifier_doublons([defaut, entree(lc.NIVEAUX[0], 1, "chat", "petit félin")]))
        self.assertFalse(v.verifier_doublons([defaut, entree(THEME, 1, "chat", "animal qui miaule")]))

    def test_variantes(self):
        cas = [("oignon", "", True), ("oignon", "ognon", False), ("ognon", "", True),
               ("boîte aux lettres", "boite aux lettres", False), ("chat", "", False), ("chat", "chatt", True),
               ("portemanteau", "", False)]  # rectified, but usage writes it so too
        for mot, variante, en_faute in cas:
            with self.subTest(mot=mot, variante=variante):
                fautes = v.verifier_variantes([entree(THEME, 1, mot, "d", "", variante)])
                self.assertEqual(bool(fautes), en_faute, fautes)

    def test_homophones_sans_phrase(self):
        self.assertTrue(v.verifier_homophones([entree(AUTRE, 1, "seau", "récipient")]))
        self.assertFalse(v.verifier_homophones([entree(AUTRE, 1, "seau", "récipient", "Il remplit le seau.")]))

    @unittest.skipUnless(shutil.which("grammalecte-cli"), "grammalecte-cli manque")
    def test_grammaire(self):
        fautes = v.verifier_grammaire([entree(THEME, 1, "paon", "oiseau à grandes ocelles"),
                                       entree(THEME, 2, "seau", "récipient à anse", "Il remplit le seau d'eau.")])
        self.assertEqual(len([f for f in fautes if "paon" in f]), len(fautes), fautes)
        self.assertTrue(fautes)


if __name__ == "__main__":
    unittest.main()
