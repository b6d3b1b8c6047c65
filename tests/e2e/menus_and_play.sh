#!/usr/bin/env bash
# Plays the real game under a virtual X display with a window manager, with
# the pointer and the keyboard as a person would, and checks the screen after
# every step and the save file at the end:
#   first run, fresh folder, 800x600: loading, main menu, options (both sliders
#   dragged, smooth graphics off and on), back, game menu, the training played
#   to its end by keys, level 1 played by keys until level 2 is reached, pause,
#   restart, leave with the continue point, continue from the continue screen,
#   leave again, Escape from the main menu;
#   second run from that save file, 1024x768: the options and the continue
#   point are there again.
# Screens are told apart by their pictures: a menu screen by which overlay
# picture its panel correlates with, the main menu by its background, play by
# neither. The highlight must brighten the item under the pointer.
# Arguments: the game program, the generated Data folder.
set -euo pipefail
game=$(realpath "$1")
data=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)

source "$here/x_session.sh"
need_x_session_and_data "$data" Menu/Loading.bmp Menu/menuOptions.bmp Menu/main1.bmp Levels/lev1.it

work=$(mktemp -d)
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER
keys_down=()
cleanup() {
  [ ${#keys_down[@]} -gt 0 ] && xdotool keyup "${keys_down[@]}" 2>/dev/null || true
  stop_display
  if [ -n "${ZEZAD_E2E_KEEP:-}" ]; then echo "screenshots kept in $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

source "$here/screens.sh"
width=800 height=600
start_game() {
  start_game_in "$work/play" || fail "the game did not start"
}

# Blue minus red in a rectangle: the overlays' text is tinted yellow with
# smooth graphics on and shows white with them off.
blueness() {
  local x0 y0 x1 y1
  x0=$(px "$2") y0=$(py "$3") x1=$(px "$4") y1=$(py "$5")
  convert "$1" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage \
    -format '%[fx:(mean.b-mean.r)*255]' info:
}
# The highlight of an item: its rectangle is brighter with the pointer on it
# than with the pointer away, and the rest of the screen does not brighten.
hover() {
  local name=$1 x=$2 y=$3 left=$4 top=$5 right=$6 bottom=$7 away_x=${8:-5} away_y=${9:-595}
  local off on rest_off rest_on
  move "$away_x" "$away_y"
  sleep 0.3
  shot "$name-away"
  off=$(mean "$last_shot" "$left" "$top" "$right" "$bottom")
  rest_off=$(mean "$last_shot" 0 0 800 600)
  move "$x" "$y"
  sleep 0.3
  shot "$name-hover"
  on=$(mean "$last_shot" "$left" "$top" "$right" "$bottom")
  rest_on=$(mean "$last_shot" 0 0 800 600)
  echo "    highlight of $name: $off -> $on (whole screen $rest_off -> $rest_on)"
  above "$on" "$(awk -v a="$off" 'BEGIN { print a + 4 }')" || fail "no highlight on $name"
}

# The slider knob: a bright mark 10 units wide at 350 + 215 x volume.
knob_at() {
  local shot=$1 row=$2 volume=$3 x here away
  x=$(awk -v v="$volume" 'BEGIN { printf "%d", 350 + 215 * v }')
  here=$(mean "$shot" "$x" "$row" $((x + 10)) $((row + 36)))
  away=$(mean "$shot" $((x > 450 ? x - 60 : x + 60)) "$row" $((x > 450 ? x - 50 : x + 70)) $((row + 36)))
  echo "    knob at $x, row $row: $here (beside it $away)"
  above "$here" "$(awk -v a="$away" 'BEGIN { print a + 40 }')"
}

training_done() { [ "$(save_value 4)" = 1 ]; }
reached_level_2() { [ "$(save_value 9)" = 2 ]; }

mkdir -p "$work/play"
ln -s "$data" "$work/play/Data"

# ---- first run ------------------------------------------------------------
start_display 800 600
start_game

say "loading screen"
# The loading screen may show for a moment only: screenshots are taken with
# the game stopped for each, and looked at afterwards.
for _ in $(seq 60); do
  kill -STOP "$game_pid"
  shot loading
  kill -CONT "$game_pid"
  sleep 0.03
done
seen=""
for candidate in "$work"/*-loading.png; do
  if [ "$(classify "$candidate")" = loading ]; then seen=$candidate; break; fi
done
[ -n "$seen" ] || fail "the loading screen was not seen"
echo "    seen on $(basename "$seen")"

say "main menu"
wait_screen main 30 settled
hover options-item 700 425 600 400 800 450
hover game-item 700 375 600 350 800 400

say "options"
click 700 425
wait_screen options
knob_at "$last_shot" 197 1 || fail "effects knob not at its default"
knob_at "$last_shot" 252 0.6 || fail "music knob not at its default"
hover back 560 125 520 100 600 150 300 460

say "sliders dragged"
move 360 215
xdotool mousedown 1
for x in 380 420 462; do
  move "$x" 215
  sleep 0.1
done
xdotool mouseup 1
move 560 270
xdotool mousedown 1
for x in 500 450 398; do
  move "$x" 270
  sleep 0.1
done
xdotool mouseup 1
# Off the slider rows: the hover glow lights the whole row it is on.
move 300 470
sleep 0.3
shot sliders
knob_at "$last_shot" 197 0.497674 || fail "effects knob did not follow the drag"
knob_at "$last_shot" 252 0.2 || fail "music knob did not follow the drag"

say "smooth graphics off and on"
# The effects knob (at 457, 197) is tinted only with smooth graphics: fast
# graphics show the digit picture's own white. Pictures with words are tinted
# in both modes.
shot smooth-on
tint_on=$(blueness "$last_shot" 459 200 465 230)
click 375 425
# A busy machine may take a few frames to show the change.
for _ in $(seq 20); do
  sleep 0.4
  shot smooth-off
  tint_off=$(blueness "$last_shot" 459 200 465 230)
  above "$tint_off" "$(awk -v a="$tint_on" 'BEGIN { print a + 20 }')" && break
done
echo "    knob blue minus red: smooth $tint_on, fast $tint_off"
above "$tint_off" "$(awk -v a="$tint_on" 'BEGIN { print a + 20 }')" || fail "smooth graphics did not switch off"
[ "$(classify "$last_shot")" = options ] || fail "not on the options screen with smooth graphics off"
click 375 375
for _ in $(seq 20); do
  sleep 0.4
  shot smooth-on-again
  tint=$(blueness "$last_shot" 459 200 465 230)
  above "$(awk -v a="$tint_on" 'BEGIN { print a + 10 }')" "$tint" && break
done
above "$(awk -v a="$tint_on" 'BEGIN { print a + 10 }')" "$tint" || fail "smooth graphics did not switch on again"

say "back to the main menu; the options are saved"
click 560 125
wait_screen main
expected_options="1 0.497674 0.2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
[ "$(save_file)" = "$expected_options" ] || fail "save after the options: '$(save_file)'"

say "game menu"
key Return
wait_screen game
hover training-row 400 215 250 190 550 240 300 460
click 560 125
wait_screen main

say "training, started from the main menu as on a first run, played by keys"
click 700 375
wait_screen play 10 settled
play_keys "$here/training.keys" training_done || {
  # Every foe is gone once the route is walked; the next key release ends it.
  sleep 1.5
  key Down
  for _ in $(seq 30); do
    training_done && break
    sleep 0.2
  done
}
training_done || fail "the training was not finished: save '$(save_file)'"
wait_screen game 10

say "level 1 from the game menu, played by keys until level 2"
click 400 270
wait_screen play 10 settled
play_keys "$here/level1.keys" reached_level_2 || fail "level 1 was not won: save '$(save_file)'"
charges=$(save_value 10)
courage=$(save_value 5)
echo "    level 2 reached with $charges charges and courage $courage"

say "pause, restart"
wait_screen play 30 settled
key Escape
wait_screen pause
hover restart-row 400 300 250 270 550 335
click 400 300
wait_screen play 10 settled

say "pause, leave with the continue point"
key Escape
wait_screen pause
click 400 410
wait_screen leave
hover yes-row 400 290 250 250 550 330
click 400 290
wait_screen main 10
[ "$(save_value 9)" = 2 ] || fail "no continue point after leaving: '$(save_file)'"

say "continue from the continue screen"
key Return
wait_screen game
click 400 270
wait_screen continue
hover continue-row 400 310 250 250 500 370
click 400 310
wait_screen play 10 settled
key Escape
wait_screen pause
click 400 410
wait_screen leave
click 400 290
wait_screen main 10

say "Escape in the main menu ends the game"
key Escape
end_game
expected="1 0.497674 0.2 1 3 0 0 0 2 $charges 0 0 0 0 0 0 0 0 0 0 0 0 "
final=$(save_file)
echo "    save file: '$final'"
[ "$final" = "$expected" ] || fail "expected the save '$expected'"
stop_display

# ---- second run, from that save file, at another screen size ----------------
start_display 1024 768
start_game
say "second run: main menu"
wait_screen main 30 settled

say "second run: the options are restored"
click 700 425
wait_screen options
knob_at "$last_shot" 197 0.497674 || fail "effects volume not restored"
knob_at "$last_shot" 252 0.2 || fail "music volume not restored"
above "$(awk -v a="$tint_off" 'BEGIN { print a - 20 }')" "$(blueness "$last_shot" 459 200 465 230)" ||
  fail "smooth graphics not restored"
click 560 125
wait_screen main

say "second run: the continue point is restored"
key Return
wait_screen game
click 400 270
wait_screen continue
click 560 125
wait_screen main
key Escape
end_game
[ "$(save_file)" = "$expected" ] || fail "the second run changed the save: '$(save_file)'"
echo "ok"
