#!/usr/bin/env bash
# Runs the real game under a virtual X display with a window manager and
# kills the X server under it. The game cannot go on without its display,
# but it must keep the player's progress: it ends with status 1, a word on
# stderr and the save file written.
# Arguments: the game program, the generated Data folder.
set -euo pipefail
game=$(realpath "$1")
data=$(realpath -m "$2")

if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is not installed: skipped"
  exit 77
fi
for tool in openbox xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh installs it)"; exit 1; }
done
[ -f "$data/Menu/Loading.bmp" ] || { echo "no generated Data: skipped"; exit 77; }

work=$(mktemp -d)
source "$(dirname "$0")/x_session.sh"
cleanup() {
  stop_display
  rm -rf "$work"
}
trap cleanup EXIT
ln -s "$data" "$work/Data"

start_display 800 600
start_game_in "$work" || exit 1
for _ in $(seq 100); do
  xdotool search --onlyvisible --pid "$game_pid" >/dev/null 2>&1 && break
  sleep 0.05
done
# The loading is most likely over: frames run in the main menu.
sleep 20
[ -e "$work/game_save.sav" ] && { echo "the save file was written before the display went"; exit 1; }

kill -KILL "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=""
status=""
for _ in $(seq 300); do
  if ! kill -0 "$game_pid" 2>/dev/null; then
    wait "$game_pid" && status=0 || status=$?
    break
  fi
  sleep 0.05
done
[ -n "$status" ] || { echo "the game went on without its display"; cat "$work/game.log"; exit 1; }
game_pid=""
echo "game exit status $status"
cat "$work/game.log"
[ "$status" -eq 1 ] || { echo "expected status 1"; exit 1; }
grep -q 'connection to the display was lost' "$work/game.log" || { echo "no word on stderr about the display"; exit 1; }
[ -s "$work/game_save.sav" ] || { echo "no save file"; exit 1; }
ls "$work" | grep -q '\.tmp$' && { echo "a temporary file was left behind"; exit 1; }
echo "ok"
