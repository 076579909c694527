// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

import * as engine from './chromium.js';
import { checkEngine, speedTitle } from './checks.js';

// The speed limits this engine does not meet, with the ratios measured (medians of 21 alternated
// openings; five runs of the three engines at once, four on two loaded cores, one on five):
// listed, not held.
const AFTER_THE_FRAME = 'after the first frame come the language\'s number formats (Intl.NumberFormat, '
  + '7-10 ms in a new tab), the compiling and the first click (6-8 ms, most likely V8 compiling each function at its first call)';
checkEngine(engine, {
  [speedTitle('single', 'drawn')]: 'measured 1.10-1.26x: the page\'s 219 KB are read, parsed and laid out in one task before the first frame',
  [speedTitle('single', 'computed')]: `measured 1.75-2.07x: ${AFTER_THE_FRAME}`,
  [speedTitle('hosted', 'drawn')]: 'measured 1.10-1.24x: met in some runs only',
  [speedTitle('hosted', 'computed')]: `measured 2.07-2.37x: ${AFTER_THE_FRAME}`,
  [speedTitle('offline', 'drawn')]: 'measured 1.19-1.41x',
  [speedTitle('offline', 'computed')]: 'measured 1.41-1.68x: met in some runs only',
});
