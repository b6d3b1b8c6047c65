# Sourced by the installation tests, which set `work` (their temporary
# folder) and `fail`.

game_pid=""

# Runs the given launcher from an unrelated folder without a display or a
# sound card, and ends the game with a close request (SIGTERM, which SDL turns
# into a quit event) once it listens for one; fails unless it then ends with
# status 0.
run_launcher() {
  (cd "$work" && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy DISPLAY= WAYLAND_DISPLAY= exec "$1") \
    >"$work/game.log" 2>&1 &
  game_pid=$!
  local caught="" mask status=0
  for _ in $(seq 600); do
    kill -0 "$game_pid" 2>/dev/null || break
    mask=$(sed -n 's/^SigCgt:\s*//p' "/proc/$game_pid/status" 2>/dev/null || true)
    if [ -n "$mask" ] && (((0x$mask >> 14) & 1)); then
      caught=1
      break
    fi
    sleep 0.05
  done
  [ -n "$caught" ] || { cat "$work/game.log"; fail "the game did not start"; }
  sleep 1
  kill -TERM "$game_pid"
  for _ in $(seq 1200); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null && fail "the game did not end after the close request"
  wait "$game_pid" || status=$?
  game_pid=""
  cat "$work/game.log"
  [ "$status" -eq 0 ] || fail "the game ended with status $status"
}
