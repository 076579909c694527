// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "x87_click.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "plot/interval.h"
#include "plot/text.h"

namespace plot_bench {

namespace {

constexpr long double deg_to_rad = 0.017453292519943295769236907684886127134L;
constexpr long double rad_to_deg = 57.295779513082320876798154814105170332L;

// The angle in radians is rounded to double before the sine is taken in long double, so the result
// carries that rounding; cos_degrees does the same.
long double sin_degrees(double degrees) {
  const double radians = static_cast<double>(degrees * deg_to_rad);
  return std::sin(static_cast<long double>(radians));
}

long double cos_degrees(double degrees) {
  const double radians = static_cast<double>(degrees * deg_to_rad);
  return std::cos(static_cast<long double>(radians));
}

// Length of (a, b) with the larger side factored out, so that squaring cannot overflow: 3 and 4
// give the ratio 0.75, the root 1.25 and the length 5. The zero test also keeps (0, 0) from
// dividing 0 by 0.
long double norm(long double a, long double b) {
  long double m = std::fabs(a);
  long double n = std::fabs(b);
  if (n > m) {
    std::swap(m, n);
  }
  if (n == 0.0L) {
    return m;
  }
  const long double ratio = n / m;
  return m * std::sqrt(1.0L + ratio * ratio);
}

// Result in radians, from 0 to pi. The product (1 + x)(1 - x) keeps digits near 1 and -1 that 1 -
// x * x would lose. Beyond that range the root is NaN, and so is the result.
long double arccos(long double x) {
  return std::atan2(std::sqrt((1.0L + x) * (1.0L - x)), x);
}

std::int64_t round(long double x) {
  const long double whole = std::nearbyint(x);  // to nearest, ties to even, in the default mode
  // 2^63 itself does not fit, so the upper bound is strict. NaN fails both comparisons and gives
  // INT64_MIN, like any value out of range.
  return whole >= -0x1p63L && whole < 0x1p63L ? static_cast<std::int64_t>(whole) : INT64_MIN;
}

// The error code is not looked at: a text that does not start with a number, even one with a
// leading space, reads as 0, and anything after the number is ignored.
double read(const plot::form& window, plot::edit field) {
  const std::string text = window.edit_text(field);
  long double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return static_cast<double>(value);
}

}  // namespace

void x87_click(plot::form& window) {
  using plot::label;
  const auto show = [&](label target, long double value) {
    window.set_label_text(target, plot::text(round(value), {"."}));
  };
  double P1 = read(window, plot::edit::edit1);
  double D1 = read(window, plot::edit::edit2);
  const double P2 = read(window, plot::edit::edit3);
  const double D2 = read(window, plot::edit::edit4);
  double x1 = static_cast<double>(sin_degrees(P1) * D1);
  double y1 = static_cast<double>(cos_degrees(P1) * D1);
  double x2 = static_cast<double>(sin_degrees(P2) * D2);
  double y2 = static_cast<double>(cos_degrees(P2) * D2);
  // The cast makes the subtraction run in long double, with one rounding to double at the end.
  const double dx = static_cast<double>(static_cast<long double>(x2) - x1);
  const double dy = static_cast<double>(static_cast<long double>(y2) - y1);
  const double s = static_cast<double>(norm(dx, dy));
  const double u = static_cast<double>(arccos(static_cast<long double>(dx) / s));
  const double second_time = window.time_value(plot::time_edit::time_edit2);
  const double first_time = window.time_value(plot::time_edit::time_edit1);
  const int minutes = plot::observation_minutes(first_time, second_time);
  // 60.0L keeps the whole minutes from an integer division, where 2 / 60 would be 0. For 30, 100,
  // 28 and 98 in the first four fields s is about 3.99, and 2 minutes give v of about 11.98.
  const double v = static_cast<double>((s / 10.0L) / (minutes / 60.0L));
  // P1, D1, x1 and the rest are reused: from here on they hold the values of edit5 and edit6,
  // which every later line relies on.
  P1 = read(window, plot::edit::edit5);
  D1 = read(window, plot::edit::edit6);
  x1 = static_cast<double>(sin_degrees(P1) * D1);
  y1 = static_cast<double>(cos_degrees(P1) * D1);
  x2 = static_cast<double>(std::sin(static_cast<long double>(u)) * v + x1);
  y2 = static_cast<double>(std::cos(static_cast<long double>(u)) * v + y1);
  const double v_cel = static_cast<double>(norm(x2, y2));
  const double u_cel = static_cast<double>(arccos(static_cast<long double>(x2) / v_cel));
  const double u_rasx = static_cast<double>(180.0L - (u * rad_to_deg - P1));
  const double D_rasx = static_cast<double>(std::fabs(sin_degrees(u_rasx) * D1));
  const double Peleng_rasx = static_cast<double>(std::fabs(180.0L - (u_rasx + 90.0L)));
  show(label::label12, D_rasx);
  show(label::label14, Peleng_rasx);
  show(label::label8, static_cast<double>(u_cel * rad_to_deg));
  show(label::label10, v_cel);
  // Read only after four labels are written, the order plot::click is held to as well.
  const double d_zad = static_cast<double>(read(window, plot::edit::edit7) / 10.0L);
  show(label::label20, D1 - static_cast<long double>(d_zad));
  show(label::label21, D1 + static_cast<long double>(d_zad));
  // With edit5 45, edit6 13 and edit7 20, d_zad is 2 and arccos(2 / 13) is about 81.15 degrees, so
  // label17 shows -36 and label18 126. When d_zad exceeds D1 in size the arccos is NaN, which
  // round turns into INT64_MIN.
  show(label::label17, P1 - arccos(d_zad / static_cast<long double>(D1)) * rad_to_deg);
  show(label::label18, arccos(d_zad / static_cast<long double>(D1)) * rad_to_deg + P1);
}

}  // namespace plot_bench
