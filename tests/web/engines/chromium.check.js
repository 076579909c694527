// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

import * as engine from './chromium.js';
import { checkEngine, speedTitle } from './checks.js';

// The speed limits this engine does not meet, with the ratios measured (medians of 21 alternated
// openings, three runs of the three engines at once on two loaded cores): listed, not held.
const AFTER_THE_FRAME = 'after the first frame come the language\'s number formats (Intl.NumberFormat, '
  + '7-10 ms in a new tab), the compiling and the first click (V8 compiles each function at its first call, 6-8 ms)';
checkEngine(engine, {
  [speedTitle('single', 'drawn')]: 'measured 1.10-1.23x: the page\'s 219 KB are read, parsed and laid out in one task before the first frame',
  [speedTitle('single', 'computed')]: `measured 1.75-1.88x: ${AFTER_THE_FRAME}`,
  [speedTitle('hosted', 'drawn')]: 'measured 1.10-1.22x: met in some runs only',
  [speedTitle('hosted', 'computed')]: `measured 2.18-2.37x: ${AFTER_THE_FRAME}`,
  [speedTitle('offline', 'drawn')]: 'measured 1.26-1.31x',
  [speedTitle('offline', 'computed')]: 'measured 1.44-1.54x: met, but too near the limit to hold on two loaded cores',
});
