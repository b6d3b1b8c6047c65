#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the game's libraries
# (platform core gfx sound save world game app), using the compile commands of
# a normal build; fails on any finding.
#   scripts/tidy.sh [build folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build}")
[ -f "$build/compile_commands.json" ] || { echo "tidy.sh: no $build/compile_commands.json (run scripts/build.sh first)" >&2; exit 1; }
command -v run-clang-tidy >/dev/null || { echo "tidy.sh: run-clang-tidy is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
run-clang-tidy -p "$build" -j "$(nproc)" -quiet \
  "^$root/(platform|core|gfx|sound|save|world|game|app)/" >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ] || grep -q -E '(warning|error): ' "$log"; then
  sed 's/\x1b\[[0-9;]*m//g' "$log" |
    grep -v -E '^(clang-tidy|[0-9]+ warnings? (and [0-9]+ errors? )?generated|Suppressed|Use -header-filter)' >&2 || true
  echo "tidy.sh: clang-tidy has findings" >&2
  exit 1
fi
echo "tidy.sh: no findings in $(grep -c -E "\"file\": \"$root/(platform|core|gfx|sound|save|world|game|app)/" "$build/compile_commands.json") files"
