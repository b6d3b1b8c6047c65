#!/usr/bin/env bash
# Builds every fuzzer under tests/fuzz (<name>_fuzz.cpp) with clang, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs each for the given
# number of seconds (30 by default) from its corpus in tests/fuzz/corpus/<name>.
# The level fuzzer also starts from the shipped levels and from files whose
# tables are full (made from those levels by level_seeds), which it would not
# reach by itself in a short run; the level source fuzzer from the shipped
# sources and their shared legend; the two replay fuzzers from the shipped
# replays; the message catalogue fuzzer from the build's compiled catalogues.
# Fuzzers run in the build folder, whose Data/Levels the replays play.
# New inputs go to a scratch folder, never into the repository; a crash leaves
# its input in <build>/artifacts and makes the script fail.
#   scripts/fuzz.sh [seconds] [build folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
build=$(realpath -m "${2:-$root/build-fuzz}")

if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ is not installed" >&2
  exit 1
fi

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" \
    -DZEZAD_SANITIZE=ON -DZEZAD_BENCH=OFF -DZEZAD_FUZZ_BUILD=ON >/dev/null
fi

fuzzers=()
for source in "$root"/tests/fuzz/*_fuzz.cpp; do
  [ -e "$source" ] || continue
  fuzzers+=("$(basename "$source" .cpp)")
done
if [ ${#fuzzers[@]} -eq 0 ]; then
  echo "fuzz.sh: no fuzzers" >&2
  exit 1
fi
ninja -C "$build" -j2 "${fuzzers[@]}" levels level_seeds zezad_tool_catalogues

mkdir -p "$build/artifacts"
levelSeeds=$(mktemp -d)
replaySeeds=$(mktemp -d)
sourceSeeds=$(mktemp -d)
catalogueSeeds=$(mktemp -d)
trap 'rm -rf "$levelSeeds" "$replaySeeds" "$sourceSeeds" "$catalogueSeeds"' EXIT
"$build/tests/fuzz/level_seeds" "$build/Data/Levels" "$levelSeeds"
cp "$root"/tests/replays/*.zrp "$replaySeeds"
cp "$root"/data/levels/*.lvl "$sourceSeeds"
cp "$build"/catalogues/*.mo "$catalogueSeeds"

failed=0
for name in "${fuzzers[@]}"; do
  corpus="$root/tests/fuzz/corpus/${name%_fuzz}"
  scratch=$(mktemp -d)
  seeds=()
  [ -d "$corpus" ] && seeds=("$corpus")
  maxLength=16384
  if [ "$name" = level_fuzz ]; then
    seeds+=("$build/Data/Levels" "$levelSeeds")
    # Room for a file of full tables (about 46 kB) and some growth.
    maxLength=65536
  fi
  if [ "$name" = level_source_fuzz ] || [ "$name" = edit_source_fuzz ]; then
    seeds+=("$sourceSeeds")
  fi
  if [ "$name" = message_catalogue_fuzz ]; then
    seeds+=("$catalogueSeeds")
    # A whole catalogue is about 20 kB.
    maxLength=65536
  fi
  if [ "$name" = replay_fuzz ] || [ "$name" = replay_play_fuzz ]; then
    seeds+=("$replaySeeds")
    # The longest shipped replay is about 25 kB.
    maxLength=32768
  fi
  echo "== $name: $seconds s"
  if ! (cd "$build" && exec "$build/tests/fuzz/$name" -max_total_time="$seconds" -max_len="$maxLength" -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" \
      "$scratch" "${seeds[@]}"); then
    echo "fuzz.sh: $name failed; the input is in $build/artifacts" >&2
    failed=1
  fi
  rm -rf "$scratch"
done
exit $failed
