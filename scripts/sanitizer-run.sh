#!/usr/bin/env bash
# Runs a program of the sanitizer build with the OpenGL driver libraries kept
# loaded for the program's whole life. SDL unloads the EGL library, and with
# it Mesa's driver, when it quits; what the driver still held would then be
# reported as leaked at exit, with no way to tell whose it was.
#   scripts/sanitizer-run.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
preload=()
for runtime in libasan.so libubsan.so; do
  path=$(c++ -print-file-name="$runtime")
  [ -e "$path" ] && preload+=("$path")
done
arch=$(c++ -print-multiarch 2>/dev/null || true)
for lib in "/usr/lib/$arch/libEGL.so.1" "/usr/lib/$arch/dri/swrast_dri.so"; do
  [ -e "$lib" ] && preload+=("$lib")
done
export LD_PRELOAD="${preload[*]}${LD_PRELOAD:+ $LD_PRELOAD}"
exec "$@"
