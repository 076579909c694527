#!/bin/bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# palette_under_wine.sh WINE PASSPLOT_EXE BRIGHTEST_PIXEL_PY WORK_DIR, on an X display (run by
# xvfb-run): passplot.exe's palettes under wine with Qt's windows platform plugin, driven by X
# mouse and key events that wine turns into Windows messages, its pictures measured for their
# brightest pixel (brightest_pixel.py):
# - started with --palette=dusk and with --palette night: the window after a click, with a field
#   focused, and the error box, each within the palette's limit (dusk 0.30 of day's white,
#   night 0.05);
# - started in day (Windows' own style, white fields): its context menu opened by the menu key,
#   Shift+F10 (which Windows itself turns into a context menu message) and a right click, a
#   palette chosen in it by its underlined letter, and the window then drawn in that palette.
# The pictures stay in WORK_DIR.
set -u
wine=$1
passplot=$2
brightest=$3
work=$4
title='Расхождение с целью в море'
mkdir -p "$work"
rm -f "$work"/*.png
# A prefix of its own: the first wine process of a prefix starts its desktop process with that
# process's display.
export WINEPREFIX=$work/wine-x11 WINEDEBUG=-all
wineserver=$(dirname "$wine")/wineserver

# shellcheck source=tests/windows/find_window.sh
source "$(dirname "$0")/find_window.sh"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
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
trap 'stop; "$wineserver" -k 2>/dev/null' EXIT

class=$(basename "$passplot" | sed 's/\./\\./g')
# start ARGUMENTS...: starts the program, sets $window once it is shown (creating the prefix on
# the first start takes a while).
start() {
  "$wine" "$passplot" "$@" &
  pid=$!
  window=$(find_window "^${class}\$")
  if [ -z "$window" ]; then
    fail "passplot.exe $*: no window within 120 s"
    pid=
    return 1
  fi
  local shown
  shown=$(xdotool getwindowname "$window")
  [ "$shown" = "$title" ] || fail "the window is titled '$shown', not '$title'"
  sleep 1.5
}
at() { xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}"; }
shot() {
  sleep 1
  import -window "${2:-$window}" "$work/$1.png" || fail "$1: no picture"
}
within() {
  local limit=$1
  shift
  for name in "$@"; do
    python3 "$brightest" "$limit" "$work/$name.png" || fail "$name brighter than $limit"
  done
}
# error_box: the error box's X window, once it is open.
error_box() {
  local box=
  for _ in $(seq 40); do
    box=$({ xdotool search --onlyvisible --name '^Error$' 2>/dev/null || true; } | head -n 1)
    [ -n "$box" ] && break
    sleep 0.25
  done
  echo "$box"
}

for palette in dusk night; do
  limit=0.30
  arguments=(--palette="$palette")
  if [ "$palette" = night ]; then
    limit=0.05
    arguments=(--palette night)
  fi
  start "${arguments[@]}" || continue
  at 169 311
  xdotool mousemove --window "$window" 330 230
  shot "$palette-clicked"
  at 138 24
  shot "$palette-field-focused"
  xdotool key ctrl+a type x
  at 169 311
  box=$(error_box)
  if [ -n "$box" ]; then
    shot "$palette-error-box" "$box"
    xdotool key Return
    sleep 0.5
  else
    fail "$palette: no error box after a click with «x» in a field"
  fi
  within "$limit" "$palette-clicked" "$palette-field-focused" "$palette-error-box"
  stop
done

start || exit 1
shot day
at 169 240
xdotool key Menu
shot menu-key-menu root
xdotool key Cyrillic_en           # «&Ночь»
shot menu-key-night
within 0.05 menu-key-night
at 169 240
xdotool key shift+F10
shot shift-f10-menu-at-night root
within 0.05 shift-f10-menu-at-night
xdotool key Cyrillic_es           # «&Сумерки»
shot shift-f10-dusk
within 0.30 shift-f10-dusk
python3 "$brightest" 0.05 "$work/shift-f10-dusk.png" >/dev/null &&
  fail "after «Сумерки» the window is as dark as at night"
at 169 240 3
xdotool key Cyrillic_de           # «&День»
shot right-click-day
python3 "$brightest" 0.30 "$work/right-click-day.png" >/dev/null &&
  fail "after «День» the window is still dark"
stop
"$wineserver" -w

if [ "$failures" -ne 0 ]; then
  echo "$failures failures; the pictures are in $work"
  exit 1
fi
echo "PASS; the pictures are in $work"
