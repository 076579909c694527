#!/bin/bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# wine_qt_env.sh COMMAND...: runs COMMAND (wine and a Windows program) in the wine prefix
# $WINEPREFIX-<locale> of the environment's locale (LC_ALL, else LANG, else C), with every QT_*
# variable of the environment also given as WINEQT_*.
# - Wine writes the locale's regional settings into the prefix's registry as a program starts,
#   and programs read them from there: programs of two locales in one prefix at once would read
#   each other's.
# - Wine hides the host's QT_* variables from Windows programs, so that a Linux Qt setting cannot
#   reach a Windows Qt; it passes WINEQT_X to them as QT_X. The tests' QT_QPA_PLATFORM,
#   QT_SCALE_FACTOR and so on thus reach the Qt under test.
locale=${LC_ALL:-${LANG:-C}}
export WINEPREFIX="${WINEPREFIX:?is not set}-${locale%%.*}"
# The first program in a new prefix makes it, and two programs making one prefix at once can
# fail (ctest starts many at once): the prefix is made once, by wineboot under a lock, and the
# others wait for it.
if [ ! -f "$WINEPREFIX/.passplot-made" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  exec 9>"$WINEPREFIX.lock"
  flock 9
  if [ ! -f "$WINEPREFIX/.passplot-made" ]; then
    "$1" wineboot.exe -i >/dev/null 2>&1 || { echo "wineboot could not make $WINEPREFIX" >&2; exit 1; }
    touch "$WINEPREFIX/.passplot-made"
  fi
  exec 9>&-
fi
for name in $(compgen -e); do
  case $name in
    QT_*) export "WINE$name=${!name}" ;;
  esac
done
exec "$@"
