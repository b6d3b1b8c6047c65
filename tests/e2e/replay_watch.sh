#!/usr/bin/env bash
# Watches recorded replays in a window under a virtual X display. Closing the
# window (the window manager's Alt+F4), Escape or Ctrl+C (SIGINT) stop a long
# replay at once with status 0; one watched to its end while keys and clicks
# reach the window ends as recorded, for the window's own input is not play.
# Arguments: the game program, the generated Data folder, tests/replays.
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
begin_x_test "$1" "$2" openbox xdotool xprop import xwininfo
replays=$(realpath "$3")
check=$(realpath "$4")
# With job control a background program starts with SIGINT at its default,
# as from a terminal; without it the shell ignores it.
set -m

start_display 800 600
ln -s "$data" "$work/Data"

failed=0
# Level 9's replay plays for about a minute.
for stop in alt+F4 Escape INT; do
  start_game_in "$work" --replay "$replays/level09.zrp" || exit 1
  let_game_run 1
  if [ "$stop" = INT ]; then
    kill -s INT "$game_pid"
    wait_game_end 10
  else
    focus_game
    xdotool key --clearmodifiers "$stop"
    wait_game_end 4
    # On two busy cores the window manager now and then loses the first
    # Alt+F4; a player presses it again.
    if [ -z "$game_status" ]; then
      echo "$stop: pressed again"
      focus_game
      xdotool key --clearmodifiers "$stop"
      wait_game_end 10
    fi
  fi
  if [ -z "$game_status" ]; then
    kill -KILL "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
  fi
  echo "$stop: exit status ${game_status:-none, it went on}"
  cat "$work/game.log"
  [ "$game_status" = 0 ] || { echo "$stop: watching did not stop in order"; failed=1; }
  grep -q 'level09.zrp: watching stopped' "$work/game.log" || { echo "$stop: no word that watching stopped"; failed=1; }
done

# Level 1's replay, about 12 s, watched to its end with input thrown at the
# window along the way.
start_game_in "$work" --replay "$replays/level01.zrp" || exit 1
let_game_run 1
focus_game
for key in space Left Up Return p; do
  xdotool key --clearmodifiers "$key" mousemove --window "$window" 300 200 click 1
  sleep 0.5
done
wait_game_end 60
echo "watched to the end: exit status ${game_status:-none, it went on}"
cat "$work/game.log"
[ "$game_status" = 0 ] || { echo "the replay watched to its end did not end as recorded"; failed=1; }
grep -q 'watching stopped' "$work/game.log" && { echo "the replay watched to its end was stopped"; failed=1; }

# Waits up to 30 s for the screen to show the picture in the rectangle X Y W H
# with black outside it, and for the game's window to cover the screen.
covers_screen() {
  local shown=0
  shows_picture "$@" || shown=$?
  size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
  [ "$shown" -eq 0 ] && [ "$size" = "${width}x${height}" ]
}
shows_over_screen() {
  local size=""
  if wait_for 30 covers_screen "$@"; then
    echo "    window $size, $picture_result"
    return 0
  fi
  echo "the picture was not at $* over the ${width}x${height} screen (window $size, $picture_result)"
  return 1
}

stop_watching() {
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}

stop_display
start_display 1920 1080
echo "an 800x600 replay on 1920x1080, stretched and kept"
printf '[display]\naspect = stretch\n' >"$work/zezad.ini"
start_game_in "$work" --replay "$replays/level01.zrp" || exit 1
shows_over_screen 0 0 1920 1080 || failed=1
stop_watching
printf '[display]\naspect = keep\n' >"$work/zezad.ini"
start_game_in "$work" --replay "$replays/level01.zrp" || exit 1
shows_over_screen 240 0 1440 1080 || failed=1
stop_watching
rm "$work/zezad.ini"

echo "a run recorded on 1920x1080, watched on 1024x768"
start_game_in "$work" --record "$work/large.zrp" || exit 1
let_game_run 8
kill "$game_pid"
wait_game_end 30
[ -s "$work/large.zrp" ] || { echo "no replay was recorded"; exit 1; }
stop_display
start_display 1024 768
start_game_in "$work" --replay "$work/large.zrp" || exit 1
shows_over_screen 0 0 1024 768 || failed=1
stop_watching

[ "$failed" -eq 0 ] && echo "ok"
exit $failed
