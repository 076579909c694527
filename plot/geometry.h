// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/extended.h"

namespace plot {

// The degree-radian factors, each the extended value nearest to the exact one (pi/180 and
// 180/pi; checked against MPFR at 256 bits by the tests).
inline constexpr extended deg_to_rad = extended::from_parts({.negative = false,
                                                             .type = extended::kind::finite,
                                                             .exponent = -5,
                                                             .significand = 0x8EFA351294E9C8AE});
inline constexpr extended rad_to_deg = extended::from_parts({.negative = false,
                                                             .type = extended::kind::finite,
                                                             .exponent = 6,
                                                             .significand = 0xE52EE0D31E0FBDC3});

// The length of (a, b) without overflow in the squares: m * sqrt(1 + (n/m)^2) with m the
// larger and n the smaller of |a| and |b|; m itself when n is 0. Each operation rounds once.
//   norm(3, -4) -> 5   norm(0, 0) -> 0   norm(inf, 1) -> inf   norm(NaN, 1) -> NaN
extended norm(const extended& a, const extended& b) noexcept;

// The angle in [0, pi] whose cosine is x, as atan2(sqrt((1 + x)(1 - x)), x), each operation
// rounded once.
//   arccos(1) -> 0   arccos(-1) -> pi   arccos(0) -> pi/2   arccos(1.5) -> NaN
extended arccos(const extended& x) noexcept;

}  // namespace plot
