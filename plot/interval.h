// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace plot {

// The whole minutes between two times of day (fractions of a day, whole minutes each), in
// either order; seconds and milliseconds of the difference are dropped. Times on both sides of
// midnight are not joined across it.
//   16:39 -> 16:41 gives 2   16:41 -> 16:39 gives 2   23:58 -> 0:00 gives 1438   equal gives 0
// Values that are not two times of day (a NaN, a difference over a day) give 0.
int observation_minutes(double first, double second) noexcept;

}  // namespace plot
