#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   ./test.sh          every test
#   ./test.sh --quick  the unit tests and the replays only, for the
#                      edit-build-test loop: no end-to-end runs on a display,
#                      fuzzers, browser or installation checks
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
skip=()
case "${1:-}" in
  "") ;;
  --quick) skip=(-LE '^(e2e|fuzz|web|install)$') ;;
  *) echo "usage: $0 [--quick]" >&2; exit 2 ;;
esac
"$root/scripts/install-deps.sh"
"$root/scripts/check-layers.sh"
"$root/scripts/build.sh" "$root/build"
cd "$root/build"
ctest --output-on-failure -j2 --timeout 600 "${skip[@]}"
