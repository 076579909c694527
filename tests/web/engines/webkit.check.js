// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

import * as engine from './webkit.js';
import { CONSOLE, REOPENED, checkEngine, separatorsTitle } from './checks.js';

checkEngine(engine, {
  [CONSOLE]: 'WebKitWebDriver passes on none of the console\'s messages (no BiDi), and MiniBrowser under '
    + 'automation writes none out; a script error shows in the other checks as a window not built',
  [REOPENED]: 'MiniBrowser under automation keeps a session\'s website data in memory only: a new '
    + 'session has no service worker of the one before',
  [separatorsTitle(['C', 'en-US'])]: 'WebKitGTK lists one language, that of the C library\'s locale (LANG): '
    + 'none after "C" to fall back to',
});
