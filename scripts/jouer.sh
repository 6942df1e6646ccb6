#!/usr/bin/env bash
# Installs what is missing, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/dependances.sh
cmake --preset default
cmake --build --preset default -j"$(nproc)"
exec build/trilvane
