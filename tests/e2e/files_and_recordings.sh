#!/usr/bin/env bash
# The real game under a virtual X display over the settings file and the
# recording target in the shapes that once lost them: a replay leaves
# zezad.ini byte for byte; a pipe or /dev/zero as zezad.ini starts the game to
# its menu at once and small; --record keeps a link and a pipe as they were,
# refuses a target it cannot write at once, and leaves a recording that plays
# back after SIGTERM, SIGKILL and a lost display; windows asked larger than
# the desktop fit it; a close request ends the game while a message waits.
# Arguments: the game program, the generated Data folder, the screen checker,
# tests/replays.
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
begin_x_test "$1" "$2" openbox xdotool xprop import xwininfo
check=$(realpath "$3")
replays=$(realpath "$4")
set -m

failed=0
fail() { echo "FAILED: $*"; failed=1; }

# A working folder with the game's Data.
make_case() {
  mkdir "$work/$1"
  ln -s "$data" "$work/$1/Data"
}

# Waits up to the given seconds for the main menu: the menu's picture fills
# the screen.
wait_menu() {
  wait_picture "$1" 0 0 "$width" "$height" || { echo "no main menu: $picture_result"; return 1; }
}

# The peak resident memory of the game in MB.
peak_mb() { awk '/VmHWM/ { print int($2 / 1024) }' "/proc/$game_pid/status"; }

# Ends the game in order (SIGTERM) and waits for it.
close_game() {
  [ -n "$game_pid" ] || return 0
  kill -TERM "$game_pid" 2>/dev/null || true
  wait_game_end 20
  [ -n "$game_status" ] || { kill -KILL "$game_pid"; wait "$game_pid" 2>/dev/null || true; game_pid=""; }
}

verifies() {
  (cd "$work/$1" && SDL_AUDIODRIVER=dummy "$game" --replay "$2" --verify >"$work/verify.log" 2>&1)
}

start_display 800 600

echo "-- a replay watched and verified leaves zezad.ini byte for byte"
make_case replay
ini=$'[display]\naspect = integer\nfullscreen = off\n[keys]\nSpace = 0\nControl = 6\n[game]\nlanguage = en\n'
printf '%s' "$ini" >"$work/replay/zezad.ini"
start_game_in "$work/replay" --replay "$replays/level01.zrp" || exit 1
let_game_run 1
xdotool key --clearmodifiers Escape
wait_game_end 10
close_game
(cd "$work/replay" && SDL_AUDIODRIVER=dummy "$game" --replay "$replays/level01.zrp" --verify >/dev/null) ||
  fail "level01 did not verify"
[ "$(cat "$work/replay/zezad.ini")" = "${ini%$'\n'}" ] || fail "the replay changed zezad.ini: $(cat "$work/replay/zezad.ini")"
[ ! -e "$work/replay/game_save.sav" ] || fail "the replay wrote a save"

for shape in pipe zero; do
  echo "-- zezad.ini as $shape: the menu within a few seconds, under 300 MB"
  make_case "$shape"
  if [ "$shape" = pipe ]; then mkfifo "$work/$shape/zezad.ini"; else ln -s /dev/zero "$work/$shape/zezad.ini"; fi
  start=$(date +%s)
  if start_game_in "$work/$shape" && wait_menu 15; then
    echo "   menu after $(($(date +%s) - start)) s, peak $(peak_mb) MB"
    [ "$(peak_mb)" -lt 300 ] || fail "$shape: $(peak_mb) MB"
  else
    fail "$shape: the game did not reach its menu"
  fi
  close_game
  [ "${game_status:-}" = 0 ] || fail "$shape: exit status ${game_status:-none}: $(cat "$work/game.log")"
  if [ "$shape" = pipe ]; then
    [ -p "$work/$shape/zezad.ini" ] || fail "pipe: zezad.ini is no longer a pipe"
  else
    [ "$(readlink "$work/$shape/zezad.ini")" = /dev/zero ] || fail "zero: the link was replaced"
  fi
done

echo "-- the window the player left: Alt+Enter and a resize are kept, --windowed is not"
make_case window
printf '[display]\nfullscreen = on\nwindow_width = 0\nwindow_height = 0\n' >"$work/window/zezad.ini"
start_game_in "$work/window" || exit 1
wait_menu 15 || fail "window: no menu"
focus_game
xdotool key --clearmodifiers alt+Return
sleep 1
xdotool windowsize --sync "$window" 700 500 || true
sleep 1
close_game
grep -q '^fullscreen = off$' "$work/window/zezad.ini" && grep -q '^window_width = 700$' "$work/window/zezad.ini" &&
  grep -q '^window_height = 500$' "$work/window/zezad.ini" || fail "window: not kept: $(cat "$work/window/zezad.ini")"
printf '[display]\nfullscreen = on\n' >"$work/window/zezad.ini"
start_game_in "$work/window" --windowed || exit 1
let_game_run 2
close_game
grep -q '^fullscreen = on$' "$work/window/zezad.ini" || fail "window: --windowed was kept: $(cat "$work/window/zezad.ini")"

echo "-- window sizes beyond the desktop are fitted to it"
# The window's size as the X server has it, as WIDTHxHEIGHT.
window_size() { xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }'; }
fits() { local w=${1%x*} h=${1#*x}; [ "$w" -le "$width" ] && [ "$h" -le "$height" ]; }
printf '[display]\nfullscreen = off\nwindow_width = 16384\nwindow_height = 16384\n' >"$work/window/zezad.ini"
start_game_in "$work/window" || exit 1
let_game_run 2
size=$(window_size)
echo "   16384x16384 from zezad.ini: $size"
fits "$size" || fail "zezad.ini's window is $size"
close_game
# Taller than the desktop: the window with its frame (the title bar above it)
# lies on the screen, not below its bottom.
printf '[display]\nfullscreen = off\nwindow_width = 500\nwindow_height = 900\n' >"$work/window/zezad.ini"
start_game_in "$work/window" || exit 1
let_game_run 2
read -r frame_left frame_right frame_top frame_bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS |
  sed 's/.*= //; s/,//g')
window_geometry "$window"
echo "   500x900 from zezad.ini: ${w}x${h} at $x,$y, frame $frame_left $frame_right $frame_top $frame_bottom"
[ $((x - frame_left)) -ge 0 ] && [ $((y - frame_top)) -ge 0 ] &&
  [ $((x + w + frame_right)) -le "$width" ] && [ $((y + h + frame_bottom)) -le "$height" ] ||
  fail "the 500x900 window with its frame runs off the ${width}x${height} screen"
close_game
for header in 8192x8192 20000x100 65535x65535; do
  w=${header%x*} h=${header#*x}
  { head -c 9 "$replays/level01.zrp"
    printf "\\x$(printf %02x $((w & 255)))\\x$(printf %02x $((w >> 8)))"
    printf "\\x$(printf %02x $((h & 255)))\\x$(printf %02x $((h >> 8)))"
    tail -c +14 "$replays/level01.zrp"; } >"$work/window/big.zrp"
  start_game_in "$work/window" --replay big.zrp || { fail "$header: no window"; continue; }
  let_game_run 1
  size=$(window_size)
  echo "   a replay of $header: $size"
  fits "$size" || fail "the replay's window is $size"
  xdotool key --clearmodifiers Escape
  wait_game_end 10
  close_game
  [ "${game_status:-}" = 0 ] || fail "$header: exit status ${game_status:-none}: $(cat "$work/game.log")"
done

echo "-- --record onto targets it must not replace, or cannot write"
make_case record
mkfifo "$work/record/pipe.zrp"
for target in pipe.zrp /nonexistent/dir/x.zrp .; do
  start=$(date +%s%N)
  status=0
  (cd "$work/record" && timeout 10 "$game" --record "$target" >"$work/game.log" 2>&1) || status=$?
  ms=$((($(date +%s%N) - start) / 1000000))
  echo "   $target: status $status after $ms ms: $(cat "$work/game.log")"
  [ "$status" -eq 2 ] || fail "$target: exit status $status"
  [ "$ms" -lt 1000 ] || fail "$target: took $ms ms"
done
[ -p "$work/record/pipe.zrp" ] || fail "the pipe was replaced"

echo "-- --record through a link, closed with SIGTERM"
mkdir "$work/record/store"
ln -s store/real.zrp "$work/record/linked.zrp"
start_game_in "$work/record" --record linked.zrp || exit 1
let_game_run 3
close_game
[ "${game_status:-}" = 0 ] || fail "linked: exit status ${game_status:-none}: $(cat "$work/game.log")"
[ -L "$work/record/linked.zrp" ] || fail "linked: the link was replaced"
verifies record store/real.zrp || fail "linked: the recording does not play back: $(cat "$work/verify.log")"

echo "-- --record killed with SIGKILL: what was recorded up to a few seconds before"
start_game_in "$work/record" --record killed.zrp || exit 1
wait_menu 15 || fail "killed: no menu"
let_game_run 4
kill -KILL "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""
size=$(stat -c %s "$work/record/killed.zrp" 2>/dev/null || echo 0)
echo "   $size bytes kept"
# The empty recording made at start is some 50 bytes; the start-up alone
# (the loading reads the clock hundreds of times) records far more.
[ "$size" -gt 500 ] || fail "killed: only $size bytes kept"
verifies record killed.zrp || fail "killed: the recording does not play back: $(cat "$work/verify.log")"
ls "$work/record" | grep -q 'tmp' && fail "killed: a temporary was left: $(ls "$work/record")"

echo "-- --record with the display gone"
start_game_in "$work/record" --record lost.zrp || exit 1
let_game_run 2
kill -KILL "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=""
wait_game_end 20
echo "   exit status ${game_status:-none}: $(cat "$work/game.log")"
verifies record lost.zrp || fail "display lost: the recording does not play back: $(cat "$work/verify.log")"

echo "-- SIGTERM and SIGINT while a message box waits for OK"
# No 800x600 mode on this screen: with smooth graphics off (the save's first
# value) the start-up says it cannot switch the display, and waits.
start_display 1024 768
for signal in TERM INT; do
  make_case "box$signal"
  printf '0 0.5 0.3 1' >"$work/box$signal/game_save.sav"
  start_game_in "$work/box$signal" || exit 1
  box=""
  for _ in $(seq 200); do
    box=$(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*' | while read -r id; do
      [ "$((id))" -ne "$window" ] && echo "$id"; done | head -n1 || true)
    [ -n "$box" ] && break
    sleep 0.05
  done
  [ -n "$box" ] || fail "SIG$signal: no message box came"
  kill -s "$signal" "$game_pid"
  status=""
  for _ in $(seq 100); do
    if ! kill -0 "$game_pid" 2>/dev/null; then
      wait "$game_pid" && status=0 || status=$?
      game_pid=""
      break
    fi
    sleep 0.05
  done
  echo "   SIG$signal: exit status ${status:-none, it went on}: $(cat "$work/game.log")"
  [ "$status" = 0 ] || fail "SIG$signal: the message box held the program"
  [ "$(wc -w <"$work/box$signal/game_save.sav")" -eq 22 ] || fail "SIG$signal: the save was not written"
  close_game
done

[ "$failed" -eq 0 ] && echo "ok"
exit $failed
