#!/bin/bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# orca-speech.sh [BUILD-DIR [DEBUG-FILE]]: what the Orca screen reader speaks for the window
# after a click on the defaults, reviewed item by item (tools/orca-speech.py), in a D-Bus
# session of its own. Orca's whole debug log is kept in DEBUG-FILE when one is given.
set -euo pipefail
build=${1:-build}
exec dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/orca-speech.py" \
  "$build/app/passplot" ${2:+"$2"}
