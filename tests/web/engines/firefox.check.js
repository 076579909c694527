// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

import * as engine from './firefox.js';
import { checkEngine } from './checks.js';

checkEngine(engine);
