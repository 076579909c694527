// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/click.h"

#include "plot/extended.h"
#include "plot/fp_environment.h"
#include "plot/geometry.h"
#include "plot/interval.h"
#include "plot/number.h"
#include "plot/round.h"
#include "plot/text.h"

namespace plot {

namespace {

// Each working value is a double; each step is carried in extended and rounded once more, to
// double, where it is stored. The sine and cosine of an angle in degrees take the radian
// product rounded to double, as every stored value is.
extended sin_degrees(double degrees) {
  const double radians = static_cast<double>(degrees * deg_to_rad);
  return sin(extended(radians));
}

extended cos_degrees(double degrees) {
  const double radians = static_cast<double>(degrees * deg_to_rad);
  return cos(extended(radians));
}

}  // namespace

void click(form& window, const number_format& format) {
  const fp_environment masked;
  const auto read = [&](edit field) { return number(window.edit_text(field), format); };
  const auto show = [&](label target, const extended& value) {
    window.set_label_text(target, text(round(value), format));
  };

  // The two observations: bearings in degrees, distances in tenths of the speed's unit.
  double P1 = read(edit::edit1);
  double D1 = read(edit::edit2);
  const double P2 = read(edit::edit3);
  const double D2 = read(edit::edit4);

  double x1 = static_cast<double>(sin_degrees(P1) * D1);
  double y1 = static_cast<double>(cos_degrees(P1) * D1);
  double x2 = static_cast<double>(sin_degrees(P2) * D2);
  double y2 = static_cast<double>(cos_degrees(P2) * D2);

  // The target's relative motion between the observations.
  const double dx = static_cast<double>(extended(x2) - x1);
  const double dy = static_cast<double>(extended(y2) - y1);
  const double s = static_cast<double>(norm(dx, dy));
  const double u = static_cast<double>(arccos(extended(dx) / s));

  // The second observation's time is read first.
  const double second_time = window.time_value(time_edit::time_edit2);
  const double first_time = window.time_value(time_edit::time_edit1);
  const int minutes = observation_minutes(first_time, second_time);
  const double v = static_cast<double>((s / 10_x) / (minutes / 60_x));

  // From here on P1 and D1 are the own course and speed.
  P1 = read(edit::edit5);
  D1 = read(edit::edit6);
  x1 = static_cast<double>(sin_degrees(P1) * D1);
  y1 = static_cast<double>(cos_degrees(P1) * D1);

  // The target's own motion: relative motion plus the own ship's.
  x2 = static_cast<double>(sin(extended(u)) * v + x1);
  y2 = static_cast<double>(cos(extended(u)) * v + y1);
  const double v_cel = static_cast<double>(norm(x2, y2));
  const double u_cel = static_cast<double>(arccos(extended(x2) / v_cel));

  const double u_rasx = static_cast<double>(180_x - (u * rad_to_deg - P1));
  const double D_rasx = static_cast<double>(abs(sin_degrees(u_rasx) * D1));
  const double Peleng_rasx = static_cast<double>(abs(180_x - (u_rasx + 90_x)));

  show(label::label12, D_rasx);
  show(label::label14, Peleng_rasx);
  show(label::label8, static_cast<double>(u_cel * rad_to_deg));
  show(label::label10, v_cel);

  // The set passing distance, in the speed's unit.
  const double d_zad = static_cast<double>(read(edit::edit7) / 10_x);

  // The differences go to rounding straight from extended.
  show(label::label20, extended(D1) - d_zad);
  show(label::label21, extended(D1) + d_zad);
  show(label::label17, P1 - arccos(extended(d_zad) / D1) * rad_to_deg);
  show(label::label18, arccos(extended(d_zad) / D1) * rad_to_deg + P1);
}

}  // namespace plot
