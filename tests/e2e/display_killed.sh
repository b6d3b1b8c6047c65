#!/usr/bin/env bash
# Runs the real game under a virtual X display with a window manager and
# kills the X server under it. The game cannot go on without its display,
# but it must keep the player's progress: it ends with status 1, a word on
# stderr and the save file written.
# Arguments: the game program, the generated Data folder, the screen checker.
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
begin_x_test "$1" "$2" openbox xdotool xprop import
check=$(realpath "$3")
ln -s "$data" "$work/Data"

start_display 800 600
start_game_in "$work" || exit 1
# The loading is over once the main menu fills the screen: frames run there.
wait_picture 60 0 0 800 600 || { echo "no main menu: $picture_result"; exit 1; }
[ -e "$work/game_save.sav" ] && { echo "the save file was written before the display went"; exit 1; }

# A killed server leaves its socket and lock behind in /tmp for good. The
# socket goes while the server still holds its display number (the game's
# connection stays), for once it is dead another test's server may take the
# number; the lock goes only while it still names the killed server.
display_number=${DISPLAY#:}
rm -f "/tmp/.X11-unix/X$display_number"
kill -KILL "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
lock="/tmp/.X$display_number-lock"
read -r lock_pid <"$lock" 2>/dev/null || lock_pid=""
[ "$lock_pid" = "$xvfb_pid" ] && rm -f "$lock"
xvfb_pid=""
wait_game_end
[ -n "$game_status" ] || { echo "the game went on without its display"; cat "$work/game.log"; exit 1; }
echo "game exit status $game_status"
cat "$work/game.log"
[ "$game_status" -eq 1 ] || { echo "expected status 1"; exit 1; }
grep -q 'connection to the display was lost' "$work/game.log" || { echo "no word on stderr about the display"; exit 1; }
[ -s "$work/game_save.sav" ] || { echo "no save file"; exit 1; }
ls "$work" | grep -q '\.tmp$' && { echo "a temporary file was left behind"; exit 1; }
echo "ok"
