// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

import * as engine from './webkit.js';
import { CONSOLE, REOPENED, checkEngine, separatorsTitle, speedTitle } from './checks.js';

// The speed limits this engine does not meet, with the ratios measured (medians of 21 alternated
// openings; runs of the three engines at once: eleven on six cores and on two, two of them beside
// every other check, and five more, on fifteen, eight, five (a Debian 13 root) and twice on two
// cores, since the page reads the separator only when a click needs it): listed, not held.
const FIRST_CLICK = 'the first click takes 12-15 ms, and 30-110 ms in a new process (the hosted folder, '
  + 'each opening from an origin of its own): WebKit compiles the core\'s functions to its faster tier while '
  + 'the click runs them (with that tier off, JSC_useBBQJIT=0, the same click takes 5-7 ms)';
const SMALL_PAGE = 'the plain page is drawn 6-11 ms after it is asked for; the page\'s 24 KB and its scripts add 4-6 ms';

checkEngine(engine, {
  [CONSOLE]: 'WebKitWebDriver passes on none of the console\'s messages (no BiDi), and MiniBrowser under '
    + 'automation writes none out; a script error shows in the other checks as a window not built',
  [REOPENED]: 'MiniBrowser under automation keeps a session\'s website data in memory only: a new '
    + 'session has no service worker of the one before',
  [separatorsTitle(['C', 'en-US'])]: 'WebKitGTK lists one language, that of the C library\'s locale (LANG): '
    + 'none after "C" to fall back to',
  [speedTitle('single', 'drawn')]: 'measured 0.90-1.18x in WebKitGTK 2.50 (Debian 12) and 1.12-1.24x in '
    + '2.54 (Debian 13, three runs on five cores): met in some runs only',
  [speedTitle('single', 'computed')]: `measured 1.59-1.97x: met in one run only; ${FIRST_CLICK}`,
  [speedTitle('hosted', 'drawn')]: `measured 1.29-1.89x: ${SMALL_PAGE}`,
  [speedTitle('hosted', 'computed')]: `measured 4.38-5.86x: ${FIRST_CLICK}`,
  [speedTitle('offline', 'drawn')]: `measured 1.29-1.86x: ${SMALL_PAGE}`,
  [speedTitle('offline', 'computed')]: `measured 4.29-7.22x: ${FIRST_CLICK}`,
});
