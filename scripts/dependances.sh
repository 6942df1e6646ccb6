#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building and testing need, when missing.
set -euo pipefail
# libclang-rt-dev: the fuzz targets' input splitter, for their corpus replay.
# wfrench: the French words that the shipped lists' spelling is checked against.
# poppler-utils: the printed PDF read back as text, and its first page as an image.
# The voice: Qt's speech module (its CMake files need qt6-declarative-dev's
# QML integration headers, which qt6-speech-dev does not pull in), the
# Speech Dispatcher plugin, and the server with its French voices, which
# the voice's test starts on its own socket. qt6-base-private-dev: the
# reader's notification test switches accessibility on as a reader would.
# pulseaudio, pulseaudio-utils: the heard voice's test records its own sound server's null sink with parec.
# orca, at-spi2-core, dbus-daemon, xdotool, python3: the game heard through the real Orca.
# faketime: the day's word played by the real game under a clock set back.
# grammalecte-cli: the grammar of the shipped lists' definitions and sentences.
# espeak-ng, hunspell, hunspell-fr-classical: the homophones' table (scripts/homophones.py)
# and the 1990 variants' (scripts/variantes_1990.py downloads hunspell-fr-revised itself).
# fonts-noto-color-emoji: the day's result squares drawn in colour, and told from a desktop without them.
# libzip-dev: the class's export as an OpenDocument spreadsheet, a zip archive.
# libsodium-dev: the teacher's code, kept hashed with Argon2id.
# scdoc: the manual pages. imagemagick: the software centres' screenshots (scripts/captures.sh).
# weston, qt6-wayland: the window maximised on a headless Wayland compositor of the test's own.
paquets=(cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
         qt6-base-dev libfontconfig-dev fonts-liberation qt6-translations-l10n xvfb xauth dbus-bin
         desktop-file-utils appstream dpkg-dev file libclang-rt-dev wfrench
         qt6-speech-dev qt6-declarative-dev libqt6texttospeech6 qt6-speech-speechd-plugin
         speech-dispatcher speech-dispatcher-espeak-ng qt6-base-private-dev poppler-utils
         pulseaudio pulseaudio-utils orca at-spi2-core dbus-daemon xdotool python3 faketime
         scdoc imagemagick fonts-noto-color-emoji weston qt6-wayland grammalecte-cli espeak-ng hunspell hunspell-fr-classical
         libzip-dev libsodium-dev)
# qt6-multimedia-dev: the game's sounds; sox: their pitch checked in the heard sounds' test.
paquets+=(qt6-multimedia-dev sox)
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || manquants+=("$p")
done
[ ${#manquants[@]} -eq 0 ] && exit 0
echo "Paquets à installer : ${manquants[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${manquants[@]}"
