#!/usr/bin/env bash
# Installs what is missing, builds the game and its data, and starts it.
# With --web: builds the browser version and serves it on 127.0.0.1, at port
# 8000 or the next free one.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/install-deps.sh"
if [ "${1:-}" = "--web" ]; then
  "$root/scripts/build-web.sh" "$root/build-web"
  exec /usr/bin/python3 "$root/scripts/serve-web.py" "$root/build-web" 8000
fi
"$root/scripts/build.sh" "$root/build"
# The game reads Data/ and writes game_save.sav in its working folder.
cd "$root/build"
exec ./zezad
