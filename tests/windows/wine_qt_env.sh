#!/bin/bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# wine_qt_env.sh COMMAND...: runs COMMAND (wine and a Windows program) with every QT_* variable
# of the environment also given as WINEQT_*. Wine hides the host's QT_* variables from Windows
# programs, so that a Linux Qt setting cannot reach a Windows Qt; it passes WINEQT_X to them as
# QT_X. The tests' QT_QPA_PLATFORM, QT_SCALE_FACTOR and so on thus reach the Qt under test.
for name in $(compgen -e); do
  case $name in
    QT_*) export "WINE$name=${!name}" ;;
  esac
done
exec "$@"
