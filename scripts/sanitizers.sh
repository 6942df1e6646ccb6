#!/usr/bin/env bash
# Builds the whole test suite, core and window, a second time with
# AddressSanitizer and UndefinedBehaviorSanitizer in build-san, and runs it
# offscreen. Any report fails the test that caused it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/dependances.sh

drapeaux="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-san -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRILVANE_UI=ON -DTRILVANE_BENCH=OFF \
      -DCMAKE_CXX_FLAGS="$drapeaux" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" > /dev/null
cmake --build build-san -j2

export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
QT_QPA_PLATFORM=offscreen ctest --test-dir build-san --output-on-failure
