// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

import * as engine from './firefox.js';
import { checkEngine, speedTitle } from './checks.js';

// The speed limits this engine does not meet, with the ratios measured (medians of 21 alternated
// openings; runs of the three engines at once: eleven on six cores and on two, two of them beside
// every other check, and five more, on fifteen, eight, five (a Debian 13 root) and twice on two
// cores, since the page reads the separator only when a click needs it): listed, not held.
const COMPILING = 'compiling the core after the first frame takes 4-8 ms, instantiating it 2 ms (compiled '
  + 'from the page\'s head instead, it slows the first frame more than it speeds the click)';
checkEngine(engine, {
  [speedTitle('hosted', 'drawn')]: 'measured 0.86-1.38x: met in some runs only',
  [speedTitle('hosted', 'computed')]: `measured 1.26-2.00x: met in some runs only; ${COMPILING}`,
  [speedTitle('offline', 'drawn')]: 'measured 1.09-1.30x: met in all but one run',
  [speedTitle('offline', 'computed')]: `measured 1.38-2.08x: met in some runs only; ${COMPILING}`,
});
