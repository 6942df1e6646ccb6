#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program under an ordinary account: root writes into any folder,
# so a folder that a player cannot write is one only for someone else. The
# program is copied where that account can read it, and gets its own
# temporary folder.
#   en_joueur.sh PROGRAM [ARGUMENTS...]
set -eu
programme=$1
shift
if [ "$(id -u)" -ne 0 ]; then
  exec "$programme" "$@"
fi
copie=$(mktemp -d)
trap 'rm -rf "$copie"' EXIT
chmod 755 "$copie"
cp "$programme" "$copie/"
mkdir "$copie/tmp"
chown nobody:nogroup "$copie/tmp"
cd "$copie/tmp"
code=0
TMPDIR="$copie/tmp" setpriv --reuid=nobody --regid=nogroup --clear-groups \
  "$copie/$(basename "$programme")" "$@" || code=$?
exit "$code"
