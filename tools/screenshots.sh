#!/usr/bin/env bash
# Takes the picture of the main window as a player first sees it from the
# real tarrowin.exe under Wine: on a private display it starts the practice
# browser window and the program, brings the browser to the front as a
# player would (the program then finds the game), deals with Play Hint and
# shows a hint with Show Hint, the mouse left over that button. The window
# (frame included) is written to res/screenshots/skinned_dialog.png. Every
# text on it is one the program wrote itself.
#
# Run from anywhere; writes into the source tree. Needs the Windows build's
# tool chain, Wine, Xvfb, xwininfo and ImageMagick (scripts/setup installs
# them).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/windows"

if [ "${SCREENSHOTS_INSIDE:-}" != 1 ]; then
  cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j4 --target tarrowin practice_browser player_hand
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/run"
  cp "$build/shell/tarrowin.exe" "$build/shell/Register.dll" "$work/run/"
  # A prefix of its own, so that no test under Wine shares its windows.
  SCREENSHOTS_INSIDE=1 SCREENSHOTS_WORK=$work "$root/scripts/with-wine" "$work" bash "$0"
  exit $?
fi

# --- Inside: Wine and the display are up --------------------------------

work=$SCREENSHOTS_WORK
out="$root/res/screenshots/skinned_dialog.png"
# The 64-bit loader that scripts/wine-run uses, started directly, so each
# program's process is the loader's own.
. "$root/scripts/wine64-env"
win() { echo "Z:$(echo "$1" | tr / '\\')"; }
hand() { "$WINELOADER" "$build/practice/hand/player_hand.exe" "$@"; }
main_title="Tarrowin 6.2 - Pogo version"
browser_title="Klondike Solitaire - Practice Games"
log=$work/moves.txt
truth=$work/truth.txt

browser_pid=
tarrowin_pid=
finish() {
  [ -n "$tarrowin_pid" ] && kill "$tarrowin_pid" 2>/dev/null
  [ -n "$browser_pid" ] && kill "$browser_pid" 2>/dev/null
  return 0
}
trap finish EXIT
fail() {
  echo "screenshots: $*" >&2
  exit 1
}
# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
  local tenths=$1
  shift
  for _ in $(seq 1 "$tenths"); do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}

"$WINELOADER" "$build/practice/browser/practice_browser.exe" --seed 1 --pos 300,0 --size 848x600 \
  --log "$(win "$log")" --truth "$(win "$truth")" &
browser_pid=$!
hand wait "$browser_title" 30000 || fail "the practice browser window did not come up"

(cd "$work/run" && exec "$WINELOADER" tarrowin.exe) &
tarrowin_pid=$!
hand wait "$main_title" 30000 || fail "Tarrowin's window did not come up"

# The player brings the browser to the front; the program resets its zoom
# and then finds the game.
hand click-at "$browser_title" 600 45
wait_for 300 grep -q '^zoom 100$' "$truth" || fail "the browser's zoom was never reset"

# Play Hint deals the cards; Show Hint then marks the next move on the
# display's board thumbnail. The markers blink, so of a few pictures the
# one that shows most of their red is kept.
# A click counts only once the game is located: press again until it did.
dealt=
for _ in $(seq 1 15); do
  hand click "$main_title" 1005
  if wait_for 20 grep -q ' taken deal ' "$log"; then
    dealt=1
    break
  fi
done
[ -n "$dealt" ] || fail "Play Hint did not deal the cards"
hand click "$main_title" 1004

window_id() { xwininfo -name "$main_title" | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p'; }
id=$(window_id)
[ -n "$id" ] || fail "no X window for Tarrowin's window"
best=-1
for k in 1 2 3 4 5 6 7 8; do
  import -window "$id" "$work/shot_$k.bmp"
  red=$(convert "$work/shot_$k.bmp" -fill black +opaque 'rgb(224,36,36)' -fill white -opaque 'rgb(224,36,36)' \
    -format '%[fx:round(mean*w*h)]' info: 2>/dev/null || echo 0)
  if [ "$red" -gt "$best" ]; then
    best=$red
    mv "$work/shot_$k.bmp" "$work/shot.bmp"
  fi
  sleep 0.15
done
[ "$best" -gt 0 ] || fail "no hint showed on the display"

mkdir -p "$(dirname "$out")"
# No metadata: the same picture gives the same file.
convert "$work/shot.bmp" -strip -define png:exclude-chunks=date,time "$out"
hand close "$main_title"
echo "screenshots: $out"
