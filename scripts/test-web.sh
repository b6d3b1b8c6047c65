#!/usr/bin/env bash
# Builds the browser version and runs its headless Chromium test, then the
# Firefox ESR one. Each test runs in a process group of its own, so that no
# browser or driver it started outlives it, whatever way it ends.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build-web.sh" "$root/build-web"
# The native side of the renderer comparison, a test tool of the native build.
native=${ZEZAD_NATIVE_BUILD:-$root/build}
grep -q '^build draw_cases' "$native/build.ninja" || cmake -B "$native" -DZEZAD_TESTS=ON >/dev/null
cmake --build "$native" --target draw_cases
# -B: the test's modules leave no compiled copies in the source tree.
setsid /usr/bin/python3 -B "$root/tests/web/web_test.py" "$root/build-web" &
test_pid=$!
trap 'kill -- -"$test_pid" 2>/dev/null || true' EXIT
trap 'exit 130' INT TERM
wait "$test_pid"

# Firefox ESR through WebDriver BiDi (puppeteer-core, from npm into
# tests/web/node_modules), on a virtual display: without one Firefox gives
# no WebGL.
# A machine that cannot reach the npm registry (or trust its certificate)
# still runs every Chromium test above; it is told that Firefox went untested.
if [ ! -d "$root/tests/web/node_modules/puppeteer-core" ] &&
   ! npm ci --prefix "$root/tests/web" --no-audit --no-fund; then
  echo "test-web.sh: puppeteer-core could not be fetched from the npm registry; the Firefox test did not run" >&2
  exit 0
fi
setsid xvfb-run -a -s "-screen 0 1280x1024x24" node "$root/tests/web/firefox_test.mjs" "$root/build-web" &
test_pid=$!
wait "$test_pid"
