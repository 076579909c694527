// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

#include "plot/number_format.h"

namespace plot {

// Reads a field's text as a number with the given decimal separator.
//
// Accepted: spaces, an optional sign, decimal digits with at most one separator (at least one
// digit or the separator), an optional exponent ("E" or "e", an optional sign, at least one
// digit), spaces. The value is the text's exact value rounded to the 80-bit extended type,
// then to double. With separator ",":
//   "12,5" -> 12.5      "  -30  " -> -30      "," -> 0      "-,5e1" -> -5
//   "1e400" -> +inf     "-1e4000" -> -inf     "1e-4999" -> 0 (below the extended range)
// Rejected:
//   "" "   " "+" "12.5" "1 000" "1,2,3" "e5" "1e" "1e+" "INF" "NAN" "\t1" "1e4999" (beyond
//   the extended range) "1e5000", "1e-00005000" (a digit after the exponent has reached 500).
//
// Time is linear in the text's length. The text is checked where it lies; a text of more than
// 19 significant digits or a power of ten beyond +-27 has up to 12,000 of its digits copied
// into a buffer on the stack for the exact reading, never onto the heap.
//
// Throws conversion_error naming the text when it is rejected.
double number(std::string_view text, const number_format& format);

// As number(), but returns nothing instead of throwing.
std::optional<double> try_number(std::string_view text, const number_format& format) noexcept;

}  // namespace plot
