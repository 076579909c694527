// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/extended.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include <gmp.h>
#include <mpfr.h>

namespace plot {

namespace {

constexpr mpfr_prec_t precision = extended::precision;
constexpr int limb_count = extended::precision / GMP_NUMB_BITS;
static_assert(limb_count * GMP_NUMB_BITS == extended::precision,
              "the significand fills whole limbs: 1 of 64 bits or 2 of 32");

// While alive: MPFR computes in the format's exponent range, whatever range the thread was
// left in by the caller (or by any other library in the process); when it goes, the thread's
// range and MPFR's flags are given back exactly as they were, so that the caller sees none of
// the overflows, underflows and inexact results raised meanwhile. Every operation below makes
// one before its first MPFR call. Precision and rounding are no state: each number has the
// format's precision and each call rounds to nearest, said explicitly.
class format_range {
 public:
  format_range() noexcept
      : saved_min_(mpfr_get_emin()), saved_max_(mpfr_get_emax()), saved_flags_(mpfr_flags_save()) {
    mpfr_set_emin(extended::min_exponent);
    mpfr_set_emax(extended::max_exponent);
  }
  ~format_range() {
    mpfr_set_emin(saved_min_);
    mpfr_set_emax(saved_max_);
    mpfr_flags_restore(saved_flags_, MPFR_FLAGS_ALL);
  }
  format_range(const format_range&) = delete;
  format_range& operator=(const format_range&) = delete;

 private:
  mpfr_exp_t saved_min_;
  mpfr_exp_t saved_max_;
  mpfr_flags_t saved_flags_;
};

// An MPFR number of the format's precision over limbs of its own, on the stack: an operand
// made from an extended value, or the place an operation writes its result to.
class mpfr_number {
 public:
  mpfr_number() noexcept {
    mpfr_custom_init(limbs_, precision);
    mpfr_custom_init_set(value_, MPFR_ZERO_KIND, 0, precision, limbs_);
  }

  explicit mpfr_number(const extended& x) noexcept {
    mpfr_custom_init(limbs_, precision);
    const extended::parts p = x.parts_of();
    const int sign = p.negative ? -1 : 1;
    int kind = MPFR_ZERO_KIND;
    switch (p.type) {
      case extended::kind::zero:
        break;
      case extended::kind::finite:
        kind = MPFR_REGULAR_KIND;
        for (int i = 0; i < limb_count; ++i) {
          limbs_[i] = static_cast<mp_limb_t>(p.significand >> (i * GMP_NUMB_BITS));
        }
        break;
      case extended::kind::infinity:
        kind = MPFR_INF_KIND;
        break;
      case extended::kind::nan:
        kind = MPFR_NAN_KIND;
        break;
    }
    mpfr_custom_init_set(value_, sign * kind, p.exponent, precision, limbs_);
  }

  mpfr_number(const mpfr_number&) = delete;
  mpfr_number& operator=(const mpfr_number&) = delete;

  mpfr_ptr get() noexcept { return value_; }
  mpfr_srcptr get() const noexcept { return value_; }

  // The result of the operation that wrote this number, rounded to the format. MPFR computed
  // it in the format's exponent range (a format_range is alive), correctly rounded to 64 bits
  // there, overflow and underflow included, and said in `ternary` which way it rounded; that is
  // what lets a subnormal result be rounded once more to its fewer bits without rounding twice.
  extended result(int ternary) noexcept {
    mpfr_subnormalize(value_, ternary, MPFR_RNDN);
    return to_extended();
  }

  // The number as it is, which must lie in the format.
  extended to_extended() const noexcept {
    extended::parts p;
    const int signed_kind = mpfr_custom_get_kind(value_);
    p.negative = signed_kind < 0;
    switch (signed_kind < 0 ? -signed_kind : signed_kind) {
      case MPFR_REGULAR_KIND:
        p.type = extended::kind::finite;
        p.exponent = static_cast<std::int32_t>(mpfr_custom_get_exp(value_));
        for (int i = 0; i < limb_count; ++i) {
          p.significand |= static_cast<std::uint64_t>(limbs_[i]) << (i * GMP_NUMB_BITS);
        }
        break;
      case MPFR_INF_KIND:
        p.type = extended::kind::infinity;
        break;
      case MPFR_NAN_KIND:
        p.type = extended::kind::nan;
        p.negative = false;
        break;
      default:
        p.type = extended::kind::zero;
        break;
    }
    return extended::from_parts(p);
  }

 private:
  mp_limb_t limbs_[limb_count] = {};
  mpfr_t value_;
};

using unary_operation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
using binary_operation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

extended apply(unary_operation operation, const extended& x) noexcept {
  const format_range range;
  const mpfr_number operand(x);
  mpfr_number result;
  return result.result(operation(result.get(), operand.get(), MPFR_RNDN));
}

extended apply(binary_operation operation, const extended& a, const extended& b) noexcept {
  const format_range range;
  const mpfr_number first(a);
  const mpfr_number second(b);
  mpfr_number result;
  return result.result(operation(result.get(), first.get(), second.get(), MPFR_RNDN));
}

}  // namespace

// The conversions from and to double work on the bits alone, with integer operations: no
// floating-point instruction, so that no rounding mode, flush-to-zero or denormals-are-zero of
// the caller's can change a subnormal or a halfway value.
namespace {

constexpr int double_fraction_bits = 52;
constexpr std::uint64_t double_fraction_mask = (std::uint64_t{1} << double_fraction_bits) - 1;
constexpr std::uint64_t double_sign = std::uint64_t{1} << 63;
constexpr std::uint64_t double_infinity = std::uint64_t{0x7FF} << double_fraction_bits;
constexpr std::uint64_t double_quiet_nan = double_infinity | (std::uint64_t{1} << 51);

// The bits of one type as the other, as std::bit_cast gives them; written out because the
// WebAssembly build's C++ library has no std::bit_cast.
template <typename To, typename From>
To same_bits(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From));
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

}  // namespace

extended::extended(double x) noexcept {
  const auto bits = same_bits<std::uint64_t>(x);
  const int biased = static_cast<int>((bits >> double_fraction_bits) & 0x7FF);
  const std::uint64_t fraction = bits & double_fraction_mask;
  parts_.negative = (bits & double_sign) != 0;
  if (biased == 0x7FF) {
    parts_.type = fraction == 0 ? kind::infinity : kind::nan;
    parts_.negative = parts_.negative && fraction == 0;
  } else if (biased == 0) {
    if (fraction != 0) {
      // A subnormal double, fraction * 2^-1074: its top bit moved up to the significand's.
      const int top = 63 - std::countl_zero(fraction);
      parts_.type = kind::finite;
      parts_.exponent = top - 1073;
      parts_.significand = fraction << (63 - top);
    }
  } else {
    // (2^52 + fraction) * 2^(biased - 1075), exact in 64 bits.
    parts_.type = kind::finite;
    parts_.exponent = biased - 1022;
    parts_.significand = ((std::uint64_t{1} << double_fraction_bits) | fraction) << 11;
  }
}

extended extended::from_integer(std::uint64_t n) noexcept {
  parts p;
  if (n != 0) {
    const int shift = std::countl_zero(n);
    p.type = kind::finite;
    p.exponent = 64 - shift;
    p.significand = n << shift;
  }
  return extended(p);
}

extended::operator double() const noexcept {
  const std::uint64_t sign = parts_.negative ? double_sign : 0;
  switch (parts_.type) {
    case kind::zero:
      return same_bits<double>(sign);
    case kind::infinity:
      return same_bits<double>(sign | double_infinity);
    case kind::nan:
      return same_bits<double>(double_quiet_nan);
    case kind::finite:
      break;
  }
  // The value is significand * 2^(exponent - 64), its top bit worth 2^(exponent - 1). A normal
  // double keeps 53 bits; below 2^-1022 fewer, down to the bit worth 2^-1074.
  const int exponent = parts_.exponent;
  const int kept = exponent >= -1021 ? 53 : exponent + 1074;
  if (kept < 0) {
    return same_bits<double>(sign);  // below half of 2^-1074
  }
  const int dropped = 64 - kept;  // 11 to 64
  const std::uint64_t significand = parts_.significand;
  std::uint64_t kept_bits = dropped == 64 ? 0 : significand >> dropped;
  const std::uint64_t rest =
      dropped == 64 ? significand : significand & ((std::uint64_t{1} << dropped) - 1);
  const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
  // To nearest, ties to the even one.
  if (rest > half || (rest == half && (kept_bits & 1) != 0)) {
    ++kept_bits;
  }
  if (kept < 53) {
    // A subnormal double: the bits are its fraction; rounded up to 2^52 they are the
    // smallest normal one, whose exponent field is 1, as the carry into bit 52 writes.
    return same_bits<double>(sign | kept_bits);
  }
  int biased = exponent - 1 + 1023;
  if (kept_bits >> 53 != 0) {
    kept_bits >>= 1;  // rounded up to the next power of two
    ++biased;
  }
  if (biased >= 0x7FF) {
    return same_bits<double>(sign | double_infinity);
  }
  return same_bits<double>(sign | (static_cast<std::uint64_t>(biased) << double_fraction_bits) |
                           (kept_bits & double_fraction_mask));
}

extended operator+(const extended& a, const extended& b) noexcept {
  return apply(mpfr_add, a, b);
}

extended operator-(const extended& a, const extended& b) noexcept {
  return apply(mpfr_sub, a, b);
}

extended operator*(const extended& a, const extended& b) noexcept {
  return apply(mpfr_mul, a, b);
}

extended operator/(const extended& a, const extended& b) noexcept {
  return apply(mpfr_div, a, b);
}

namespace {

// -1, 0 or 1 as |a| is below, equal to or above |b|, neither a NaN. Canonical parts order by
// class, then exponent, then significand, subnormals included.
int compare_magnitudes(const extended::parts& a, const extended::parts& b) noexcept {
  const auto rank = [](extended::kind k) {
    return k == extended::kind::zero ? 0 : k == extended::kind::finite ? 1 : 2;
  };
  if (rank(a.type) != rank(b.type)) {
    return rank(a.type) < rank(b.type) ? -1 : 1;
  }
  if (a.type != extended::kind::finite) {
    return 0;
  }
  if (a.exponent != b.exponent) {
    return a.exponent < b.exponent ? -1 : 1;
  }
  if (a.significand != b.significand) {
    return a.significand < b.significand ? -1 : 1;
  }
  return 0;
}

// -1, 0 or 1 as a is below, equal to or above b, neither a NaN; -0 equals +0.
int compare(const extended& x, const extended& y) noexcept {
  const extended::parts a = x.parts_of();
  const extended::parts b = y.parts_of();
  if (a.type == extended::kind::zero && b.type == extended::kind::zero) {
    return 0;
  }
  if (a.negative != b.negative) {
    return a.negative ? -1 : 1;
  }
  const int magnitude = compare_magnitudes(a, b);
  return a.negative ? -magnitude : magnitude;
}

}  // namespace

bool operator==(const extended& a, const extended& b) noexcept {
  return !isnan(a) && !isnan(b) && compare(a, b) == 0;
}

bool operator<(const extended& a, const extended& b) noexcept {
  return !isnan(a) && !isnan(b) && compare(a, b) < 0;
}

bool operator<=(const extended& a, const extended& b) noexcept {
  return !isnan(a) && !isnan(b) && compare(a, b) <= 0;
}

extended sqrt(const extended& x) noexcept {
  return apply(mpfr_sqrt, x);
}

extended sin(const extended& x) noexcept {
  return apply(mpfr_sin, x);
}

extended cos(const extended& x) noexcept {
  return apply(mpfr_cos, x);
}

extended atan2(const extended& y, const extended& x) noexcept {
  return apply(mpfr_atan2, y, x);
}

extended nearest_integer(const extended& x) noexcept {
  const format_range range;
  const mpfr_number operand(x);
  mpfr_number result;
  // An integer next to a 64-bit value has at most 64 bits: exact.
  mpfr_rint(result.get(), operand.get(), MPFR_RNDN);
  return result.to_extended();
}

extended from_decimal(const char* text) noexcept {
  const format_range range;
  mpfr_number result;
  return result.result(mpfr_strtofr(result.get(), text, nullptr, 10, MPFR_RNDN));
}

}  // namespace plot
