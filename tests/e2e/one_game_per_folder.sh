#!/usr/bin/env bash
# Two games in one working folder under a virtual X display: the second says
# the game is already running there (on standard error and in a message box,
# in the game's language) and ends having written nothing; a replay verified
# there runs beside the first; a second recording onto a file another game is
# recording to is refused; once the first game is killed the folder is free.
# Arguments: the game program, the generated Data folder, tests/replays.
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
begin_x_test "$1" "$2" openbox xdotool xprop
replays=$(realpath "$3")
set -m

failed=0
fail() { echo "FAILED: $*"; failed=1; }

mkdir "$work/a" "$work/b"
ln -s "$data" "$work/a/Data"
ln -s "$data" "$work/b/Data"
printf '[game]\nlanguage = en\n' >"$work/a/zezad.ini"

start_display 800 600

echo "-- the first game holds the folder"
start_game_in "$work/a" || exit 1
first=$game_pid
first_window=$window
let_game_run 1
[ -e "$work/a/zezad.lock" ] || fail "no lock file in the folder"

echo "-- a second game there says so and ends"
ini_before=$(cat "$work/a/zezad.ini")
(cd "$work/a" && exec "$game") >"$work/second.log" 2>&1 &
second=$!
boxed=""
for _ in $(seq 200); do
  kill -0 "$second" 2>/dev/null || break
  for box in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*' || true); do
    [ "$((box))" -eq "$first_window" ] && continue
    boxed=yes
    xdotool windowactivate --sync "$((box))" 2>/dev/null || true
    xdotool key --clearmodifiers Return
  done
  sleep 0.05
done
status=0
wait "$second" || status=$?
[ "$status" = 1 ] || fail "the second game's status is $status"
[ -n "$boxed" ] || fail "the second game showed no message box"
grep -q "The game is already running in this folder." "$work/second.log" ||
  fail "the second game did not say so: $(cat "$work/second.log")"
[ "$(cat "$work/a/zezad.ini")" = "$ini_before" ] || fail "the second game changed zezad.ini"
kill -0 "$first" 2>/dev/null || fail "the first game ended"

echo "-- a replay verified in the folder runs beside it"
(cd "$work/a" && SDL_AUDIODRIVER=dummy "$game" --replay "$replays/level01.zrp" --verify >"$work/verify.log" 2>&1) ||
  fail "the replay did not verify beside the game: $(cat "$work/verify.log")"

echo "-- the first game killed: its folder is free again"
kill -KILL "$first"
wait "$first" 2>/dev/null || true
game_pid=""
start_game_in "$work/a" || fail "no game started in the freed folder"
kill -TERM "$game_pid" 2>/dev/null || true
wait_game_end 20
[ "${game_status:-}" = 0 ] || fail "the game in the freed folder ended with ${game_status:-none}"
[ ! -e "$work/a/zezad.lock" ] || fail "the lock file stayed after a game ended in order"

echo "-- two recordings onto one file: the second is refused"
start_game_in "$work/a" --record "$work/run.zrp" || exit 1
let_game_run 1
status=0
(cd "$work/b" && SDL_AUDIODRIVER=dummy "$game" --record "$work/run.zrp" >"$work/record.log" 2>&1) || status=$?
[ "$status" = 2 ] || fail "the second recording's status is $status"
grep -q "another game is recording to" "$work/record.log" || fail "no reason given: $(cat "$work/record.log")"
[ ! -e "$work/b/game_save.sav" ] || fail "the refused recording wrote a save"
kill -TERM "$game_pid" 2>/dev/null || true
wait_game_end 20
(cd "$work/a" && SDL_AUDIODRIVER=dummy "$game" --replay "$work/run.zrp" --verify >"$work/verify.log" 2>&1) ||
  fail "the first recording does not verify: $(cat "$work/verify.log")"

exit "$failed"
