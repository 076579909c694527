// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

import * as engine from './webkit.js';
import { CONSOLE, REOPENED, checkEngine, separatorsTitle, speedTitle } from './checks.js';

// The speed limits this engine does not meet, with the ratios measured (medians of 21 alternated
// openings; eleven runs of the three engines at once: six on six cores, two of them beside every
// other check, and five on two): listed, not held.
const FIRST_CLICK = 'the first click takes 13-25 ms (later ones a tenth of a millisecond; WebKit seems to run it in its interpreter)';
const SMALL_PAGE = 'the plain page is drawn 7-11 ms after it is asked for; the page\'s 24 KB and its scripts add 4-6 ms';

checkEngine(engine, {
  [CONSOLE]: 'WebKitWebDriver passes on none of the console\'s messages (no BiDi), and MiniBrowser under '
    + 'automation writes none out; a script error shows in the other checks as a window not built',
  [REOPENED]: 'MiniBrowser under automation keeps a session\'s website data in memory only: a new '
    + 'session has no service worker of the one before',
  [separatorsTitle(['C', 'en-US'])]: 'WebKitGTK lists one language, that of the C library\'s locale (LANG): '
    + 'none after "C" to fall back to',
  [speedTitle('single', 'drawn')]: 'measured 0.90-1.11x in WebKitGTK 2.50 (Debian 12), but 1.12x and 1.24x in '
    + '2.54 (Debian 13, two runs on five cores): met in some runs only',
  [speedTitle('single', 'computed')]: `measured 1.59-1.97x: met in one run only; ${FIRST_CLICK}`,
  [speedTitle('hosted', 'drawn')]: `measured 1.40-1.89x: ${SMALL_PAGE}`,
  [speedTitle('hosted', 'computed')]: `measured 4.82-5.80x: ${FIRST_CLICK}`,
  [speedTitle('offline', 'drawn')]: `measured 1.30-1.86x: ${SMALL_PAGE}`,
  [speedTitle('offline', 'computed')]: `measured 5.50-7.22x: ${FIRST_CLICK}`,
});
