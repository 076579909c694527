// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/number.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "plot/conversion_error.h"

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

// 10^0 .. 10^27, all exact in long double (5^27 < 2^64).
constexpr int exact_power_limit = 27;

constexpr std::array<long double, exact_power_limit + 1> exact_powers_of_ten = [] {
  std::array<long double, exact_power_limit + 1> powers{};
  long double power = 1.0L;
  for (long double& entry : powers) {
    entry = power;
    power *= 10.0L;
  }
  return powers;
}();

// Enough significant digits to round any decimal text correctly to long double: each value
// halfway between two adjacent long doubles, down to the smallest subnormal, has fewer
// (about 11,500). A longer text is cut there, with a "1" standing for any non-zero digit cut.
constexpr std::int64_t max_digits = 12000;

// The exact value rounded to long double, through the C++ library's locale-independent
// reader on a bounded copy of the significant digits. Returns nothing beyond the extended
// range; gives a zero of the sign below it.
std::optional<long double> long_value(const scanned_number& number, std::string_view separator) {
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
  // The power of ten of the first digit decides overflow against underflow below.
  const std::int64_t leading_power = exponent + (digits_end - digits_begin) - 1;
  if (cut_non_zero) {
    *digits_end++ = '1';
    --exponent;
  }
  *digits_end++ = 'e';
  char* const text_end = std::to_chars(digits_end, buffer.data() + buffer.size(), exponent).ptr;

  long double value = 0.0L;
#if defined(__MINGW32__)
  // MinGW's libstdc++ has no uselocale, so its from_chars reads a long double through double:
  // wrong beyond the double range and rounded once instead of twice. MinGW's own strtold is
  // exact; the text holds no decimal separator, so the locale it reads cannot matter.
  *text_end = '\0';
  errno = 0;
  char* end = nullptr;
  value = std::strtold(digits_begin, &end);
  std::errc error{};
  if (errno == ERANGE && (std::isinf(value) || value == 0.0L)) {
    error = std::errc::result_out_of_range;
  }
#else
  const auto [end, error] = std::from_chars(digits_begin, text_end, value);
#endif
  if (error == std::errc::result_out_of_range) {
    if (leading_power >= 0) {
      return std::nullopt;
    }
    value = 0.0L;
  } else if (error != std::errc{} || end != text_end) {
    return std::nullopt;  // not reached: the digits are well formed
  }
  return number.negative ? -value : value;
}

// long double to double, rounding to nearest; beyond the double range an infinity of the sign.
// (Spelled out: a conversion out of range is not defined by the language.)
double to_double(long double value) {
  // Half an ulp above the largest double: from here on, values round to infinity.
  constexpr long double overflow_threshold =
      static_cast<long double>(std::numeric_limits<double>::max()) + 0x1p970L;
  if (std::fabs(value) >= overflow_threshold) {
    return std::copysign(std::numeric_limits<double>::infinity(), static_cast<double>(value));
  }
  return static_cast<double>(value);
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
    // An exact integer times or divided by an exact power of ten: one rounding, to long
    // double, then one to double.
    const auto leading = static_cast<long double>(scanned->leading);
    const long double magnitude =
        power >= 0 ? leading * exact_powers_of_ten[static_cast<std::size_t>(power)]
                   : leading / exact_powers_of_ten[static_cast<std::size_t>(-power)];
    return to_double(scanned->negative ? -magnitude : magnitude);
  }
  const std::optional<long double> value = long_value(*scanned, format.decimal_separator);
  if (!value) {
    return std::nullopt;
  }
  return to_double(*value);
}

double number(std::string_view text, const number_format& format) {
  const std::optional<double> value = try_number(text, format);
  if (!value) {
    throw conversion_error(text);
  }
  return *value;
}

}  // namespace plot
