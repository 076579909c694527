#!/bin/bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# palette_under_wine.sh WINE PASSPLOT_EXE BRIGHTEST_PIXEL_PY WORK_DIR, on an X display (run by
# own_display.sh), WINEPREFIX the template prefix (wine_prefix.sh): passplot.exe's palettes under
# wine with Qt's windows platform plugin, driven by X mouse and key events that wine turns into
# Windows messages, its pictures measured for their brightest pixel (brightest_pixel.py):
# the steps are tests/app/palette_steps.sh's:
# - started with --palette=dusk and with --palette night: the window after a click, with a field
#   focused, and the error box, each within the palette's limit (dusk 0.30 of day's white,
#   night 0.05);
# - started in day (Windows' own style, white fields): its context menu opened by the menu key,
#   Shift+F10 (which Windows itself turns into a context menu message) and a right click, a
#   palette chosen in it with the arrow keys, and the window then drawn in that palette.
# The pictures stay in WORK_DIR.
set -u
wine=$1
passplot=$2
brightest=$3
work=$4
title='Расхождение с целью в море'
mkdir -p "$work"
rm -f "$work"/*.png
# A prefix and a server of its own: a server's first program starts the desktop process with
# that program's display.
export WINEDEBUG=-all
# shellcheck source=tests/windows/wine_prefix.sh
source "$(dirname "$0")/wine_prefix.sh"
if ! { own_wine_prefix "$wine" "${WINEPREFIX:?is not set}" "$work/wine-x11" && keep_wine_server; }; then
  echo "FAIL: no wine prefix"
  exit 1
fi

# shellcheck source=tests/windows/find_window.sh
source "$(dirname "$0")/find_window.sh"

button_y=311
shot_pause=1
# shellcheck source=tests/app/palette_steps.sh
source "$(dirname "$0")/../app/palette_steps.sh"

pid=
stop() {
  if [ -n "$pid" ]; then
    xdotool windowfocus --sync "$window" 2>/dev/null && xdotool key --clearmodifiers alt+F4
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  fi
  pid=
}
trap 'stop; end_wine_prefix' EXIT

class=$(basename "$passplot" | sed 's/\./\\./g')
# start ARGUMENTS...: starts the program, sets $window once it is shown.
start() {
  "$wine" "$passplot" "$@" &
  pid=$!
  window=$(find_window "^${class}\$")
  if [ -z "$window" ]; then
    fail "passplot.exe $*: no window within 120 s"
    stop
    return 1
  fi
  local shown
  shown=$(xdotool getwindowname "$window")
  [ "$shown" = "$title" ] || fail "the window is titled '$shown', not '$title'"
  sleep 1.5
}
# error_box: the error box's X window, once it is open (within 10 s), or nothing.
error_box() {
  wait_for_window 40 0.25 --name '^Error$'
}

palettes_from_the_start
palettes_from_the_context_menu
end_wine_prefix
palettes_verdict
