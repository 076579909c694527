// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace plot {

// The degree-radian factors, each the extended value nearest to the exact one.
inline constexpr long double deg_to_rad = 0.017453292519943295769236907684886127134L;
inline constexpr long double rad_to_deg = 57.295779513082320876798154814105170332L;

// The length of (a, b) without overflow in the squares: m * sqrt(1 + (n/m)^2) with m the
// larger and n the smaller of |a| and |b|; m itself when n is 0.
//   norm(3, -4) -> 5   norm(0, 0) -> 0   norm(inf, 1) -> inf   norm(NaN, 1) -> NaN
long double norm(long double a, long double b) noexcept;

// The angle in [0, pi] whose cosine is x, as atan2(sqrt((1 + x)(1 - x)), x).
//   arccos(1) -> 0   arccos(-1) -> pi   arccos(0) -> pi/2   arccos(1.5) -> NaN
long double arccos(long double x) noexcept;

}  // namespace plot
