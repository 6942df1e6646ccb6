#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building and testing need, when missing.
set -euo pipefail
# libclang-rt-dev: the fuzz targets' input splitter, for their corpus replay.
# wfrench: the French words that the shipped lists' spelling is checked against.
paquets=(cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
         qt6-base-dev libfontconfig-dev fonts-liberation qt6-translations-l10n xvfb xauth dbus-bin
         desktop-file-utils appstream dpkg-dev file libclang-rt-dev wfrench)
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || manquants+=("$p")
done
[ ${#manquants[@]} -eq 0 ] && exit 0
echo "Paquets à installer : ${manquants[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${manquants[@]}"
