// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/round.h"

#include <cmath>

#include "plot/x87_control.h"

namespace plot {

namespace {

// Halves to even, from the floor of x as n and the part of x above it.
std::int64_t to_nearest_even(std::int64_t n, long double fraction) noexcept {
  return fraction > 0.5L || (fraction == 0.5L && (n & 1) != 0) ? n + 1 : n;
}

}  // namespace

std::int64_t round(long double x) noexcept {
  // 2^63 is exact in long double. x becomes an integer only once it is known to lie inside the
  // 64-bit range: a cast out of range is undefined, and the compiler folds it differently from
  // the hardware.
  constexpr long double two_62 = 4611686018427387904.0L;
  constexpr long double two_63 = 9223372036854775808.0L;
#if PLOT_HAS_X87
  // Below 2^62 the hardware's integer and the neighbour to_nearest_even may step to both lie
  // far inside the 64-bit range, whatever the rounding mode; larger values take the exact
  // path below, which checks the range first.
  if (std::fabs(x) < two_62) {
    // An integer next to x in whatever rounding mode is set; one step down from above makes
    // it the floor. The floor and x minus it are exact.
    std::int64_t n = detail::x87_to_integer(x);
    if (static_cast<long double>(n) > x) {
      --n;
    }
    return to_nearest_even(n, x - static_cast<long double>(n));
  }
#endif
  if (!std::isfinite(x)) {
    return round_overflow;
  }
  // floor() is exact in any rounding mode, and so is x - floor(x) for a long double x.
  const long double whole = std::floor(x);
  // Below -2^63 only -2^63 - 1 can round back in, to -2^63: the overflow value itself.
  if (!(whole >= -two_63 && whole < two_63)) {
    return round_overflow;
  }
  const auto n = static_cast<std::int64_t>(whole);
  if (n == INT64_MAX && x - whole >= 0.5L) {
    return round_overflow;  // 2^63 - 0.5 rounds to 2^63
  }
  return to_nearest_even(n, x - whole);
}

}  // namespace plot
