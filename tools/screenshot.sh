#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a screenshot of the real program: starts it on a private X server (Xvfb), clicks the
# calculate button and saves the window as it then looks.
#
#   bash tools/screenshot.sh [options] [BUILD-DIR]          (default build/)
#     --scale S          the screen's scale (QT_SCALE_FACTOR), 1 by default
#     --locale L         the regional settings the program reads (LC_ALL), C.UTF-8 by default
#     --font "F,SIZE"    the desktop's font, set as a desktop sets it: through qt6ct, in a
#                        private home folder (for instance "Cantarell,11", GNOME's default)
#     --own-speed-0      types 0 into «Скорость» before the click
#     --palette P        the palette the program starts in (--palette=P): day, dusk or night
#     --output FILE      where to save it; by default docs/screenshot.png, or
#                        docs/screenshot-200.png at scale 2, docs/screenshot-night.png at night
#
# Needs Xvfb, xdotool, ImageMagick's import and, for --font, qt6ct
# (`bash tools/install-packages.sh test` installs them).
set -euo pipefail
cd "$(dirname "$0")/.."

scale=1
locale=C.UTF-8
font=
own_speed_0=
palette=day
output=
while [ $# -gt 0 ]; do
  case $1 in
    --scale) scale=$2; shift 2 ;;
    --locale) locale=$2; shift 2 ;;
    --font) font=$2; shift 2 ;;
    --own-speed-0) own_speed_0=1; shift ;;
    --palette) palette=$2; shift 2 ;;
    --output) output=$2; shift 2 ;;
    --*) echo "unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
build=${1:-build}
program=$build/app/passplot
if [ -z "$output" ]; then
  output=docs/screenshot.png
  if [ "$scale" != 1 ]; then
    output=docs/screenshot-$(awk "BEGIN { print $scale * 100 }").png
  elif [ "$palette" != day ]; then
    output=docs/screenshot-$palette.png
  fi
fi
if [ ! -x "$program" ]; then
  echo "no $program: build it first (cmake --build $build --target passplot)" >&2
  exit 1
fi

if [ -z "${PASSPLOT_SCREENSHOT_ON_DISPLAY:-}" ]; then
  # A home folder of our own, so that no desktop settings of this machine play a part.
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  chmod 700 "$home"
  theme=
  if [ -n "$font" ]; then
    mkdir -p "$home/.config/qt6ct"
    printf '[Appearance]\nstyle=Fusion\n[Fonts]\ngeneral="%s,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"\n' \
      "$font" >"$home/.config/qt6ct/qt6ct.conf"
    theme=qt6ct
  fi
  # Again, inside a server of our own: 24-bit colour, room around the 339 x 480 window.
  side=$(awk "BEGIN { print int(640 * $scale) }")
  env HOME="$home" XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORMTHEME="$theme" \
    PASSPLOT_SCREENSHOT_ON_DISPLAY=1 PASSPLOT_SCREENSHOT_LOCALE="$locale" \
    PASSPLOT_SCREENSHOT_OWN_SPEED_0="$own_speed_0" PASSPLOT_SCREENSHOT_OUTPUT="$output" \
    PASSPLOT_SCREENSHOT_PALETTE="$palette" \
    QT_SCALE_FACTOR="$scale" \
    bash "$(dirname "$0")/../tests/support/own_display.sh" -s "-screen 0 ${side}x${side}x24" \
    bash "$0" --scale "$scale" "$build"
  exit
fi

# Only the program reads the locale: xdotool and this shell keep theirs.
LC_ALL=$PASSPLOT_SCREENSHOT_LOCALE "$program" --palette="$PASSPLOT_SCREENSHOT_PALETTE" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

# By the window's class, which does not depend on the locale the title is encoded in.
window=$(timeout 20 xdotool search --sync --onlyvisible --classname '^passplot$' | head -n 1)
if [ -z "$window" ]; then
  echo "the window did not open within 20 s" >&2
  exit 1
fi
sleep 0.5

at() { awk "BEGIN { print int($1 * $scale) }"; }
if [ -n "$PASSPLOT_SCREENSHOT_OWN_SPEED_0" ]; then
  # «Скорость» is the field at x 185 to 233 of the third row, y 96 to 144.
  xdotool mousemove --window "$window" "$(at 209)" "$(at 120)" click 1
  xdotool key ctrl+a type 0
fi
# The button fills Panel4, y 288 to 336 of the client area; click its middle.
xdotool mousemove --window "$window" "$(at 169)" "$(at 312)" click 1
# Move the pointer off the button, so that it is not drawn hovered, and let the labels repaint.
xdotool mousemove --window "$window" "$(at 330)" "$(at 230)"
sleep 0.5

mkdir -p "$(dirname "$PASSPLOT_SCREENSHOT_OUTPUT")"
import -window "$window" "$PASSPLOT_SCREENSHOT_OUTPUT"
echo "wrote $PASSPLOT_SCREENSHOT_OUTPUT"
