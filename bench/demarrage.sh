#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the game against a bare Qt window of the same size, under
# Xvfb: both are started in alternation, each timed from its launch to the
# mapping of its window; prints the two medians and their ratio. A third
# program, the bare window with one caption in each of the game's fonts,
# measured before it shows, tells what of the difference any window with
# those texts pays.
#   bench/demarrage.sh [runs] [list file]
# Without a list file the game starts on its shipped list (first run);
# with one, its settings name that list (Debian's French list:
# /usr/share/dict/french). Builds a Release tree in build-demarrage, or in
# the tree named by TRILVANE_CONSTRUCTION.
# Both programs run in one D-Bus session, as on any desktop: without a
# session bus, Qt's accessibility starts dbus-launch at the first caption,
# which costs the game milliseconds that no desktop ever asks of it, and the
# bare window nothing, since it has no caption before it shows.
# TRILVANE_BUS=non measures without it (dbus-run-session, package dbus-bin).
# TRILVANE_HISTORIQUE=N starts the game on a history of N game lines.
set -euo pipefail
cd "$(dirname "$0")/.."
essais=${1:-15}
liste=${2:-}

construction=${TRILVANE_CONSTRUCTION:-build-demarrage}
cmake -S . -B "$construction" -DCMAKE_BUILD_TYPE=Release > /dev/null
nice cmake --build "$construction" -j2 --target trilvane fenetre_nue attendre_fenetre > /dev/null

# The game in a folder of its own, so that its settings and history stay there.
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
cp "$construction/trilvane" "$dossier/"
cp -r dictionnaires "$dossier/"
if [ -n "$liste" ]; then
  chemin=$(realpath "$liste")
  printf '%s\r\n%s\r\n0\r\n3\r\n11597567\r\n' "$(dirname "$chemin")" "$(basename "$chemin")" > "$dossier/trilvane.ini"
fi

if [ "${TRILVANE_HISTORIQUE:-0}" -gt 0 ]; then
  awk -v n="$TRILVANE_HISTORIQUE" 'BEGIN { for (i = 0; i < n; i++) printf "<mot%d>=10      \tgagn\351\t%d ok\t%d faux\r\n", 1000000 + i, i % 9, i % 7 }' > "$dossier/mem_1.txt"
fi

session=(dbus-run-session --)
[ "${TRILVANE_BUS:-oui}" = non ] && session=()

mesurer() {
  xvfb-run -a -s "-screen 0 1920x1080x24" "${session[@]}" bash -c '
    essais=$1; jeu=$2; nue=$3; attendre=$4
    "$attendre" "$nue" > /dev/null 2>&1  # the first start pays for the caches of the system
    for _ in $(seq "$essais"); do
      printf "nue %s\n" "$("$attendre" "$nue" 2> /dev/null)"
      printf "textes %s\n" "$("$attendre" "$nue" --textes 2> /dev/null)"
      printf "jeu %s\n" "$("$attendre" "$jeu" 2> /dev/null)"
    done' _ "$essais" "$dossier/trilvane" "$construction/bench/fenetre_nue" "$construction/bench/attendre_fenetre"
}

mediane() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

resultats=$(mesurer 2> /dev/null)  # the session daemon's own notices
nue=$(grep '^nue' <<< "$resultats" | cut -d' ' -f2 | mediane)
textes=$(grep '^textes' <<< "$resultats" | cut -d' ' -f2 | mediane)
jeu=$(grep '^jeu' <<< "$resultats" | cut -d' ' -f2 | mediane)
echo "liste : ${liste:-liste livree}, historique : ${TRILVANE_HISTORIQUE:-0} lignes, ${session[*]:-sans bus de session}"
echo "fenetre nue : mediane $nue ms sur $essais demarrages"
echo "avec textes : mediane $textes ms sur $essais demarrages"
echo "trilvane    : mediane $jeu ms sur $essais demarrages"
awk -v j="$jeu" -v n="$nue" 'BEGIN { printf "trilvane / fenetre nue = %.2f\n", j / n }'
awk -v j="$jeu" -v t="$textes" 'BEGIN { printf "trilvane / fenetre avec textes = %.2f\n", j / t }'
