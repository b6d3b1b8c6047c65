#!/usr/bin/env bash
# Takes the screenshots of the controller's hints in docs/screenshots (JPEG,
# 800 x 600 from the 4:3 picture a handheld of 1280 x 800 shows 800 pixels
# tall), in Russian and in English (names
# ending in -en). Usage: tools/screens/pad_screenshots.sh [build folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out=$root/docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for lang in ru en; do
  suffix=""
  [ "$lang" = ru ] || suffix=-$lang
  mkdir -p "$work/$lang"
  (cd "$build" && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ./tools/screens/pad_hint_shots "$work/$lang" "$lang")
  for shot in "$work/$lang"/*.ppm; do
    name=$(basename "$shot" .ppm)
    convert "$shot" -resize 800x600! -quality 88 "$out/$name$suffix.jpg"
  done
done
