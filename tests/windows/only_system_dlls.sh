#!/bin/bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# only_system_dlls.sh OBJDUMP EXE WINDOWS_DLL_DIR: the program is one file. Every DLL it imports
# must be one of Windows' own, which wine implements in WINDOWS_DLL_DIR: no Qt DLL, no MinGW
# run-time DLL (libstdc++, libgcc, winpthread) that a Windows machine would lack. The
# api-ms-win-* names are API sets, which Windows resolves to its own DLLs.
set -u
objdump=$1
exe=$2
system=$3

dlls=$("$objdump" -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | sort -u)
[ -n "$dlls" ] || { echo "FAIL: no imports read from $exe"; exit 1; }
status=0
for dll in $dlls; do
  lower=$(echo "$dll" | tr '[:upper:]' '[:lower:]')
  if [ -f "$system/$lower" ] || [[ $lower == api-ms-win-* ]]; then
    echo "system: $dll"
  else
    echo "FAIL: $dll is not a Windows system DLL"
    status=1
  fi
done
size=$(stat -c %s "$exe")
echo "$(basename "$exe"): $size bytes"
exit $status
