#!/usr/bin/env bash
# The real game on a 1920x1080 virtual display: the picture by each aspect
# rule (black pillars with keep, the default of a new zezad.ini; a centred
# whole multiple with integer; the whole screen with stretch), a click through the pillars' mapping choosing a
# menu item while a click on a pillar chooses nothing, a resized window, a
# settings file read at start, and --help without any display.
# Arguments: the game program, the generated Data folder, the screen checker.
set -euo pipefail
game=$(realpath "$1")
data=$(realpath -m "$2")
check=$(realpath "$3")

work=$(mktemp -d)
source "$(dirname "$0")/x_session.sh"
cleanup() {
  stop_display
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -f "$work/game.log" ] && cat "$work/game.log"
  exit 1
}

say() { echo "== $*"; }

say "--help and --version without a display"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 10 "$game" --help) || fail "--help failed"
echo "$out" | grep -q -- '--aspect=stretch|keep|integer' || fail "--help printed: $out"
env -u DISPLAY -u SDL_VIDEODRIVER timeout 10 "$game" --version | grep -q '^zezad ' || fail "--version"
status=0
env -u DISPLAY -u SDL_VIDEODRIVER timeout 10 "$game" --bogus 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "an unknown option ended with $status"

if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is not installed: the display part is skipped"
  exit 77
fi
[ -f "$data/Menu/Loading.bmp" ] || { echo "no generated data: skipped"; exit 77; }
for tool in openbox xdotool import xprop xwininfo; do
  command -v "$tool" >/dev/null || fail "missing $tool (scripts/install-deps.sh installs it)"
done

start_display 1920 1080

# A fresh folder with the data for each run; arguments go to the game.
run_game() {
  rm -rf "$work/run"
  mkdir -p "$work/run"
  ln -s "$data" "$work/run/Data"
  [ -n "${ini:-}" ] && printf '%s' "$ini" >"$work/run/zezad.ini"
  (cd "$work/run" && exec "$game" "$@") >"$work/game.log" 2>&1 &
  game_pid=$!
  window=""
  for _ in $(seq 200); do
    window=$(xdotool search --pid "$game_pid" 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended at start"
    sleep 0.05
  done
  [ -n "$window" ] || fail "no game window"
}

end_game() {
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}

# Waits for the picture in the rectangle X Y W H, after the loading screen.
want_picture() {
  if wait_picture 60 "$@"; then
    echo "    $picture_result"
    return 0
  fi
  cp "$work/shot.ppm" "$work/../zezad-display-last.ppm" 2>/dev/null || true
  fail "the picture was not at $* ($picture_result)"
}

say "a new zezad.ini keeps the 4:3 shape: black pillars"
run_game
want_picture 240 0 1440 1080
end_game
grep -q '^aspect = keep$' "$work/run/zezad.ini" || fail "the new zezad.ini does not keep the shape"

say "stretched over the whole screen from an existing zezad.ini"
ini=$'[display]\naspect = stretch\n'
run_game
want_picture 0 0 1920 1080
end_game
unset ini

say "integer: a centred 800x600 with black bars all round"
run_game --aspect=integer
want_picture 560 240 800 600
end_game

say "keep, from the settings file: black pillars"
ini=$'[display]\naspect = keep\nsplines = on\n[keys]\nW = 3\n'
run_game
want_picture 240 0 1440 1080
grep -q 'zezad.ini:3:' "$work/game.log" || fail "the bad line was not reported"
say "a click on a pillar chooses nothing; the same item through the picture does"
# The exit item of the main menu is at (600..800, 450..500) in the 800x600
# space: x 1500, y 855 on the picture. Stretched, x 1700 would be on it too.
ended=""
for _ in $(seq 60); do
  xdotool mousemove 1700 855 click 1
  sleep 0.4
  kill -0 "$game_pid" 2>/dev/null || fail "a click on the pillar chose the exit item"
  xdotool mousemove 1500 855 click 1
  # The shut-down takes a while on a busy machine: wait for it before the
  # next click on the pillar, or its end would be blamed on that click.
  for _ in $(seq 30); do
    sleep 0.2
    if ! kill -0 "$game_pid" 2>/dev/null; then ended=1; break; fi
  done
  [ -n "$ended" ] && break
done
[ -n "$ended" ] || fail "the click on the exit item did not end the game"
wait "$game_pid" || fail "the game's exit status was not 0"
game_pid=""
unset ini

say "a window, resized: the picture follows with its aspect rule"
run_game --windowed --aspect=keep
sleep 2
xdotool windowsize --sync "$window" 1000 500 || true
sleep 1
window_geometry "$window"
echo "    window $w x $h at $x, $y"
[ "$w" -eq 1000 ] && [ "$h" -eq 500 ] || fail "the window was not resized"
result=""
ok=""
for _ in $(seq 120); do
  import -window "$window" -silent -depth 8 "$work/win.ppm"
  if result=$("$check" picture "$work/win.ppm" 167 0 666 500); then ok=1; break; fi
  sleep 0.5
done
[ -n "$ok" ] || fail "the resized window did not show the picture with pillars ($result)"
echo "    $result"
end_game
grep -q '^window_width = 1000$' "$work/run/zezad.ini" && grep -q '^window_height = 500$' "$work/run/zezad.ini" ||
  fail "the resized window was not remembered: $(cat "$work/run/zezad.ini" 2>/dev/null)"
echo "ok"
