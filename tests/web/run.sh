#!/bin/bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the browser page's tests in Debian's Chromium, headless. Installs what is missing first:
# Chromium with its language files (its time fields take their format from them), Node and npm,
# and the test runner from package-lock.json. No browser is downloaded.
#   bash tests/web/run.sh [playwright test arguments]     e.g. --project ru-RU, -g "Tab"
# Exits non-zero when a test fails.

set -euo pipefail
cd "$(dirname "$0")"

missing=()
[ -x /usr/bin/chromium ] || missing+=(chromium)
dpkg-query -W -f='${Status}' chromium-l10n 2>/dev/null | grep -q 'ok installed' || missing+=(chromium-l10n)
command -v npm >/dev/null || missing+=(nodejs npm)
if ((${#missing[@]})); then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y "${missing[@]}"
fi

export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
npm ci --no-audit --no-fund
npx playwright test "$@"
