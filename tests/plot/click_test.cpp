// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/click.h"

#include <gtest/gtest.h>

#include <array>
#include <cfenv>
#include <string>
#include <vector>

#include "memory_form.h"
#include "plot/conversion_error.h"

namespace {

using plot::edit;
using plot_test::memory_form;

const std::string over = "-9.22337203685478E18";

using texts = std::vector<std::string>;

// The texts the click writes on the window's defaults, Label12 first.
const texts defaults(plot_test::default_results.begin(), plot_test::default_results.end());

TEST(Click, ReadsAndWritesInItsFixedOrder) {
  memory_form form;
  plot::click(form, {"."});
  const auto& labels = plot_test::write_order_names;  // Label12, Label14, ...
  texts expected = {"Edit1", "Edit2", "Edit3", "Edit4", "TimeEdit2", "TimeEdit1", "Edit5", "Edit6"};
  expected.insert(expected.end(), labels.begin(), labels.begin() + 4);
  expected.push_back("Edit7");
  expected.insert(expected.end(), labels.begin() + 4, labels.end());
  EXPECT_EQ(expected, form.log);
}

// A caller's floating-point settings, which the click sets aside while it runs: a rounding
// mode, and exceptions that trap instead of giving NaN or infinity (glibc's extension).
struct caller_environment {
  const char* name;
  int rounding;
  int traps;
};

const caller_environment callers[] = {
    {"caller rounding to nearest", FE_TONEAREST, 0},
    {"caller rounding upward", FE_UPWARD, 0},
    {"caller rounding downward", FE_DOWNWARD, 0},
    {"caller rounding toward zero", FE_TOWARDZERO, 0},
#if defined(__GLIBC__)
    {"caller trapping invalid operations, divisions by zero and overflows", FE_TONEAREST,
     FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW},
#endif
};

// Clicks from inside the caller's environment; the test's own one comes back after.
void click_from(const caller_environment& caller, memory_form& form) {
  struct restore {
    int rounding = std::fegetround();
    ~restore() {
#if defined(__GLIBC__)
      fedisableexcept(FE_ALL_EXCEPT);
#endif
      std::feclearexcept(FE_ALL_EXCEPT);
      std::fesetround(rounding);
    }
  } saved;
  std::feclearexcept(FE_ALL_EXCEPT);
  std::fesetround(caller.rounding);
#if defined(__GLIBC__)
  if (caller.traps != 0) {
    feenableexcept(caller.traps);
  }
#endif
  plot::click(form, {"."});
}

struct click_case {
  const char* name;
  std::array<std::string, 7> edits;
  std::array<int, 4> times;  // hours and minutes of TimeEdit1, then of TimeEdit2
  texts expected;  // Label12, Label14, Label8, Label10, Label20, Label21, Label17, Label18
};

TEST(Click, ComputesEachLabel) {
  const click_case cases[] = {
      {"defaults, the worked example",
       {"30", "100", "28", "98", "45", "13", "20"},
       {16, 39, 16, 41},
       defaults},
      {"second worked example",
       {"10", "100", "11", "88", "0", "12", "20"},
       {10, 0, 10, 3},
       {"12", "3", "24", "27", "10", "14", "-80", "80"}},
      {"times in the other order give the same interval",
       {"30", "100", "28", "98", "45", "13", "20"},
       {16, 41, 16, 39},
       defaults},
      {"a negative set distance swaps the changes",
       {"30", "100", "28", "98", "45", "13", "-20"},
       {16, 39, 16, 41},
       {"9", "44", "16", "10", "15", "11", "-54", "144"}},
      {"a set distance of ten times the own speed keeps the own course",
       {"30", "100", "28", "98", "45", "13", "130"},
       {16, 39, 16, 41},
       {"9", "44", "16", "10", "0", "26", "45", "45"}},
      {"both observations at one point",
       {"30", "100", "30", "100", "45", "13", "20"},
       {16, 39, 16, 41},
       {over, over, over, over, "11", "15", "-36", "126"}},
      {"an interval of no minutes",
       {"30", "100", "28", "98", "45", "13", "20"},
       {16, 39, 16, 39},
       {"9", "44", over, over, "11", "15", "-36", "126"}},
      {"own speed 0",
       {"30", "100", "28", "98", "45", "0", "20"},
       {16, 39, 16, 41},
       {"0", "44", "89", "12", "-2", "2", over, over}},  // the relative motion is the target's
      {"set distance beyond the own speed",
       {"30", "100", "28", "98", "45", "13", "140"},
       {16, 39, 16, 41},
       {"9", "44", "16", "10", "-1", "27", over, over}},
      {"target speed exactly 0",
       {"0", "0", "90", "100", "0", "-300", "20"},
       {16, 39, 16, 41},
       {"0", "90", over, "0", "-302", "-298", "-90", "90"}},
      {"a set distance beyond the double range",
       {"30", "100", "28", "98", "45", "13", "1e400"},
       {16, 39, 16, 41},
       {"9", "44", "16", "10", over, over, over, over}},
      {"an own speed beyond the double range",
       {"30", "100", "28", "98", "45", "-1e400", "20"},
       {16, 39, 16, 41},
       {over, "44", over, over, over, over, "-45", "135"}},  // arccos(2 / -inf) is 90
      {"a negative own speed gives a positive passing distance",
       {"30", "100", "28", "98", "45", "-13", "20"},
       {16, 39, 16, 41},
       {"9", "44", "113", "23", "-15", "-11", "-54", "144"}},
      // Own speed 0.5 and a set distance of 1e-19: the sum and the difference are 0.5 +- 1e-19,
      // apart in extended (whose ulp at 0.5 is 2^-64, about 5.4e-20), both 0.5 in double.
      {"the speed changes round from extended",
       {"30", "100", "28", "98", "45", ".5", "1e-18"},
       {16, 39, 16, 41},
       {"0", "44", "87", "12", "0", "1", "-45", "135"}},
      // The rows below meet an exact half. Each is the side that the step-by-step extended
      // computation gives, checked apart from this code with every extended step done in
      // 113-bit arithmetic and rounded to 64 bits, the sines, cosines and arc tangents taken
      // in 113 bits and rounded too: they agree with the C library's to the last bit here.
      //
      // Relative motion 0.5 north in 12 minutes: v is exactly 0.5, and with no own motion the
      // target's speed norm(0.5, 3e-17) is exactly 0.5 (the square of the ratio vanishes
      // beside 1), a tie that goes to 0; with the steps rounded upward it comes out at 1.
      {"a target speed of exactly 0.5",
       {"0", "0", "0", "1", "0", "0", "20"},
       {10, 0, 10, 12},
       {"0", "0", "0", "0", "-2", "2", over, over}},
      // A move of norm(-4.33, -2.5) = 5 in 12 minutes: the target's speed is exactly 2.5 only
      // while norm keeps its ratio in extended; a double ratio puts it just above.
      {"a target speed of exactly 2.5",
       {"60", "5", "0", "0", "0", "0", "20"},
       {10, 0, 10, 12},
       {"0", "60", "60", "2", "-2", "2", over, over}},
      // 3 * sin(45 deg) and 3 * cos(45 deg) from the radian product rounded to double: the
      // speed is exactly 1.5, which goes to 2. From the unrounded product it is just below.
      {"a target speed of exactly 1.5",
       {"0", "0", "45", "3", "0", "0", "20"},
       {10, 0, 10, 12},
       {"0", "45", "45", "2", "-2", "2", over, over}},
      // The target's course is exactly 52.5 degrees with s / 10 in extended, a tie that goes
      // to 52; with s / 10 rounded to double it comes out above.
      {"a target course of exactly 52.5 degrees",
       {"30", "1", "45", "1", "0", "0", "20"},
       {10, 0, 10, 5},
       {"0", "52", "52", "0", "-2", "2", over, over}},
      // Each row below changes its texts if one of the rounding points changes: a value kept
      // in extended where it is stored to double, or rounded to double where it goes on in
      // extended. They were found by searching, next to the inputs where a label turns to
      // the next integer, for inputs where the changed code and this code differ; the
      // independent computation described above gives the same texts.
      {"a bearing at passing of exactly 170.5 degrees (dx, s and u stored; dx / s in long "
       "double)",
       {"13.65356306356111", "50", "40", "45", "120", "7", "35"},
       {10, 0, 10, 7},
       {"7", "170", "32", "21", "4", "10", "60", "180"}},
      {"a passing distance 2 ulps above 11.5 (dy stored)",
       {"75", "30", "80", "20.195187320901223", "10", "20", "100"},
       {10, 0, 10, 4},
       {"12", "55", "32", "12", "10", "30", "-50", "70"}},
      {"a bearing at passing of exactly 58.5 degrees (s, u and Peleng_rasx stored)",
       {"30", "100", "28", "98", "30.44261374464363", "-13", "20"},
       {16, 39, 16, 41},
       {"7", "58", "105", "24", "-15", "-11", "-68", "129"}},
      {"a target speed of exactly 12.5 (the own x1 stored, and u)",
       {"20", "50", "28.678639152439974", "45", "120", "7", "35"},
       {10, 0, 10, 7},
       {"6", "151", "2", "12", "4", "10", "60", "180"}},
      {"a target speed of exactly 107.5 (the own y1 and the target's y2 stored)",
       {"30", "100", "28", "65.378662736173368", "45", "13", "20"},
       {16, 39, 16, 41},
       {"13", "11", "27", "108", "11", "15", "-36", "126"}},
      {"a passing distance of exactly 6.5 (D_rasx stored)",
       {"20", "50", "40", "45", "114.832970905472", "7", "35"},
       {10, 0, 10, 7},
       {"6", "158", "23", "19", "4", "10", "55", "175"}},
      // 7 - 2.4999999999999996 is 4.5 + 2^-51 in extended, which rounds to 5; in double it
      // would be a tie between 4.5 and its neighbour, giving 4.5 and then 4.
      {"a speed change just above 4.5 (Label20 from extended)",
       {"20", "50", "40", "45", "120", "7", "24.999999999999996"},
       {10, 0, 10, 7},
       {"7", "163", "22", "18", "5", "9", "51", "189"}},
      // The course changes are -38.5 - 3e-17 and 128.5 + 3e-17 in extended: in double
      // both would be exact halves.
      {"course changes just beyond -38.5 and 128.5 (d_zad stored; d_zad / D1, Label17 and "
       "Label18 in extended)",
       {"30", "100", "28", "98", "45", "13", "14.716417789827874"},
       {16, 39, 16, 41},
       {"9", "44", "16", "10", "12", "14", "-39", "129"}},
  };
  for (const click_case& row : cases) {
    for (const caller_environment& caller : callers) {
      SCOPED_TRACE(testing::Message() << row.name << ", " << caller.name);
      memory_form form;
      form.edits = row.edits;
      form.times = {plot_test::at(row.times[0], row.times[1]),
                    plot_test::at(row.times[2], row.times[3])};
      click_from(caller, form);
      EXPECT_EQ(row.expected, form.texts());
    }
  }
}

TEST(Click, WritesTheOverflowTextWithTheSeparator) {
  memory_form form;
  form[edit::edit3] = "30";
  form[edit::edit4] = "100";
  plot::click(form, {","});
  EXPECT_EQ("-9,22337203685478E18", form.texts().front());
}

TEST(Click, ReadsWithTheSeparatorItIsGiven) {
  memory_form form;
  form[edit::edit6] = "13,0";
  plot::click(form, {","});
  EXPECT_EQ(defaults, form.texts());

  form[edit::edit6] = "13.0";
  form.writes.clear();
  EXPECT_THROW(plot::click(form, {","}), plot::conversion_error);
  EXPECT_TRUE(form.writes.empty());
}

struct failure_case {
  edit field;
  std::string text;
  std::size_t labels_written;
};

TEST(Click, StopsAtTheFirstBadFieldKeepingTheLabelsWritten) {
  const failure_case cases[] = {
      {edit::edit1, "", 0},  {edit::edit2, "x", 0},      {edit::edit3, "1,5", 0},
      {edit::edit4, "+", 0}, {edit::edit5, "1e5000", 0}, {edit::edit6, " - 1", 0},
      {edit::edit7, "", 4},  {edit::edit7, "20 kb", 4},
  };
  for (const failure_case& row : cases) {
    SCOPED_TRACE(testing::Message()
                 << "Edit" << static_cast<int>(row.field) + 1 << " \"" << row.text << "\"");
    memory_form form;
    form[row.field] = row.text;
    try {
      plot::click(form, {"."});
      ADD_FAILURE() << "no error";
    } catch (const plot::conversion_error& error) {
      EXPECT_EQ("'" + row.text + "' is not a valid floating point value", error.what());
    }
    ASSERT_EQ(row.labels_written, form.writes.size());
    EXPECT_EQ(texts(defaults.begin(), defaults.begin() + row.labels_written), form.texts());
  }
}

TEST(Click, SameFieldsSameTextsEveryTime) {
  memory_form form;
  form[edit::edit7] = "";
  EXPECT_THROW(plot::click(form, {"."}), plot::conversion_error);
  form[edit::edit7] = "20";
  for (int i = 0; i < 3; ++i) {
    form.writes.clear();
    plot::click(form, {"."});
    EXPECT_EQ(defaults, form.texts());
  }
}

// WebAssembly's floating point has one rounding mode and no flags: no environment of a
// caller's to set aside there.
#if !defined(__EMSCRIPTEN__)
TEST(Click, RestoresTheCallersFloatingPointEnvironment) {
  std::feclearexcept(FE_ALL_EXCEPT);
  const int saved = std::fegetround();
  std::fesetround(FE_UPWARD);
  memory_form form;
  form[edit::edit3] = "30";
  form[edit::edit4] = "100";  // 0/0 inside
  plot::click(form, {"."});
  EXPECT_EQ(FE_UPWARD, std::fegetround());
  EXPECT_EQ(0, std::fetestexcept(FE_INVALID));
  // Rounding upwards outside does not change what the click computes.
  EXPECT_EQ((texts{over, over, over, over, "11", "15", "-36", "126"}), form.texts());
  std::fesetround(saved);
}
#endif

}  // namespace
