#!/usr/bin/env bash
# Takes the screenshots of docs/screenshots (JPEG, 800 x 600): runs the built game under a
# virtual X display, walks through its screens with the pointer and keys and
# saves what it shows, once in Russian and once in English (names ending in
# -en). Usage: tools/pictures/screenshots.sh [build folder]; with
# ZEZAD_SHOTS=assists only the assists' marks and page are taken.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out=$root/docs/screenshots
mkdir -p "$out"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
ln -s "$build/Data" "$work/Data"
W=1280
H=960
# The first display number no other X server holds.
n=57
while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
display=:$n
Xvfb $display -screen 0 ${W}x${H}x24 -nolisten tcp &
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=dummy
openbox &
sleep 1

# Clicks at a point of the game's 800 x 600 space.
click() {
  xdotool mousemove "$(($1 * W / 800))" "$(($2 * H / 600))" click 1
}
point() {
  xdotool mousemove "$(($1 * W / 800))" "$(($2 * H / 600))"
}
shot() {
  import -window root "$work/$1.png"
  convert "$work/$1.png" -resize 800x600 -quality 88 "$out/$1$suffix.jpg"
}
# Waits until the window shows something.
wait_window() {
  for _ in $(seq 120); do
    import -window root "$work/probe.png"
    if [ "$(convert "$work/probe.png" -format '%[fx:mean>0.02]' info:)" = 1 ]; then
      return
    fi
    sleep 0.25
  done
}
# Waits until the loading is over: the main menu's items light up the lower
# right of the screen, which stays black while the game loads.
wait_menu() {
  for _ in $(seq 120); do
    import -window root -crop "$((W / 4))x$((H / 4))+$((W * 3 / 4))+$((H * 5 / 8))" "$work/probe.png"
    if [ "$(convert "$work/probe.png" -format '%[fx:mean>0.04]' info:)" = 1 ]; then
      sleep 2
      return
    fi
    sleep 0.5
  done
  echo "the main menu did not show" >&2
  exit 1
}
# Starts the game with a save file; the values are those of game_save.sav.
start() {
  printf '%s ' "$@" > "$work/game_save.sav"
  (cd "$work" && exec "$build/zezad" "--lang=$lang") &
  game=$!
}
stop() {
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
}

take_all() {
# A first run: loading, the main menu, the options, then the training.
start 1 1 0.6 0  0 0 0 0 0 0  0 0 0 0 0 0  0 0 0 0 0 0
wait_window
sleep 1
shot loading
wait_menu
point 700 420
sleep 1.5
shot main-menu
# The custom levels: the shipped pack and the player's own.
click 700 325
sleep 1.5
point 350 190
sleep 0.5
shot custom-levels
# The editor on a copy of built-in level 5 (L copies the next one), with
# the bot's answer whether it can be won (B).
click 310 450
sleep 1
for _ in $(seq 5); do xdotool key l; done
xdotool key b
sleep 2
point 450 200
sleep 0.5
shot editor
xdotool key Escape
sleep 1.5
xdotool key Escape
sleep 1.5
click 700 425
sleep 1.5
shot options
# The further pages: language, display and captions, then the keys.
click 400 472
sleep 1
point 300 237
sleep 0.5
shot options-more
click 400 387
sleep 1
point 300 150
sleep 0.5
shot options-keys
click 560 125
sleep 0.5
click 560 125
sleep 0.5
click 560 125
sleep 1
click 700 375
sleep 5
shot training
stop

# Medals won and a chapter under way: the game menu, then a level of chapter 2.
start 1 1 0.6 1  3 3 8 8 0 0  3 2 5 5 15 4  0 1 1 1 0 0
wait_menu
click 700 375
sleep 1.5
point 400 325
sleep 0.5
shot game-menu
click 400 325
sleep 1.5
click 375 310
sleep 9
shot level
xdotool key Escape
sleep 1
point 400 235
sleep 0.5
shot pause
stop
}

# The assists in force: their marks under the left panel in a level, and
# their page of the options, reached from the pause menu.
take_assists() {
printf '[game]\nspeed = 75\nextra_courage = on\npractice = on\n' > "$work/zezad.ini"
start 1 1 0.6 1  3 3 8 8 0 0  3 2 5 5 15 4  0 1 1 1 0 0
wait_menu
click 700 375
sleep 1.5
click 400 325
sleep 1.5
click 375 310
sleep 9
shot level-assists
xdotool key Escape
sleep 1
click 400 352
sleep 1
click 400 472
sleep 1
click 485 394
sleep 1
point 450 254
sleep 0.5
shot options-assists
stop
rm -f "$work/zezad.ini"
}

for lang in ru en; do
  suffix=""
  [ "$lang" = ru ] || suffix=-$lang
  if [ "${ZEZAD_SHOTS:-}" = assists ]; then
    take_assists
  else
    take_all
    take_assists
  fi
done
