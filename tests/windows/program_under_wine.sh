#!/bin/bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# program_under_wine.sh WINE PASSPLOT_EXE TEXTS_EXE WORK_DIR [SCREENSHOT], on an X display (run by
# own_display.sh), WINEPREFIX the template prefix (wine_prefix.sh): the Windows program under wine
# with Qt's windows platform plugin, driven as a user drives it, through X mouse and key events that
# wine turns into Windows messages.
#
# Each program is started, its window waited for and its title checked, the calculate button clicked
# and the window closed with Alt+F4; the program must then exit with code 0.
# - TEXTS_EXE is the same program with a hook linked in (result_texts_hook.cpp) that writes
#   the result labels as it quits: they must be the defaults' eight texts.
# - PASSPLOT_EXE is the program as shipped: its result rows, as drawn after the click, must be
#   the same pixels as those of TEXTS_EXE. The picture is saved as SCREENSHOT when given.
set -u
wine=$1
passplot=$2
texts_exe=$3
work=$4
screenshot=${5:-}
title='Расхождение с целью в море'
expected='Label12=9 Label14=44 Label8=16 Label10=10 Label20=11 Label21=15 Label17=-36 Label18=126'

# A prefix and a server of its own: a server's first program starts the desktop process with
# that program's display.
mkdir -p "$work"
export WINEDEBUG=-all
# shellcheck source=tests/windows/wine_prefix.sh
source "$(dirname "$0")/wine_prefix.sh"
trap end_wine_prefix EXIT
if ! { own_wine_prefix "$wine" "${WINEPREFIX:?is not set}" "$work/wine-x11" && keep_wine_server; }; then
  echo "FAIL: no wine prefix"
  exit 1
fi

fail() {
  echo "FAIL: $*"
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  exit 1
}

# The client area: 339 x 480, the button across it at y 288..335, the result rows below.
button_x=169
button_y=311
results=339x144+0+336

# shellcheck source=tests/windows/find_window.sh
source "$(dirname "$0")/find_window.sh"

# drive NAME EXE: starts EXE, clicks the button, saves the window as $work/NAME.png, closes it.
drive() {
  local name=$1 exe=$2
  "$wine" "$exe" &
  pid=$!
  # The window is found by its class, the program's file name, and its title then read from
  # _NET_WM_NAME, which wine writes in UTF-8 whatever the locale: wine writes WM_NAME in the
  # Unix locale's encoding, "?" for every Cyrillic letter in a locale not installed, and
  # xdotool's search by name may read that one.
  local class
  class=$(basename "$exe" | sed 's/\./\\./g')
  window=$(find_window "^${class}\$")
  [ -n "$window" ] || fail "$name: no window of $exe within 120 s"
  local shown
  shown=$(xdotool getwindowname "$window")
  [ "$shown" = "$title" ] || fail "$name: the window is titled '$shown', not '$title'"
  echo "$name: window $window '$shown' is open"

  # The results are drawn once the click has been taken: until then the rows show what they
  # showed at start. A click made while the program is still starting up can be lost, so click
  # again every 2 s (a second click gives the same results).
  sleep 1
  import -window "$window" "$work/$name-before.png" || fail "$name: no screenshot"
  local changed=
  for _ in 1 2 3 4 5; do
    xdotool mousemove --window "$window" $button_x $button_y click 1
    for _ in 1 2 3 4; do
      sleep 0.5
      import -window "$window" "$work/$name.png"
      if [ "$(compare -metric AE -extract $results "$work/$name-before.png" "$work/$name.png" \
        null: 2>&1)" != 0 ]; then
        changed=1
        break 2
      fi
    done
  done
  [ -n "$changed" ] || fail "$name: the result rows did not change after clicking the button"
  sleep 0.5  # the last rows drawn
  import -window "$window" "$work/$name.png"

  # Alt+F4 in the focused window, as a Windows user closes it; the program must then end.
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers alt+F4
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "$name: still running 10 s after Alt+F4"
  wait "$pid"
  local code=$?
  pid=
  echo "$name: exit code $code"
  [ "$code" -eq 0 ] || fail "$name: exit code $code"
}

texts=$work/result-texts.txt
rm -f "$texts"
PASSPLOT_RESULT_TEXTS="Z:$texts" drive with-hook "$texts_exe"
[ -f "$texts" ] || fail "the hooked program wrote no result texts"
seen=$(tr '\n' ' ' <"$texts" | sed 's/ $//')
echo "result texts: $seen"
[ "$seen" = "$expected" ] || fail "result texts differ from the defaults' results: $expected"

drive passplot "$passplot"
differing=$(compare -metric AE -extract $results "$work/with-hook.png" "$work/passplot.png" \
  null: 2>&1)
echo "result rows: $differing pixels differ between passplot.exe and the hooked copy"
[ "$differing" = 0 ] || fail "passplot.exe does not show the results the hooked copy shows"

if [ -n "$screenshot" ]; then
  cp "$work/passplot.png" "$screenshot"
fi
echo "PASS"
