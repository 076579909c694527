#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's icon, dist/passplot.svg, into the Windows icon dist/windows/passplot.ico
# that the exe's resources and the installer carry: 16, 24, 32, 48 and 64 px as bitmaps (what
# Explorer, the taskbar and the Start menu show at 100 % to 200 % scaling), 256 px as PNG
# (Explorer's large icons; PNG keeps the file small).
# Run it after a change to the SVG and commit the .ico with it:
#
#   bash tools/make-windows-icon.sh     (needs rsvg-convert from librsvg2-bin, icotool from icoutils)
#
# The .ico is checked in, so that building the program needs neither tool, also on Windows, and
# its bytes do not depend on the librsvg of the machine that builds.
set -euo pipefail
cd "$(dirname "$0")/.."

svg=dist/passplot.svg
ico=dist/windows/passplot.ico
for tool in rsvg-convert icotool; do
  command -v "$tool" >/dev/null || {
    echo "$0: $tool is missing (bash tools/install-packages.sh test installs it)" >&2
    exit 1
  }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bitmaps=()
for size in 16 24 32 48 64; do
  rsvg-convert --width "$size" --height "$size" --output "$work/$size.png" "$svg"
  bitmaps+=("$work/$size.png")
done
rsvg-convert --width 256 --height 256 --output "$work/256.png" "$svg"

icotool --create --output "$ico" "${bitmaps[@]}" --raw="$work/256.png"
icotool --list "$ico"
