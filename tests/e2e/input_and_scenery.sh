#!/usr/bin/env bash
# Two faults a new player meets in the first minutes, played on the real game
# under a virtual X display with the pointer and keys:
#   a key pressed in a menu must not act when the next level starts: Space
#   pressed and released on the main menu, then level 1 started, and the
#   heads-up display must still show all 3 charges and the heroine must stand
#   as she does when level 1 starts without that Space (which is played first,
#   also to show that the digit is read right);
#   the training started from the main menu's game item right after level 1
#   was left must show its own scenery, not level 1's: its play field must
#   look like the training's at the start of the run, not like level 1's.
# Arguments: the game program, the generated Data folder.
set -euo pipefail
game=$(realpath "$1")
data=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)

source "$here/x_session.sh"
need_x_session_and_data "$data" Menu/Loading.bmp Menu/main1.bmp Menu/Text/Num3.bmp Levels/lev1.it Levels/training.it

work=$(mktemp -d)
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER
keys_down=()
cleanup() {
  stop_display
  if [ -n "${ZEZAD_E2E_KEEP:-}" ]; then echo "screenshots kept in $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

width=800 height=600
source "$here/screens.sh"

# The charges digit of the heads-up display (15 x 25 units at (165, 5)): the
# digit picture it correlates with best.
for d in 0 1 2 3 4 5 6 7 8 9; do
  convert "$data/Menu/Text/Num$d.bmp" -resize "$(px 15)x$(py 25)!" -colorspace Gray "$refs/digit$d.png"
done
charges_shown() {
  local best=none best_score=0 score d
  convert "$1" -crop "$(px 15)x$(py 25)+$(px 165)+$(py 5)" +repage -colorspace Gray "$work/digit.png"
  for d in 0 1 2 3 4 5 6 7 8 9; do
    score=$(ncc "$work/digit.png" "$refs/digit$d.png")
    if above "$score" "$best_score"; then best=$d best_score=$score; fi
  done
  echo "$best"
}

# The part of the play field the training's panels leave free (its lower
# left), grey and small, to compare scenery by.
field() {
  convert "$1" -crop "$(px 420)x$(py 270)+$(px 10)+$(py 310)" +repage -resize '210x135!' -colorspace Gray "$2"
}

# The two faults are checked one after the other; both are told before the end.
faults=()
fault() {
  echo "    FAULT: $*"
  faults+=("$*")
}

# Waits are long: the machine may be busy, and a screenshot with its
# classification can take seconds there.

# From play back to the main menu: pause, leave, yes.
leave_level() {
  key Escape
  wait_screen pause 30
  click 400 410
  wait_screen leave 30
  click 400 290
  wait_screen main 60 settled
}

# Level 1 from the game menu; waits until the level's start has settled.
start_level_1() {
  key Return
  wait_screen game 30
  click 400 270
  wait_screen play 30 settled
}

mkdir -p "$work/play"
ln -s "$data" "$work/play/Data"
start_display "$width" "$height"
start_game_in "$work/play" || fail "the game did not start"

say "main menu"
wait_screen main 90 settled

say "the training, started first, shows its scenery"
click 700 375
wait_screen play 30 settled
shot training-first
field "$last_shot" "$work/training-first.png"
leave_level

say "level 1 shows 3 charges"
start_level_1
shot level1
field "$last_shot" "$work/level1.png"
heroine "$last_shot" "$work/heroine-idle.png"
shown=$(charges_shown "$last_shot")
[ "$shown" = 3 ] || fail "level 1 shows $shown charges, not 3: the digit is not read right ($last_shot)"
leave_level

say "Space on the main menu, then level 1: no charge spent"
key space
sleep 0.3
start_level_1
shot level1-after-space
shown=$(charges_shown "$last_shot")
[ "$shown" = 3 ] || fault "level 1 shows $shown charges after Space on the main menu ($last_shot)"
# Nobody stands in front of her at the start of level 1, so a throw spends
# nothing there, but she raises the water for it.
heroine "$last_shot" "$work/heroine-now.png"
likeness=$(ncc "$work/heroine-now.png" "$work/heroine-idle.png")
echo "    the heroine's likeness to her idle start $likeness"
above "$likeness" 0.95 || fault "the heroine raised the water for a Space pressed on the main menu ($last_shot)"
leave_level

say "the training after level 1 shows its own scenery"
click 700 375
wait_screen play 30 settled
shot training-after-level1
field "$last_shot" "$work/training-again.png"
own=$(ncc "$work/training-again.png" "$work/training-first.png")
other=$(ncc "$work/training-again.png" "$work/level1.png")
echo "    likeness to the training at the start $own, to level 1 $other"
above "$own" 0.85 && above "$own" "$other" || fault "the training shows another level's scenery ($last_shot)"

say "Escape in the main menu ends the game"
leave_level
key Escape
end_game
[ ${#faults[@]} -eq 0 ] || fail "${faults[*]}"
echo "ok"
