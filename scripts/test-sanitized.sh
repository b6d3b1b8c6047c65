#!/usr/bin/env bash
# Builds the game, its data and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize/ (or the folder given) and runs
# the tests there. The fuzzers are left out: they run sanitized in the normal
# test pass already.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-sanitize}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Debug -DZEZAD_SANITIZE=ON -DZEZAD_BENCH=OFF
export LSAN_OPTIONS="suppressions=$root/.ci/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$build"
ctest --output-on-failure -j2 --timeout 900 -LE fuzz
