#!/bin/bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# open_and_close.sh PASSPLOT CLOSE_WINDOW, on an X display (run by own_display.sh): starts the
# program, waits for its window by its title, closes it as a window manager would and checks
# that the program then exits with code 0.
set -u
passplot=$1
close_window=$2
title='Расхождение с целью в море'

"$passplot" &
pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n 1)
if [ -z "$window" ]; then
  echo "FAIL: no window titled '$title' within 20 s"
  kill "$pid" 2>/dev/null
  exit 1
fi
echo "window $window is open"

# A close sent while the program is still starting up can go unanswered (seen on a loaded
# machine, the window already mapped), so ask again every half second, as a user clicks
# again, for up to 10 s; the program must then end by itself.
for _ in $(seq 20); do
  kill -0 "$pid" 2>/dev/null || break
  "$close_window" "$window" || { kill "$pid"; exit 1; }
  for _ in 1 2 3 4 5; do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
done
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: still running 10 s after its window was first asked to close"
  kill "$pid"
  exit 1
fi
wait "$pid"
code=$?
echo "exit code $code"
[ "$code" -eq 0 ]
