#!/bin/bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# wine_qt_env.sh WINE PROGRAM [ARGUMENTS...]: ctest's emulator for the Windows test programs:
# runs PROGRAM under the wine loader WINE as a test of its own, with every QT_* variable of the
# environment also given as WINEQT_*:
# - on an X server of its own (own_display.sh): wine creates its windows, even Qt's hidden ones
#   on the offscreen platform, on an X display;
# - in a wine prefix of its own, a copy of the template prefix $WINEPREFIX (made once, by
#   wineboot alone: wine_prefix.sh), with a wine server of its own for the program's life.
#   Wine writes the locale's regional settings into the prefix's registry as a program starts,
#   and programs read them from there: programs of two locales in one prefix at once would
#   read each other's.
# - Wine hides the host's QT_* variables from Windows programs, so that a Linux Qt setting cannot
#   reach a Windows Qt; it passes WINEQT_X to them as QT_X. The tests' QT_QPA_PLATFORM,
#   QT_SCALE_FACTOR and so on thus reach the Qt under test.
# Exits with PROGRAM's code.
set -u
here=$(dirname "$0")
if [ -z "${PASSPLOT_WINE_OWN_DISPLAY:-}" ]; then
  PASSPLOT_WINE_OWN_DISPLAY=1 exec bash "$here/../support/own_display.sh" \
    -s "-screen 0 1024x768x24" bash "$0" "$@"
fi
unset PASSPLOT_WINE_OWN_DISPLAY
template=${WINEPREFIX:?is not set}
wine=$1
# shellcheck source=tests/windows/wine_prefix.sh
source "$here/wine_prefix.sh"
prefix=$(mktemp -d "$template-run.XXXXXX") || exit 1
trap 'end_wine_prefix; rm -rf "$prefix"' EXIT
trap 'exit 143' TERM INT HUP
own_wine_prefix "$wine" "$template" "$prefix" && keep_wine_server || exit 1
for name in $(compgen -e); do
  case $name in
    QT_*) export "WINE$name=${!name}" ;;
  esac
done
# In the background, so that a test ended by its timeout (SIGTERM) ends its server at once;
# with the standard input kept (a background command's would be /dev/null).
"$@" <&0 &
wait $!
