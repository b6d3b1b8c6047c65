#!/usr/bin/env bash
# The real game on a 1920x1080 virtual display with a window manager: the
# full-screen window does not stay above a program the player switches to,
# and comes to the front again when the player switches back; then the menu
# in a window of each of a table of odd sizes, by the keep and the stretch
# rules, shows no thin dark line where the background's pieces meet.
# Arguments: the game program, the generated Data folder, the screen checker.
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
begin_x_test "$1" "$2" openbox xdotool import xprop xmessage
check=$(realpath "$3")
other_pid=""
trap 'stop_other; end_x_test' EXIT
stop_other() {
  [ -n "$other_pid" ] && { kill "$other_pid" 2>/dev/null || true; wait "$other_pid" 2>/dev/null || true; }
  other_pid=""
}

failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

start_display 1920 1080
mkdir -p "$work/run"
ln -s "$data" "$work/run/Data"

# The windows from the bottom of the stack to its top, as the window manager
# keeps them, in decimal.
stacking() {
  local id
  for id in $(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*'); do echo $((id)); done
}
on_top() { [ "$(stacking | tail -n1)" = "$1" ]; }
# Waits up to 5 s for a check to hold.
eventually() {
  for _ in $(seq 50); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

echo "== switching away from the full-screen game and back"
start_game_in "$work/run" || exit 1
let_game_run 3
dismiss_message_boxes
eventually on_top "$window" || fail "the game did not come to the front at start"
xmessage -title zezad-other -geometry 400x120+100+100 "another program" &
other_pid=$!
other=""
for _ in $(seq 100); do
  # xmessage does not give its process id to the window manager.
  other=$(xdotool search --onlyvisible --name '^zezad-other$' 2>/dev/null | head -n1 || true)
  [ -n "$other" ] && break
  sleep 0.05
done
[ -n "$other" ] || { echo "no window of the other program"; exit 1; }
xdotool windowactivate --sync "$other" 2>/dev/null || true
state=$(xprop -id "$window" _NET_WM_STATE)
echo "    game after the switch: $state; stack: $(stacking | tr '\n' ' ')"
echo "$state" | grep -q _NET_WM_STATE_ABOVE && fail "the game stays above other programs"
eventually on_top "$other" || fail "the program switched to is not on top: $(stacking | tr '\n' ' ')"
xdotool windowactivate --sync "$window" 2>/dev/null || true
eventually on_top "$window" || fail "the game did not come to the front when switched back to"
echo "    game after switching back: $(xprop -id "$window" _NET_WM_STATE); stack: $(stacking | tr '\n' ' ')"
stop_other
kill "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
game_pid=""

# Where the picture shows in a window of W x H by a rule (as the game centres
# its 4:3 picture for keep).
shown() {
  local w=$1 h=$2 rule=$3 pw ph
  if [ "$rule" = stretch ]; then echo "0 0 $w $h"; return; fi
  if [ $((w * 3)) -ge $((h * 4)) ]; then pw=$((h * 4 / 3)) ph=$h; else pw=$w ph=$((w * 3 / 4)); fi
  echo "$(((w - pw) / 2)) $(((h - ph) / 2)) $pw $ph"
}

for rule in keep stretch; do
  echo "== the menu in windows of odd sizes, $rule"
  start_game_in "$work/run" --windowed --aspect=$rule || exit 1
  let_game_run 6
  dismiss_message_boxes
  for size in 1200x700 700x900 1001x751 933x700 1017x603 1366x768; do
    w=${size%x*} h=${size#*x}
    xdotool windowsize --sync "$window" "$w" "$h" 2>/dev/null || xdotool windowsize "$window" "$w" "$h"
    ok=""
    for _ in $(seq 10); do
      sleep 0.5
      import -window "$window" -silent -depth 8 "$work/win.ppm"
      got=$(head -c 20 "$work/win.ppm" | tr -s '\n ' ' ' | cut -d' ' -f2,3)
      [ "$got" = "$w $h" ] || continue
      # shellcheck disable=SC2046
      if result=$("$check" seam "$work/win.ppm" $(shown "$w" "$h" "$rule")); then ok=1; break; fi
    done
    echo "    $size: ${result:-the window did not take the size (it is $got)}"
    [ -n "$ok" ] || fail "$size, $rule: ${result:-no picture of that size}"
    result=""
  done
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
done

[ "$failed" -eq 0 ] && echo "ok"
exit $failed
