#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the whole test suite, core and window, a second time with
# AddressSanitizer and UndefinedBehaviorSanitizer in build-san, and runs it
# offscreen. Any report fails the test that caused it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/dependances.sh

# The flags and the sanitizers' options are in CMakePresets.json.
cmake --preset sanitizers > /dev/null
cmake --build --preset sanitizers -j2
ctest --preset sanitizers
