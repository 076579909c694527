# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2154  # the caller's variables, named below
# Sourced by the tests that drive the real program's palettes on an X display, natively
# (tests/app/palette_on_x.sh) and under wine (tests/windows/palette_under_wine.sh). The caller
# sets $work (where the pictures go), $brightest (brightest_pixel.py) and $button_y (the
# button's middle in the client area), and defines start ARGUMENTS... (starts the program and
# sets $window, or returns 1), stop (closes it), error_box (prints the open error box's X
# window) and shot_pause (how long a picture waits for the window to be drawn).

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# at X Y [BUTTON]: a click in the window's client area.
at() { xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}"; }
# shot NAME [X-WINDOW]: the window's picture (or another window's, or the screen's: root).
shot() {
  sleep "$shot_pause"
  import -window "${2:-$window}" "$work/$1.png" || fail "$1: no picture"
}
# within LIMIT NAME...: each picture's brightest pixel at most LIMIT of day's white.
within() {
  local limit=$1
  shift
  for name in "$@"; do
    python3 "$brightest" "$limit" "$work/$name.png" || fail "$name brighter than $limit"
  done
}

# brightness NAME: the brightest pixel of the picture NAME, as relative luminance.
brightness() {
  python3 "$brightest" 1 "$work/$1.png" | sed -E 's/.*brightest ([0-9.]+) .*/\1/'
}
# drawn_in NAME PALETTE: takes the window's picture NAME until its brightest pixel is that of
# PALETTE (night up to 0.05, dusk above it up to 0.30, day above that), for up to 10 s: a
# switch is drawn once the menu has closed and the event loop has gone round.
drawn_in() {
  local name=$1 palette=$2 low high value
  case $palette in
    night) low=-1 high=0.05 ;;
    dusk) low=0.05 high=0.30 ;;
    day) low=0.30 high=1 ;;
  esac
  for _ in $(seq 20); do
    shot "$name"
    value=$(brightness "$name")
    if awk "BEGIN { exit !($value > $low && $value <= $high) }"; then
      echo "$name: brightest $value, as in $palette"
      return 0
    fi
  done
  fail "$name: brightest $value, not as in $palette ($low < L <= $high)"
}

# Started with --palette=dusk and with --palette night (the two spellings): the window after
# a click, with a field focused (its cursor), and the error box, each within the palette's
# limit: dusk 0.30 of day's white, night 0.05.
palettes_from_the_start() {
  local palette limit box
  for palette in dusk night; do
    limit=0.30
    local arguments=(--palette="$palette")
    if [ "$palette" = night ]; then
      limit=0.05
      arguments=(--palette night)
    fi
    start "${arguments[@]}" || continue
    at 169 "$button_y"
    xdotool mousemove --window "$window" 330 230
    shot "$palette-clicked"
    at 138 24 # Edit1, «Пеленг1»'s field
    shot "$palette-field-focused"
    xdotool key ctrl+a type x
    at 169 "$button_y"
    box=$(error_box)
    if [ -n "$box" ]; then
      shot "$palette-error-box" "$box"
      xdotool key Return
    else
      fail "$palette: no error box after a click with «x» in a field"
    fi
    within "$limit" "$palette-clicked" "$palette-field-focused" "$palette-error-box"
    stop
  done
}

# Started in day, through the context menu, each time opened with nothing focused (a click
# between the rows) and an item chosen with the arrow keys (Up from none is the last, Down the
# first): the menu key chooses night, Shift+F10 dusk (the open menu at night within night's
# limit), a right click day again. The items' underlined letters are palette_test's: xdotool
# types a Cyrillic letter by remapping a key for a moment, which a loaded machine can miss.
palettes_from_the_context_menu() {
  start || return
  drawn_in day day
  at 169 240
  xdotool key Menu
  shot menu-key-menu root
  xdotool key Up Return # «Ночь»
  drawn_in menu-key-night night
  at 169 240
  xdotool key shift+F10
  shot shift-f10-menu-at-night root
  within 0.05 shift-f10-menu-at-night
  xdotool key Down Down Return # «Сумерки»
  drawn_in shift-f10-dusk dusk
  at 169 240 3
  xdotool key Down Return # «День»
  drawn_in right-click-day day
  stop
}

# The verdict, once both have run.
palettes_verdict() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures failures; the pictures are in $work"
    return 1
  fi
  echo "PASS; the pictures are in $work"
}
