#!/usr/bin/env bash
# Takes docs/screenshot.png: the game in the middle of a game, in openbox's
# frame, under a private Xvfb. The scripted build of the game hides 407, so
# the picture is the same every time: the first guess 123 answered with
# "größer!!!", the second one begun with the portraits of 4 and 0.
# Usage: docs/screenshot.sh [BUILD_DIR]   (default: build/default)
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$src/build/default}/tests/window_scripted_game
[ -x "$game" ] || { echo "no $game: build the default preset first" >&2; exit 1; }
work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -nolisten tcp -screen 0 640x400x24 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$work/display") XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=xcb
xsetroot -solid '#3a6ea5' 2>/dev/null || true
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
"$game" 407 &
pids+=($!)
window=$(xdotool search --sync --onlyvisible --name '^Tessimo Version 1.0$' | head -n 1)
xdotool windowactivate --sync "$window"
sleep 0.5
# Tile k's centre, in the window: 19 + 32 (k - 1) across, 150 down (menu bar included).
tile() { xdotool mousemove --window "$window" $((19 + 32 * ($1 - 1))) 150 click 1; sleep 0.2; }
xdotool key alt+s; sleep 0.5; xdotool key e; sleep 0.5
tile 1; tile 2; tile 3
xdotool key alt+o; sleep 0.3
tile 4; tile 10
xdotool mousemove 600 380; sleep 0.5
import -frame -window "$window" "$src/docs/screenshot.png"
echo "$src/docs/screenshot.png"
