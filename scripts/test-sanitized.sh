#!/usr/bin/env bash
# Builds the tests once more with AddressSanitizer and UndefinedBehaviorSanitizer
# (leak checking on) and runs them. The game data is taken from the normal
# build when it has been generated there, so that only the code is built twice;
# otherwise this build makes its own. The end-to-end runs, the fuzzers (which
# have their own sanitizer build), the installation check and the check that
# the sound generator repeats itself (a quarter of an hour of synthesis under
# the sanitizers) and the verification of the recorded replays (whole levels
# played by the program; their file reading is tested here) are left to the
# normal build.
#   scripts/test-sanitized.sh [build folder] [data folder of the normal build]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-sanitize}
data=${2:-$root/build/Data}
"$root/scripts/install-deps.sh"

mkdir -p "$build"
if [ ! -f "$build/build.ninja" ] && [ -f "$data/.pictures.stamp" ] && [ ! -e "$build/Data" ]; then
  ln -s "$(cd "$data" && pwd)" "$build/Data"
fi
# Little optimisation and line tables only: the build takes about half the
# time an optimised one with full debug information does, and the stacks
# still name every line. The tests run through scripts/sanitizer-run.sh.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/sanitizer-run.sh" \
  -DZEZAD_SANITIZE=ON -DZEZAD_BENCH=OFF >/dev/null

targets=()
if [ -L "$build/Data" ]; then
  # Only the test programs; the data generation would otherwise write into
  # the normal build's folder.
  mapfile -t targets < <(ninja -C "$build" -t targets all | sed -n -E 's/^(test_[A-Za-z0-9_]+): phony$/\1/p')
  # Some tests run the program itself.
  targets+=(zezad)
fi
ninja -C "$build" -j2 "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cd "$build"
ctest --output-on-failure -j2 --timeout 900 -LE 'e2e|fuzz|install' \
  -E '^(e2e_|fuzz_|install_|replay\.)|GeneratorIsDeterministic'
