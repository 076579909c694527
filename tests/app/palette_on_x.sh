#!/bin/bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# palette_on_x.sh PASSPLOT BRIGHTEST_PIXEL_PY WORK_DIR, on an X display (run by xvfb-run): the
# real program in its dusk and night palettes, driven by X mouse and key events, its pictures
# taken with ImageMagick's import and measured for their brightest pixel (brightest_pixel.py):
# - started with --palette=dusk and with --palette night: the window after a click, with a field
#   focused (its cursor), and the error box, each within the palette's limit (dusk 0.30 of day's
#   white, night 0.05);
# - started in day, its context menu opened by the menu key, Shift+F10 and a right click, and a
#   palette chosen in it by its underlined letter: the window is then drawn in that palette, and
#   the open menu at night keeps the limit too.
# The pictures stay in WORK_DIR.
set -u
passplot=$1
brightest=$2
work=$3
title='Расхождение с целью в море'
mkdir -p "$work"
rm -f "$work"/*.png

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
pid=
stop() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  pid=
}
trap stop EXIT

# start ARGUMENTS...: starts the program, sets $window once it is shown.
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
# at X Y [BUTTON]: a click in the window's client area.
at() { xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}"; }
# shot NAME [X-WINDOW]: the window's picture (or another window's, or the screen's: root).
shot() {
  sleep 0.5
  import -window "${2:-$window}" "$work/$1.png" || fail "$1: no picture"
}
# within LIMIT NAME...: each picture's brightest pixel at most LIMIT.
within() {
  local limit=$1
  shift
  for name in "$@"; do
    python3 "$brightest" "$limit" "$work/$name.png" || fail "$name brighter than $limit"
  done
}

# In each palette from the start: clicked; a field focused, its cursor shown; the error box.
for palette in dusk night; do
  limit=0.30
  arguments=(--palette="$palette")
  if [ "$palette" = night ]; then
    limit=0.05
    arguments=(--palette night)
  fi
  start "${arguments[@]}" || continue
  at 169 312                       # the button, across y 288 to 336
  xdotool mousemove --window "$window" 330 230
  shot "$palette-clicked"
  at 138 24                        # Edit1, «Пеленг1»'s field
  shot "$palette-field-focused"
  xdotool key ctrl+a type x
  at 169 312
  box=$(timeout 10 xdotool search --sync --onlyvisible --name '^Error$' | head -n 1)
  if [ -n "$box" ]; then
    shot "$palette-error-box" "$box"
    xdotool key Return
  else
    fail "$palette: no error box after a click with «x» in a field"
  fi
  within "$limit" "$palette-clicked" "$palette-field-focused" "$palette-error-box"
  stop
done

# From day, through the context menu: the menu key chooses night, Shift+F10 dusk, a right
# click day again; each opened with nothing focused (a click between the rows).
start || exit 1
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

if [ "$failures" -ne 0 ]; then
  echo "$failures failures; the pictures are in $work"
  exit 1
fi
echo "PASS; the pictures are in $work"
