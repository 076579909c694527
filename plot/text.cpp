// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/text.h"

#include <charconv>
#include <cstddef>

namespace plot {

namespace {

constexpr int significant_digits = 15;

}  // namespace

std::string text(std::int64_t n, const number_format& format) {
  // The magnitude as unsigned, so that -2^63 has one too.
  const std::uint64_t magnitude =
      n < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  char digits[24];
  char* const end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
  const int count = static_cast<int>(end - digits);

  std::string result;
  if (n < 0) {
    result += '-';
  }
  if (count <= significant_digits) {
    result.append(digits, end);
    return result;
  }

  // At least 10^15: the first 15 digits rounded half up, an exponent of count - 1 (one more
  // when the rounding carries out of the first digit, as in 999999999999999999 -> 1E18).
  int exponent = count - 1;
  const bool round_up = digits[significant_digits] >= '5';
  int kept = significant_digits;
  if (round_up) {
    int i = significant_digits - 1;
    while (i >= 0 && digits[i] == '9') {
      digits[i] = '0';
      --i;
    }
    if (i < 0) {
      digits[0] = '1';
      ++exponent;
    } else {
      ++digits[i];
    }
  }
  while (kept > 1 && digits[kept - 1] == '0') {
    --kept;
  }

  result += digits[0];
  if (kept > 1) {
    result += format.decimal_separator;
    result.append(digits + 1, digits + kept);
  }
  result += 'E';
  char exponent_digits[8];
  result.append(
      exponent_digits,
      std::to_chars(exponent_digits, exponent_digits + sizeof exponent_digits, exponent).ptr);
  return result;
}

}  // namespace plot
