#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/dependances.sh
cmake --preset default
cmake --build --preset default -j"$(nproc)"
ctest --preset default
