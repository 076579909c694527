#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds passplot.exe for 64-bit Windows on Debian 12: Qt for Windows first, once, from Debian's
# own Qt source (tools/build-qt-windows.sh, cached outside the repository), then the program
# with it, statically linked, in build-windows/ (the windows-run preset of CMakePresets.json).
#
# Usage: tools/build-windows.sh        -> build-windows/app/passplot.exe
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-packages.sh run
bash tools/build-qt-windows.sh
cmake --workflow --preset windows-run
ls -l build-windows/app/passplot.exe
