#!/usr/bin/env bash
# Installs the built game into a temporary prefix, checks what went where (the
# menu entry, the metadata, the icons and the manual page included, each
# through the tool that reads it), and starts the installed launcher twice for
# a user with an empty data home: the first run makes the user's folder with
# its link to the installed data and writes the default save file there; the
# second run keeps the save it finds; --replay and --record name files from
# the folder the launcher started in.
# Argument: the build folder.
set -euo pipefail
build=$(realpath "$1")
source=$(cd "$(dirname "$0")/../.." && pwd)

work=$(mktemp -d)
source "$(dirname "$0")/run_launcher.sh"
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
for file in Menu/Loading.bmp icon.bmp Levels/training.it Levels/lev30.it Levels/builtin.set Sounds/theme.ogg; do
  [ -s "$prefix/share/zezad/Data/$file" ] || fail "no Data/$file"
done
# Every generated file, the font's licence beside the glyph atlas drawn from
# it, and nothing else.
diff <( (cd "$build/Data" && find . -type f ! -name '.*' && echo ./Gfx/font-licence.txt) | sort) \
  <(cd "$prefix/share/zezad/Data" && find . -type f | sort) >"$work/data.diff" ||
  { head -n 20 "$work/data.diff"; fail "the installed data differs from the generated data"; }
leftovers=$(find "$prefix" -name '.*' | head -n1)
[ -z "$leftovers" ] || fail "build leftovers installed: $leftovers"

launcher=$prefix/bin/zezad
[ -x "$launcher" ] || fail "no launcher in bin"

# The menu entry, its icons and the metadata, under the application's ID.
id=io.github.zezad.Zezad
entry=$prefix/share/applications/$id.desktop
[ -f "$entry" ] || fail "no .desktop entry"
grep -qx "Exec=$launcher" "$entry" || fail "the entry does not start the launcher"
grep -qx "Icon=$id" "$entry" || fail "the entry names no icon"
grep -q "^Keywords=" "$entry" && grep -q "^Keywords\[ru\]=" "$entry" || fail "the entry has no keywords in both languages"
desktop-file-validate "$entry" || fail "desktop-file-validate"
# Neither errors nor warnings: the validator passes some warnings.
report=$(appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml") || fail "appstreamcli: $report"
! grep -q '^[EW]:' <<<"$report" || fail "appstreamcli: $report"
for size in 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
  [ -f "$icon" ] || fail "no icon of $size pixels"
  # A PNG: the signature, then the sides in the first chunk.
  [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the $size icon is no PNG"
  [ "$(head -c 24 "$icon" | tail -c 8 | od -An -tx1 | tr -d ' \n')" = "$(printf '%08x%08x' "$size" "$size")" ] ||
    fail "the $size icon is not ${size}x$size"
done
grep -q '<svg[^>]*viewBox="0 0 64 64"' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "no scalable icon"
# The manual page reads without a warning from the formatter.
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/zezad.6.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page: $warnings"
[ -f "$prefix/share/doc/zezad/LICENSE" ] || fail "no licence"

# The launcher, as a user with nothing yet: no display, no sound card needed.
export HOME=$work/home XDG_DATA_HOME=$work/xdg
mkdir -p "$HOME"
user=$XDG_DATA_HOME/zezad

run_launcher "$launcher"
[ -L "$user/Data" ] || fail "no Data link in the user's folder"
[ "$(readlink "$user/Data")" = "$prefix/share/zezad/Data" ] || fail "the Data link points elsewhere"
[ -f "$user/game_save.sav" ] || fail "no save file in the user's folder"
defaults="1 1 0.6 $(printf '0 %.0s' $(seq 19))"
[ "$(cat "$user/game_save.sav")" = "$defaults" ] || fail "unexpected first save: '$(cat "$user/game_save.sav")'"
[ ! -e "$work/game_save.sav" ] || fail "a save file was written in the folder the launcher was started from"

# A save the user already has is read and written back as it was.
own="0 0.25 0.5 1 3 2 5 5 4 2 0 0 0 0 0 0 0 0 0 0 0 0 "
printf '%s' "$own" >"$user/game_save.sav"
run_launcher "$launcher"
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
