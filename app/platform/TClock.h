// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// A clock: the current local time of day as a fraction of a day, to the millisecond.
using TClock = std::function<double()>;

// The system's clock: 16:39:07.250 -> (16 * 3600000 + 39 * 60000 + 7250) / 86400000.0.
double CurrentTime();
