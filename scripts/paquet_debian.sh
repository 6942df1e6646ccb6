#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source and binary packages from a clean copy of the tree,
# as a distribution's builder would, after installing the build dependencies
# that debian/control names; lints them with lintian and checks what the .deb
# holds and declares. Run as root (or with sudo) on Debian 12.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
# lintian checks the packages; dpkg-dev and build-essential build them
# (apt-get build-dep brings the latter too).
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends dpkg-dev build-essential lintian
$sudo apt-get build-dep -y -qq ./

version=$(dpkg-parsechangelog -S Version)
projet=$(sed -nE 's/^project\(trilvane VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
if [ "$version" != "$projet" ]; then
  echo "ÉCHEC : debian/changelog dit $version, CMakeLists.txt $projet" >&2
  exit 1
fi

# The tracked files and the new ones not ignored, as they are on disk: the
# build trees stay out of the source package.
travail=build/debian
source=$travail/trilvane-$version
rm -rf "$travail"
mkdir -p "$source"
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
  tar --null -T - -cf - | tar -xf - -C "$source"

# One build of the project, on every core unless the caller says otherwise.
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=$(nproc)}"
(cd "$source" && dpkg-buildpackage -us -uc -S && dpkg-buildpackage -us -uc -b)

erreurs=0
echec() { echo "ÉCHEC : $*" >&2; erreurs=$((erreurs + 1)); }

arch=$(dpkg-architecture -qDEB_HOST_ARCH)
deb=$travail/trilvane_${version}_${arch}.deb
dsc=$travail/trilvane_${version}.dsc
for f in "$deb" "$dsc" "$travail/trilvane_${version}_source.changes" "$travail/trilvane_${version}_${arch}.changes"; do
  [ -f "$f" ] || echec "absent : $f"
done
[ "$erreurs" -eq 0 ] || exit 1

# Any error or warning fails, pedantic remarks are shown too (a pedantic tag
# may only be overridden, with its reason, in debian/*lintian-overrides).
echo "== lintian"
lintian --pedantic --info --display-info --fail-on error,warning \
  "$dsc" "$deb" "$travail/trilvane_${version}_source.changes" "$travail/trilvane_${version}_${arch}.changes" \
  >"$travail/lintian.txt" 2>&1 || echec "lintian a échoué ($?)"
cat "$travail/lintian.txt"
if grep -qE '^[EWP]: ' "$travail/lintian.txt"; then echec "lintian a des remarques"; fi

echo "== $deb"
dpkg-deb -I "$deb"
contenu=$(dpkg-deb -c "$deb")
echo "$contenu"

champ() { dpkg-deb -f "$deb" "$1"; }
[ "$(champ Package)" = trilvane ] || echec "Package : $(champ Package)"
[ "$(champ Version)" = "$version" ] || echec "Version : $(champ Version), attendu $version"
[ "$(champ Section)" = games ] || echec "Section : $(champ Section)"
[[ "$(champ Maintainer)" =~ ^[^\<]+\ \<[^@]+@[^\>]+\>$ ]] || echec "Maintainer : $(champ Maintainer)"
[[ "$(champ Maintainer)" != *@example.org* ]] || echec "Maintainer encore provisoire : $(champ Maintainer)"
dans() { grep -qE "(^|, )$2( |,|$)" <<<"$(champ "$1")" || echec "$1 sans $2 : $(champ "$1")"; }
dans Depends libqt6widgets6
# Printing and PDF files, and the voice; dpkg-shlibdeps finds both from the program.
dans Depends libqt6printsupport6
dans Depends libqt6texttospeech6
# Qt's windows need a platform plugin, which libqt6gui6 only recommends.
dans Depends qt6-qpa-plugins
dans Depends fonts-liberation
dans Depends qt6-translations-l10n
# The voice is optional: the game greys its options until a French voice is found.
dans Recommends qt6-speech-speechd-plugin
dans Recommends speech-dispatcher
dans Recommends speech-dispatcher-espeak-ng
dans Recommends xdg-utils
# The day's result squares, which the window writes as text without a colour emoji font.
dans Recommends fonts-noto-color-emoji

# dpkg-deb -c prints "mode owner size date time ./path"; the path may hold spaces.
chemins=$(sed -E 's/^([^ ]+ +){5}//' <<<"$contenu")
attendu() { grep -qxF "./usr/$1" <<<"$chemins" || echec "absent du paquet : /usr/$1"; }
attendu games/trilvane
grep -qE '^-rwxr-xr-x .* \./usr/games/trilvane$' <<<"$contenu" || echec "/usr/games/trilvane n'est pas exécutable"
! grep -q '^\./usr/bin/' <<<"$chemins" || echec "un jeu dans /usr/bin"
attendu share/applications/org.trilvane.trilvane.desktop
attendu share/icons/hicolor/scalable/apps/org.trilvane.trilvane.svg
attendu share/metainfo/org.trilvane.trilvane.metainfo.xml
attendu share/doc/trilvane/copyright
attendu share/doc/trilvane/changelog.gz
attendu share/man/man6/trilvane.6.gz
attendu share/man/fr/man6/trilvane.6.gz
listes=0
while IFS= read -r -d '' f; do
  attendu "share/games/trilvane/dictionnaires/${f#dictionnaires/}"
  listes=$((listes + 1))
done < <(find dictionnaires -type f ! -name '.*' -print0)
[ "$listes" -gt 0 ] || echec "aucune liste dans dictionnaires/"

# The files as installed: the menu entry, the AppStream tree, the copyright
# in Debian's machine-readable form, the French manual page's keys.
arbre=$travail/arbre
dpkg-deb -x "$deb" "$arbre"
entree=$arbre/usr/share/applications/org.trilvane.trilvane.desktop
grep -qE '^Categories=(.*;)?Game;(.*;)?Education;' "$entree" || echec "Categories sans Game; et Education; : $(grep ^Categories "$entree")"
grep -qx 'Icon=org.trilvane.trilvane' "$entree" || echec "icône pas nommée d'après l'identifiant"
desktop-file-validate "$entree" | grep -v 'contains more than one main category' && echec "desktop-file-validate a des remarques"
appstreamcli validate-tree --pedantic --no-net "$arbre" || echec "appstreamcli validate-tree"
copyright=$arbre/usr/share/doc/trilvane/copyright
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" ||
  echec "copyright : pas au format lisible par la machine"
grep -q '^License: GPL-3.0+$' "$copyright" || echec "copyright : licence GPL-3.0+ absente"
manuel=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$arbre/usr/share/man/fr/man6/trilvane.6.gz" 2>&1)
for texte in Ctrl+N Ctrl+I Ctrl+M Ctrl+J Ctrl+P Ctrl+D Ctrl+Espace Ctrl+F12 F10 F1 Ctrl+Q \
             /usr/share/games/trilvane/dictionnaires trilvane.ini mem_1.txt "aucune option"; do
  grep -qF -- "$texte" <<<"$manuel" || echec "page de manuel française sans « $texte »"
done

if [ "$erreurs" -ne 0 ]; then
  echo "$deb : $erreurs défaut(s)" >&2
  exit 1
fi
echo "$deb, $dsc : lintian sans remarque, contenu et champs conformes"
