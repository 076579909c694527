// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reference_click.h"

#include <cstdint>
#include <utility>
#define MPFR_USE_INTMAX_T 1
#include <mpfr.h>

#include "extended_reference.h"
#include "plot/text.h"

namespace plot_fuzz {

namespace {

// A value of the extended format held at 256 bits: each operation is computed at 256 bits and
// its result rounded to the format, so that the next one starts from a representable value.
class value {
 public:
  value() { mpfr_init2(v_, 256); }
  // Exact, as 53 bits fit in 256. Being implicit, it lets a double stand on either side of an
  // operator.
  value(double x) : value() { mpfr_set_d(v_, x, MPFR_RNDN); }  // NOLINT: as the core's
  // Copies the digits into limbs of its own: a memberwise copy would share them, and both
  // destructors would clear the same memory.
  value(const value& other) : value() { mpfr_set(v_, other.v_, MPFR_RNDN); }
  value& operator=(const value& other) {
    mpfr_set(v_, other.v_, MPFR_RNDN);
    return *this;
  }
  ~value() { mpfr_clear(v_); }

  // The exact 256-bit result rounded to the format.
  static value rounded(const mpfr_t exact) {
    mpfr_t format;
    mpfr_init2(format, 64);
    plot_test::in_extended_format(format,
                                  [&](mpfr_ptr r) { return mpfr_set(r, exact, MPFR_RNDN); });
    value result;
    mpfr_set(result.v_, format, MPFR_RNDN);
    mpfr_clear(format);
    return result;
  }

  template <typename Operation>
  static value unary(Operation operation, const value& a) {
    mpfr_t exact;
    mpfr_init2(exact, 256);
    operation(exact, a.v_, MPFR_RNDN);
    value result = rounded(exact);
    mpfr_clear(exact);
    return result;
  }

  template <typename Operation>
  static value binary(Operation operation, const value& a, const value& b) {
    mpfr_t exact;
    mpfr_init2(exact, 256);
    operation(exact, a.v_, b.v_, MPFR_RNDN);
    value result = rounded(exact);
    mpfr_clear(exact);
    return result;
  }

  friend value operator+(const value& a, const value& b) { return binary(mpfr_add, a, b); }
  friend value operator-(const value& a, const value& b) { return binary(mpfr_sub, a, b); }
  friend value operator*(const value& a, const value& b) { return binary(mpfr_mul, a, b); }
  friend value operator/(const value& a, const value& b) { return binary(mpfr_div, a, b); }
  friend bool operator>(const value& a, const value& b) { return mpfr_greater_p(a.v_, b.v_); }
  friend bool operator==(const value& a, const value& b) { return mpfr_equal_p(a.v_, b.v_); }

  // Stored to double, to nearest.
  double stored() const { return mpfr_get_d(v_, MPFR_RNDN); }

  // The label's integer: nearest, halves to even; -2^63 for anything outside 64 bits.
  std::int64_t label_integer() const {
    mpfr_t whole;
    mpfr_init2(whole, 256);
    mpfr_rint(whole, v_, MPFR_RNDN);
    std::int64_t n = INT64_MIN;
    // The range is tested after rounding: 2^63 - 0.5 is a tie that goes to the even 2^63, which no
    // longer fits, so it gives -2^63. NaN and infinities fail the first test.
    if (mpfr_number_p(whole) && mpfr_cmp_si_2exp(whole, -1, 63) >= 0 &&
        mpfr_cmp_ui_2exp(whole, 1, 63) < 0) {
      n = mpfr_get_sj(whole, MPFR_RNDN);
    }
    mpfr_clear(whole);
    return n;
  }

  mpfr_srcptr get() const { return v_; }

 private:
  mpfr_t v_;
};

value sqrt(const value& x) {
  return value::unary(mpfr_sqrt, x);
}
value sin(const value& x) {
  return value::unary(mpfr_sin, x);
}
value cos(const value& x) {
  return value::unary(mpfr_cos, x);
}
value abs(const value& x) {
  return value::unary([](mpfr_ptr r, mpfr_srcptr a, mpfr_rnd_t m) { return mpfr_abs(r, a, m); }, x);
}
value atan2(const value& y, const value& x) {
  return value::binary(mpfr_atan2, y, x);
}

// pi/180 and 180/pi rounded to the format, from 256-bit pi.
value factor(bool to_radians) {
  mpfr_t pi;
  mpfr_init2(pi, 256);
  mpfr_const_pi(pi, MPFR_RNDN);
  if (to_radians) {
    mpfr_div_ui(pi, pi, 180, MPFR_RNDN);
  } else {
    mpfr_ui_div(pi, 180, pi, MPFR_RNDN);
  }
  value result = value::rounded(pi);
  mpfr_clear(pi);
  return result;
}

// Scales by the larger magnitude, so squaring cannot overflow: 3 and 4 give ratio 0.75, root 1.25,
// result 5. The zero test keeps two zeros from becoming 0/0.
value norm(const value& a, const value& b) {
  value m = abs(a);
  value n = abs(b);
  if (n > m) {
    std::swap(m, n);
  }
  if (n == 0.0) {
    return m;
  }
  const value ratio = n / m;
  return m * sqrt(value(1.0) + ratio * ratio);
}

// Beyond 1 in magnitude the product is negative and the root NaN. Each inner step is rounded, so a
// single mpfr_acos could differ in the last bit.
value arccos(const value& x) {
  return atan2(sqrt((value(1.0) + x) * (value(1.0) - x)), x);
}

}  // namespace

std::array<std::string, 8> reference_click(const std::array<double, 7>& fields, int minutes,
                                           const plot::number_format& format) {
  static const value deg_to_rad = factor(true);
  static const value rad_to_deg = factor(false);
  const auto sin_degrees = [&](double degrees) { return sin((degrees * deg_to_rad).stored()); };
  const auto cos_degrees = [&](double degrees) { return cos((degrees * deg_to_rad).stored()); };
  const auto label = [&](const value& x) { return plot::text(x.label_integer(), format); };

  double P1 = fields[0];
  double D1 = fields[1];
  const double P2 = fields[2];
  const double D2 = fields[3];
  double x1 = (sin_degrees(P1) * D1).stored();
  double y1 = (cos_degrees(P1) * D1).stored();
  double x2 = (sin_degrees(P2) * D2).stored();
  double y2 = (cos_degrees(P2) * D2).stored();
  const double dx = (value(x2) - x1).stored();
  const double dy = (value(y2) - y1).stored();
  const double s = norm(dx, dy).stored();
  // Two equal observations make s zero and u NaN, which turns the first four labels into -2^63.
  const double u = arccos(value(dx) / s).stored();
  // Both quotients start from value; s / 10.0 alone would compile but round to double too early.
  // An s of 20 over 6 minutes gives 2 / 0.1, about 20.
  const double v = ((value(s) / 10.0) / (value(minutes) / 60.0)).stored();
  P1 = fields[4];
  D1 = fields[5];
  x1 = (sin_degrees(P1) * D1).stored();
  y1 = (cos_degrees(P1) * D1).stored();
  x2 = (sin(u) * v + x1).stored();
  y2 = (cos(u) * v + y1).stored();
  const double v_cel = norm(x2, y2).stored();
  const double u_cel = arccos(value(x2) / v_cel).stored();
  // With u at 60 degrees, P1 30 and D1 12, this gives 150, then D_rasx 6 and Peleng_rasx 60.
  const double u_rasx = (value(180.0) - (u * rad_to_deg - P1)).stored();
  const double D_rasx = abs(sin_degrees(u_rasx) * D1).stored();
  const double Peleng_rasx = abs(value(180.0) - (value(u_rasx) + 90.0)).stored();
  const double d_zad = (value(fields[6]) / 10.0).stored();
  // The last four go to label() without stored(), since a rounding to double could create a false
  // half. With P1 45, D1 4 and d_zad 2, the arccos is 60 degrees and they read 2, 6, -15 and 105.
  return {label(D_rasx),
          label(Peleng_rasx),
          label((u_cel * rad_to_deg).stored()),
          label(v_cel),
          label(value(D1) - d_zad),
          label(value(D1) + d_zad),
          label(value(P1) - arccos(value(d_zad) / D1) * rad_to_deg),
          label(arccos(value(d_zad) / D1) * rad_to_deg + P1)};
}

}  // namespace plot_fuzz
