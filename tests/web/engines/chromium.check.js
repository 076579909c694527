// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

import * as engine from './chromium.js';
import { checkEngine, speedTitle } from './checks.js';

// The speed limits this engine does not meet, with the ratios measured (medians of 21 alternated
// openings; eleven runs of the three engines at once: six on six cores, two of them beside every
// other check, and five on two): listed, not held.
const AFTER_THE_FRAME = 'after the first frame come the language\'s number formats (Intl.NumberFormat, '
  + '9-10 ms in a new tab, as long for any number or date format: ICU\'s first use there), the compiling '
  + 'and the first click (6-8 ms, most likely V8 compiling each function at its first call); before the '
  + 'frame they delay it as long, and a Worker runs its first line 15-28 ms after it is made';
checkEngine(engine, {
  [speedTitle('single', 'drawn')]: 'measured 0.99-1.27x: met in some runs only; the page\'s 219 KB are read '
    + 'and parsed in one task before the first frame',
  [speedTitle('single', 'computed')]: `measured 1.65-2.41x: ${AFTER_THE_FRAME}`,
  [speedTitle('hosted', 'drawn')]: 'measured 1.04-1.23x: met in some runs only',
  [speedTitle('hosted', 'computed')]: `measured 2.07-2.41x: ${AFTER_THE_FRAME}`,
  [speedTitle('offline', 'drawn')]: 'measured 1.09-1.41x: met in some runs only',
  [speedTitle('offline', 'computed')]: 'measured 1.37-1.78x: met in some runs only',
});
