#!/usr/bin/env bash
# The real game run by an ordinary user (nobody when the tests run as root)
# over saves it must not simply replace: one it cannot read, a read-only one,
# a link to a save elsewhere, and a writable one in a read-only folder, and
# over settings files in the last two shapes. Each
# run is closed with SIGTERM once its start-up has opened the sound device
# (after the save was read); the close writes the save.
# Arguments: the game program, the generated Data folder.
set -euo pipefail
game=$(realpath "$1")
data=$(realpath -m "$2")

source "$(dirname "$0")/../support/ordinary_user.sh"

work=$(mktemp -d)
chmod 755 "$work"
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && { kill -KILL "$game_pid" 2>/dev/null || true; wait "$game_pid" 2>/dev/null || true; }
  chmod -R u+rwX "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/home" "$work/audio"
chown "$user" "$work/home" "$work/audio"

old="0 0.5 0.3 1"            # a short save: the game writes all 22 values
new="0 0.5 0.3 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
failed=0
fail() { echo "FAILED: $*"; failed=1; }

# A working folder of the user's own, with the game's Data.
make_case() {
  mkdir "$work/$1"
  ln -s "$data" "$work/$1/Data"
  chown -h "$user" "$work/$1" "$work/$1/Data"
}

# Runs the game in the case's folder as the user until the sound device is
# open, then asks it to close; its standard error goes to <case>.log.
run_game() {
  local name=$1 audio=$work/audio/$1.raw
  (cd "$work/$name" && HOME=$work/home SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=disk \
     SDL_DISKAUDIOFILE=$audio SDL_DISKAUDIODELAY=20 exec "${as_user[@]}" "$game") \
    >"$work/$name.log" 2>&1 &
  game_pid=$!
  for _ in $(seq 600); do
    [ -e "$audio" ] && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -e "$audio" ] || fail "$name: the game did not start: $(cat "$work/$name.log")"
  kill -TERM "$game_pid" 2>/dev/null || true
  local status=0
  for _ in $(seq 300); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$game_pid" 2>/dev/null; then
    fail "$name: the game did not end on SIGTERM"
  fi
  wait "$game_pid" || status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "$name: exit status $status: $(cat "$work/$name.log")"
}

# 1. Another owner's save (mode 600): kept, reported once.
make_case unreadable
printf '%s' "$old" >"$work/unreadable/game_save.sav"
chmod 600 "$work/unreadable/game_save.sav"
if [ "$(id -u)" -ne 0 ]; then chmod 200 "$work/unreadable/game_save.sav"; fi
run_game unreadable
chmod 600 "$work/unreadable/game_save.sav"
[ "$(cat "$work/unreadable/game_save.sav")" = "$old" ] || fail "unreadable: the save was replaced"
[ "$(grep -c game_save.sav "$work/unreadable.log")" -eq 1 ] || fail "unreadable: no single message: $(cat "$work/unreadable.log")"

# 2. A read-only save of the user's own: left as it is.
make_case readonly
printf '%s' "$old" >"$work/readonly/game_save.sav"
chown "$user" "$work/readonly/game_save.sav"
chmod 444 "$work/readonly/game_save.sav"
run_game readonly
[ "$(cat "$work/readonly/game_save.sav")" = "$old" ] || fail "read-only: the save was replaced"
[ "$(stat -c %a "$work/readonly/game_save.sav")" = 444 ] || fail "read-only: its mode changed"

# 3. A link to a save in another folder: the link stays, the target is saved.
make_case linked
mkdir "$work/store"
printf '%s' "$old" >"$work/store/real.sav"
chown "$user" "$work/store" "$work/store/real.sav"
ln -s ../store/real.sav "$work/linked/game_save.sav"
run_game linked
[ -L "$work/linked/game_save.sav" ] || fail "linked: the link was replaced"
[ "$(cat "$work/store/real.sav")" = "$new" ] || fail "linked: the target holds '$(cat "$work/store/real.sav")'"

# 4. A writable save in a read-only folder: written in place.
make_case folder
printf '%s' "$old" >"$work/folder/game_save.sav"
chown "$user" "$work/folder/game_save.sav"
chmod 555 "$work/folder"
run_game folder
chmod 755 "$work/folder"
[ "$(cat "$work/folder/game_save.sav")" = "$new" ] || fail "read-only folder: the save holds '$(cat "$work/folder/game_save.sav")'"

# zezad.ini follows the same rules. A display once marked as refusing 800x600
# is asked again with smooth graphics on (the default without a save), so the
# close writes that one line into the file.
unmarked=$'[display]\nmode_800x600 = unavailable\n'

# 5. A writable zezad.ini in a read-only folder: written in place.
make_case inifolder
printf '%s' "$unmarked" >"$work/inifolder/zezad.ini"
chown "$user" "$work/inifolder/zezad.ini"
chmod 555 "$work/inifolder"
run_game inifolder
chmod 755 "$work/inifolder"
[ "$(cat "$work/inifolder/zezad.ini")" = $'[display]\nmode_800x600 = try' ] ||
  fail "read-only folder: zezad.ini holds '$(cat "$work/inifolder/zezad.ini")'"

# 6. A linked zezad.ini: the link stays, its target gets the settings.
make_case inilinked
printf '%s' "$unmarked" >"$work/store/real.ini"
chown "$user" "$work/store/real.ini"
ln -s ../store/real.ini "$work/inilinked/zezad.ini"
run_game inilinked
[ -L "$work/inilinked/zezad.ini" ] || fail "linked zezad.ini: the link was replaced"
[ "$(cat "$work/store/real.ini")" = $'[display]\nmode_800x600 = try' ] ||
  fail "linked zezad.ini: the target holds '$(cat "$work/store/real.ini")'"

[ "$failed" -eq 0 ] && echo "all six files as they should be"
exit "$failed"
