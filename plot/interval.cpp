// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/interval.h"

#include "plot/extended.h"
#include "plot/round.h"

namespace plot {

int observation_minutes(double first, double second) noexcept {
  constexpr std::int64_t ms_per_minute = 60000;
  const double difference = second - first;
  const std::int64_t ms = round(abs(extended(difference)) * 86400000_x);
  // Two times of day are at most a whole day apart once the difference is rounded to the
  // millisecond (0:00 and a hair before the next midnight); anything else (a NaN) gives none.
  if (ms < 0 || ms > 86400000) {
    return 0;
  }
  return static_cast<int>(ms / ms_per_minute);
}

}  // namespace plot
