// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "plot/extended.h"

namespace plot {

// The value of round() for anything without a 64-bit integer: -2^63.
inline constexpr std::int64_t round_overflow = INT64_MIN;

// The nearest 64-bit signed integer, halves to the even neighbour:
//   2.5 -> 2   3.5 -> 4   -2.5 -> -2   -0.4 -> 0   12.5 -> 12
// NaN, infinities and values that round outside [-2^63, 2^63) give round_overflow:
//   NaN -> -2^63   +inf -> -2^63   2^63 -> -2^63   2^63 - 0.5 -> -2^63 (rounds to 2^63)
std::int64_t round(const extended& x) noexcept;

}  // namespace plot
