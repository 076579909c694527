// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

import * as engine from './chromium.js';
import { checkEngine } from './checks.js';

checkEngine(engine);
