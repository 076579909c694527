// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/geometry.h"

#include <utility>

namespace plot {

// Computes a length and an angle purely from extended's operations, with no state kept.
extended norm(const extended& a, const extended& b) noexcept {
  extended m = abs(a);
  extended n = abs(b);
  if (n > m) {
    std::swap(m, n);
  }
  // Without this, norm(0, 0) would divide 0 by 0 and give NaN.
  if (n == 0_x) {
    return m;
  }
  const extended ratio = n / m;
  return m * sqrt(1_x + ratio * ratio);
}

extended arccos(const extended& x) noexcept {
  // For |x| > 1 the product is negative, so sqrt gives NaN.
  return atan2(sqrt((1_x + x) * (1_x - x)), x);
}

}  // namespace plot
