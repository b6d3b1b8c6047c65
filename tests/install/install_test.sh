#!/usr/bin/env bash
# Installs the built game into a temporary prefix, checks what went where, and
# starts the installed launcher for a user with an empty data home: the
# first run makes the user's folder with its link to the installed data and
# writes the default save file there; the second run keeps the save it finds;
# --replay and --record name files from the folder the launcher started in.
# Argument: the build folder.
set -euo pipefail
build=$(realpath "$1")
source=$(cd "$(dirname "$0")/../.." && pwd)

work=$(mktemp -d)
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }

# The program and its data.
[ -x "$prefix/lib/zezad/zezad" ] || fail "no program in lib/zezad"
for file in Menu/Loading.bmp icon.bmp Levels/training.it Levels/lev30.it Sounds/theme.ogg; do
  [ -s "$prefix/share/zezad/Data/$file" ] || fail "no Data/$file"
done
# Every generated file, and nothing else.
diff <(cd "$build/Data" && find . -type f ! -name '.*' | sort) \
  <(cd "$prefix/share/zezad/Data" && find . -type f | sort) >"$work/data.diff" ||
  { head -n 20 "$work/data.diff"; fail "the installed data differs from the generated data"; }
leftovers=$(find "$prefix" -name '.*' | head -n1)
[ -z "$leftovers" ] || fail "build leftovers installed: $leftovers"

# The launcher names the installed places, not the build's.
launcher=$prefix/bin/zezad
[ -x "$launcher" ] || fail "no launcher in bin"
grep -q "$prefix/lib/zezad/zezad" "$launcher" || fail "the launcher does not run the installed program"
grep -q "$prefix/share/zezad/Data" "$launcher" || fail "the launcher does not link the installed data"

# The menu entry and its icon.
entry=$prefix/share/applications/zezad.desktop
[ -f "$entry" ] || fail "no .desktop entry"
grep -qx "Exec=$launcher" "$entry" || fail "the entry does not start the launcher"
grep -qx "Icon=zezad" "$entry" || fail "the entry names no icon"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "desktop-file-validate"
else
  echo "desktop-file-validate is not installed: entry not validated"
fi
icon=$prefix/share/icons/hicolor/64x64/apps/zezad.png
[ -f "$icon" ] || fail "no icon"
# A PNG of 64 by 64 pixels: the signature, then the sides in the first chunk.
[ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the icon is no PNG"
[ "$(head -c 24 "$icon" | tail -c 8 | od -An -tx1 | tr -d ' \n')" = 0000004000000040 ] || fail "the icon is not 64x64"

# The launcher, as a user with nothing yet: no display, no sound card needed.
export HOME=$work/home XDG_DATA_HOME=$work/xdg SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$HOME"
user=$XDG_DATA_HOME/zezad

# Runs the launcher from an unrelated folder and ends the game with a close
# request (SIGTERM, which SDL turns into a quit event) once it listens for one.
run_launcher() {
  (cd "$work" && exec "$launcher") >"$work/game.log" 2>&1 &
  game_pid=$!
  local caught=""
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
  local status=0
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

run_launcher
[ -L "$user/Data" ] || fail "no Data link in the user's folder"
[ "$(readlink "$user/Data")" = "$prefix/share/zezad/Data" ] || fail "the Data link points elsewhere"
[ -f "$user/game_save.sav" ] || fail "no save file in the user's folder"
defaults="1 1 0.6 $(printf '0 %.0s' $(seq 19))"
[ "$(cat "$user/game_save.sav")" = "$defaults" ] || fail "unexpected first save: '$(cat "$user/game_save.sav")'"
[ ! -e "$work/game_save.sav" ] || fail "a save file was written in the folder the launcher was started from"

# A save the user already has is read and written back as it was.
own="0 0.25 0.5 1 3 2 5 5 4 2 0 0 0 0 0 0 0 0 0 0 0 0 "
printf '%s' "$own" >"$user/game_save.sav"
run_launcher
[ "$(cat "$user/game_save.sav")" = "$own" ] || fail "the user's save changed: '$(cat "$user/game_save.sav")'"
# --replay and --record name files from the folder the launcher was started
# in, spaces and all.
mine="$work/my replays"
mkdir "$mine"
cp "$source/tests/replays/level01.zrp" "$mine/level 01.zrp"
(cd "$mine" && "$launcher" --replay "level 01.zrp" --verify) >"$work/game.log" 2>&1 ||
  fail "a relative --replay did not verify: $(cat "$work/game.log")"
(cd "$mine" && exec "$launcher" --windowed --record "new.zrp") >"$work/game.log" 2>&1 &
game_pid=$!
for _ in $(seq 600); do
  [ -s "$mine/new.zrp" ] && break
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.05
done
kill -TERM "$game_pid" 2>/dev/null || true
wait "$game_pid" || true
game_pid=""
[ -s "$mine/new.zrp" ] || fail "a relative --record was not made where it was typed: $(cat "$work/game.log")"
[ ! -e "$user/new.zrp" ] || fail "a relative --record was made in the user's folder"
echo "ok"
