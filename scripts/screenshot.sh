#!/usr/bin/env bash
# Makes docs/screenshot.png: starts the built program on a private X server (Xvfb), clicks the
# calculate button on the defaults and saves the window as it then looks. With a scale of 2,
# the same at 200% (QT_SCALE_FACTOR=2), into docs/screenshot-200.png.
#
#   bash scripts/screenshot.sh [BUILD-DIR [SCALE]]     (default: build 1)
#
# Needs xvfb-run, xdotool and ImageMagick's import (bash tools/install-packages.sh test
# installs them).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
scale=${2:-1}
program=$build/app/passplot
output=docs/screenshot.png
if [ "$scale" != 1 ]; then
  output=docs/screenshot-$((scale * 100)).png
fi
if [ ! -x "$program" ]; then
  echo "no $program: build it first (cmake --build $build --target passplot)" >&2
  exit 1
fi
if [ -z "${PASSPLOT_SCREENSHOT_ON_DISPLAY:-}" ]; then
  # Again, inside a server of our own: 24-bit colour, room around the 339 x 480 window.
  side=$((640 * scale))
  exec env PASSPLOT_SCREENSHOT_ON_DISPLAY=1 \
    xvfb-run -a -s "-screen 0 ${side}x${side}x24 -nolisten tcp" bash "$0" "$build" "$scale"
fi

QT_SCALE_FACTOR=$scale "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

title='Расхождение с целью в море'
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n 1)
if [ -z "$window" ]; then
  echo "the window did not open within 20 s" >&2
  exit 1
fi

# The button fills Panel4, y 288 to 336 of the client area; click its middle.
xdotool mousemove --window "$window" $((169 * scale)) $((312 * scale)) click 1
# Move the pointer off the button, so that it is not drawn hovered, and let the labels repaint.
xdotool mousemove --window "$window" $((330 * scale)) $((230 * scale))
sleep 0.5

mkdir -p docs
import -window "$window" "$output"
echo "wrote $output"
