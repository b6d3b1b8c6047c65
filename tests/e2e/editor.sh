#!/usr/bin/env bash
# The level editor on the real program under a virtual X display, with the
# pointer and the keys as a player would: from the main menu's custom levels
# into the editor; a small level built by clicks and keys (a headstone, a
# ghost far off and its tomb a few steps from her); saved into the player's
# pack; played in one step and won by walking onto the tomb; the result leads
# back to the editor, Escape to the custom levels and to the main menu, and
# Escape there ends the game.
# Arguments: the game program, the generated Data folder.
set -euo pipefail
game=$(realpath "$1")
data=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)

source "$here/x_session.sh"
need_x_session_and_data "$data" Menu/Loading.bmp Menu/main1.bmp Levels/common.lvl Packs/lantern-walk/levels.set

work=$(mktemp -d)
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER
keys_down=()
cleanup() {
  stop_display
  if [ -n "${ZEZAD_E2E_KEEP:-}" ]; then echo "screenshots kept in $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

source "$here/screens.sh"
width=800 height=600
mkdir -p "$work/play"
ln -s "$data" "$work/play/Data"
start_display "$width" "$height"

say "the main menu"
start_game_in "$work/play" || fail "the game did not start"
focus_game
wait_screen main 60 settled

say "the custom levels, then the editor"
click 700 325
sleep 1
click 310 450
sleep 1

say "a headstone of two cells, a ghost and its tomb"
click 70 130
click 90 130
for _ in $(seq 14); do key Tab; done
click 710 110
click 250 550
key s
draft=$work/play/Levels/.drafts/my-levels/level1.lvl
wait_for 5 test -f "$draft" || fail "the level was not saved as a draft"
grep -q '^ghost 1 at 710 110$' "$draft" || fail "no ghost in the saved level: $(cat "$draft")"
grep -q '^tomb of ghost 1 at 250 550$' "$draft" || fail "no tomb in the saved level"
[ ! -e "$work/play/Levels/my-levels" ] || fail "a level not won yet went into the pack"

say "played in one step and won at the tomb"
key t
sleep 3
click 250 550
progress=$work/play/progress-editor-try.sav
wait_for 30 test -s "$progress" || fail "the level was not won"
medal=$(awk '{ print $3 }' "$progress")
[ "$medal" -ge 1 ] || fail "no medal for the try: $(cat "$progress")"

say "the result leads back to the editor, Escape to the custom levels and the main menu"
sleep 2
click 400 300
sleep 2
shot editor
# Without the editor to go back to, the result would lead to the main menu.
[ "$(classify "$last_shot")" = play ] || fail "not the editor ($last_shot)"
say "won, the level went into the pack"
wait_for 5 test -f "$work/play/Levels/my-levels/level1.lvl" || fail "the won level was not published"
grep -q '^level level1.lvl$' "$work/play/Levels/my-levels/levels.set" || fail "the pack does not list the level"
key Escape
sleep 1.5
key Escape
wait_screen main 10 settled
key Escape
end_game
echo "PASS"
