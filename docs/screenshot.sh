#!/usr/bin/env bash
# Takes docs/screenshot.png: the game in the middle of a game, in openbox's
# frame, under a private Xvfb (tests/xsession.py). The scripted build of the
# game hides 407, so the picture is the same every time: the first guess 123
# answered with "größer!!!", the second one begun with the portraits of 4 and 0.
# Usage: docs/screenshot.sh [BUILD_DIR]   (default: build/default)
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
shot=$src/docs/screenshot.png

if [ "${1:-}" != --in-session ]; then
  game=${1:-$src/build/default}/tests/window_scripted_game
  [ -x "$game" ] || { echo "no $game: build the default preset first" >&2; exit 1; }
  /usr/bin/python3 "$src/tests/xsession.py" --screen 640x400x24 --window-manager -- \
    "$0" --in-session "$game"
  echo "$shot"
  exit
fi

# Inside the session: DISPLAY, openbox managing it, QT_QPA_PLATFORM=xcb.
game=$2
"$game" 407 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window=$(xdotool search --sync --onlyvisible --name '^Tessimo Version 1.0$' | head -n 1)
xdotool windowactivate --sync "$window"
sleep 0.5
# The client area is 193 px high (model/layout.h); the menu bar takes the rest.
eval "$(xdotool getwindowgeometry --shell "$window")"
menu=$((HEIGHT - 193))
# Tile k's centre, in the window: 19 + 32 (k - 1) across, 131 below the menu bar.
tile() { xdotool mousemove --window "$window" $((19 + 32 * ($1 - 1))) $((menu + 131)) click 1; sleep 0.2; }
xdotool key alt+s; sleep 0.5; xdotool key e; sleep 0.5
tile 1; tile 2; tile 3
xdotool key alt+o; sleep 0.3
tile 4; tile 10
xdotool mousemove 600 380; sleep 0.5
import -frame -window "$window" "$shot"
