#!/usr/bin/env bash
# The settings a player reaches in the game, on the real program under a
# virtual X display, by the keyboard alone:
#   first run with LANG=en_US.UTF-8 and no zezad.ini: English menus; the
#   game menu by the arrows and Return starts level 1; the options' further
#   pages name the language, display and keys; Russian chosen there shows at
#   once; the throw bound to E there is written to zezad.ini with Space = 0;
#   second run in the same folder: the menus are still Russian, and in level
#   1 Space raises no water while E does;
#   a run with LANG=C and no zezad.ini: Russian menus.
# Arguments: the game program, the generated Data folder.
set -euo pipefail
game=$(realpath "$1")
data=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)

source "$here/x_session.sh"
need_x_session_and_data "$data" Menu/Loading.bmp Menu/main1.bmp Menu/menuSettings.bmp en/Menu/menuSettings.bmp \
  en/Menu/main4.bmp Levels/lev1.it

work=$(mktemp -d)
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER LANGUAGE LC_ALL LC_MESSAGES
keys_down=()
cleanup() {
  stop_display
  if [ -n "${ZEZAD_E2E_KEEP:-}" ]; then echo "screenshots kept in $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

width=800 height=600
source "$here/screens.sh"

# The main menu's plaque (its words) in each language, and the options'
# pages in each language, grey, as the screen shows them.
for lang in ru en; do
  folder=$data/Menu
  [ "$lang" = en ] && folder=$data/en/Menu
  convert "$folder/main4.bmp" -resize '400x300!' -crop 188x168+206+40 +repage -colorspace Gray \
    "$refs/plaque-$lang.png"
  for page in menuOptions menuSettings menuKeys; do
    convert "$folder/$page.bmp" -resize '100x100!' -colorspace Gray "$refs/$page-$lang.png"
  done
done

# The menu screens are told apart by their overlays in the language shown.
use_refs() {
  local entry picture
  for entry in "${overlays[@]}"; do
    picture=$data/Menu/${entry#*:}.bmp
    [ "$1" = en ] && [ -f "$data/en/Menu/${entry#*:}.bmp" ] && picture=$data/en/Menu/${entry#*:}.bmp
    convert "$picture" -resize '100x100!' -colorspace Gray "$refs/${entry%%:*}.png"
  done
}

# The language the main menu's plaque is written in.
menu_language() {
  convert "$1" -crop "$(px 188)x$(py 168)+$(px 606)+$(py 340)" +repage -resize '188x168!' -colorspace Gray \
    "$work/plaque.png"
  local ru en
  ru=$(ncc "$work/plaque.png" "$refs/plaque-ru.png")
  en=$(ncc "$work/plaque.png" "$refs/plaque-en.png")
  echo "    plaque likeness: ru $ru, en $en" >&2
  if above "$en" "$ru"; then echo en; else echo ru; fi
}
# The options' page a screenshot shows and its language: menuKeys-en, ...
options_page() {
  convert "$1" -crop "$(px 400)x$(py 400)+$(px 200)+$(py 100)" +repage -resize '100x100!' -colorspace Gray \
    "$work/page.png"
  local best=none best_score=0.5 score ref
  for ref in "$refs"/menu{Options,Settings,Keys}-{ru,en}.png; do
    score=$(ncc "$work/page.png" "$ref")
    if above "$score" "$best_score"; then best=$(basename "$ref" .png) best_score=$score; fi
  done
  echo "$best"
}
shows_page() {
  shot "$1"
  seen=$(options_page "$last_shot")
  [ "$seen" = "$1" ]
}
want_page() {
  local seen=""
  wait_for 10 shows_page "$1" || fail "wanted the $1 page, saw $seen ($last_shot)"
}

mkdir -p "$work/play"
ln -s "$data" "$work/play/Data"
start_display "$width" "$height"

say "LANG=en_US.UTF-8 and no zezad.ini: English menus"
use_refs en
LANG=en_US.UTF-8 start_game_in "$work/play" || fail "the game did not start"
wait_screen main 90 settled
[ "$(menu_language "$last_shot")" = en ] || fail "the main menu is not in English ($last_shot)"

say "the game menu by the arrows and Return alone: level 1"
keys Return
wait_screen game 30
keys Down Down Return
wait_screen play 30 settled
# Once the keys lead, every screen opens with its first item shown.
say "and back by the keys: pause, leave, yes"
keys Escape
wait_screen pause 30
keys Down Down Down Return
wait_screen leave 30
# The question opens on its safe answer, No; up is Yes.
keys Up Return
wait_screen main 60 settled

say "the options' further pages name the language, display and keys"
keys Down Return
wait_screen options 30
want_page menuOptions-en
keys Down Down Down Down Return
want_page menuSettings-en
keys Down Down Down Down Down Return
want_page menuKeys-en

say "the throw bound to E: zezad.ini says so at once"
keys Down Down Down Down Return
sleep 0.3
keys e
ini_has "E = 6"
ini_has "Space = 0"

say "Russian chosen in the options shows at once"
keys Escape
want_page menuSettings-en
# Back on the page, the keys row it was left by is selected; the language
# row is five up. The languages go Russian, English, Ukrainian, German: one
# step back from English is Russian.
keys Up Up Up Up Up Left
want_page menuSettings-ru
ini_has "language = ru"

say "a window chosen there: the game leaves full screen, and comes back to it"
fullscreen() { xprop -id "$window" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_FULLSCREEN; }
windowed() { ! fullscreen; }
fullscreen || fail "the game did not start full screen"
keys Down Right
wait_for 10 windowed || fail "the game is still full screen after the window was chosen"
ini_has "fullscreen = off"
keys Left
wait_for 10 fullscreen || fail "the game is not full screen again"
ini_has "fullscreen = on"
keys Escape
want_page menuOptions-ru
use_refs ru
keys Escape
wait_screen main 30 settled
[ "$(menu_language "$last_shot")" = ru ] || fail "the main menu is not in Russian after the choice ($last_shot)"
key Escape
end_game

say "a second run: still Russian; Space throws nothing, E does"
LANG=en_US.UTF-8 start_game_in "$work/play" || fail "the game did not start again"
wait_screen main 90 settled
[ "$(menu_language "$last_shot")" = ru ] || fail "the language chosen was not kept ($last_shot)"
keys Return
wait_screen game 30
keys Down Down Return
wait_screen play 30 settled
shot idle
heroine "$last_shot" "$work/idle.png"
key space
sleep 0.4
shot after-space
heroine "$last_shot" "$work/after-space.png"
still=$(ncc "$work/after-space.png" "$work/idle.png")
echo "    likeness to her idle start after Space: $still"
above "$still" 0.95 || fail "Space raised the water with Space = 0 ($last_shot)"
key e
sleep 0.4
shot after-e
heroine "$last_shot" "$work/after-e.png"
raised=$(ncc "$work/after-e.png" "$work/idle.png")
echo "    likeness to her idle start after E: $raised"
above 0.95 "$raised" || fail "E, bound to the throw, raised no water ($last_shot)"
kill "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
game_pid=""

say "LANG=C and no zezad.ini: Russian menus"
rm -f "$work/play/zezad.ini"
LANG=C start_game_in "$work/play" || fail "the game did not start with LANG=C"
wait_screen main 90 settled
[ "$(menu_language "$last_shot")" = ru ] || fail "LANG=C does not give Russian menus ($last_shot)"
key Escape
end_game
echo "PASS"
