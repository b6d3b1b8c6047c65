#!/usr/bin/env bash
# Makes the Debian packages and the portable archive from the build folder as
# it is (nothing is built again) and checks them as a distribution would:
# lintian finds no error and no warning in either package; apt resolves their
# dependencies on this system; installed with dpkg into a throwaway root, the
# layout is Debian's and the menu entry's launcher starts the game to its
# main menu on a virtual display; the archive, unpacked elsewhere, starts
# with its own data and keeps the save in the player's data folder.
# Argument: the build folder.
set -euo pipefail
build=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

for tool in cpack lintian dpkg-deb dpkg apt-get; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh installs it)"; exit 1; }
done
[ -f "$build/Data/Menu/Loading.bmp" ] || { echo "no generated Data: skipped"; exit 77; }

work=$(mktemp -d)
source "$here/run_launcher.sh"
source "$here/../e2e/x_session.sh"
trap end_x_test EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

version=$("$build/zezad" --version | sed -n 's/^zezad //p')
arch=$(dpkg --print-architecture)
out=$work/packages
(cd "$build" && cpack -G DEB -B "$out" && cpack -G TGZ -B "$out") >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
program=$out/zezad_${version}_$arch.deb
data_deb=$out/zezad-data_${version}_all.deb
archive=$out/zezad-$version-linux-$(uname -m).tar.gz
for file in "$program" "$data_deb" "$archive"; do [ -f "$file" ] || fail "no $(basename "$file")"; done

echo "--- the packages' fields"
dpkg-deb -f "$program" Package Architecture Depends Section
dpkg-deb -f "$data_deb" Package Architecture Section
[ "$(dpkg-deb -f "$data_deb" Architecture)" = all ] || fail "zezad-data is not for every architecture"
depends=$(dpkg-deb -f "$program" Depends)
for needed in "zezad-data (= $version)" libsdl2-2.0-0 libsdl2-mixer-2.0-0; do
  grep -qF "$needed" <<<"$depends" || fail "zezad does not depend on $needed"
done

echo "--- lintian"
# Errors and warnings fail; lintian gives overridden ones with their reason.
lintian --info --show-overrides "$program" "$data_deb" 2>&1 | grep -v '^running with root' | tee "$work/lintian.log" || true
! grep -qE '^[EW]: ' "$work/lintian.log" || fail "lintian found errors or warnings"

echo "--- apt on this system"
apt-get install --simulate "$program" "$data_deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt cannot install them"; }
grep -E '^(Inst|Conf) zezad' "$work/apt.log"

# dpkg in a root of its own: the system's libraries are not in it, so the
# dependencies (checked by apt above) are let be.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
: >"$root/var/lib/dpkg/status"
# An ordinary user's PATH lacks the sbin folders, where dpkg looks for
# ldconfig and start-stop-daemon before it installs anything.
PATH="$PATH:/usr/sbin:/sbin" dpkg --root="$root" --force-not-root --force-depends --force-script-chrootless -i "$data_deb" "$program" \
  >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -i"; }
status=$(dpkg --root="$root" -s zezad zezad-data | grep -c '^Status: install ok installed' || true)
[ "$status" -eq 2 ] || fail "dpkg does not hold both packages as installed"

id=io.github.zezad.Zezad
for file in usr/games/zezad usr/lib/games/zezad/zezad usr/share/games/zezad/Data/Menu/Loading.bmp \
  usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
  usr/share/icons/hicolor/128x128/apps/$id.png usr/share/icons/hicolor/256x256/apps/$id.png \
  usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/man/man6/zezad.6.gz \
  usr/share/doc/zezad/copyright usr/share/doc/zezad/changelog.gz \
  usr/share/doc/zezad-data/copyright usr/share/doc/zezad-data/changelog.gz; do
  [ -e "$root/$file" ] || fail "no /$file"
done
[ -z "$(find "$root/usr/share/games" -name '.*')" ] || fail "build leftovers in the data"
# No font file is shipped; the glyph atlas drawn from DejaVu Sans Bold comes
# with the font's licence.
fonts=$(find "$root" -type f \( -iname '*.ttf' -o -iname '*.otf' -o -iname '*.pfb' -o -iname '*.woff*' \))
[ -z "$fonts" ] || fail "a font is shipped: $fonts"
for package in zezad zezad-data; do
  grep -q '^License: bitstream-vera$' "$root/usr/share/doc/$package/copyright" ||
    fail "the copyright file of $package lacks the font's licence"
done
! readelf -S "$root/usr/lib/games/zezad/zezad" | grep -q '\.symtab' || fail "the program is not stripped"

echo "--- the portable archive"
mkdir "$work/unpacked"
tar -xzf "$archive" -C "$work/unpacked"
top=$(ls "$work/unpacked")
[ "$(wc -l <<<"$top")" -eq 1 ] || fail "the archive does not unpack into one folder"
portable=$work/unpacked/$top
grep -q 'libsdl2-2.0-0' "$portable/README" && grep -q 'libsdl2-mixer-2.0-0' "$portable/README" ||
  fail "the archive's README does not name the libraries it needs"
[ -f "$portable/LICENSE" ] || fail "no licence in the archive"
[ -f "$portable/Data/Gfx/font-licence.txt" ] || fail "no font licence beside the archive's glyph atlas"
export HOME=$work/home XDG_DATA_HOME=$work/xdg-portable
mkdir -p "$HOME"
run_launcher "$portable/zezad"
[ "$(readlink "$XDG_DATA_HOME/zezad/Data")" = "$portable/Data" ] || fail "the archive's Data is not linked"
[ -f "$XDG_DATA_HOME/zezad/game_save.sav" ] || fail "no save in the player's folder"
[ ! -e "$portable/game_save.sav" ] || fail "a save was written into the archive's folder"

echo "--- the menu entry's launcher, on a virtual display"
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$id.desktop")
[ "$exec_line" = /usr/games/zezad ] || fail "the menu entry runs '$exec_line'"
need_x_session_and_data "$root/usr/share/games/zezad/Data" Menu/main1.bmp
export XDG_DATA_HOME=$work/xdg SDL_AUDIODRIVER=dummy
mkdir -p "$work/play"
data=$root/usr/share/games/zezad/Data
width=800 height=600 keys_down=()
source "$here/../e2e/screens.sh"
start_display "$width" "$height"
game=$root$exec_line
start_game_in "$work/play" || fail "the game did not start"
wait_screen main 60
echo "the main menu is shown"
kill -TERM "$game_pid"
wait_game_end 30
[ "$game_status" = 0 ] || fail "the game ended with status '${game_status}'"
stop_display
[ "$(readlink "$XDG_DATA_HOME/zezad/Data")" = "$root/usr/share/games/zezad/Data" ] ||
  fail "the player's Data link points to '$(readlink "$XDG_DATA_HOME/zezad/Data")'"
[ -f "$XDG_DATA_HOME/zezad/game_save.sav" ] || fail "no save in the player's folder"

echo "ok"
