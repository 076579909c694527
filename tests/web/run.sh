#!/bin/bash
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the browser page's tests: first the page's own tests in Debian's Chromium with Playwright
# (*.test.js here), then the checks of every engine (engines/), each engine in a process of its
# own, all at once: Chromium through Playwright, Firefox ESR through puppeteer-core over
# WebDriver BiDi, and WebKitGTK's MiniBrowser through WebKitWebDriver on an X display of its own.
# Installs what is missing first: the browsers with their language files (their time fields take
# their format from them), WebKitWebDriver, Xvfb, xdotool (which focuses WebKit's window),
# ImageMagick (which reads the screenshots), Node and npm, and the drivers from
# package-lock.json. No browser is downloaded.
#   bash tests/web/run.sh [playwright test arguments]     e.g. --project ru-RU, -g "Tab"
#   PASSPLOT_WEB_ENGINES="firefox webkit" bash tests/web/run.sh    only these engines' checks
# Exits non-zero when a test fails.

set -euo pipefail
cd "$(dirname "$0")"

missing=()
for package in chromium chromium-l10n firefox-esr firefox-esr-l10n-ru webkit2gtk-driver xvfb xdotool imagemagick; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
command -v npm >/dev/null || missing+=(nodejs npm)
if ((${#missing[@]})); then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
npm ci --no-audit --no-fund

# The page's server on a port free now, not a fixed one: two runs on one machine (two clones,
# two CI jobs) would otherwise meet on it, and the second one's tests would not start.
if [ -z "${PASSPLOT_WEB_PORT:-}" ]; then
  PASSPLOT_WEB_PORT=$(node -e 'const s = require("node:net").createServer();
    s.listen(0, "127.0.0.1", () => { console.log(s.address().port); s.close(); });')
  export PASSPLOT_WEB_PORT
fi

status=0
start=$SECONDS
npx playwright test "$@" || status=$?
echo "The page's tests in Chromium: $((SECONDS - start)) s"

start=$SECONDS
engines=()
for engine in ${PASSPLOT_WEB_ENGINES:-chromium firefox webkit}; do engines+=("engines/$engine.check.js"); done
node --test --test-reporter=tap "${engines[@]}" || status=$?
echo "The checks in every engine (${PASSPLOT_WEB_ENGINES:-chromium firefox webkit}): $((SECONDS - start)) s"
exit "$status"
