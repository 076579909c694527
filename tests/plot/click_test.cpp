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
#include "tests/plot/click_cases.h"

namespace {

using plot::edit;
using plot_test::defaults;
using plot_test::memory_form;
using plot_test::over;
using plot_test::texts;

// The form logs reads and writes in one sequence, so the expected list pins how they interleave:
// TimeEdit2 is read before TimeEdit1, and Edit7 only after the first four labels are written. A
// bad Edit7 therefore leaves exactly those four labels behind.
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
  // A mask of FE_ exception bits; 0 enables no trap.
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
  // Takes the rounding mode when constructed and puts it back in the destructor, so the test's
  // environment also returns when the click throws.
  struct restore {
    int rounding = std::fegetround();
    ~restore() {
#if defined(__GLIBC__)
      // Traps go off before anything else is restored, so the remaining steps and the test's own
      // arithmetic run without them.
      fedisableexcept(FE_ALL_EXCEPT);
#endif
      std::feclearexcept(FE_ALL_EXCEPT);
      std::fesetround(rounding);
    }
  } saved;
  // Flags are cleared before the traps go on: on the x87 a flag already raised would trap at the
  // next floating-point instruction once its exception is unmasked.
  std::feclearexcept(FE_ALL_EXCEPT);
  std::fesetround(caller.rounding);
#if defined(__GLIBC__)
  if (caller.traps != 0) {
    feenableexcept(caller.traps);
  }
#endif
  plot::click(form, {"."});
}

// Runs each row under each caller environment and expects the same eight texts, so a result that
// depends on the caller's rounding or traps fails with both names in the trace.
TEST(Click, ComputesEachLabel) {
  for (const plot_test::click_case& row : plot_test::click_cases) {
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
  // Edit3 and Edit4 now equal the defaults of Edit1 and Edit2, so both observations coincide and
  // Label12, the first text written, is the overflow text.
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
  // Emptied so that the check below sees only the second click, which must fail at Edit6 before
  // any label is written.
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
  // "1,5" fails because the separator here is a point. "1e5000" is refused, while the click's
  // table accepts 1e4900 as an infinity.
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
    // Fatal, so the texts are compared only when the count is right; a mismatch also ends the
    // remaining rows.
    ASSERT_EQ(row.labels_written, form.writes.size());
    EXPECT_EQ(texts(defaults.begin(), defaults.begin() + row.labels_written), form.texts());
  }
}

TEST(Click, SameFieldsSameTextsEveryTime) {
  memory_form form;
  // The first click fails halfway, after four labels, so anything it left behind would show in the
  // three full clicks that follow.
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
  // Starts with no flags raised, so FE_INVALID found after the click could only have leaked from
  // it.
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
