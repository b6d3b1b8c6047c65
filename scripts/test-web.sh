#!/usr/bin/env bash
# Builds the browser version and runs its headless Chromium test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build-web.sh" "$root/build-web"
/usr/bin/python3 "$root/tests/web/web_test.py" "$root/build-web"
