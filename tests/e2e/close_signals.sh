#!/usr/bin/env bash
# Runs the real game under a virtual X display with a window manager and
# sends it each signal that asks a program to close: SIGHUP (a closed
# terminal, a logout), SIGQUIT, SIGTERM and SIGINT. Each must end the game in
# order, with status 0 and the save file written.
# Arguments: the game program, the generated Data folder.
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
begin_x_test "$1" "$2" openbox xdotool xprop
# With job control a background program starts with SIGINT and SIGQUIT at
# their defaults, as from a terminal; without it the shell ignores them.
set -m

start_display 800 600
failed=0
for signal in HUP QUIT TERM INT; do
  folder="$work/$signal"
  mkdir "$folder"
  ln -s "$data" "$folder/Data"
  start_game_in "$folder" || exit 1
  # Frames are running: the window is shown and drawn into.
  let_game_run 1
  kill -s "$signal" "$game_pid"
  wait_game_end
  if [ -z "$game_status" ]; then
    echo "SIG$signal: the game went on"
    failed=1
    kill -KILL "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
    continue
  fi
  echo "SIG$signal: game exit status $game_status"
  cat "$work/game.log"
  [ "$game_status" -eq 0 ] || { echo "SIG$signal: the game did not end in order"; failed=1; }
  [ -s "$folder/game_save.sav" ] || { echo "SIG$signal: no save file"; failed=1; }
done
[ "$failed" -eq 0 ] && echo "ok"
exit $failed
