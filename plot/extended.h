// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace plot {

// The number every step of the calculation is carried in, the same on every machine:
//
//   binary floating point with a 64-bit significand (the integer bit included) and a 15-bit
//   exponent, with subnormals, NaN and signed infinities and zeros: the 80-bit extended format
//   of the x87. Its finite values run from 2^-16445 (the smallest subnormal) through 2^-16382
//   (the smallest normal) to (1 - 2^-64) * 2^16384. Every operation below gives the
//   representable value nearest to its exact result, ties to the even significand; a result
//   beyond the largest finite value is an infinity of its sign, one below the smallest
//   subnormal a zero of its sign (or that subnormal, past the halfway point). Invalid
//   operations (0/0, inf - inf, sqrt(-1), sin(inf)) give NaN. Nothing depends on the machine's
//   floating-point unit, its rounding mode, flushing of subnormals or its C library: the
//   operations are computed by GNU MPFR, which rounds each one correctly, huge arguments of sin
//   and cos included; the conversions from and to double and the comparisons work on the bits.
//
//   extended(0.1) * 3.0           -> 0.3000000000000000166533453693773481063544750213623046875
//                                     (0.1 as a double, times 3, exact in 64 bits)
//   sin(extended(1e22))           -> -0.8522008497671888017727...  (the argument taken exactly)
//   extended(1e308) * 1e308       -> about 1e616, finite, where a double would overflow
//   static_cast<double>(1_x / 3.0)-> 0.333333333333333314829616256247... (two roundings: to 64
//                                     bits, then to double)
//
// The results do not depend on MPFR's state either: each operation computes in the format's
// own exponent range, precision and rounding, whatever the thread's MPFR range, flags, default
// precision and rounding mode are, and gives the thread's range and flags back unchanged.
class extended {
 public:
  static constexpr int precision = 64;
  // Exponents as in value = 0.1xxx...b * 2^exponent: the smallest subnormal 2^-16445 has
  // exponent -16444, the largest finite value exponent 16384.
  static constexpr int min_exponent = -16444;
  static constexpr int max_exponent = 16384;

  // A value's parts: sign, class, and for a finite non-zero value the significand with its top
  // bit set and the exponent, value = significand * 2^(exponent - 64). A subnormal keeps its
  // top bit set too and has fewer significant bits, the last ones zero.
  enum class kind : std::uint8_t { zero, finite, infinity, nan };
  struct parts {
    bool negative = false;
    kind type = kind::zero;
    std::int32_t exponent = 0;
    std::uint64_t significand = 0;
  };

  // +0.
  constexpr extended() noexcept = default;
  // Exactly x: every double is an extended value.
  extended(double x) noexcept;  // NOLINT(google-explicit-constructor): as the built-in widening
  // Exactly n: every 64-bit integer is an extended value.
  static extended from_integer(std::uint64_t n) noexcept;
  // The value with these parts, which must be canonical (as parts_of() gives them).
  static constexpr extended from_parts(const parts& p) noexcept { return extended(p); }
  constexpr parts parts_of() const noexcept { return parts_; }

  // The double nearest to the value, ties to even (subnormal doubles included); beyond the
  // double range an infinity of the sign. NaN gives NaN.
  explicit operator double() const noexcept;

  friend extended operator+(const extended& a, const extended& b) noexcept;
  friend extended operator-(const extended& a, const extended& b) noexcept;
  friend extended operator*(const extended& a, const extended& b) noexcept;
  friend extended operator/(const extended& a, const extended& b) noexcept;
  // Exact: the sign changed.
  constexpr extended operator-() const noexcept {
    parts p = parts_;
    p.negative = !p.negative;
    return extended(p);
  }

  // IEEE comparisons: NaN is unordered (every comparison false but !=), -0 == +0.
  friend bool operator==(const extended& a, const extended& b) noexcept;
  friend bool operator<(const extended& a, const extended& b) noexcept;
  friend bool operator<=(const extended& a, const extended& b) noexcept;
  friend bool operator>(const extended& a, const extended& b) noexcept { return b < a; }
  friend bool operator>=(const extended& a, const extended& b) noexcept { return b <= a; }

 private:
  constexpr explicit extended(const parts& p) noexcept : parts_(p) {}
  parts parts_;
};

// The square root; sqrt(-0) is -0, of anything else below zero NaN.
extended sqrt(const extended& x) noexcept;
// The sine and cosine of x radians, with the argument reduced exactly: sin(1e300) is the
// extended value nearest to the true sine of the double 1e300.
extended sin(const extended& x) noexcept;
extended cos(const extended& x) noexcept;
// The angle of the point (x, y) in [-pi, pi], as C's atan2: atan2(1, 0) -> pi/2 rounded,
// atan2(+0, -1) -> pi rounded, atan2(-0, -1) -> -pi rounded, atan2(0, 0) -> 0.
extended atan2(const extended& y, const extended& x) noexcept;
// Exact: the magnitude.
constexpr extended abs(const extended& x) noexcept {
  extended::parts p = x.parts_of();
  p.negative = false;
  return extended::from_parts(p);
}
// The integral value nearest to x, halves to the even one: 2.5 -> 2, -3.5 -> -4; NaN and
// infinities as they are. Exact.
extended nearest_integer(const extended& x) noexcept;

constexpr bool isnan(const extended& x) noexcept {
  return x.parts_of().type == extended::kind::nan;
}
constexpr bool isfinite(const extended& x) noexcept {
  const extended::kind type = x.parts_of().type;
  return type == extended::kind::zero || type == extended::kind::finite;
}

// A decimal text read and rounded once, correctly, subnormals included: digits with an optional
// "." and an optional exponent ("e" and a signed integer), as "12.5", "125e-1", "4e-4951" (the
// smallest subnormal, 2^-16445), "1e-4951" (+0: below half of it), "1e5000" (an infinity). The
// text must be well formed and end with a '\0'.
extended from_decimal(const char* text) noexcept;

inline namespace literals {
// A whole number as an extended value: 10_x, 180_x. Exact.
inline extended operator""_x(unsigned long long n) noexcept {
  return extended::from_integer(n);
}
}  // namespace literals

}  // namespace plot
