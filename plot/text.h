// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

#include "plot/number_format.h"

namespace plot {

// Writes an integer as a label shows it: the general format with 15 significant digits.
// Below 10^15 in magnitude, plain digits with "-" for negatives, no grouping:
//   0 -> "0"   -36 -> "-36"   999999999999999 -> "999999999999999"
// From 10^15 on, exponent form: the digits rounded half up to 15 significant ones, trailing
// zeros dropped, the decimal separator only where digits follow it:
//   1000000000000000 -> "1E15"   1234567890123456 -> "1,23456789012346E15" (separator ",")
//   -9223372036854775808 -> "-9,22337203685478E18"   999999999999999999 -> "1E18"
std::string text(std::int64_t n, const number_format& format);

}  // namespace plot
