#!/usr/bin/env bash
# Runs the real game under a virtual X display with a window manager and
# destroys its window from outside (XDestroyWindow, as xkill or a crashed
# compositor would), without a close request: the game must still end in
# order, with a word on stderr, no X error and the save file written.
# Arguments: the game program, the generated Data folder.
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
begin_x_test "$1" "$2" openbox xdotool xprop
ln -s "$data" "$work/Data"

start_display 800 600
start_game_in "$work" || exit 1
# Frames are running: the window is shown and drawn into.
let_game_run 1
[ -e "$work/game_save.sav" ] && { echo "the save file was written before the window went"; exit 1; }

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
