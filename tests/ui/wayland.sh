#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the window's Wayland test on a headless Weston of its own, with an
# output of 1366 × 768 and Weston's desktop shell (its panel on top), in a
# runtime folder of its own; both go at the end.
#   tests/ui/wayland.sh PROGRAM
set -euo pipefail
programme=$1
command -v weston >/dev/null || { echo "weston manque (paquet weston) : test sauté"; exit 77; }
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
ls "$plugins"/platforms/libqwayland-*.so >/dev/null 2>&1 \
  || { echo "le module Wayland de Qt manque (paquet qt6-wayland) : test sauté"; exit 77; }

dossier=$(mktemp -d)
compositeur=""
finir() {
  local etat=$?
  if [ -n "$compositeur" ]; then kill "$compositeur" 2>/dev/null || true; wait "$compositeur" 2>/dev/null || true; fi
  rm -rf "$dossier"
  exit "$etat"
}
trap finir EXIT
chmod 700 "$dossier"
export XDG_RUNTIME_DIR=$dossier
weston --backend=headless-backend.so --width=1366 --height=768 --socket=trilvane --idle-time=0 --no-config \
  --log="$dossier/weston.log" &
compositeur=$!
for _ in $(seq 100); do [ -S "$dossier/trilvane" ] && break; sleep 0.1; done
[ -S "$dossier/trilvane" ] || { echo "ÉCHEC : Weston n'a pas démarré"; cat "$dossier/weston.log"; exit 1; }

# Under AddressSanitizer: Qt 6.4's Wayland plugins leave allocations behind
# in a library they unload before the leak check, which no suppression can
# name; the window's own code is leak-checked by every other window test.
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"; fi
WAYLAND_DISPLAY=trilvane QT_QPA_PLATFORM=wayland "$programme"
