#!/usr/bin/env bash
# Fails when a source file includes a header from its own layer's side or from
# above it. The layers, lowest first:
#   platform < core < gfx, sound, save < world < game < app < testkit
# gfx, sound and save stand side by side and do not include one another.
# The world stands on core and sound alone: it keeps picture numbers, and the
# game, which draws and saves, turns them into textures; so world/ includes
# no gfx/ or save/ header and its library links neither.
set -euo pipefail
cd "$(dirname "$0")/.."

rank() {
  case "$1" in
    platform) echo 0 ;;
    core) echo 1 ;;
    gfx | sound | save) echo 2 ;;
    world) echo 3 ;;
    game) echo 4 ;;
    app) echo 5 ;;
    testkit) echo 6 ;;
    *) echo -1 ;;
  esac
}

# Folders below a layer that it may still not use.
barred() {
  case "$1" in
    world) echo "gfx save" ;;
  esac
}

status=0
for dir in platform core gfx sound save world game app testkit; do
  [ -d "$dir" ] || continue
  mine=$(rank "$dir")
  while IFS=: read -r file line text; do
    target=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$text")
    theirs=$(rank "$target")
    [ "$theirs" -lt 0 ] && continue
    [ "$target" = "$dir" ] && continue
    if [ "$theirs" -ge "$mine" ] || [[ " $(barred "$dir") " == *" $target "* ]]; then
      echo "$file:$line: $dir/ must not include $target/: ${text#*#include }" >&2
      status=1
    fi
  done < <(grep -rHnE --include="*.cpp" --include="*.h" '^#include "[a-z_]+/' "$dir" || true)
done

for dir in world; do
  for target in $(barred "$dir"); do
    if grep -nE "^zezad_module\(zezad_${dir} ${dir} .*zezad_${target}\b" CMakeLists.txt >&2; then
      echo "CMakeLists.txt: zezad_${dir} must not link zezad_${target}" >&2
      status=1
    fi
  done
done

if grep -n -- '--start-group' CMakeLists.txt >&2; then
  echo "CMakeLists.txt: the libraries link in layer order, not as one group" >&2
  status=1
fi
[ "$status" -eq 0 ] && echo "layers: no include runs back up"
exit "$status"
