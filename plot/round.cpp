// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/round.h"

namespace plot {

std::int64_t round(const extended& x) noexcept {
  const extended whole = nearest_integer(x);
  // 2^63 is exact; NaN and the infinities fail the test as well.
  const extended two_63 = extended::from_integer(std::uint64_t{1} << 63);
  if (!(whole >= -two_63 && whole < two_63)) {
    return round_overflow;
  }
  // An integer below 2^63 in magnitude: its significand shifted down to the units, read as an
  // unsigned magnitude so that -2^63 has one too.
  const extended::parts p = whole.parts_of();
  if (p.type == extended::kind::zero) {
    return 0;
  }
  const std::uint64_t magnitude = p.significand >> (64 - p.exponent);
  return p.negative ? static_cast<std::int64_t>(std::uint64_t{0} - magnitude)
                    : static_cast<std::int64_t>(magnitude);
}

}  // namespace plot
