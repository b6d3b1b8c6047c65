#!/usr/bin/env bash
# Runs the real game under a virtual X display with a window manager and
# sends it each signal that asks a program to close: SIGHUP (a closed
# terminal, a logout), SIGQUIT, SIGTERM and SIGINT. Each must end the game in
# order, with status 0 and the save file written.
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
  for _ in $(seq 100); do
    xdotool search --onlyvisible --pid "$game_pid" >/dev/null 2>&1 && break
    sleep 0.05
  done
  # Frames are running: the window is shown and drawn into.
  sleep 1
  kill -s "$signal" "$game_pid"
  status=""
  for _ in $(seq 300); do
    if ! kill -0 "$game_pid" 2>/dev/null; then
      wait "$game_pid" && status=0 || status=$?
      break
    fi
    dismiss_message_boxes
    sleep 0.05
  done
  if [ -z "$status" ]; then
    echo "SIG$signal: the game went on"
    failed=1
    continue
  fi
  game_pid=""
  echo "SIG$signal: game exit status $status"
  cat "$work/game.log"
  [ "$status" -eq 0 ] || { echo "SIG$signal: the game did not end in order"; failed=1; }
  [ -s "$folder/game_save.sav" ] || { echo "SIG$signal: no save file"; failed=1; }
done
[ "$failed" -eq 0 ] && echo "ok"
exit $failed
