#!/bin/bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# wayland-close-bench.sh [BUILD-DIR [RUNS]]: starts the program RUNS times (default 200) natively
# on a headless weston, each time clicking through it and closing its window from inside (the
# preloaded click driver of tests/hardening), and counts the runs whose process did not end
# within 10 s of starting: a close that hangs. Each hung process is ended by its pid.
set -u
build=${1:-build}
runs=${2:-200}
program=$build/app/passplot
driver=$build/tests/hardening/libpassplot_click_driver.so
[ -x "$program" ] && [ -f "$driver" ] || { echo "build $program and $driver first"; exit 2; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
weston --backend=headless-backend.so --socket=wayland-bench --idle-time=0 \
  >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do [ -S "$runtime/wayland-bench" ] && break; sleep 0.1; done

hung=0
failed=0
start=$(date +%s.%N)
for run in $(seq "$runs"); do
  env -u DISPLAY WAYLAND_DISPLAY=wayland-bench QT_QPA_PLATFORM=wayland LC_ALL=C LANG=C \
    LD_PRELOAD=$driver "$program" >/dev/null 2>&1 &
  pid=$!
  ended=0
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || { ended=1; break; }
    sleep 0.1
  done
  if [ "$ended" -eq 0 ]; then
    hung=$((hung + 1))
    echo "run $run: still running after 10 s"
    kill -KILL "$pid"
  fi
  wait "$pid"
  code=$?
  [ "$ended" -eq 1 ] && [ "$code" -ne 0 ] && { failed=$((failed + 1)); echo "run $run: exit $code"; }
done
end=$(date +%s.%N)
kill "$weston_pid"
wait "$weston_pid" 2>/dev/null
rm -rf "$runtime"
printf '%d runs, %d hung, %d ended with a non-zero code, %.1f s\n' "$runs" "$hung" "$failed" \
  "$(echo "$end - $start" | bc)"
[ "$hung" -eq 0 ] && [ "$failed" -eq 0 ]
