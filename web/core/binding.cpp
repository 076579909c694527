// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's window as the core sees it: plot::form over the JavaScript object the page hands
// in (web/core.js), and the calculate button's work exported to the page as
//
//   click(form, decimalSeparator) -> null | string
//
//   form.editText(i)         the text of Edit1..Edit7, i = 0..6, in plot::edit's order
//   form.timeValue(i)        TimeEdit1, TimeEdit2 (i = 0, 1) as a fraction of a day
//   form.setLabelText(i, s)  the result label i in plot::label's order: Label8, Label10,
//                            Label12, Label14, Label17, Label18, Label20, Label21
//
// It returns null when every field was a number, else conversion_error's message for the first
// that was not: click(defaults, ",") writes 9 44 16 10 11 15 -36 126 and returns null; with
// Edit7 "x" it writes the first four and returns "'x' is not a valid floating point value".
// Texts cross as UTF-8 both ways.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <string_view>
#include <utility>

#include "plot/click.h"
#include "plot/conversion_error.h"
#include "plot/number_format.h"

namespace {

class page_form final : public plot::form {
 public:
  explicit page_form(emscripten::val form) : form_(std::move(form)) {}

  std::string edit_text(plot::edit field) const override {
    return form_.call<std::string>("editText", static_cast<int>(field));
  }

  double time_value(plot::time_edit field) const override {
    return form_.call<double>("timeValue", static_cast<int>(field));
  }

  void set_label_text(plot::label target, std::string_view text) override {
    form_.call<void>("setLabelText", static_cast<int>(target), std::string(text));
  }

 private:
  emscripten::val form_;
};

emscripten::val click(emscripten::val form, const std::string& decimal_separator) {
  page_form window(std::move(form));
  try {
    plot::click(window, plot::number_format{decimal_separator});
  } catch (const plot::conversion_error& refused) {
    return emscripten::val(std::string(refused.what()));
  }
  return emscripten::val::null();
}

}  // namespace

EMSCRIPTEN_BINDINGS(passplot_core) {
  emscripten::function("click", &click);
}
