#!/bin/bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# palette_on_x.sh PASSPLOT BRIGHTEST_PIXEL_PY WORK_DIR, on an X display (run by own_display.sh): the
# real program in its dusk and night palettes, driven by X mouse and key events, its pictures
# taken with ImageMagick's import and measured for their brightest pixel (brightest_pixel.py);
# the steps are palette_steps.sh's:
# - started with --palette=dusk and with --palette night: the window after a click, with a field
#   focused (its cursor), and the error box, each within the palette's limit;
# - started in day, its context menu opened by the menu key, Shift+F10 and a right click, and a
#   palette chosen in it with the arrow keys: the window is then drawn in that palette.
# The pictures stay in WORK_DIR.
set -u
passplot=$1
brightest=$2
work=$3
title='Расхождение с целью в море'
button_y=312
shot_pause=0.5
mkdir -p "$work"
rm -f "$work"/*.png
# shellcheck source=tests/app/palette_steps.sh
source "$(dirname "$0")/palette_steps.sh"

pid=
start() {
  "$passplot" "$@" &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n 1)
  if [ -z "$window" ]; then
    fail "passplot $*: no window within 20 s"
    return 1
  fi
  sleep 0.5
}
stop() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  pid=
}
trap stop EXIT
error_box() { timeout 10 xdotool search --sync --onlyvisible --name '^Error$' | head -n 1; }

palettes_from_the_start
palettes_from_the_context_menu
palettes_verdict
