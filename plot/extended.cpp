// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/extended.h"

#include <bit>

#include <gmp.h>
#include <mpfr.h>

#include "plot/fp_environment.h"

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

// MPFR converts from and to double with double operations: the guard keeps a caller's
// denormals-are-zero, flush-to-zero or rounding mode from changing a subnormal double.
extended::extended(double x) noexcept {
  const fp_environment masked;
  const format_range range;
  mpfr_number value;
  // 53 bits into 64, and every double's exponent inside the format's: exact.
  mpfr_set_d(value.get(), x, MPFR_RNDN);
  *this = value.to_extended();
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
  const fp_environment masked;
  const format_range range;
  const mpfr_number value(*this);
  return mpfr_get_d(value.get(), MPFR_RNDN);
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

bool operator==(const extended& a, const extended& b) noexcept {
  const format_range range;
  const mpfr_number x(a);
  const mpfr_number y(b);
  return mpfr_equal_p(x.get(), y.get()) != 0;
}

bool operator<(const extended& a, const extended& b) noexcept {
  const format_range range;
  const mpfr_number x(a);
  const mpfr_number y(b);
  return mpfr_less_p(x.get(), y.get()) != 0;
}

bool operator<=(const extended& a, const extended& b) noexcept {
  const format_range range;
  const mpfr_number x(a);
  const mpfr_number y(b);
  return mpfr_lessequal_p(x.get(), y.get()) != 0;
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
