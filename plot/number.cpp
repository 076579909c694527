// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string>

#include "plot/conversion_error.h"
#include "plot/extended.h"

namespace plot {

namespace {

// The parts of an accepted text. The value is
//   (the first significant digits as an integer) * 10^(scale + exponent),
// with more significant digits following when digit_count exceeds what leading holds.
struct scanned_number {
  bool negative = false;
  std::string_view mantissa;     // digits and the separator, as typed
  std::uint64_t leading = 0;     // the first (up to 19) significant digits
  std::int64_t digit_count = 0;  // significant digits in all, from the first non-zero one
  std::int64_t scale = 0;        // digits of leading right of the separator, negated
  int exponent = 0;              // the value after "E"
};

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

constexpr int fast_digits = 19;  // 10^19 - 1 < 2^64

// Checks the grammar in one pass and gathers what the value needs.
std::optional<scanned_number> scan(std::string_view text, std::string_view separator) {
  scanned_number result;
  std::size_t pos = 0;
  const std::size_t size = text.size();
  while (pos < size && text[pos] == ' ') {
    ++pos;
  }
  if (pos < size && (text[pos] == '+' || text[pos] == '-')) {
    result.negative = text[pos] == '-';
    ++pos;
  }

  const std::size_t mantissa_begin = pos;
  bool any_digit = false;
  bool after_separator = false;
  while (pos < size) {
    const char c = text[pos];
    if (is_digit(c)) {
      any_digit = true;
      if (result.digit_count > 0 || c != '0') {
        if (result.digit_count < fast_digits) {
          result.leading = result.leading * 10 + static_cast<std::uint64_t>(c - '0');
          if (after_separator) {
            --result.scale;
          }
        } else if (!after_separator) {
          ++result.scale;  // an integer digit beyond leading still scales it
        }
        ++result.digit_count;
      } else if (after_separator) {
        --result.scale;  // a zero between the separator and the first significant digit
      }
      ++pos;
    } else if (!after_separator && !separator.empty() && text.substr(pos).starts_with(separator)) {
      after_separator = true;
      pos += separator.size();
    } else {
      break;
    }
  }
  if (!any_digit && !after_separator) {
    return std::nullopt;  // no mantissa: "", "  ", "+", "e5"
  }
  result.mantissa = text.substr(mantissa_begin, pos - mantissa_begin);

  if (pos < size && (text[pos] == 'E' || text[pos] == 'e')) {
    ++pos;
    bool negative_exponent = false;
    if (pos < size && (text[pos] == '+' || text[pos] == '-')) {
      negative_exponent = text[pos] == '-';
      ++pos;
    }
    if (pos == size || !is_digit(text[pos])) {
      return std::nullopt;  // "1e", "1e+"
    }
    int exponent = 0;
    while (pos < size && is_digit(text[pos])) {
      // Digits are read while the exponent is below 500; one more makes the text invalid.
      if (exponent >= 500) {
        return std::nullopt;
      }
      exponent = exponent * 10 + (text[pos] - '0');
      ++pos;
    }
    result.exponent = negative_exponent ? -exponent : exponent;
  }

  while (pos < size && text[pos] == ' ') {
    ++pos;
  }
  if (pos != size) {
    return std::nullopt;
  }
  return result;
}

// 10^0 .. 10^27, all exact in extended (5^27 < 2^64).
constexpr int exact_power_limit = 27;

const std::array<extended, exact_power_limit + 1>& exact_powers_of_ten() {
  static const std::array<extended, exact_power_limit + 1> powers = [] {
    std::array<extended, exact_power_limit + 1> table{};
    extended power = 1_x;
    for (extended& entry : table) {
      entry = power;
      power = power * 10_x;
    }
    return table;
  }();
  return powers;
}

// Enough significant digits to round any decimal text correctly to extended: each value
// halfway between two adjacent extended values, down to the smallest subnormal, has fewer
// (about 11,500). A longer text is cut there, with a "1" standing for any non-zero digit cut.
constexpr std::int64_t max_digits = 12000;

// The exact value rounded to extended, read from a bounded copy of the significant digits.
// Returns nothing beyond the extended range; gives a zero of the sign below it.
std::optional<extended> extended_value(const scanned_number& number, std::string_view separator) {
  // The digits, a "1" for cut ones, "e" and the exponent.
  std::array<char, max_digits + 32> buffer;
  char* const digits_begin = buffer.data();
  char* digits_end = digits_begin;
  bool cut_non_zero = false;
  std::int64_t exponent = number.exponent;  // of the last digit in `digits`
  bool after_separator = false;
  for (std::size_t pos = 0; pos < number.mantissa.size();) {
    if (!after_separator && !separator.empty() &&
        number.mantissa.substr(pos).starts_with(separator)) {
      after_separator = true;
      pos += separator.size();
      continue;
    }
    const char c = number.mantissa[pos++];
    if (digits_end == digits_begin && c == '0') {
      if (after_separator) {
        --exponent;
      }
      continue;
    }
    if (digits_end - digits_begin < max_digits) {
      *digits_end++ = c;
      if (after_separator) {
        --exponent;
      }
    } else {
      cut_non_zero = cut_non_zero || c != '0';
      if (!after_separator) {
        ++exponent;
      }
    }
  }
  if (cut_non_zero) {
    *digits_end++ = '1';
    --exponent;
  }
  *digits_end++ = 'e';
  char* const text_end = std::to_chars(digits_end, buffer.data() + buffer.size(), exponent).ptr;
  *text_end = '\0';

  // One rounding: beyond the largest extended value an infinity, which is refused; below the
  // smallest subnormal a zero.
  const extended value = from_decimal(digits_begin);
  if (!isfinite(value)) {
    return std::nullopt;
  }
  return number.negative ? -value : value;
}

}  // namespace

std::optional<double> try_number(std::string_view text, const number_format& format) noexcept {
  const std::optional<scanned_number> scanned = scan(text, format.decimal_separator);
  if (!scanned) {
    return std::nullopt;
  }
  if (scanned->digit_count == 0) {
    return scanned->negative ? -0.0 : 0.0;
  }
  const std::int64_t power = scanned->scale + scanned->exponent;
  if (scanned->digit_count <= fast_digits && power >= -exact_power_limit &&
      power <= exact_power_limit) {
    // An exact integer times or divided by an exact power of ten: one rounding, to extended,
    // then one to double.
    const extended leading = extended::from_integer(scanned->leading);
    const auto& powers = exact_powers_of_ten();
    const extended magnitude = power >= 0 ? leading * powers[static_cast<std::size_t>(power)]
                                          : leading / powers[static_cast<std::size_t>(-power)];
    return static_cast<double>(scanned->negative ? -magnitude : magnitude);
  }
  const std::optional<extended> value = extended_value(*scanned, format.decimal_separator);
  if (!value) {
    return std::nullopt;
  }
  return static_cast<double>(*value);
}

double number(std::string_view text, const number_format& format) {
  const std::optional<double> value = try_number(text, format);
  if (!value) {
    throw conversion_error(text);
  }
  return *value;
}

}  // namespace plot
