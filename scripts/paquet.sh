#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package and checks what it holds and declares.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/dependances.sh
cmake --preset default
cmake --build --preset default -j"$(nproc)"
rm -rf build/paquet
cpack --config build/CPackConfig.cmake -G DEB
shopt -s nullglob
paquets=(build/paquet/trilvane_*.deb)
if [ ${#paquets[@]} -ne 1 ]; then
  echo "ÉCHEC : un seul paquet attendu dans build/paquet, trouvé ${#paquets[@]}" >&2
  exit 1
fi
deb=${paquets[0]}
echo "== $deb"
dpkg-deb -I "$deb"
contenu=$(dpkg-deb -c "$deb")
echo "$contenu"

erreurs=0
echec() { echo "ÉCHEC : $*" >&2; erreurs=$((erreurs + 1)); }

champ() { dpkg-deb -f "$deb" "$1"; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)
[ "$(champ Package)" = trilvane ] || echec "Package : $(champ Package)"
[ "$(champ Version)" = "$version" ] || echec "Version : $(champ Version), attendu $version"
[ "$(champ Section)" = games ] || echec "Section : $(champ Section)"
[[ "$(champ Maintainer)" =~ ^[^\<]+\ \<[^@]+@[^\>]+\>$ ]] || echec "Maintainer : $(champ Maintainer)"
[[ "$(champ Maintainer)" != *@example.org* ]] || echec "Maintainer encore provisoire : $(champ Maintainer)"
depend() { grep -qE "(^|, )$1( |,|$)" <<<"$(champ Depends)" || echec "Depends sans $1 : $(champ Depends)"; }
depend libqt6widgets6
# Printing and PDF files; dpkg-shlibdeps finds it from the program.
depend libqt6printsupport6
depend fonts-liberation
depend qt6-translations-l10n
depend libqt6texttospeech6
depend qt6-speech-speechd-plugin
depend speech-dispatcher
depend speech-dispatcher-espeak-ng

# dpkg-deb -c prints "mode owner size date time ./path"; the path may hold spaces.
chemins=$(sed -E 's/^([^ ]+ +){5}//' <<<"$contenu")
attendu() { grep -qxF "./usr/$1" <<<"$chemins" || echec "absent du paquet : /usr/$1"; }
attendu bin/trilvane
grep -qE '^-rwxr-xr-x .* \./usr/bin/trilvane$' <<<"$contenu" || echec "/usr/bin/trilvane n'est pas exécutable"
attendu share/applications/org.trilvane.trilvane.desktop
attendu share/icons/hicolor/scalable/apps/trilvane.svg
attendu share/metainfo/org.trilvane.trilvane.metainfo.xml
attendu share/doc/trilvane/copyright
# The copyright file in Debian's machine-readable form, naming the licence.
copyright=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/trilvane/copyright 2>/dev/null || true)
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' <<<"$copyright" ||
  echec "copyright : pas au format lisible par la machine"
grep -q '^License: GPL-3.0+$' <<<"$copyright" || echec "copyright : licence GPL-3.0+ absente"
listes=0
while IFS= read -r -d '' f; do
  attendu "share/trilvane/dictionnaires/${f#dictionnaires/}"
  listes=$((listes + 1))
done < <(find dictionnaires -type f ! -name '.*' -print0 2>/dev/null)
[ "$listes" -gt 0 ] || echec "aucune liste dans dictionnaires/"

if [ "$erreurs" -ne 0 ]; then
  echo "$deb : $erreurs défaut(s)" >&2
  exit 1
fi
echo "$deb : contenu et champs conformes"
