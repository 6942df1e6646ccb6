#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the Flatpak manifest offline, since no runtime can be fetched to
build it: it parses, it names a module for every package the CMake build
looks for that the KDE runtime lacks, each pinned by its checksum, and the
sandbox gets no permission beyond what the game uses.

    verifier_manifeste.py MANIFEST SOURCE_TREE
"""
import json
import pathlib
import re
import sys

# What the game does, and the one permission it needs for it.
PERMISSIONS = {
    "--share=ipc": "X11's shared memory",
    "--socket=wayland": "the window",
    "--socket=fallback-x11": "the window where there is no Wayland",
    "--socket=cups": "printing the list",
    "--filesystem=xdg-run/speech-dispatcher:ro": "the voice, through the desktop's Speech Dispatcher",
}
# The KDE runtime and SDK bring Qt 6 (with Qt Speech and its Speech
# Dispatcher plugin), fontconfig, X11, Python and the threads library;
# the SDK, pkg-config (through which the build finds libzip).
DANS_LE_RUNTIME = {"Qt6", "Threads", "Fontconfig", "X11", "Python3", "PkgConfig"}
# The other packages the build looks for, and the module that brings each.
MODULES = {"GTest": "googletest", "benchmark": "benchmark"}
# Not a CMake package: the Qt plugin loads libspeechd, which the sandbox
# must hold; it talks to the desktop's server through its socket.
MODULES_SANS_FIND_PACKAGE = {"speech-dispatcher", "dotconf"}


def paquets_cherches(racine: pathlib.Path) -> set[str]:
    fichiers = [p for p in racine.rglob("CMakeLists.txt")] + [p for p in racine.rglob("*.cmake")]
    noms = set()
    for f in fichiers:
        if any(part.startswith(("build", "obj-", ".")) for part in f.relative_to(racine).parts[:-1]):
            continue
        noms.update(re.findall(r"find_package\(\s*([A-Za-z0-9_]+)", f.read_text(encoding="utf-8")))
    return noms


def defauts(manifeste: dict, racine: pathlib.Path) -> list[str]:
    d = []
    attendu = {"id": "org.trilvane.trilvane", "runtime": "org.kde.Platform", "sdk": "org.kde.Sdk",
               "command": "trilvane"}
    for cle, valeur in attendu.items():
        if manifeste.get(cle) != valeur:
            d.append(f"{cle} : {manifeste.get(cle)!r}, attendu {valeur!r}")
    if not re.fullmatch(r"6\.\d+", str(manifeste.get("runtime-version", ""))):
        d.append(f"runtime-version : {manifeste.get('runtime-version')!r}, attendu une version de Qt 6")

    droits = manifeste.get("finish-args", [])
    for droit in droits:
        if droit not in PERMISSIONS:
            d.append(f"permission de trop : {droit}")
    for droit in PERMISSIONS:
        if droit not in droits:
            d.append(f"permission manquante : {droit} ({PERMISSIONS[droit]})")
    if len(droits) != len(set(droits)):
        d.append("permission répétée")

    modules = manifeste.get("modules", [])
    noms = [m.get("name") for m in modules if isinstance(m, dict)]
    if len(noms) != len(modules):
        d.append("un module n'est pas un objet nommé")
    if not noms or noms[-1] != "trilvane":
        d.append(f"le dernier module doit être trilvane : {noms}")
        return d
    jeu = modules[-1]
    options = jeu.get("config-opts", [])
    if not jeu.get("buildsystem", "").startswith("cmake"):
        d.append(f"trilvane : buildsystem {jeu.get('buildsystem')!r}")
    sources = jeu.get("sources", [])
    if len(sources) != 1 or sources[0].get("type") != "dir":
        d.append("trilvane : une source, le dossier du projet")
    else:
        dossier = (racine / "packaging" / "flatpak" / sources[0].get("path", "")).resolve()
        if dossier != racine.resolve():
            d.append(f"trilvane : la source {sources[0].get('path')!r} n'est pas la racine du projet")

    besoins = set(MODULES_SANS_FIND_PACKAGE)
    for paquet in paquets_cherches(racine):
        if paquet in DANS_LE_RUNTIME:
            continue
        if paquet not in MODULES:
            d.append(f"le build cherche {paquet} : ni dans le runtime, ni dans un module connu")
            continue
        if paquet == "benchmark" and "-DTRILVANE_BENCH=OFF" in options:
            continue
        besoins.add(MODULES[paquet])
    for manquant in sorted(besoins - set(noms[:-1])):
        d.append(f"module manquant : {manquant}")
    for inutile in sorted(set(noms[:-1]) - besoins):
        d.append(f"module inutile : {inutile}")

    for m in modules[:-1]:
        for s in m.get("sources", []):
            if s.get("type") in ("archive", "file") and (
                    not str(s.get("url", "")).startswith("https://")
                    or not re.fullmatch(r"[0-9a-f]{64}", str(s.get("sha256", "")))):
                d.append(f"{m['name']} : source sans adresse https ou sans sha256")
    speechd = next((m for m in modules if m.get("name") == "speech-dispatcher"), {})
    # Only the library: the server stays the desktop's.
    for serveur in ("/bin", "/libexec", "/lib/speech-dispatcher-modules"):
        if speechd and serveur not in speechd.get("cleanup", []):
            d.append(f"speech-dispatcher : {serveur} reste dans le sandbox")
    return d


def main() -> int:
    chemin, racine = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    try:
        manifeste = json.loads(chemin.read_text(encoding="utf-8"))
    except (OSError, ValueError) as e:
        print(f"{chemin} : illisible ({e})")
        return 1
    d = defauts(manifeste, racine)
    for x in d:
        print(f"{chemin.name} : {x}")
    return 1 if d else 0


if __name__ == "__main__":
    sys.exit(main())
