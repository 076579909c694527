// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

import * as engine from './chromium.js';
import { checkEngine, speedTitle } from './checks.js';

// The speed limits this engine does not meet, with the ratios measured (medians of 21 alternated
// openings; runs of the three engines at once: eleven on six cores and on two, two of them beside
// every other check, and five more, on fifteen, eight, five (a Debian 13 root) and twice on two
// cores, since the page reads the separator only when a click needs it): listed, not held.
const AFTER_THE_FRAME = 'after the first frame come the compiling of the core (9-13 ms for its 312 KB) and '
  + 'the first click (6 ms, most of it V8 compiling 139 of the core\'s functions at their first calls, as a '
  + 'trace shows); before the frame they delay it as long, and a Worker runs its first line 15-28 ms after '
  + 'it is made';
checkEngine(engine, {
  [speedTitle('single', 'drawn')]: 'measured 0.98-1.27x: met in some runs only; the page\'s 219 KB are read '
    + 'and parsed in one task before the first frame',
  [speedTitle('single', 'computed')]: `measured 1.47-2.01x: met in one run of five; ${AFTER_THE_FRAME}`,
  [speedTitle('hosted', 'drawn')]: 'measured 1.04-1.23x: met in some runs only',
  [speedTitle('hosted', 'computed')]: `measured 1.75-2.07x: ${AFTER_THE_FRAME}`,
  [speedTitle('offline', 'drawn')]: 'measured 1.09-1.41x: met in some runs only',
  [speedTitle('offline', 'computed')]: 'measured 1.49-1.59x: met in the last five runs, but at the limit '
    + '(1.57-1.59x) in four of them; 1.37-1.78x before',
});
