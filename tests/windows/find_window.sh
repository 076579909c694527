# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that drive a Windows program under wine on an X display.

# wait_for_window TRIES PAUSE SEARCH...: the first visible window that xdotool's search with
# the arguments SEARCH finds, tried TRIES times PAUSE seconds apart, or nothing. xdotool's
# search stops with X's BadWindow when a window it lists is destroyed as it reads it (the last
# windows of a program that has just ended), so a search that fails is made again.
wait_for_window() {
  local tries=$1 pause=$2 found=
  shift 2
  for _ in $(seq "$tries"); do
    found=$({ xdotool search --onlyvisible "$@" 2>/dev/null || true; } | head -n 1)
    [ -n "$found" ] && break
    sleep "$pause"
  done
  echo "$found"
}

# find_window CLASS: the first visible window of the class CLASS (a regular expression) that
# appears within 120 s, or nothing.
find_window() {
  wait_for_window 240 0.5 --classname "$1"
}
