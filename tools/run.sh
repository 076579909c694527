#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a fresh Debian 12 or 13 machine with what building and running passplot needs (no test
# tools), builds the program alone into build/ (the "run" preset: release, no tests or
# benchmarks) and starts it. Without a display it stops after the build and says how to start
# the program there.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-packages.sh run

export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}
cmake --workflow --preset run

program=./build/app/passplot
# Qt's own message for this ("could not connect to display") names no way out.
if [ -z "${DISPLAY-}" ] && [ -z "${WAYLAND_DISPLAY-}" ] && [ -z "${QT_QPA_PLATFORM-}" ]; then
  echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): start the program on a virtual X" \
    "server with 'xvfb-run -a $program' (package xvfb), or draw into memory with" \
    "'QT_QPA_PLATFORM=offscreen $program'." >&2
  exit 1
fi
exec "$program"
