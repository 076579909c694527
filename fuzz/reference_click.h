// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

#include "plot/number_format.h"

namespace plot_fuzz {

// The click's eight label texts in the order it writes them (Label12, Label14, Label8,
// Label10, Label20, Label21, Label17, Label18), computed apart from the core's arithmetic:
// every step at 256 bits with MPFR, then rounded to the 80-bit extended format (64 bits, its
// exponent range, subnormals; to nearest, ties to even), and to double where the click stores
// a value. The fields are the core's readings of Edit1 to Edit7, minutes the observation
// interval: both tested on their own (fuzz_number, the interval's tests).
std::array<std::string, 8> reference_click(const std::array<double, 7>& fields, int minutes,
                                           const plot::number_format& format);

}  // namespace plot_fuzz
