#!/usr/bin/env bash
# Runs the real game under a virtual X display with a window manager: the
# loading screen must appear, a close request must end the program, and the
# save file must have been written exactly once, at the end.
# Arguments: the game program, the generated Data folder, the screen checker.
set -euo pipefail
game=$(realpath "$1")
data=$(realpath -m "$2")
check=$(realpath "$3")

if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is not installed: skipped"
  exit 77
fi
for tool in openbox xdotool import inotifywait xprop; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh installs it)"; exit 1; }
done

work=$(mktemp -d)
source "$(dirname "$0")/x_session.sh"
watcher=""
cleanup() {
  stop_display
  [ -n "$watcher" ] && { kill "$watcher" 2>/dev/null || true; wait "$watcher" 2>/dev/null || true; }
  rm -rf "$work"
}
trap cleanup EXIT

# The game reads Data/ in its working folder.
if [ -f "$data/Menu/Loading.bmp" ]; then
  ln -s "$data" "$work/Data"
else
  "$check" make-bmp "$work/Data/Menu/Loading.bmp"
fi

start_display 800 600

inotifywait -m -e close_write -e moved_to --format '%e %f' "$work" >"$work/writes" 2>"$work/inotify.log" &
watcher=$!
for _ in $(seq 100); do
  grep -q 'Watches established' "$work/inotify.log" && break
  sleep 0.1
done

start_game_in "$work" || exit 1

# The loading screen may show only for a moment, so the game is stopped for
# every screenshot and let run for a few milliseconds between them.
seen=0
result=""
for attempt in $(seq 150); do
  dismiss_message_boxes
  kill -STOP "$game_pid"
  import -window root -silent -depth 8 "$work/shot.ppm"
  if result=$("$check" loading "$work/shot.ppm" "$work/Data/Menu/Loading.bmp"); then
    echo "loading screen on screenshot $attempt: $result"
    seen=1
  fi
  kill -CONT "$game_pid"
  [ "$seen" -eq 1 ] && break
  sleep 0.01
done
if [ "$seen" -ne 1 ]; then
  echo "the loading screen was not seen; last screenshot: $result"
  exit 1
fi

if [ -e "$work/game_save.sav" ]; then
  echo "the save file was written before the close request"
  exit 1
fi

# The close request, repeated while the game has not ended (a message box
# may hold it); every request after the first finds the shut-down done.
status=""
for attempt in $(seq 200); do
  if ! kill -0 "$game_pid" 2>/dev/null; then
    wait "$game_pid" && status=0 || status=$?
    break
  fi
  dismiss_message_boxes
  if [ $((attempt % 40)) -eq 1 ]; then
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool key --clearmodifiers alt+F4
  fi
  sleep 0.05
done
[ -n "$status" ] || { echo "the game did not end after the close request"; exit 1; }
echo "game exit status $status"
cat "$work/game.log"
[ "$status" -eq 0 ] || exit 1

sleep 0.3
writes=$(grep -cE '^(CLOSE_WRITE,CLOSE|MOVED_TO) game_save\.sav$' "$work/writes" || true)
echo "save file writes: $writes"
[ -f "$work/game_save.sav" ] || { echo "no save file"; exit 1; }
[ "$writes" -eq 1 ] || { echo "expected exactly one write of the save file"; cat "$work/writes"; exit 1; }
ls "$work" | grep -q '\.tmp$' && { echo "a temporary file was left behind"; exit 1; }
echo "ok"
