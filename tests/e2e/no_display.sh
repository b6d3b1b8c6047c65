#!/usr/bin/env bash
# Runs the real game with no display at all and no video driver asked for:
# it must say on stderr that no display was found and end with status 1,
# rather than run unseen on SDL's offscreen driver. Nothing is saved.
# Arguments: the game program, the generated Data folder.
set -euo pipefail
game=$(realpath "$1")
data=$(realpath -m "$2")
[ -f "$data/Menu/Loading.bmp" ] || { echo "no generated Data: skipped"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ln -s "$data" "$work/Data"

status=0
(cd "$work" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 30 "$game") \
  >"$work/game.log" 2>&1 || status=$?
cat "$work/game.log"
echo "game exit status $status"
[ "$status" -ne 124 ] || { echo "the game ran on without a display"; exit 1; }
[ "$status" -eq 1 ] || { echo "expected status 1"; exit 1; }
grep -q 'no display was found' "$work/game.log" || { echo "no word on stderr about the display"; exit 1; }
[ -e "$work/game_save.sav" ] && { echo "a save file was written"; exit 1; }
echo "ok"
