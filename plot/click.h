// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "plot/number_format.h"

namespace plot {

// The fields the calculation reads, named as in the window.
enum class edit { edit1, edit2, edit3, edit4, edit5, edit6, edit7 };
enum class time_edit { time_edit1, time_edit2 };

// The labels it writes.
enum class label { label8, label10, label12, label14, label17, label18, label20, label21 };

// What the calculation needs of the window: read a field, write a label.
class form {
 public:
  virtual ~form() = default;

  // The field's text exactly as typed, UTF-8.
  virtual std::string edit_text(edit field) const = 0;
  // The field's time of day as a fraction of a day, 0 <= t < 1, in whole minutes.
  virtual double time_value(time_edit field) const = 0;
  // Replaces the label's text.
  virtual void set_label_text(label target, std::string_view text) = 0;
};

// The calculate button's work: reads Edit1..Edit6 and both times, writes Label12, Label14,
// Label8, Label10, then reads Edit7 and writes Label20, Label21, Label17, Label18, in that
// order. On the window's defaults the labels read 9, 44, 16, 10, 11, 15, -36, 126.
//
// Floating-point exceptions are masked and rounding is to nearest while it runs (the caller's
// floating-point environment is restored after), so impossible geometry shows "-9,22...E18".
//
// Throws conversion_error for the first field whose text is not a number; the labels written
// before that read keep their new texts.
void click(form& window, const number_format& format);

}  // namespace plot
