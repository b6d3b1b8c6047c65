#!/usr/bin/env bash
# Installs the Debian 12 packages of the browser build and its test: the
# Emscripten compiler (with its Node modules) and Chromium driven headless
# through chromedriver and Selenium. Idempotent.
set -euo pipefail

packages=(emscripten nodejs node-acorn binaryen chromium chromium-driver python3-selenium)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
