#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds passplot.exe for 64-bit Windows on Debian 12: Qt for Windows first, once, from Debian's
# own Qt source (tools/build-qt-windows.sh, cached outside the repository), then the program
# with it, statically linked, in build-windows/ (the windows-run preset of CMakePresets.json),
# and its installer when msitools and wixl are installed (bash tools/install-packages.sh test).
#
# Usage: tools/build-windows.sh        -> build-windows/app/passplot.exe
#                                         build-windows/app/passplot-<version>-x64.msi
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-packages.sh run
bash tools/build-qt-windows.sh
cmake --workflow --preset windows-run
ls -l build-windows/app/passplot.exe
# The build adds the installer's target where it finds these tools (cmake/WindowsPackage.cmake).
msi_tools=true
for tool in wixl msibuild msiinfo python3; do
  command -v "$tool" >/dev/null || msi_tools=false
done
if $msi_tools; then
  cmake --build --preset windows-run --target passplot_msi
  ls -l build-windows/app/passplot-*-x64.msi
else
  echo "No installer: it needs wixl, msitools and python3 (apt-get install wixl msitools python3)"
fi
