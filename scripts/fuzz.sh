#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang and runs each for the given number
# of seconds (30 by default), starting from the seed corpus of fuzz/corpus.
#   scripts/fuzz.sh [seconds] [target ...]
# TRILVANE_FUZZ_PARALLELE=2 runs two targets at a time. Inputs found go to
# build-fuzz/corpus, crashes to build-fuzz/plantages; fails if one crashed.
set -euo pipefail
cd "$(dirname "$0")/.."
duree=${1:-30}
shift || true
parallele=${TRILVANE_FUZZ_PARALLELE:-1}

# clang and its fuzzing runtime: only this script needs them, players do not.
paquets=(clang libclang-rt-dev cmake make)
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || manquants+=("$p")
done
if [ ${#manquants[@]} -gt 0 ]; then
  echo "Paquets à installer : ${manquants[*]}"
  if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${manquants[@]}"
fi

construction=build-fuzz  # the fuzz preset's build folder
cmake --preset fuzz > /dev/null
cmake --build --preset fuzz -j2

cibles=("$@")
if [ ${#cibles[@]} -eq 0 ]; then
  for d in fuzz/corpus/*/; do cibles+=("$(basename "$d")"); done
fi

lancer() {
  local cible=$1
  local corpus="$construction/corpus/$cible" journal="$construction/journaux/$cible.txt"
  mkdir -p "$corpus" "$construction/plantages" "$construction/journaux"
  cp -n fuzz/corpus/"$cible"/* "$corpus"/ 2>/dev/null || true
  local rc=0
  "$construction/fuzz/$cible" "$corpus" -max_total_time="$duree" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$construction/plantages/$cible-" > "$journal" 2>&1 || rc=$?
  local executions
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$journal" | tail -n 1)
  if [ "$rc" -eq 0 ]; then
    echo "$cible : ${executions:-?} exécutions en ${duree} s, aucun plantage"
  else
    echo "$cible : ${executions:-?} exécutions, PLANTAGE (code $rc) ; journal : $journal"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|.*: faux : )' "$journal" | head -n 5 || true
  fi
  return "$rc"
}

echecs=0
en_cours=()
for cible in "${cibles[@]}"; do
  lancer "$cible" &
  en_cours+=($!)
  if [ ${#en_cours[@]} -ge "$parallele" ]; then
    wait "${en_cours[0]}" || echecs=$((echecs + 1))
    en_cours=("${en_cours[@]:1}")
  fi
done
for pid in "${en_cours[@]}"; do wait "$pid" || echecs=$((echecs + 1)); done

if [ "$echecs" -gt 0 ]; then
  echo "fuzz : $echecs cible(s) en échec"
  exit 1
fi
echo "fuzz : ${#cibles[@]} cibles, aucun plantage"
