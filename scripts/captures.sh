#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the real game for software centres, under Xvfb: the window
# at start, a game under way, and the help. A portable copy in a scratch
# folder plays, so that nothing is written beside the build.
#   scripts/captures.sh [PROGRAM] [FOLDER]   (build/trilvane, build/captures)
set -euo pipefail
cd "$(dirname "$0")/.."
programme=$(realpath "${1:-build/trilvane}")
sortie=${2:-build/captures}
for outil in Xvfb xdotool import identify; do
  command -v "$outil" >/dev/null || { echo "ÉCHEC : $outil manque (xvfb, xdotool, imagemagick)" >&2; exit 1; }
done
mkdir -p "$sortie"
sortie=$(realpath "$sortie")

copie=$(mktemp -d)
serveur=""
jeu=""
# The game and the server end killed, which is no failure of the script: it
# leaves with its own status.
finir() {
  local etat=$?
  if [ -n "$jeu" ]; then kill "$jeu" 2>/dev/null || true; wait "$jeu" 2>/dev/null || true; fi
  if [ -n "$serveur" ]; then kill "$serveur" 2>/dev/null || true; wait "$serveur" 2>/dev/null || true; fi
  rm -rf "$copie"
  exit "$etat"
}
trap finir EXIT
cp "$programme" "$copie/trilvane"
cp -r dictionnaires "$copie/"
mkdir -m 700 "$copie/run"

# The first free display from :90 on.
ecran=90
while [ -e "/tmp/.X11-unix/X$ecran" ] || [ -e "/tmp/.X$ecran-lock" ]; do ecran=$((ecran + 1)); done
Xvfb ":$ecran" -screen 0 1280x900x24 -noreset -nolisten tcp >/dev/null 2>&1 &
serveur=$!
export DISPLAY=":$ecran"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

HOME="$copie" XDG_RUNTIME_DIR="$copie/run" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "$copie/trilvane" &
jeu=$!
fenetre=""
for _ in $(seq 100); do
  fenetre=$(xdotool search --onlyvisible --name '^Trilvane' 2>/dev/null | head -1 || true)
  [ -n "$fenetre" ] && break
  sleep 0.1
done
[ -n "$fenetre" ] || { echo "ÉCHEC : la fenêtre du jeu n'est pas apparue" >&2; exit 1; }
sleep 1

prendre() { import -window "$1" "$sortie/$2.png"; echo "$sortie/$2.png"; }
prendre "$fenetre" 1-debut
# A few letters: some in the word, some not, whatever word was drawn.
for lettre in e a s i r t; do xdotool key --window "$fenetre" "$lettre" 2>/dev/null; sleep 0.2; done
sleep 0.5
prendre "$fenetre" 2-partie
xdotool key --window "$fenetre" F1 2>/dev/null
aide=""
for _ in $(seq 50); do
  aide=$(xdotool search --onlyvisible --name 'aide' 2>/dev/null | head -1 || true)
  [ -n "$aide" ] && break
  sleep 0.1
done
[ -n "$aide" ] || { echo "ÉCHEC : l'aide ne s'est pas ouverte" >&2; exit 1; }
sleep 0.5
prendre "$aide" 3-aide

# A screenshot is a picture, not a blank or a black rectangle.
for f in "$sortie"/1-debut.png "$sortie"/2-partie.png "$sortie"/3-aide.png; do
  couleurs=$(identify -format '%k' "$f")
  [ "$couleurs" -gt 16 ] || { echo "ÉCHEC : $f n'a que $couleurs couleurs" >&2; exit 1; }
done
echo "3 captures dans $sortie"
