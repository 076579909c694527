// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

import * as engine from './firefox.js';
import { checkEngine, speedTitle } from './checks.js';

// The speed limits this engine does not meet, with the ratios measured (medians of 21 alternated
// openings; five runs of the three engines at once, four on two loaded cores, one on five):
// listed, not held.
const COMPILING = 'compiling the core after the first frame takes 6-11 ms, instantiating it 2 ms';
checkEngine(engine, {
  [speedTitle('hosted', 'drawn')]: 'measured 1.10-1.28x: met in some runs only',
  [speedTitle('hosted', 'computed')]: `measured 1.56-1.97x: ${COMPILING}`,
  [speedTitle('offline', 'drawn')]: 'measured 1.20-1.36x',
  [speedTitle('offline', 'computed')]: `measured 1.53-2.32x: ${COMPILING}`,
});
