// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/geometry.h"

#include <cmath>
#include <utility>

namespace plot {

long double norm(long double a, long double b) noexcept {
  long double m = std::fabs(a);
  long double n = std::fabs(b);
  if (n > m) {
    std::swap(m, n);
  }
  if (n == 0.0L) {
    return m;
  }
  const long double ratio = n / m;
  return m * std::sqrt(1.0L + ratio * ratio);
}

long double arccos(long double x) noexcept {
  return std::atan2(std::sqrt((1.0L + x) * (1.0L - x)), x);
}

}  // namespace plot
