#!/usr/bin/env bash
# Installs the Debian 12 packages the game, its data generators and its tests
# need. Idempotent: does nothing when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libx11-dev libxi-dev libgl-dev libgl1-mesa-dri
  libcairo2-dev fonts-dejavu-core espeak-ng libvorbis-dev libogg-dev
  # The message catalogues: xgettext, msgmerge, msgfmt and msgattrib.
  gettext
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-tidy clang-format
  xvfb xauth openbox xfonts-base xdotool imagemagick x11-utils inotify-tools
  # setxkbmap and the layouts, for the keyboard layouts under Xvfb.
  x11-xkb-utils xkb-data
  desktop-file-utils
  # The packages and their checks: cpack's dependency list, lintian, the
  # AppStream validator and the manual page's formatter.
  dpkg-dev lintian appstream man-db
  util-linux
  # The browser build (Emscripten with Debian's Node modules) and its test in
  # headless Chromium.
  emscripten node-acorn binaryen chromium chromium-driver python3-selenium
  # and in Firefox ESR, driven from Node (whose npm installs the driver library).
  firefox-esr nodejs
  # The browser's data: pictures as WebP (ImageMagick above), sounds as Ogg.
  vorbis-tools
  # and everything the server sends compressed, compressed by zopfli.
  zopfli
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  # Debian leaves sudo out when the root account has a password.
  if ! command -v sudo >/dev/null; then
    echo "sudo is not installed: as root, run" >&2
    echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
    echo "then run this again." >&2
    exit 1
  fi
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
