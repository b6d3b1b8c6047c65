#!/usr/bin/env bash
# The launcher over the homes a player may start it with: HOME unset, empty,
# /nonexistent (a system user's) or a file; an XDG_DATA_HOME that is relative
# or cannot be made. Each run starts the program in a folder it could make,
# with the data linked there, and says on standard error where when it is not
# the usual one; --help and --version need no folder at all. The program is a
# stand-in that says where it was started, and the user database a stand-in
# whose home for this user is a temporary folder.
# Argument: the source folder.
set -euo pipefail
source=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAILED: $*"; failed=1; }

mkdir -p "$work/bin" "$work/lib" "$work/share/Data" "$work/home" "$work/tmp" "$work/account" "$work/stub"
sed -e 's|@ZEZAD_LAUNCHER_TO_PROGRAM@|../lib/zezad|' -e 's|@ZEZAD_LAUNCHER_TO_DATA@|../share/Data|' \
  "$source/dist/zezad.in" >"$work/bin/zezad"
printf '#!/bin/sh\necho "in $(pwd -P) with $*"\n' >"$work/lib/zezad"
chmod +x "$work/bin/zezad" "$work/lib/zezad"
touch "$work/afile"
temporary=$work/tmp/zezad-$(id -u)
account=$work/account
printf '#!/bin/sh\necho "player:x:%s:%s::%s:/bin/sh"\n' "$(id -u)" "$(id -g)" "$account" >"$work/stub/getent"
chmod +x "$work/stub/getent"
PATH=$work/stub:$PATH

# Runs the launcher with the given environment; the status, the program's
# line and standard error are left in status, said and errors.
launch() {
  status=0
  said=$(cd / && env -i PATH="$PATH" TMPDIR="$work/tmp" "$@" "$work/bin/zezad" --windowed 2>"$work/err") || status=$?
  errors=$(cat "$work/err")
}

# environment | the folder it plays in | what standard error says (empty: nothing)
while IFS='|' read -r environment folder message; do
  eval "set -- $environment"
  launch "$@"
  eval "folder=\"$folder\""
  eval "message=\"$message\""
  echo "-- ${environment:-nothing set}: $said"
  [ "$status" = 0 ] || fail "$environment: status $status: $errors"
  [ "$said" = "in $(realpath -m "$folder") with --windowed" ] || fail "$environment: $said (not in $folder)"
  [ "$(readlink "$folder/Data")" = "$(realpath "$work/share/Data")" ] || fail "$environment: no Data link in $folder"
  if [ -n "$message" ]; then
    case $errors in *"$message"*) ;; *) fail "$environment: '$errors' does not say '$message'" ;; esac
  else
    [ -z "$errors" ] || fail "$environment: said '$errors'"
  fi
done <<'CASES'
HOME=$work/home|$work/home/.local/share/zezad|
HOME=$work/home XDG_DATA_HOME=$work/xdg|$work/xdg/zezad|
HOME=$work/home XDG_DATA_HOME=relative/data|$work/home/.local/share/zezad|is not an absolute path
HOME=$work/home XDG_DATA_HOME=$work/afile|$work/home/.local/share/zezad|cannot make $work/afile/zezad
HOME=/nonexistent|$temporary|no home folder; the settings and progress are kept in $temporary
HOME=$work/afile|$temporary|no home folder
HOME=|$account/.local/share/zezad|
CASES

echo "-- HOME unset: the account's home"
launch
[ "$status" = 0 ] && [ "$said" = "in $(realpath -m "$account/.local/share/zezad") with --windowed" ] ||
  fail "HOME unset: $status $said $errors"

echo "-- --help and --version without any folder"
chmod 0500 "$work/tmp"
for option in --help --version; do
  status=0
  said=$(cd / && env -i PATH="$PATH" HOME=/nonexistent XDG_DATA_HOME="$work/afile" TMPDIR="$work/afile" \
    "$work/bin/zezad" "$option" 2>"$work/err") || status=$?
  [ "$status" = 0 ] && [ "$said" = "in / with $option" ] || fail "$option: $status $said $(cat "$work/err")"
done
chmod 0700 "$work/tmp"
exit "$failed"
