#!/bin/bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# msi_reproducible.sh PYTHON BUILD_MSI EXE VERSION WORK_DIR: builds the installer of EXE twice,
# into two folders, a second apart, with the same SOURCE_DATE_EPOCH; the two must be the same
# bytes (wixl alone draws a new package code and writes the clock's time each run). Prints
# PASS, or FAIL and the bytes that differ.
set -euo pipefail
python=$1
build_msi=$2
exe=$3
version=$4
work=$5

rm -rf "$work"
mkdir -p "$work/first" "$work/second"
export SOURCE_DATE_EPOCH=1767225600 # 2026-01-01 00:00 UTC
"$python" "$build_msi" --version "$version" --exe "$exe" --output "$work/first/passplot.msi"
sleep 1.1
"$python" "$build_msi" --version "$version" --exe "$exe" \
  --output "$work/second/passplot-$version-x64.msi"
if ! cmp "$work/first/passplot.msi" "$work/second/passplot-$version-x64.msi"; then
  echo "FAIL: $(cmp -l "$work/first/passplot.msi" "$work/second/passplot-$version-x64.msi" |
    wc -l) bytes differ"
  exit 1
fi
echo "PASS"
