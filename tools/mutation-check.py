#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 passplot maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes each known one-line fault in a scratch copy of the tree and checks that the tests fail.

Each mutant below is a fault that a careless edit could make: a separator matched on one byte,
a value kept in extended where the calculation stores it to double, a label fed from the
wrong field. For each one this copies the tree once, builds the tests that cover the file,
applies the fault, rebuilds, runs those tests and puts the file back. A mutant the tests pass
("survived") is a gap in the tests. Not part of CI: a full run takes some minutes.

    python3 tools/mutation-check.py              # every core mutant
    python3 tools/mutation-check.py --app        # and the window's too (needs Qt)
    python3 tools/mutation-check.py click-v-s10  # only these
    python3 tools/mutation-check.py --web        # the page's (needs the web preset's core)

A window's mutant is run against the whole ctest of the scratch build, as the release build
has it: the window's own Qt tests first (a few seconds), and only when they all pass, the rest
(the program under X, through AT-SPI, under valgrind and Wayland), so that the verdict is the
whole suite's without its time for every mutant the Qt tests catch.

A page's mutant is built into a page (web/build.py, with the WebAssembly core of the web preset,
or --core DIR) and run against the page's whole suite in Chromium (tests/web/*.test.js, which
stops at its first failure), then, when that passes, the checks of every engine (Chromium,
Firefox, WebKit; PASSPLOT_WEB_ENGINES chooses). A test that fails on the true code too (a
stand-in core given by --core, say) does not count for a mutant.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field


@dataclass
class Mutant:
    name: str
    path: str
    # (text, replacement) pairs, each text found exactly once in the file.
    edits: list = field(default_factory=list)
    app: bool = False  # shows only through the window: needs the window tests
    web: bool = False  # in the page: needs the page's tests in its engines
    # Why no input can show it, for a change that is no fault; such mutants run only when named.
    equivalent: str = ""


def m(name, path, *pairs, app=False, web=False, equivalent=""):
    return Mutant(name, path, list(zip(pairs[0::2], pairs[1::2])), app, web, equivalent)


CLICK = "plot/click.cpp"
PALETTE = "app/platform/TPalette.cpp"
FORM = "app/platform/TForm.cpp"
FITTED = "app/platform/TFittedText.cpp"
ACCESSIBLE = "app/platform/TAccessible.cpp"
LOOK = "web/look.json"
MUTANTS = [
    # Reading numbers.
    m("number-separator-first-byte", "plot/number.cpp",
      "text.substr(pos).starts_with(separator)", "text[pos] == separator.front()"),
    m("number-exact-power-28", "plot/number.cpp",
      "constexpr int exact_power_limit = 27;", "constexpr int exact_power_limit = 28;"),
    m("number-sticky-last-digit", "plot/number.cpp",
      "cut_non_zero = cut_non_zero || c != '0';", "cut_non_zero = c != '0';"),
    m("number-overflow-accepted", "plot/number.cpp",
      "  if (!isfinite(value)) {\n    return std::nullopt;", "  if (isnan(value)) {\n    return std::nullopt;"),
    # The arithmetic: the format's subnormals, its range, its ties.
    m("extended-no-subnormals", "plot/extended.cpp",
      "    mpfr_subnormalize(value_, ternary, MPFR_RNDN);\n", ""),
    m("extended-no-range", "plot/extended.cpp",
      "    mpfr_set_emax(extended::max_exponent);\n", ""),
    m("extended-ties-away", "plot/extended.cpp",
      "mpfr_rint(result.get(), operand.get(), MPFR_RNDN);", "mpfr_round(result.get(), operand.get());"),
    m("extended-narrow-exponent", "plot/extended.cpp",
      "mpfr_set_emin(extended::min_exponent);", "mpfr_set_emin(extended::min_exponent + 63);"),
    # MPFR's state: the format's range set only after the operation (as MPFR's own tests of
    # the thread's range would not show), and the caller's range and flags given back.
    m("extended-range-after-operation", "plot/extended.cpp",
      "    mpfr_set_emin(extended::min_exponent);\n    mpfr_set_emax(extended::max_exponent);\n  }",
      "  }",
      "  extended result(int ternary) noexcept {\n",
      "  extended result(int ternary) noexcept {\n    mpfr_set_emin(extended::min_exponent);\n"
      "    mpfr_set_emax(extended::max_exponent);\n    ternary = mpfr_check_range(value_, ternary, MPFR_RNDN);\n"),
    m("extended-flags-kept", "plot/extended.cpp",
      "    mpfr_flags_restore(saved_flags_, MPFR_FLAGS_ALL);\n", ""),
    m("extended-caller-range-lost", "plot/extended.cpp",
      "    mpfr_set_emin(saved_min_);\n", ""),
    m("from-decimal-ternary-dropped", "plot/extended.cpp",
      "  return result.result(mpfr_strtofr(result.get(), text, nullptr, 10, MPFR_RNDN));",
      "  mpfr_strtofr(result.get(), text, nullptr, 10, MPFR_RNDN);\n  return result.result(0);"),
    # The conversions to and from double, made on the bits.
    m("extended-to-double-ties-up", "plot/extended.cpp",
      "rest > half || (rest == half && (kept_bits & 1) != 0)", "rest >= half"),
    m("extended-to-double-no-subnormals", "plot/extended.cpp",
      "exponent >= -1021 ? 53 : exponent + 1074", "exponent >= -1074 ? 53 : 0"),
    m("extended-from-subnormal-double-unshifted", "plot/extended.cpp",
      "parts_.exponent = top - 1073;", "parts_.exponent = -1022;"),
    m("extended-compare-ignores-sign", "plot/extended.cpp",
      "  return a.negative ? -magnitude : magnitude;", "  return magnitude;"),
    m("extended-sin-in-double", "plot/extended.cpp",
      "return apply(mpfr_sin, x);", "return extended(__builtin_sin(static_cast<double>(x)));"),
    # Geometry.
    m("norm-ratio-double", "plot/geometry.cpp",
      "const extended ratio = n / m;", "const double ratio = static_cast<double>(n / m);"),
    m("arccos-one-minus-square", "plot/geometry.cpp",
      "sqrt((1_x + x) * (1_x - x))", "sqrt(1_x - x * x)"),
    m("norm-unscaled", "plot/geometry.cpp",
      "return m * sqrt(1_x + ratio * ratio);", "return sqrt(m * m + n * n);"),
    # Reading numbers: a power of ten below one taken as a product with its reciprocal.
    m("number-reciprocal-power", "plot/number.cpp",
      ": leading / powers[static_cast<std::size_t>(-power)];",
      ": leading * (1_x / powers[static_cast<std::size_t>(-power)]);"),
    # The observation interval: the difference or the millisecond product rounded elsewhere.
    m("interval-product-double", "plot/interval.cpp",
      "round(abs(extended(difference)) * 86400000_x)",
      "round(extended((difference < 0 ? -difference : difference) * 86400000.0))"),
    m("interval-difference-extended", "plot/interval.cpp",
      "const double difference = second - first;",
      "const extended difference = extended(second) - first;"),
    # The click's rounding points: a value kept in extended where it is stored to double, or
    # rounded to double where it goes on in extended.
    m("click-sin-radians-extended", CLICK,
      "const double radians = static_cast<double>(degrees * deg_to_rad);\n"
      "  return sin(",
      "const extended radians = degrees * deg_to_rad;\n  return sin("),
    m("click-cos-radians-extended", CLICK,
      "const double radians = static_cast<double>(degrees * deg_to_rad);\n"
      "  return cos(",
      "const extended radians = degrees * deg_to_rad;\n  return cos("),
    m("click-v-s10-double", CLICK, "(s / 10_x)", "(s / 10.0)"),
    # Each step written another way that is equal in exact arithmetic and rounds elsewhere:
    # a reassociated product or quotient, a fused or split division.
    m("click-v-six-s-over-minutes", CLICK,
      "(s / 10_x) / (minutes / 60_x)", "6_x * s / extended(minutes)"),
    m("click-v-times-reciprocal", CLICK,
      "(s / 10_x) / (minutes / 60_x)", "(s / 10_x) * (60_x / minutes)"),
    m("click-radians-quotient", CLICK,
      "const double radians = static_cast<double>(degrees * deg_to_rad);\n  return sin(",
      "const double radians = static_cast<double>(degrees / rad_to_deg);\n  return sin("),
    m("click-u-rasx-reassociated", CLICK,
      "180_x - (u * rad_to_deg - P1)", "(180_x - u * rad_to_deg) + P1"),
    m("click-u-rasx-degrees-quotient", CLICK,
      "180_x - (u * rad_to_deg - P1)", "180_x - (u / deg_to_rad - P1)"),
    m("click-peleng-rasx-folded", CLICK,
      "abs(180_x - (u_rasx + 90_x))", "abs(90_x - u_rasx)",
      equivalent="u_rasx + 90 is exact in extended for every double u_rasx from 2^-4 to 2^63 in "
      "magnitude; below, the bearing is 90, and above, no label shows the last bits"),
    m("click-label8-degrees-quotient", CLICK,
      "static_cast<double>(u_cel * rad_to_deg)", "static_cast<double>(u_cel / deg_to_rad)",
      equivalent="only a u_cel whose degrees round to a half could show it: for each of the "
      "181 halves from 0.5 to 180.5 the 401 doubles around it store the same degrees both ways"),
    m("click-d-zad-reciprocal", CLICK,
      "read(edit::edit7) / 10_x", "read(edit::edit7) * (1_x / 10_x)",
      equivalent="a double divided by 10 has a binary tail repeating every 4 bits, never within "
      "2^-11 of an ulp of a double's halfway point, so both store the same d_zad (3,000,000 "
      "random doubles: 600,281 differ in extended, none in double)"),
    m("click-label17-ratio-split", CLICK,
      "P1 - arccos(extended(d_zad) / D1) * rad_to_deg",
      "P1 - arccos(d_zad * (1_x / D1)) * rad_to_deg"),
    m("click-label18-degrees-quotient", CLICK,
      "arccos(extended(d_zad) / D1) * rad_to_deg + P1",
      "arccos(extended(d_zad) / D1) / deg_to_rad + P1"),
    m("click-target-y-in-extended-sum", CLICK,
      "y2 = static_cast<double>(cos(extended(u)) * v + y1);",
      "y2 = static_cast<double>(cos(extended(u)) * v + cos_degrees(P1) * D1);"),
    m("click-label21-double", CLICK,
      "show(label::label21, extended(D1) + d_zad);", "show(label::label21, D1 + d_zad);"),
    m("click-d-rasx-no-abs", CLICK,
      "abs(sin_degrees(u_rasx) * D1)", "(sin_degrees(u_rasx) * D1)"),
    m("click-dx-extended", CLICK,
      "const double dx = static_cast<double>(extended(x2) - x1);",
      "const extended dx = extended(x2) - x1;"),
    m("click-s-extended", CLICK,
      "const double s = static_cast<double>(norm(dx, dy));", "const extended s = norm(dx, dy);"),
    m("click-v-extended", CLICK,
      "const double v = static_cast<double>((s / 10_x) / (minutes / 60_x));",
      "const extended v = (s / 10_x) / (minutes / 60_x);"),
    m("click-own-x1-extended", CLICK,
      "sin(extended(u)) * v + x1)", "sin(extended(u)) * v + sin_degrees(P1) * D1)"),
    m("click-v-cel-extended", CLICK,
      "const double v_cel = static_cast<double>(norm(x2, y2));",
      "const extended v_cel = norm(x2, y2);"),
    m("click-u-rasx-extended", CLICK,
      "const double u_rasx = static_cast<double>(180_x - (u * rad_to_deg - P1));",
      "const extended u_rasx = 180_x - (u * rad_to_deg - P1);",
      "const double D_rasx = static_cast<double>(abs(sin_degrees(u_rasx) * D1));",
      "const double D_rasx = static_cast<double>(abs(sin(u_rasx * deg_to_rad) * D1));"),
    m("click-label8-extended", CLICK,
      "show(label::label8, static_cast<double>(u_cel * rad_to_deg));",
      "show(label::label8, u_cel * rad_to_deg);"),
    m("click-d-zad-extended", CLICK,
      "const double d_zad = static_cast<double>(read(edit::edit7) / 10_x);",
      "const extended d_zad = read(edit::edit7) / 10_x;"),
    # A label that goes to rounding from extended rounded to double first.
    m("click-label20-double", CLICK,
      "show(label::label20, extended(D1) - d_zad);",
      "show(label::label20, static_cast<double>(extended(D1) - d_zad));"),
    m("click-label17-double", CLICK,
      "show(label::label17, P1 - arccos(extended(d_zad) / D1) * rad_to_deg);",
      "show(label::label17, static_cast<double>(P1 - arccos(extended(d_zad) / D1) * rad_to_deg));"),
    # A quotient inside a step rounded to double.
    m("click-v-minutes60-double", CLICK, "(minutes / 60_x)", "(minutes / 60.0)"),
    m("click-u-quotient-double", CLICK, "arccos(extended(dx) / s)", "arccos(dx / s)"),
    m("click-label18-quotient-double", CLICK,
      "show(label::label18, arccos(extended(d_zad) / D1)",
      "show(label::label18, arccos(d_zad / D1)"),
    # The window's side: each field read from its own control, each label written to its own.
    m("window-edit4-reads-edit2", "app/Unit1.cpp",
      "      case plot::edit::edit4:\n        return form_.Edit4;",
      "      case plot::edit::edit4:\n        return form_.Edit2;", app=True),
    m("window-edit7-reads-edit6", "app/Unit1.cpp",
      "    return form_.Edit7;", "    return form_.Edit6;", app=True),
    m("window-time-edit2-reads-time-edit1", "app/Unit1.cpp",
      "(field == plot::time_edit::time_edit1 ? form_.TimeEdit1 : form_.TimeEdit2)",
      "(form_.TimeEdit1)", app=True),
    m("window-times-swapped", "app/Unit1.cpp",
      "(field == plot::time_edit::time_edit1 ? form_.TimeEdit1 : form_.TimeEdit2)",
      "(field == plot::time_edit::time_edit1 ? form_.TimeEdit2 : form_.TimeEdit1)", app=True,
      equivalent="the interval is the same in either order"),
    m("window-label8-written-to-label10", "app/Unit1.cpp",
      "      case plot::label::label8:\n        return form_.Label8;",
      "      case plot::label::label8:\n        return form_.Label10;", app=True),
    m("window-label18-written-to-label17", "app/Unit1.cpp",
      "      case plot::label::label18:\n        return form_.Label18;",
      "      case plot::label::label18:\n        return form_.Label17;", app=True),
    m("window-label21-left-unwritten", "app/Unit1.cpp",
      "  void set_label_text(plot::label target, std::string_view text) override {\n",
      "  void set_label_text(plot::label target, std::string_view text) override {\n"
      "    if (target == plot::label::label21) return;\n", app=True),
    m("window-label12-written-once", "app/Unit1.cpp",
      "  void set_label_text(plot::label target, std::string_view text) override {\n",
      "  void set_label_text(plot::label target, std::string_view text) override {\n"
      "    if (target == plot::label::label12 && Label(target)->text() != \"Label12\") return;\n",
      app=True),
    m("window-result-runs-into-next-label", "app/Unit1.cpp",
      "label->SetSpaceAtRight(true);", "label->SetSpaceAtRight(false);", app=True),
    # The time fields' buttons: on both fields or neither, where the widest time fits beside
    # them, measured as the line edit draws it.
    m("window-time-edit2-without-buttons", "app/Unit1.cpp",
      "TimeEdit2->SetButtons(buttons);", "TimeEdit2->SetButtons(false);", app=True),
    m("time-edit-buttons-fit-measured-without-them", "app/platform/TTimeEdit.cpp",
      "return FittingFont(QAbstractSpinBox::UpDownArrows).has_value();",
      "return FittingFont(QAbstractSpinBox::NoButtons).has_value();", app=True),
    m("time-edit-fit-unrounded", "app/platform/TTimeEdit.cpp",
      "return std::lround(width) <= room;", "return width <= room;", app=True),
    # The palettes: a row's role, the dimmed icons, the context menu and its keys.
    # (The window's rows of colours are web/look.json's, the page's table too; look_table.h is
    # made from it.)
    m("palette-selected-text-in-selection-colour", LOOK,
      '{"role": "HighlightedText", "dusk": "#8f8f8f", "night": "#7a0800"}',
      '{"role": "HighlightedText", "dusk": "#1a2633", "night": "#7a0800"}', app=True),
    m("palette-icon-transparency-lost", PALETTE,
      "scaled[qBlue(pixel)], qAlpha(pixel));", "scaled[qBlue(pixel)], 255);", app=True),
    m("palette-icon-dimmed-to-the-background", PALETTE,
      "Luminance(colors.color(QPalette::WindowText))", "Luminance(colors.color(QPalette::Window))",
      app=True),
    m("menu-choices-not-exclusive", FORM, "    choices->addAction(action);\n", "", app=True),
    m("menu-shift-f10-with-other-modifiers", FORM,
      "key->modifiers() != Qt::ShiftModifier", "!(key->modifiers() & Qt::ShiftModifier)", app=True),
    m("menu-shift-f10-in-a-field-opens-the-palettes", FORM,
      "QCoreApplication::sendEvent(widget, &menu);", "QCoreApplication::sendEvent(this, &menu);",
      app=True),
    # The fitting: every size with whole words before any word is broken.
    m("fit-word-broken-before-a-smaller-size", FITTED,
      "  for (const QTextOption::WrapMode wrap :\n"
      "       {QTextOption::WordWrap, QTextOption::WrapAtWordBoundaryOrAnywhere}) {\n"
      "    for (const QFont& size : sizes) {",
      "  for (const QFont& size : sizes) {\n"
      "    for (const QTextOption::WrapMode wrap :\n"
      "         {QTextOption::WordWrap, QTextOption::WrapAtWordBoundaryOrAnywhere}) {", app=True),
    # What a screen reader hears of a caption.
    m("caption-with-a-value", ACCESSIBLE,
      "return named ? label->text() : QString();", "return label->text();", app=True),
    m("caption-relation-of-another-kind", ACCESSIBLE,
      "relations.append({buddy, QAccessible::Labelled});",
      "relations.append({buddy, QAccessible::Controlled});", app=True),
    # More of the window's: a colour row, a dropped call, a swapped argument, an inverted
    # condition, a wrong constant, each somewhere else.
    m("palette-night-button-text-on-button", LOOK,
      '{"role": "ButtonText", "dusk": "#8f8f8f", "night": "#7a0800"}',
      '{"role": "ButtonText", "dusk": "#8f8f8f", "night": "#100000"}', app=True),
    m("palette-rows-of-the-other-palette", PALETTE,
      "return palette == TPalette::Night ? colors.night : colors.dusk;",
      "return palette == TPalette::Dusk ? colors.night : colors.dusk;", app=True),
    m("palette-cursor-a-column-early", PALETTE,
      "QRect(cursor.left() + 5, cursor.top(), 1, cursor.height())",
      "QRect(cursor.left() + 4, cursor.top(), 1, cursor.height())", app=True),
    m("palette-cursor-in-the-selection-colour", PALETTE,
      "edit->palette().color(QPalette::Text));", "edit->palette().color(QPalette::Highlight));",
      app=True),
    m("palette-posted-change-left-for-later", PALETTE,
      "  QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);\n", "",
      app=True),
    m("palette-day-colours-not-given-back", PALETTE,
      "    QApplication::setPalette(state.day->colors);\n", "", app=True),
    m("palette-cursor-drawn-when-read-only", PALETTE,
      "if (edit->hasFocus() && !edit->isReadOnly()) {",
      "if (edit->hasFocus() || !edit->isReadOnly()) {", app=True),
    m("menu-opened-only-by-a-held-key", FORM,
      "if (!key->isAutoRepeat()) {\n    // Where", "if (key->isAutoRepeat()) {\n    // Where",
      app=True),
    m("menu-never-opens-twice", FORM, "  context_menu_open_ = false;\n", "", app=True),
    m("menu-checks-day-whatever-is-in-force", FORM,
      "action->setChecked(palette == CurrentPalette());",
      "action->setChecked(palette == TPalette::Day);", app=True),
    m("menu-by-key-at-the-control-s-corner", FORM,
      "cursor.isValid() ? cursor.center() : widget->rect().center()",
      "cursor.isValid() ? cursor.center() : QPoint(0, 0)", app=True,
      equivalent="every control of the window answers the cursor rectangle's query (QWidget's "
      "own answer is a bar down its middle), so the other branch is never taken"),
    m("menu-by-key-placed-from-the-window-s-corner", FORM,
      "widget->mapToGlobal(at)", "mapToGlobal(at)", app=True),
    m("rows-spaced-apart", FORM, "  rows->setSpacing(0);\n", "", app=True),
    m("label-drawn-in-its-background-colour", "app/platform/TLabel.cpp",
      "palette().color(group, foregroundRole())", "palette().color(group, backgroundRole())",
      app=True),
    m("label-space-at-right-added", "app/platform/TLabel.cpp",
      "box.rwidth() -= ", "box.rwidth() += ", app=True),
    m("label-name-change-for-unnamed-labels", "app/platform/TLabel.cpp",
      "QAccessible::isActive() && !accessibleName().isEmpty()",
      "QAccessible::isActive() && accessibleName().isEmpty()", app=True),
    m("window-named-by-its-object-name", ACCESSIBLE,
      "return widget()->windowTitle();", "return widget()->objectName();", app=True),
    m("row-heard-as-a-pane", ACCESSIBLE,
      "return new QAccessibleWidget(widget, QAccessible::Grouping);",
      "return new QAccessibleWidget(widget, QAccessible::Pane);", app=True),
    m("fit-three-steps", FITTED, "for (int step = 0; step <= kSteps; ++step)",
      "for (int step = 0; step < kSteps; ++step)", app=True),
    m("fit-lines-a-third-down", FITTED,
      "const qreal top = (box_.height() - height) / 2;",
      "const qreal top = (box_.height() - height) / 3;", app=True),
    m("fit-full-height-refused", FITTED,
      "return inside && height <= box_.height();", "return inside && height < box_.height();",
      app=True),
    m("error-box-message-as-rich-text", "app/platform/TExceptionDialog.cpp",
      "  box.setTextFormat(Qt::PlainText);\n", "", app=True),
    m("error-box-shows-40-at-each-end", "app/platform/TExceptionDialog.cpp",
      "constexpr qsizetype kShownEnd = 50;", "constexpr qsizetype kShownEnd = 40;", app=True),
    m("field-default-length-limit", "app/platform/TEdit.cpp", "  setMaxLength(MaxLength);\n", "",
      app=True),
    m("caption-of-edit7-given-to-edit6", "app/Unit1.cpp",
      "Label15->setBuddy(Edit7);", "Label15->setBuddy(Edit6);", app=True),
    m("time-field-without-wrapping", "app/platform/TTimeEdit.cpp",
      "  setWrapping(true);\n", "", app=True),
    m("time-edit-fit-for-hour-0-only", "app/platform/TTimeEdit.cpp",
      "    for (int hour = 1; hour < 24; ++hour) {", "    for (int hour = 1; hour < 1; ++hour) {",
      app=True),
    # The floating-point guard: each of the caller's bits it must clear, and what it must give
    # back.
    m("guard-sse-rounding-kept", "plot/fp_environment.cpp",
      "(saved_sse_ & ~(sse_rounding_mask | sse_flush_to_zero | sse_denormals_are_zero))",
      "(saved_sse_ & ~(sse_flush_to_zero | sse_denormals_are_zero))"),
    m("guard-daz-kept", "plot/fp_environment.cpp",
      "(saved_sse_ & ~(sse_rounding_mask | sse_flush_to_zero | sse_denormals_are_zero))",
      "(saved_sse_ & ~(sse_rounding_mask | sse_flush_to_zero))"),
    m("guard-ftz-kept", "plot/fp_environment.cpp",
      "(saved_sse_ & ~(sse_rounding_mask | sse_flush_to_zero | sse_denormals_are_zero))",
      "(saved_sse_ & ~(sse_rounding_mask | sse_denormals_are_zero))"),
    m("guard-traps-kept", "plot/fp_environment.cpp",
      ") |\n      sse_exception_masks;", ");"),
    m("guard-sse-rounding-not-restored", "plot/fp_environment.cpp",
      "  set_sse_control_status(saved_sse_);\n}",
      "  set_sse_control_status((saved_sse_ & ~sse_rounding_mask) | (sse_control_status() & 0x3F));\n}"),
    m("guard-flags-raised-kept", "plot/fp_environment.cpp",
      "  set_sse_control_status(saved_sse_);\n}",
      "  set_sse_control_status(saved_sse_ | (sse_control_status() & 0x3F));\n}"),
]


# The page's: run against its whole suite in Chromium, then the checks of every engine.
FIT = "web/fit.js"
PAGE_PALETTE = "web/palette.js"
TIME_FIELD = "web/time-field.js"
WEB_MUTANTS = [
    m("page-time-fields-fitted-for-the-narrowest-hour", FIT,
      "atHours.indexOf(Math.max(...atHours))", "atHours.indexOf(Math.min(...atHours))", web=True),
    m("page-plain-f10-opens-the-switch", PAGE_PALETTE,
      "(event.key === 'F10' && event.shiftKey)", "event.key === 'F10'", web=True),
    m("page-fit-word-broken-before-a-smaller-size", FIT,
      "['normal', 'anywhere'].flatMap((wrap) => SHARES.map((share) => ({ wrap, share })))",
      "SHARES.flatMap((share) => ['normal', 'anywhere'].map((wrap) => ({ wrap, share })))",
      web=True),
    m("page-fit-full-height-refused", FIT,
      "text.offsetHeight <= label.clientHeight", "text.offsetHeight < label.clientHeight",
      web=True),
    m("page-fit-no-smallest-size", FIT, "SHARES.map((share) => ({ wrap, share }))",
      "SHARES.slice(0, -1).map((share) => ({ wrap, share }))", web=True),
    m("page-time-fit-falls-back-to-the-largest", FIT,
      "?? SHARES.at(-1);", "?? SHARES[0];", web=True),
    m("page-core-not-warmed", "web/passplot.js",
      "run < 2; run += 1", "run < 0; run += 1", web=True),
    m("page-point-taken-for-the-separator", "web/passplot.js",
      "/^[0-9 +\\-eE]*$/", "/^[0-9 +\\-eE.]*$/", web=True),
    m("page-first-frame-before-the-window-is-whole", "web/first-frame.js",
      "if (document.getElementById('Button1') || document.readyState !== 'loading') {", "if (true) {",
      web=True),
    m("page-second-time-not-past-midnight", "web/first-frame.js",
      "const inDay = minute % (24 * 60);", "const inDay = minute;", web=True),
    m("page-emptied-time-left-empty", TIME_FIELD,
      "    if (!field.value) field.value = field.dataset.last;\n", "", web=True),
    m("page-day-of-1400-minutes", TIME_FIELD,
      "return minuteOf(field) / MINUTES_PER_DAY;", "return minuteOf(field) / 1400;", web=True),
    m("page-tab-kept-in-the-switch", PAGE_PALETTE,
      "(event.key === 'Escape' || event.key === 'Tab')", "event.key === 'Escape'", web=True),
    m("page-focus-given-back-to-the-switch", PAGE_PALETTE,
      "if (!group.contains(event.target)) before = event.target;", "before = event.target;",
      web=True),
    m("page-dark-preference-gives-night", PAGE_PALETTE,
      "darkScheme.matches ? 'dusk' : 'day'", "darkScheme.matches ? 'night' : 'day'", web=True),
    m("page-choice-not-kept-in-the-address", PAGE_PALETTE,
      "      address.searchParams.set('palette', chosen);\n", "", web=True),
    m("page-night-selection-in-the-text-colour", LOOK,
      '{"role": "--selection", "dusk": "Highlight", "night": "Highlight"}',
      '{"role": "--selection", "dusk": "Highlight", "night": "Text"}', web=True),
    m("page-focus-ring-outside-the-control", "web/palette.css",
      "  outline-offset: -2px;", "  outline-offset: 2px;", web=True),
    m("page-error-box-ok-not-focused", "web/error-box.js",
      "  dialog.querySelector('.ok').focus();\n", "", web=True),
    m("page-no-language-gives-english", "web/language.js",
      "  return DEFAULT_LANGUAGE;\n}", "  return 'en-US';\n}", web=True),
    m("page-error-message-without-its-full-stop", "web/error-box.js",
      "textContent = withFullStop(message);", "textContent = message;", web=True),
]
MUTANTS += WEB_MUTANTS


# The window's tests in Qt Test on the offscreen platform: seconds, where the rest takes minutes.
WINDOW_QT_TESTS = ("^(window_test|window_test_scale_2|time_edit_test|accessibility_test|"
                   "palette_test|text_fit_test_.*|locale_test_.*)$")


def run(command, cwd, env=None, quiet=True):
    return subprocess.run(command, cwd=cwd, env=env, text=True,
                          stdout=subprocess.PIPE if quiet else None,
                          stderr=subprocess.STDOUT if quiet else None)


def failing_tests(output):
    """The names of the failed tests in GoogleTest's or Qt Test's output; "some test" if none
    can be told."""
    names = set()
    listing = False
    for line in output.splitlines():
        # ctest's list at the end: "\t 12 - palette_test (Failed)".
        listing = listing or line.startswith("The following tests FAILED:")
        if listing and " - " in line:
            names.add(line.split(" - ", 1)[1].rsplit(" (", 1)[0])
        if line.startswith("[  FAILED  ] ") and "," not in line and "listed below" not in line:
            names.add(line.split()[3])
        elif line.startswith("FAIL!  : "):
            # "Class::function(row) message"; a row's name may hold parentheses of its own.
            rest = line[len("FAIL!  : "):]
            depth, end = 0, None
            for i, c in enumerate(rest):
                if c == "(":
                    depth += 1
                elif c == ")":
                    depth -= 1
                    if depth == 0:
                        end = i + 1
                        break
                elif c == " " and depth == 0:
                    end = i
                    break
            names.add(rest[:end])
    return names or {"some test"}


def mutated(tree, mutant):
    """Applies mutant to its file in tree; returns the file's path and its original text."""
    path = os.path.join(tree, mutant.path)
    with open(path, encoding="utf-8") as f:
        original = f.read()
    text = original
    for old, new in mutant.edits:
        if text.count(old) != 1:
            sys.exit(f"{mutant.name}: {old!r} is not in {mutant.path} exactly once")
        text = text.replace(old, new)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return path, original


def page_failures(tree, page, baseline, first_only):
    """The tests of the page that fail, bar those in baseline: the suite in Chromium (stopping at
    its first failure when first_only), then, if it passes, every engine's checks."""
    web = os.path.join(tree, "tests", "web")
    env = dict(os.environ, PASSPLOT_PAGE_DIR=page, PASSPLOT_WEB_PORT="8641",
               PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD="1")
    command = ["npx", "playwright", "test", "--reporter=line", "--workers=3"]
    if baseline["page"]:
        command += ["--grep-invert", "|".join(re.escape(t) for t in sorted(baseline["page"]))]
    if first_only:
        command.append("--max-failures=1")
    result = run(command, web, env)
    # The list after "N failed": "    [ru-RU] › file.test.js:12:3 › describe › title ─────".
    failed = {line.rstrip(" ─").split(" › ")[-1].strip()
              for line in result.stdout.splitlines()
              if line.startswith("    [") and " › " in line}
    if result.returncode != 0 and not failed:
        failed = {"the page's suite (no test named)"}
    page_failed = failed - baseline["page"]
    if page_failed and first_only:
        # Those tests once more: a test that passes on its second run (a timeout on a loaded
        # machine) has caught nothing.
        again = run(["npx", "playwright", "test", "--reporter=line", "--workers=3", "--grep",
                     "|".join(re.escape(t) for t in sorted(page_failed))], web, env)
        page_failed = {line.rstrip(" ─").split(" › ")[-1].strip()
                       for line in again.stdout.splitlines()
                       if line.startswith("    [") and " › " in line} & page_failed
        if page_failed:
            return page_failed, set()
    engines = os.environ.get("PASSPLOT_WEB_ENGINES", "chromium firefox webkit").split()
    result = run(["node", "--test", "--test-reporter=tap",
                  *[f"engines/{e}.check.js" for e in engines]], web, env)
    checks = {match.group(1).strip() for match in
              re.finditer(r"^\s*not ok \d+ - (.*?)(?: # .*)?$", result.stdout, re.M)}
    return page_failed, checks - baseline["engines"]


def run_page_mutants(mutants, source, tree, scratch, core):
    """Runs each of the page's mutants (see the module's comment); returns those that survived."""
    web = os.path.join(tree, "tests", "web")
    modules = os.path.join(source, "tests", "web", "node_modules")
    if not os.path.isdir(modules):
        sys.exit("no tests/web/node_modules: npm ci in tests/web first")
    if not os.path.exists(os.path.join(web, "node_modules")):
        os.symlink(modules, os.path.join(web, "node_modules"))
    if not os.path.exists(os.path.join(core, "passplot-core.wasm")):
        sys.exit(f"no page core in {core}: cmake --workflow --preset web, or --core DIR")
    # The page's suite serves the tree's web/ (tests/web/server.js), which holds the core where
    # the web preset's build puts it; the copy of the tracked files does not.
    for name in ("passplot-core.js", "passplot-core.wasm"):
        shutil.copyfile(os.path.join(core, name), os.path.join(tree, "web", name))
    # The page where the web preset builds it, beside its core (the update tests make the next
    # version from ../web/core of the page's folder).
    page = os.path.join(scratch, "build-web", "page")
    os.makedirs(os.path.join(scratch, "build-web", "web"), exist_ok=True)
    shutil.copytree(core, os.path.join(scratch, "build-web", "web", "core"), dirs_exist_ok=True)
    version = re.search(r"set\(PASSPLOT_VERSION\s+([0-9.]+)",
                        open(os.path.join(tree, "CMakeLists.txt"), encoding="utf-8").read())[1]

    def build_page():
        shutil.rmtree(page, ignore_errors=True)
        return run([sys.executable, os.path.join(tree, "web", "build.py"), "--core", core,
                    "--version", version, "--output", page], tree).returncode == 0

    if not build_page():
        sys.exit("the true page does not build")
    baseline = {"page": set(), "engines": set()}
    page_failed, checks = page_failures(tree, page, baseline, first_only=False)
    baseline = {"page": page_failed, "engines": checks}
    print("the true page fails: " + (", ".join(sorted(page_failed | checks)) or "nothing"),
          flush=True)

    survived = []
    for mutant in mutants:
        path, original = mutated(tree, mutant)
        try:
            if not build_page():
                verdict, caught_by = "does not build", []
            else:
                page_failed, checks = page_failures(tree, page, baseline, first_only=True)
                caught_by = sorted(page_failed) + sorted(checks)
                verdict = "killed" if caught_by else "SURVIVED"
        finally:
            with open(path, "w", encoding="utf-8") as f:
                f.write(original)
        if verdict != "killed":
            survived.append(mutant.name)
        print(f"{verdict:15} {mutant.name}", flush=True)
        if caught_by:
            shown = caught_by[:4] + ([f"{len(caught_by) - 4} more"] if len(caught_by) > 4 else [])
            print("                by " + ", ".join(shown), flush=True)
    return survived


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("names", nargs="*", help="mutants to run (default: all)")
    parser.add_argument("--app", action="store_true", help="also the window's mutants")
    parser.add_argument("--keep", metavar="DIR", help="scratch folder to use and keep")
    parser.add_argument("--list", action="store_true", help="list the mutants and stop")
    parser.add_argument("--web", action="store_true", help="also the page's mutants")
    parser.add_argument("--core", metavar="DIR",
                        help="the page's core (default: build-web/web/core of this tree)")
    args = parser.parse_args()

    mutants = [x for x in MUTANTS if (args.app or not x.app) and (args.web or not x.web)
               and (args.list or not x.equivalent)]
    if args.names:
        unknown = set(args.names) - {x.name for x in MUTANTS}
        if unknown:
            sys.exit("unknown mutants: " + ", ".join(sorted(unknown)))
        by_name = {x.name: x for x in MUTANTS}
        mutants = [by_name[name] for name in dict.fromkeys(args.names)]  # in the order named
    if args.list:
        for x in mutants:
            print(x.name + (" (equivalent: " + x.equivalent + ")" if x.equivalent else ""))
        return 0

    source = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    scratch = args.keep or tempfile.mkdtemp(prefix="passplot-mutants-")
    tree = os.path.join(scratch, "src")
    build = os.path.join(scratch, "build")
    # The tracked files as they stand in the work tree; a kept folder is brought up to date.
    files = run(["git", "ls-files", "-z"], source).stdout.split("\0")
    for name in filter(None, files):
        target = os.path.join(tree, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(os.path.join(source, name), "rb") as f:
            content = f.read()
        if not os.path.exists(target) or open(target, "rb").read() != content:
            with open(target, "wb") as f:
                f.write(content)
    survived = []
    page_mutants = [x for x in mutants if x.web]
    if page_mutants:
        core = args.core or os.path.join(source, "build-web", "web", "core")
        survived += run_page_mutants(page_mutants, source, tree, scratch, core)
    mutants = [x for x in mutants if not x.web]
    if not mutants:
        print(f"{len(page_mutants) - len(survived)} of {len(page_mutants)} killed")
        return 1 if survived else 0

    want_app = any(x.app for x in mutants)
    configure = ["cmake", "-S", tree, "-B", build, "-DPASSPLOT_BENCH=OFF",
                 "-DPASSPLOT_APP=" + ("ON" if want_app else "OFF")]
    if want_app:
        configure.append("-DCMAKE_BUILD_TYPE=Release")  # the release build's tests
    if run(configure, scratch).returncode != 0:
        sys.exit("configure failed")

    offscreen = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C", LANG="C")
    # ctest gives each test its own platform, locale and display; the core's tests run bare.
    env_of = lambda command: None if command[0] == "ctest" else offscreen  # noqa: E731
    core = (["passplot_plot_tests"], [[os.path.join(build, "tests/plot/passplot_plot_tests")]])
    # Every test of the build, through ctest (which sets each test's own locale, palette and
    # display): the window's Qt tests, then, if they all pass, everything else.
    # A test that fails once and passes when run again (a display or a timing under a loaded
    # machine) is not taken for a caught fault: a real one fails both times.
    ctest = ["ctest", "--test-dir", build, "--parallel", "3", "--output-on-failure",
             "--repeat", "until-pass:2"]
    window = (["all"], [ctest + ["-R", WINDOW_QT_TESTS], ctest + ["-E", WINDOW_QT_TESTS]])

    def tests_of(mutant):
        return window if mutant.app else core

    # The true code first: every test it runs must pass.
    for targets, commands in ({tests_of(x)[0][0]: tests_of(x) for x in mutants}).values():
        if run(["cmake", "--build", build, "--parallel", "3", "--target", *targets],
               scratch).returncode != 0:
            sys.exit("the true code does not build")
        for command in commands:
            if run(command, scratch, env_of(command)).returncode != 0:
                sys.exit("the true code fails its tests: " + " ".join(command))
        print("the true code passes " + targets[0] + "'s tests", flush=True)

    for mutant in mutants:
        path, original = mutated(tree, mutant)
        try:
            targets, commands = tests_of(mutant)
            built = run(["cmake", "--build", build, "--parallel", "3", "--target", *targets],
                        scratch)
            if built.returncode != 0:
                verdict = "does not build"
            else:
                caught_by = []
                for command in commands:
                    if caught_by and command[0] == "ctest":
                        break  # the window's Qt tests caught it: the rest is not needed
                    result = run(command, scratch, env_of(command))
                    if result.returncode < 0:
                        running = [line.split()[-1] for line in result.stdout.splitlines()
                                   if line.startswith(("[ RUN      ]", "QDEBUG", "PASS   :"))]
                        where = running[-1] if running else os.path.basename(command[-1])
                        caught_by.append(f"{where} crashing (signal {-result.returncode})")
                    elif result.returncode != 0:
                        caught_by += sorted(failing_tests(result.stdout))
                verdict = "killed" if caught_by else "SURVIVED"
        finally:
            with open(path, "w", encoding="utf-8") as f:
                f.write(original)
            # The restored file must be rebuilt even if its time stamp did not move on.
            os.utime(path)
        if verdict != "killed":
            survived.append(mutant.name)
        print(f"{verdict:15} {mutant.name}", flush=True)
        if verdict == "killed":
            shown = caught_by[:4] + ([f"{len(caught_by) - 4} more"] if len(caught_by) > 4 else [])
            print("                by " + ", ".join(shown), flush=True)

    if not args.keep:
        shutil.rmtree(scratch)
    total = len(mutants) + len(page_mutants)
    print(f"{total - len(survived)} of {total} killed")
    return 1 if survived else 0


if __name__ == "__main__":
    sys.exit(main())
