// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Writing and printing extended values in the core's tests, the same on every machine.

#include <cstdint>
#include <iomanip>
#include <limits>
#include <ostream>
#include <string>
#include <utility>

#include "plot/extended.h"

namespace plot {

// For test messages: the parts, exactly, and the nearest double, as
// "0xca62c1d6d2da9490p-62 (3.1622776601683795)".
inline std::ostream& operator<<(std::ostream& out, const extended& x) {
  const extended::parts p = x.parts_of();
  const char* sign = p.negative ? "-" : "";
  switch (p.type) {
    case extended::kind::zero:
      return out << sign << "0";
    case extended::kind::infinity:
      return out << sign << "infinity";
    case extended::kind::nan:
      return out << "nan";
    case extended::kind::finite:
      break;
  }
  const std::ios_base::fmtflags flags = out.flags();
  out << sign << "0x" << std::hex << p.significand << std::dec << "p" << (p.exponent - 64) << " ("
      << std::setprecision(17) << static_cast<double>(x) << ")";
  out.flags(flags);
  return out;
}

}  // namespace plot

namespace extended_values {

using plot::extended;

// The decimal text's value rounded once to extended: decimal("12.5000000000000001").
inline extended decimal(const std::string& text) {
  return plot::from_decimal(text.c_str());
}

// significand * 2^power exactly, for a significand with its top bit set:
// bits(0xca62c1d6d2da9490, -62) is sqrt(10) rounded to extended.
inline extended bits(std::uint64_t significand, int power, bool negative = false) {
  return extended::from_parts({.negative = negative,
                               .type = extended::kind::finite,
                               .exponent = power + 64,
                               .significand = significand});
}

// 2^k exactly, for k from -16445 to 16383: two_to(-63) is an ulp of 1.
inline extended two_to(int k) {
  return bits(std::uint64_t{1} << 63, k - 63);
}

inline const extended infinity = std::numeric_limits<double>::infinity();
inline const extended not_a_number = std::numeric_limits<double>::quiet_NaN();

// Equal to the last bit, so that -0 differs from 0 and NaN equals NaN.
inline bool same_bits(const extended& a, const extended& b) {
  const extended::parts p = a.parts_of();
  const extended::parts q = b.parts_of();
  return p.type == q.type && p.negative == q.negative && p.exponent == q.exponent &&
         p.significand == q.significand;
}

// The next extended value above a positive normal x.
inline extended next_up(const extended& x) {
  extended::parts p = x.parts_of();
  if (++p.significand == 0) {
    p.significand = std::uint64_t{1} << 63;
    ++p.exponent;
  }
  return extended::from_parts(p);
}

// How many steps from one extended value to the next lead from a to b, both positive and
// normal; 1000 for 1000 or more, and for a NaN.
inline int ulps_between(extended a, extended b) {
  if (isnan(a) || isnan(b)) {
    return 1000;
  }
  if (a > b) {
    std::swap(a, b);
  }
  int steps = 0;
  for (; a < b && steps < 1000; ++steps) {
    a = next_up(a);
  }
  return steps;
}

}  // namespace extended_values
