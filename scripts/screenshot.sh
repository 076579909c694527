#!/usr/bin/env bash
# Makes docs/screenshot.png: starts the built program on a private X server (Xvfb), clicks the
# calculate button on the defaults and saves the window as it then looks.
#
#   bash scripts/screenshot.sh [BUILD-DIR]     (default: build)
#
# Needs xvfb-run, xdotool and ImageMagick's import (tools/install-packages.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
program=$build/app/passplot
output=docs/screenshot.png
if [ ! -x "$program" ]; then
  echo "no $program: build it first (cmake --build $build --target passplot)" >&2
  exit 1
fi
if [ -z "${PASSPLOT_SCREENSHOT_ON_DISPLAY:-}" ]; then
  # Again, inside a server of our own: 24-bit colour, room around the 339 x 480 window.
  exec env PASSPLOT_SCREENSHOT_ON_DISPLAY=1 \
    xvfb-run -a -s "-screen 0 640x640x24 -nolisten tcp" bash "$0" "$build"
fi

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

title='Расхождение с целью в море'
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n 1)
if [ -z "$window" ]; then
  echo "the window did not open within 20 s" >&2
  exit 1
fi

# The button fills Panel4, y 288 to 336 of the client area; click its middle.
xdotool mousemove --window "$window" 169 312 click 1
# Move the pointer off the button, so that it is not drawn hovered, and let the labels repaint.
xdotool mousemove --window "$window" 330 230
sleep 0.5

mkdir -p docs
import -window "$window" "$output"
echo "wrote $output"
