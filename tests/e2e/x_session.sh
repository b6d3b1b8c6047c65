# A virtual X display with a window manager for the end-to-end tests, and
# the game run on it. Sourced by the test scripts, which set `work` (their
# temporary folder) before they start a display.

xvfb_pid="" wm_pid="" game_pid="" window=""

# Runs the given command every tenth of a second until it succeeds; false if
# it has not after the given seconds.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# Skips the test (status 77) without Xvfb or without the generated files
# named after the Data folder (paths inside it); fails without the other tools.
need_x_session_and_data() {
  local data=$1 tool picture
  shift
  if ! command -v Xvfb >/dev/null; then
    echo "Xvfb is not installed: skipped"
    exit 77
  fi
  for tool in openbox xdotool import convert compare xprop; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh installs it)"; exit 1; }
  done
  for picture in "$@"; do
    [ -f "$data/$picture" ] || { echo "no generated Data/$picture: skipped"; exit 77; }
  done
}

# The window's place on the screen and its size, without the frame the
# window manager adds: into x, y, w and h.
window_geometry() {
  local geometry
  geometry=$(xwininfo -id "$1")
  x=$(echo "$geometry" | awk '/Absolute upper-left X/ {print $4}')
  y=$(echo "$geometry" | awk '/Absolute upper-left Y/ {print $4}')
  w=$(echo "$geometry" | awk '/Width:/ {print $2}')
  h=$(echo "$geometry" | awk '/Height:/ {print $2}')
}

wm_manages() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Xvfb of the given size (kept in width and height) on a free display number
# (it writes the number to fd 3), then openbox, waited for until it manages
# the screen.
start_display() {
  width=$1 height=$2
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  wait_for 10 test -s "$work/display" || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(head -n1 "$work/display")"
  unset SDL_VIDEODRIVER
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  wait_for 10 wm_manages || { echo "openbox did not start:"; cat "$work/openbox.log"; exit 1; }
  echo "display $DISPLAY at ${width}x${height}"
}

# A game still running here has failed its test; it may be waiting in a
# message box, so it is not asked but ended.
stop_display() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null || true
  [ -n "$game_pid" ] && wait "$game_pid" 2>/dev/null || true
  game_pid=""
  for pid in $wm_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  wm_pid="" xvfb_pid=""
}

# Starts the game in the given folder, with any further arguments, its output
# in $work/game.log, and waits for its window; false, with the reason on
# stdout, when none comes.
start_game_in() {
  (cd "$1" && exec "$game" "${@:2}") >"$work/game.log" 2>&1 &
  game_pid=$!
  window=""
  for _ in $(seq 200); do
    window=$(xdotool search --pid "$game_pid" 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && return 0
    kill -0 "$game_pid" 2>/dev/null || { echo "the game ended at start:"; cat "$work/game.log"; return 1; }
    sleep 0.05
  done
  echo "no game window"
  return 1
}

# Asks the window manager to bring the game's window to the front and waits
# until it holds the focus, so that the keys sent next reach it. The window
# is looked up again: a watched replay may open another one for its size.
game_has_focus() {
  local shown
  shown=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | tail -n1 || true)
  [ -n "$shown" ] && window=$shown
  xdotool windowactivate "$window" 2>/dev/null || true
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]
}
focus_game() {
  wait_for 10 game_has_focus && return
  echo "the game's window did not take the focus"
  kill -0 "$wm_pid" 2>/dev/null || { echo "openbox has ended:"; cat "$work/openbox.log"; }
}

# Message boxes (a missing sound file, a refused display mode) wait for OK.
# Only the game runs on the display, so every managed window other than the
# game's own is one of them.
dismiss_message_boxes() {
  local box
  for box in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*' || true); do
    [ "$((box))" -eq "$window" ] && continue
    echo "message box $box: OK"
    xdotool windowactivate --sync "$((box))" 2>/dev/null || true
    xdotool key --clearmodifiers Return
  done
}

# The checks of a test that runs the game on the display: skipped (status 77)
# without Xvfb or without generated Data in $data, failed without the other
# tools named.
require_display_tools() {
  command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh installs it)"; exit 1; }
  done
  [ -f "$data/Menu/Loading.bmp" ] || { echo "no generated Data: skipped"; exit 77; }
}

# The start of a test that runs the game on its own display: the game program
# and the Data folder from the script's first two arguments, the display tools
# it needs after them, and a temporary folder removed with the display when
# the script ends.
begin_x_test() {
  game=$(realpath "$1")
  data=$(realpath -m "$2")
  shift 2
  require_display_tools "$@"
  work=$(mktemp -d)
  trap end_x_test EXIT
}

end_x_test() {
  stop_display
  rm -rf "$work"
}

# Whether a screenshot of the screen shows the game's picture in the rectangle
# X Y W H with black outside it (the loading screen has black sides too), by
# the screen checker in $check; its verdict is left in picture_result.
# Message boxes are answered on the way.
shows_picture() {
  dismiss_message_boxes
  import -window root -silent -depth 8 "$work/shot.ppm"
  picture_result=$("$check" picture "$work/shot.ppm" "$@")
}
# Waits up to the given seconds for the picture in the rectangle X Y W H.
wait_picture() {
  local seconds=$1
  shift
  picture_result=""
  wait_for "$seconds" shows_picture "$@"
}

# Waits until the game's window is shown, then lets it run the given seconds.
let_game_run() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --pid "$game_pid" >/dev/null 2>&1 && break
    sleep 0.05
  done
  sleep "$1"
}

# Waits up to the given seconds, 30 without, for the game to end (a close
# request during the loading is answered when the loading is over), answering
# message boxes while the display lasts; its exit status goes to game_status,
# empty if it went on.
wait_game_end() {
  game_status=""
  for _ in $(seq $((${1:-30} * 20))); do
    if ! kill -0 "$game_pid" 2>/dev/null; then
      wait "$game_pid" && game_status=0 || game_status=$?
      game_pid=""
      return
    fi
    [ -n "$xvfb_pid" ] && dismiss_message_boxes
    sleep 0.05
  done
}
