#!/usr/bin/env bash
# Runs the real game under a virtual X display with a window manager and
# destroys its window from outside (XDestroyWindow, as xkill or a crashed
# compositor would), without a close request: the game must still end in
# order, with a word on stderr, no X error and the save file written.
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
pids=()
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null || true
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
ln -s "$data" "$work/Data"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
export DISPLAY=":$(head -n1 "$work/display")"
unset SDL_VIDEODRIVER
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

(cd "$work" && exec "$game") >"$work/game.log" 2>&1 &
game_pid=$!
window=""
for _ in $(seq 200); do
  window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -n1 || true)
  [ -n "$window" ] && break
  kill -0 "$game_pid" 2>/dev/null || { echo "the game ended early:"; cat "$work/game.log"; exit 1; }
  sleep 0.05
done
[ -n "$window" ] || { echo "no game window"; exit 1; }
# Frames are running: the window is shown and drawn into.
sleep 1
[ -e "$work/game_save.sav" ] && { echo "the save file was written before the window went"; exit 1; }

# Message boxes (a missing sound file, a refused display mode) wait for OK;
# every managed window other than the game's is one of them.
dismiss_message_boxes() {
  local box
  for box in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*' || true); do
    [ "$((box))" -eq "$window" ] && continue
    xdotool windowactivate --sync "$((box))" 2>/dev/null || true
    xdotool key --clearmodifiers Return
  done
}

xdotool windowclose "$window"
status=""
for _ in $(seq 300); do
  if ! kill -0 "$game_pid" 2>/dev/null; then
    wait "$game_pid" && status=0 || status=$?
    break
  fi
  dismiss_message_boxes
  sleep 0.05
done
[ -n "$status" ] || { echo "the game went on without its window"; cat "$work/game.log"; exit 1; }
game_pid=""
echo "game exit status $status"
cat "$work/game.log"
[ "$status" -eq 0 ] || { echo "the game did not end in order"; exit 1; }
grep -q 'window was destroyed' "$work/game.log" || { echo "no word on stderr about the lost window"; exit 1; }
grep -q 'X Error' "$work/game.log" && { echo "an X error reached Xlib's default handler"; exit 1; }
[ -s "$work/game_save.sav" ] || { echo "no save file"; exit 1; }
echo "ok"
