#!/usr/bin/env bash
# Lays out the game's C++ sources by .clang-format.
#   scripts/format.sh          rewrites the files that differ
#   scripts/format.sh --check  rewrites nothing; names the files that differ
#                              and fails when there is one
# The sources are the tracked .cpp and .h files of the game's folders. Always
# the same clang-format (14, Debian 12's): another version lays out a few
# lines otherwise.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

check=0
case "${1:-}" in
  "") ;;
  --check) check=1 ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

format=${CLANG_FORMAT:-clang-format}
if ! command -v "$format" >/dev/null; then
  echo "$format is not installed: run scripts/install-deps.sh" >&2
  exit 1
fi
version=$("$format" --version)
case "$version" in
  *"version 14."*) ;;
  *) echo "warning: $version is not clang-format 14; its layout may differ" >&2 ;;
esac

# A .clang-format it cannot read would otherwise show as every file differing.
"$format" --dump-config >/dev/null

folders=(platform core gfx sound save world game app testkit tests bench tools web)
mapfile -t files < <(git ls-files -- "${folders[@]}" | grep -E '\.(cpp|h)$')

if [ "$check" -eq 0 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 40 -P "$(nproc)" "$format" -i
  exit 0
fi

# A quick pass over all; only when it fails, one clang-format a file, so
# that the names come out whole however many run at once.
if printf '%s\0' "${files[@]}" |
  xargs -0 -n 40 -P "$(nproc)" "$format" --dry-run -Werror >/dev/null 2>&1; then
  exit 0
fi
unformatted=$(printf '%s\0' "${files[@]}" |
  xargs -0 -n 1 -P "$(nproc)" sh -c \
    '"$0" --dry-run -Werror "$1" >/dev/null 2>&1 || echo "$1"' "$format" | sort)
echo "Not laid out by .clang-format (scripts/format.sh rewrites them):" >&2
sed 's/^/  /' <<<"$unformatted" >&2
exit 1
