#!/bin/bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# msi_under_wine.sh WINE PYTHON BUILD_MSI EXE ICO MSI VERSION NEWER_VERSION WORK_DIR, on an X
# display (run by own_display.sh), WINEPREFIX the template prefix (wine_prefix.sh): the
# installer as IT deploys it, silently with msiexec, in a wine prefix of its own in WORK_DIR (a
# new copy of the template each run):
#   1. msiexec /i MSI /qn: the program EXE and its licence in Program Files\passplot, the
#      Start-menu shortcut, one entry under Apps with the version, the publisher and the icon
#      ICO;
#      the program started through the shortcut opens its window, which Alt+F4 closes;
#   2. msiexec /i of a package of NEWER_VERSION, built here from the same EXE with BUILD_MSI:
#      it replaces the first, one entry, the newer version, one copy of the files;
#   3. msiexec /i MSI /qn again: an older version refuses to install over the newer one, and
#      nothing changes;
#   4. msiexec /x /qn: every file, the folder, the shortcut, the entry and Windows Installer's
#      own copy of the package and icon are gone.
# After each step it prints what is on disk and in the registry, then PASS, or FAIL and why.
set -eEuo pipefail
wine=$1
python=$2
build_msi=$3
exe=$4
ico=$5
msi=$6
version=$7
newer_version=$8
work=$9
title='Расхождение с целью в море'
publisher='passplot maintainers'

rm -rf "$work"
mkdir -p "$work"
export WINEDEBUG=-all
# shellcheck source=tests/windows/wine_prefix.sh
source "$(dirname "$0")/wine_prefix.sh"
own_wine_prefix "$wine" "${WINEPREFIX:?is not set}" "$work/wine" ||
  { echo "FAIL: no wine prefix"; exit 1; }
wineserver=$passplot_wineserver
drive_c=$WINEPREFIX/drive_c
install_dir="$drive_c/Program Files/passplot"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
products_key='HKLM\Software\Classes\Installer\Products'

fail() {
  echo "FAIL: $*"
  end_wine_prefix || true
  exit 1
}
# A command that fails outside the checks ends the test with its line, not silently.
trap 'fail "line $LINENO: $BASH_COMMAND exited with $?"' ERR

# wine_waited PROGRAM ARGS...: runs PROGRAM under wine and waits until its server has ended:
# every program here is followed by that wait, so that the next one starts a server of its own
# instead of connecting to one that is exiting (wine_prefix.sh).
wine_waited() {
  local code=0
  "$wine" "$@" || code=$?
  "$wineserver" -w
  return "$code"
}

# msiexec ARGS...: runs wine's msiexec and waits until every process it started has ended
# (the state read next is then the installer's last), prints its exit code and time; returns
# the exit code.
msiexec() {
  local started=$SECONDS code=0
  "$wine" msiexec "$@" || code=$?
  "$wineserver" -w
  echo "msiexec $*: exit code $code, $((SECONDS - started)) s"
  return "$code"
}

# The files the installer put into Program Files\passplot, one a line.
installed_files() {
  [ -d "$install_dir" ] && (cd "$install_dir" && find . -mindepth 1 | sed 's|^\./||' | sort)
  return 0
}

# Every shortcut in a Start menu: wine's Windows Installer puts ProgramMenuFolder into the
# user's Start menu even for a per-machine package (its package.c says so: "FIXME: set to
# AllUsers profile path if ALLUSERS is set"); Windows puts it into the Start menu of all users.
# msi_tables.py checks the MSI's own Shortcut table for that.
shortcuts() {
  { find "$drive_c/ProgramData" "$drive_c/users" -path '*/Start Menu/*' -name '*.lnk' \
    2>/dev/null || true; } | sed "s|^$drive_c/||" | sort
}

# The Apps entries (Add/Remove Programs) named passplot: "{product code} version publisher".
apps_entries() {
  { wine_waited reg query "$uninstall_key" /s 2>/dev/null || true; } | tr -d '\r' | awk -F'    ' '
    /^HKEY_/ { key = $0; sub(/.*\\/, "", key); next }
    $2 == "DisplayName" { name[key] = $4 }
    $2 == "DisplayVersion" { version[key] = $4 }
    $2 == "Publisher" { publisher[key] = $4 }
    END { for (k in name) if (name[k] == "passplot") print k, version[k], publisher[k] }'
}

# The icon Apps shows for the product (Windows Installer's ProductIcon, a copy it keeps).
product_icons() {
  { wine_waited reg query "$products_key" /s 2>/dev/null || true; } | tr -d '\r' | awk -F'    ' '
    $2 == "ProductIcon" { print $4 }'
}

# Windows Installer's own files: the cached packages and the products' icons.
installer_cache() {
  [ -d "$drive_c/windows/Installer" ] && (cd "$drive_c/windows/Installer" && find . -type f |
    sed 's|^\./||' | sort)
  return 0
}

state() {
  echo "  on disk, C:\\Program Files\\passplot: $(installed_files | tr '\n' ' ')"
  echo "  on disk, shortcuts: $(shortcuts | tr '\n' ' ')"
  echo "  on disk, C:\\windows\\Installer: $(installer_cache | tr '\n' ' ')"
  echo "  registry, $uninstall_key: $(apps_entries | tr '\n' ';')"
  echo "  registry, $products_key ProductIcon: $(product_icons | tr '\n' ' ')"
}

# check_installed VERSION: the program of VERSION is installed, once.
check_installed() {
  local expected_version=$1
  [ "$(installed_files | tr '\n' ' ')" = "LICENSE.txt passplot.exe " ] ||
    fail "Program Files\\passplot holds: $(installed_files | tr '\n' ' ')"
  cmp -s "$install_dir/passplot.exe" "$exe" || fail "the installed passplot.exe is not $exe"
  local links
  links=$(shortcuts)
  if [ "$(echo "$links" | wc -l)" != 1 ] || [ "$(basename "$links")" != "$title.lnk" ]; then
    fail "the shortcuts are: $links"
  fi
  local entries
  entries=$(apps_entries)
  [ "$(echo "$entries" | wc -l)" = 1 ] || fail "Apps lists passplot more than once: $entries"
  [ "${entries#* }" = "$expected_version $publisher" ] ||
    fail "the Apps entry is '$entries', not version $expected_version by $publisher"
  local icon
  icon=$(product_icons)
  if [ -z "$icon" ] || ! cmp -s "$(wine_waited winepath -u "$icon" 2>/dev/null)" "$ico"; then
    fail "Apps shows no passplot icon (ProductIcon '$icon')"
  fi
}

# window_icon SIZE WINDOW: the window's icon of SIZE px as X shows it (_NET_WM_ICON, which wine
# fills from the window class's icons, which Qt loads from the exe's IDI_ICON1), one ARGB
# number a pixel; "ico" in place of WINDOW: the same from ICO. (mawk's %d stops at 2^31 - 1.)
window_icon() {
  local size=$1 window=$2
  if [ "$window" = ico ]; then
    icotool --extract --width="$size" --height="$size" --output="$work/icon-$size.png" "$ico"
    convert "$work/icon-$size.png" -depth 8 rgba:- | od -An -v -tu1 | awk '
      { for (i = 1; i <= NF; i++) byte[n++] = $i }
      END { for (i = 0; i < n; i += 4)
        printf "%.0f\n", byte[i + 3] * 16777216 + byte[i] * 65536 + byte[i + 1] * 256 + byte[i + 2] }'
  else
    xprop -id "$window" -notype -f _NET_WM_ICON 32c ' = $0+\n' _NET_WM_ICON |
      sed 's/^[^=]*= //' | tr -d ' ' | tr ',' '\n' | awk -v size="$size" '
        { value[n++] = $1 }
        END { i = 0
          while (i + 1 < n) {
            w = value[i]; h = value[i + 1]
            if (w == size && h == size) for (j = 0; j < w * h; j++) print value[i + 2 + j]
            i += 2 + w * h } }'
  fi
}

# shellcheck source=tests/windows/find_window.sh
source "$(dirname "$0")/find_window.sh"

# start_through_shortcut: the shortcut starts the installed program; its window appears with
# its title and the program's icon, and Alt+F4 ends it.
start_through_shortcut() {
  local link
  link="$drive_c/$(shortcuts)"
  "$wine" start /unix "$link"
  local window
  window=$(find_window '^passplot\.exe$')
  [ -n "$window" ] || fail "no window of passplot.exe within 120 s of starting the shortcut"
  # _NET_WM_NAME, which wine writes in UTF-8 whatever the locale.
  local shown
  shown=$(xdotool getwindowname "$window")
  [ "$shown" = "$title" ] || fail "the window is titled '$shown', not '$title'"
  echo "the shortcut started passplot.exe: window $window '$shown'"
  local size
  for size in 16 32; do
    shown=$(window_icon "$size" "$window")
    if [ -z "$shown" ] || [ "$shown" != "$(window_icon "$size" ico)" ]; then
      fail "the window's $size px icon is not passplot.ico's"
    fi
    echo "its $size px icon is passplot.ico's, pixel for pixel"
  done
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers alt+F4
  # A search while wine destroys the window may find it gone halfway (X's BadWindow).
  for _ in $(seq 100); do
    xdotool search --onlyvisible --classname '^passplot\.exe$' >/dev/null 2>&1 || break
    sleep 0.1
  done
  xdotool search --onlyvisible --classname '^passplot\.exe$' >/dev/null 2>&1 &&
    fail "passplot.exe's window is still open 10 s after Alt+F4"
  "$wineserver" -w
}

newer_msi=$work/passplot-$newer_version-x64.msi
"$python" "$build_msi" --version "$newer_version" --exe "$exe" --output "$newer_msi" >/dev/null

echo "== 1. install $(basename "$msi")"
msiexec /i "$msi" /qn || fail "msiexec /i did not succeed"
state
check_installed "$version"
first_entry=$(apps_entries)
start_through_shortcut

echo "== 2. upgrade with $(basename "$newer_msi")"
msiexec /i "$newer_msi" /qn || fail "msiexec /i of the newer version did not succeed"
state
check_installed "$newer_version"
[ "${first_entry%% *}" != "$(apps_entries | cut -d' ' -f1)" ] ||
  fail "the newer version has the older one's product code"

# Windows Installer's 1603 (a launch condition failed), which wine's exit status, one byte,
# gives as 67.
echo "== 3. install the older $(basename "$msi") over the newer one"
code=0
msiexec /i "$msi" /qn || code=$?
[ "$code" = $((1603 % 256)) ] || fail "exit code $code, not 1603's $((1603 % 256))"
state
check_installed "$newer_version"

echo "== 4. uninstall"
msiexec /x "$newer_msi" /qn || fail "msiexec /x did not succeed"
"$wineserver" -w
state
[ ! -e "$install_dir" ] || fail "Program Files\\passplot is still there: $(installed_files)"
[ -z "$(shortcuts)" ] || fail "shortcuts left: $(shortcuts)"
[ -z "$(apps_entries)" ] || fail "Apps still lists: $(apps_entries)"
[ -z "$(product_icons)" ] || fail "Windows Installer still knows the product"
[ -z "$(installer_cache)" ] || fail "Windows Installer kept: $(installer_cache)"
echo "PASS"
