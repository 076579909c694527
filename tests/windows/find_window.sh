# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that drive a Windows program under wine on an X display.

# find_window CLASS: the first visible window of the class CLASS (a regular expression) that
# appears within 120 s, or nothing. xdotool's search stops with X's BadWindow when a window it
# lists is destroyed as it reads it (the last windows of a program that has just ended), so a
# search that fails is made again.
find_window() {
  local found=
  for _ in $(seq 240); do
    found=$({ xdotool search --onlyvisible --classname "$1" 2>/dev/null || true; } | head -n 1)
    [ -n "$found" ] && break
    sleep 0.5
  done
  echo "$found"
}
