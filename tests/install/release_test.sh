#!/usr/bin/env bash
# One version everywhere: the program's --version, the newest entry of
# NEWS.md, the AppStream metadata's release (with the entry's date), the
# packages' changelog and the manual page agree; and the manual page
# describes every option --help lists, and no other.
# Arguments: the build folder, the source folder.
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
failed=0
fail() { echo "FAILED: $*"; failed=1; }

version=$("$build/zezad" --version | sed -n 's/^zezad \([^ ]*\)$/\1/p')
read -r news_version news_date < <(sed -n -E 's/^## ([^ ]+) \(([0-9-]+)\)$/\1 \2/p' "$source/NEWS.md" | head -n1)
release=$(grep -o '<release [^>]*>' "$build/dist/io.github.zezad.Zezad.metainfo.xml" | head -n1)
changelog=$(head -n1 "$build/dist/doc/changelog")
manual=$(grep '^\.TH ' "$build/dist/man/zezad.6")
echo "--version: $version; NEWS.md: $news_version of $news_date; metainfo: $release"
echo "changelog: $changelog; manual: $manual"
[ -n "$version" ] || fail "--version gives no version"
[ "$news_version" = "$version" ] || fail "the newest entry of NEWS.md is $news_version, the program $version"
[ "$release" = "<release version=\"$version\" date=\"$news_date\"/>" ] || fail "the metadata's release is $release"
[ "$changelog" = "zezad ($version) unstable; urgency=medium" ] || fail "the changelog's entry is $changelog"
[ "$manual" = ".TH ZEZAD 6 \"$news_date\" \"zezad $version\" \"Games\"" ] || fail "the manual page's title is $manual"

# Options as "--name" (or "-h"): those --help starts its lines with, and
# those the manual page's OPTIONS section gives as tagged paragraphs.
help_options=$("$build/zezad" --help | grep -oE '^ +-[-a-z]+(, *-[-a-z]+)*' | grep -oE -- '-[-a-z]+' | sort -u)
manual_options=$(sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$build/dist/man/zezad.6" | sed -n '/^\.TP/{n;p}' |
  sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' | grep -oE -- '(^|[ "])-[-a-z]+' | grep -oE -- '-[-a-z]+' | sort -u)
if [ "$help_options" != "$manual_options" ]; then
  fail "--help and the manual page differ in their options:"
  diff <(echo "$help_options") <(echo "$manual_options") || true
fi
echo "options: $(echo $help_options)"

[ "$failed" -eq 0 ] && echo "ok"
exit "$failed"
