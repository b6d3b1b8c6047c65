#!/usr/bin/env bash
# Two builds of one commit in different folders give byte-identical packages.
# The second build is made here from a copy of the source tree in another
# folder, with SOURCE_DATE_EPOCH from the commit, but only the program and
# the small files of the packages are built again: the game data (pictures,
# sounds, levels) and the icons are copied from the first build with fresh
# times, not generated a second time (the generators' own tests check that
# they repeat themselves). Both builds are then packed into the two Debian
# packages and the portable archive, which must be the same bytes.
# Arguments: the build folder, the source folder.
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")

[ -f "$build/Data/Menu/Loading.bmp" ] || { echo "no generated Data: skipped"; exit 77; }
git -C "$source" rev-parse HEAD >/dev/null 2>&1 || { echo "not a git checkout: skipped"; exit 77; }
SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct)
export SOURCE_DATE_EPOCH

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

# The files git knows or would take (not those it ignores), as they are in
# the working tree.
mkdir "$work/source"
git -C "$source" ls-files -z --cached --others --exclude-standard | (cd "$source" && tar --null -T - -cf -) | tar -xf - -C "$work/source"
second=$work/build
start=$SECONDS
cmake -S "$work/source" -B "$second" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DZEZAD_TESTS=OFF -DZEZAD_BENCH=OFF >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; fail "configure"; }
rm -rf "$second/Data"
cp -r "$build/Data" "$build/icons" "$second/"
cmake --build "$second" --target zezad zezad-level-bot dist_files >"$work/build.log" 2>&1 || { tail -n 30 "$work/build.log"; fail "build"; }
echo "second build of the program: $((SECONDS - start)) s"

pack() {
  (cd "$1" && cpack -G DEB -B "$2" && cpack -G TGZ -B "$2") >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack in $1"; }
}
pack "$build" "$work/first"
pack "$second" "$work/second"
packages=$(cd "$work/first" && ls ./*.deb ./*.tar.gz)
[ "$(wc -l <<<"$packages")" -eq 3 ] || fail "expected three packages, made: $packages"
differ=0
for package in $packages; do
  if cmp -s "$work/first/$package" "$work/second/$package"; then
    echo "same: ${package#./} ($(stat -c %s "$work/first/$package") bytes)"
  else
    echo "DIFFERENT: ${package#./}"
    differ=1
    if [[ $package == *.deb ]]; then
      dpkg-deb -R "$work/first/$package" "$work/first.unpacked"
      dpkg-deb -R "$work/second/$package" "$work/second.unpacked"
      diff -r "$work/first.unpacked" "$work/second.unpacked" | head -n 20 || true
      rm -rf "$work/first.unpacked" "$work/second.unpacked"
    fi
  fi
done
[ "$differ" -eq 0 ] || fail "the packages of the two builds differ"
echo "ok"
