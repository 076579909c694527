#!/bin/bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# own_display_test.sh: the X server own_display.sh starts takes a connection at any moment of a
# test, also the instant after its last client went, as it is when a test's programs come and
# go one after another. 300 clients one after another, each the only one: every one connects.
set -u
here=$(dirname "$0")
if [ "${1-}" != --on-display ]; then
  exec bash "$here/own_display.sh" -s "-screen 0 640x640x24" bash "$0" --on-display
fi
refused=0
for _ in $(seq 300); do
  xdotool getmouselocation >/dev/null 2>&1 || refused=$((refused + 1))
done
if [ "$refused" -ne 0 ]; then
  echo "FAIL: $refused of 300 clients found no display at $DISPLAY"
  exit 1
fi
echo "PASS: 300 clients one after another, each connected"
