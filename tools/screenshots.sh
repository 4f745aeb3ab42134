#!/bin/sh
# Builds the Windows preview program and writes the pictures of the skinned
# main window into res/screenshots/ (PNG). Run from anywhere; writes into the
# source tree. Needs the Windows build's tool chain, Wine, Xvfb and
# ImageMagick (scripts/setup installs them).
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/windows"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$build" -j4 skin_preview
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$root/scripts/with-wine" "$build" wine "$build/tools/skin_preview.exe" "Z:$tmp/skinned_dialog.bmp"
mkdir -p "$root/res/screenshots"
# No metadata: the same picture gives the same file.
convert "$tmp/skinned_dialog.bmp" -strip -define png:exclude-chunks=date,time \
  "$root/res/screenshots/skinned_dialog.png"
echo "screenshots: res/screenshots/skinned_dialog.png"
