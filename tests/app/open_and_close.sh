#!/bin/bash
# open_and_close.sh PASSPLOT CLOSE_WINDOW, on an X display (run by xvfb-run): starts the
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

"$close_window" "$window" || { kill "$pid"; exit 1; }

# The program must end by itself once its window is closed.
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: still running 10 s after its window was closed"
  kill "$pid"
  exit 1
fi
wait "$pid"
code=$?
echo "exit code $code"
[ "$code" -eq 0 ]
