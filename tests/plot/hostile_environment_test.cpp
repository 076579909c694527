// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The click and the reading of numbers from inside every state a host process can leave
// behind: the floating-point unit's rounding, flushing, precision and traps, and MPFR's
// exponent range, flags, default precision and rounding. Each gives the texts and the bits
// of a clean run, and leaves the state exactly as it found it, read from the registers
// themselves and from MPFR.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <mpfr.h>

#include "click_line.h"
#include "fp_registers.h"
#include "memory_form.h"
#include "plot/click.h"
#include "plot/conversion_error.h"
#include "plot/extended.h"
#include "plot/number.h"
#include "seeded_clicks.inc"
#include "tests/plot/click_cases.h"

namespace {

// What a caller's state is made of on this machine, read directly.
struct caller_state {
#if defined(__x86_64__)
  std::uint16_t x87_control = 0;
  std::uint16_t x87_flags = 0;  // the x87 status word's exception flags
  std::uint32_t sse = 0;        // MXCSR: flags, masks, rounding, flush-to-zero, denormals-are-zero
#elif defined(__aarch64__)
  std::uint64_t fpcr = 0;
  std::uint64_t fpsr = 0;
#endif
  mpfr_exp_t emin = 0;
  mpfr_exp_t emax = 0;
  mpfr_flags_t mpfr_flags = 0;
  mpfr_prec_t default_precision = 0;
  mpfr_rnd_t default_rounding = MPFR_RNDN;

  bool operator==(const caller_state&) const = default;
};

std::ostream& operator<<(std::ostream& out, const caller_state& s) {
  out << std::hex;
#if defined(__x86_64__)
  out << "x87 control 0x" << s.x87_control << ", x87 flags 0x" << s.x87_flags << ", MXCSR 0x"
      << s.sse << ", ";
#elif defined(__aarch64__)
  out << "FPCR 0x" << s.fpcr << ", FPSR 0x" << s.fpsr << ", ";
#endif
  return out << "MPFR emin " << std::dec << s.emin << " emax " << s.emax << " flags 0x" << std::hex
             << s.mpfr_flags << std::dec << " precision " << s.default_precision << " rounding "
             << mpfr_print_rnd_mode(s.default_rounding);
}

#if defined(__x86_64__)
using plot_test::mxcsr;
using plot_test::set_mxcsr;
using plot_test::set_x87_control;
using plot_test::x87_control;
using plot_test::x87_status;
#elif defined(__aarch64__)
using plot_test::fpcr;
using plot_test::fpsr;
using plot_test::set_fpcr;
using plot_test::set_fpsr;
#endif

caller_state read_state() {
  caller_state s;
#if defined(__x86_64__)
  s.x87_control = x87_control();
  s.x87_flags = x87_status() & 0x3F;
  s.sse = mxcsr();
#elif defined(__aarch64__)
  s.fpcr = fpcr();
  s.fpsr = fpsr();
#endif
  s.emin = mpfr_get_emin();
  s.emax = mpfr_get_emax();
  s.mpfr_flags = mpfr_flags_save();
  s.default_precision = mpfr_get_default_prec();
  s.default_rounding = mpfr_get_default_rounding_mode();
  return s;
}

// Back to a state read before (the x87's flags are only cleared: none is raised here).
void write_state(const caller_state& s) {
#if defined(__x86_64__)
  __asm__ volatile("fnclex");
  set_x87_control(s.x87_control);
  set_mxcsr(s.sse);
#elif defined(__aarch64__)
  set_fpcr(s.fpcr);
  set_fpsr(s.fpsr);
#endif
  mpfr_set_emin(s.emin);
  mpfr_set_emax(s.emax);
  mpfr_flags_restore(s.mpfr_flags, MPFR_FLAGS_ALL);
  mpfr_set_default_prec(s.default_precision);
  mpfr_set_default_rounding_mode(s.default_rounding);
}

// The clean state every click starts from: the test's own, with no flag raised, so that a
// flag the core leaves raised shows.
caller_state clean_state() {
  std::feclearexcept(FE_ALL_EXCEPT);
  mpfr_clear_flags();
  caller_state s = read_state();
#if defined(__x86_64__)
  s.sse &= ~0x3FU;
#elif defined(__aarch64__)
  s.fpsr = 0;
#endif
  return s;
}

// A state a caller leaves: entered from the clean one, by the means a caller would use.
struct hostile_state {
  const char* name;
  void (*enter)();
};

void narrow_mpfr_range() {
  mpfr_set_emin(-1073);
  mpfr_set_emax(1024);
}

#if defined(__x86_64__)
// MXCSR: flags 0-5, denormals-are-zero 6, masks 7-12, rounding 13-14, flush-to-zero 15.
void sse_rounding(std::uint32_t mode) {
  set_mxcsr((mxcsr() & ~0x6000U) | (mode << 13));
}
// The x87 control word: masks 0-5, precision 8-9 (00 24 bits, 10 53 bits, 11 64 bits).
void x87_precision(std::uint16_t control) {
  set_x87_control(static_cast<std::uint16_t>((x87_control() & ~0x300U) | (control << 8)));
}
#elif defined(__aarch64__)
// FPCR: rounding 22-23 (01 upward, 10 downward, 11 toward zero), flush-to-zero 24,
// flush-inputs-to-zero 0 where the processor has it, trap enables 8-12 and 15.
void fpcr_rounding(std::uint64_t mode) {
  set_fpcr((fpcr() & ~0xC00000ULL) | (mode << 22));
}
#endif

const hostile_state hostile_states[] = {
#if !defined(__EMSCRIPTEN__)
    {"rounding upward through fesetround", [] { std::fesetround(FE_UPWARD); }},
    {"rounding downward through fesetround", [] { std::fesetround(FE_DOWNWARD); }},
    {"rounding toward zero through fesetround", [] { std::fesetround(FE_TOWARDZERO); }},
#endif
#if defined(__x86_64__)
    {"SSE rounding upward alone", [] { sse_rounding(2); }},
    {"SSE rounding downward alone", [] { sse_rounding(1); }},
    {"SSE rounding toward zero alone", [] { sse_rounding(3); }},
    {"flush-to-zero", [] { set_mxcsr(mxcsr() | 0x8000); }},
    {"denormals-are-zero", [] { set_mxcsr(mxcsr() | 0x0040); }},
    {"flush-to-zero and denormals-are-zero", [] { set_mxcsr(mxcsr() | 0x8040); }},
    {"x87 precision 24 bits", [] { x87_precision(0); }},
    {"x87 precision 53 bits", [] { x87_precision(2); }},
    {"every exception unmasked, x87 and SSE",
     [] {
       __asm__ volatile("fnclex");
       set_x87_control(static_cast<std::uint16_t>(x87_control() & ~0x3FU));
       set_mxcsr(mxcsr() & ~0x1FBFU);
     }},
    {"every SSE flag raised", [] { set_mxcsr(mxcsr() | 0x3F); }},
    {"everything at once",
     [] {
       x87_precision(0);
       set_mxcsr((mxcsr() & ~0x6000U) | 0x4000 | 0x8040 | 0x3F);
       narrow_mpfr_range();
       mpfr_flags_set(MPFR_FLAGS_ALL);
       mpfr_set_default_prec(2);
       mpfr_set_default_rounding_mode(MPFR_RNDD);
     }},
#elif defined(__aarch64__)
    {"FPCR rounding upward alone", [] { fpcr_rounding(1); }},
    {"FPCR rounding downward alone", [] { fpcr_rounding(2); }},
    {"FPCR rounding toward zero alone", [] { fpcr_rounding(3); }},
    {"flush-to-zero", [] { set_fpcr(fpcr() | 0x1000000); }},
    {"flush-to-zero and flush-inputs-to-zero", [] { set_fpcr(fpcr() | 0x1000001); }},
    {"every trap enabled (where the processor traps)", [] { set_fpcr(fpcr() | 0x9F00); }},
    {"every FPSR flag raised", [] { set_fpsr(fpsr() | 0x9F); }},
    {"everything at once",
     [] {
       set_fpcr(fpcr() | 0x1000000 | (1ULL << 22));
       set_fpsr(fpsr() | 0x9F);
       narrow_mpfr_range();
       mpfr_flags_set(MPFR_FLAGS_ALL);
       mpfr_set_default_prec(2);
       mpfr_set_default_rounding_mode(MPFR_RNDD);
     }},
#endif
    {"MPFR's exponent range narrowed to the double's", narrow_mpfr_range},
    {"MPFR's exponent range the narrowest it takes",
     [] {
       mpfr_set_emin(-1);
       mpfr_set_emax(1);
     }},
    {"MPFR's default precision 2, rounding upward",
     [] {
       mpfr_set_default_prec(2);
       mpfr_set_default_rounding_mode(MPFR_RNDU);
     }},
    {"MPFR's default precision 300, rounding toward zero",
     [] {
       mpfr_set_default_prec(300);
       mpfr_set_default_rounding_mode(MPFR_RNDZ);
     }},
    {"every MPFR flag raised", [] { mpfr_flags_set(MPFR_FLAGS_ALL); }},
};

// One click's fields and what it wrote.
struct click_input {
  std::string name;
  std::array<std::string, 7> edits;
  std::array<double, 2> times;
};

struct click_outcome {
  std::vector<std::string> texts;
  std::string error;
  bool operator==(const click_outcome&) const = default;
};

// The click's table, each edge text in each field of the defaults, and the cross-build
// check's first seeded clicks.
std::vector<click_input> click_inputs() {
  std::vector<click_input> inputs;
  for (const plot_test::click_case& row : plot_test::click_cases) {
    inputs.push_back(
        {row.name,
         row.edits,
         {plot_test::at(row.times[0], row.times[1]), plot_test::at(row.times[2], row.times[3])}});
  }
  const char* const edge_texts[] = {
      // Subnormal doubles.
      "1e-310", "-4e-324", "1e-323", "2.2250738585072e-308",
      // Beyond the double range, inside the format's.
      "1e400", "1e309", "-2e308", "1e4900", "1.18e4932",
      // Beyond the format's range: refused above, zero below, a subnormal in between.
      "1.2e4932", "1e5000", "1e-4951", "1e-5000", "5.46779929782371190379260890042e-4951",
      "3.6e-4951"};
  for (std::size_t field = 0; field < 7; ++field) {
    for (const char* text : edge_texts) {
      click_input input{
          "Edit" + std::to_string(field + 1) + " " + text, {}, plot_test::default_times};
      for (std::size_t k = 0; k < 7; ++k) {
        input.edits[k] = plot_test::default_edits[k];
      }
      input.edits[field] = text;
      inputs.push_back(input);
    }
  }
  const std::string_view lines = seeded_clicks;
  int number = 0;
  for (std::size_t start = 0; start < lines.size();) {
    const std::size_t end = std::min(lines.find('\n', start), lines.size());
    const plot_test::click_line click =
        plot_test::click_of(plot_test::split_at_tabs(lines.substr(start, end - start)));
    inputs.push_back({"seeded click " + std::to_string(++number), click.edits, click.times});
    start = end + 1;
  }
  return inputs;
}

// The click from inside a state entered just before; what the state was when the click
// began and when it ended are read at once around it, with no arithmetic of the test's own
// in between.
click_outcome click_in(void (*enter)(), const click_input& input, caller_state& before,
                       caller_state& after) {
  plot_test::memory_form form;
  form.edits = input.edits;
  form.times = input.times;
  click_outcome outcome;
  static const caller_state clean = clean_state();
  write_state(clean);
  enter();
  before = read_state();
  try {
    plot::click(form, {"."});
  } catch (const plot::conversion_error& refused) {
    outcome.error = refused.what();
  }
  after = read_state();
  write_state(clean);
  outcome.texts = form.texts();
  return outcome;
}

void clean() {}

TEST(HostileEnvironment, ClicksGiveTheCleanTextsAndLeaveTheStateAsItWas) {
  const std::vector<click_input> inputs = click_inputs();
  ASSERT_GT(inputs.size(), 2000U);
  std::vector<click_outcome> clean_outcomes;
  caller_state before;
  caller_state after;
  for (const click_input& input : inputs) {
    clean_outcomes.push_back(click_in(clean, input, before, after));
    ASSERT_EQ(before, after) << input.name << ", from the clean state";
  }
  // The click's table itself, in the clean run.
  for (std::size_t k = 0; k < std::size(plot_test::click_cases); ++k) {
    EXPECT_EQ(plot_test::click_cases[k].expected, clean_outcomes[k].texts) << inputs[k].name;
  }
  for (const hostile_state& state : hostile_states) {
    SCOPED_TRACE(state.name);
    int differences = 0;
    int states_changed = 0;
    for (std::size_t k = 0; k < inputs.size(); ++k) {
      const click_outcome outcome = click_in(state.enter, inputs[k], before, after);
      if (outcome != clean_outcomes[k] && ++differences <= 5) {
        ADD_FAILURE() << inputs[k].name << ": wrote " << testing::PrintToString(outcome.texts)
                      << " " << outcome.error << ", clean "
                      << testing::PrintToString(clean_outcomes[k].texts) << " "
                      << clean_outcomes[k].error;
      }
      if (before != after && ++states_changed <= 5) {
        ADD_FAILURE() << inputs[k].name << ": the state was " << before << ", left " << after;
      }
    }
    EXPECT_EQ(0, differences) << "clicks that differ of " << inputs.size();
    EXPECT_EQ(0, states_changed) << "clicks that changed the state of " << inputs.size();
  }
}

// The reading of a field, and the conversions between double and extended, bit for bit,
// from inside every state.
TEST(HostileEnvironment, NumbersReadTheSameBitsAndLeaveTheStateAsItWas) {
  const char* const texts[] = {"12.5",
                               "0.1",
                               "-7",
                               "1e-310",
                               "4.9406564584124654e-324",
                               "2.4703282292062328e-324",
                               "2.2250738585072011e-308",
                               "1.7976931348623158e308",
                               "1.7976931348623159e308",
                               "1e400",
                               "1e4900",
                               "1.18e4932",
                               "1.2e4932",
                               "1e-4951",
                               "5.46779929782371190379260890042e-4951",
                               "1e-5000",
                               "123456789012345678901234567890",
                               "0.30000000000000004440892098500626"};
  for (const char* text : texts) {
    const std::optional<double> clean_value = plot::try_number(text, {"."});
    const plot::extended exact = plot::from_decimal(text);
    const double clean_double = static_cast<double>(exact);
    for (const hostile_state& state : hostile_states) {
      SCOPED_TRACE(testing::Message() << "\"" << text << "\", " << state.name);
      static const caller_state clean = clean_state();
      write_state(clean);
      state.enter();
      const caller_state before = read_state();
      const std::optional<double> value = plot::try_number(text, {"."});
      const double rounded = static_cast<double>(exact);
      const plot::extended back(rounded);
      const caller_state after = read_state();
      write_state(clean);
      ASSERT_EQ(clean_value.has_value(), value.has_value());
      if (value) {
        EXPECT_EQ(0, std::memcmp(&*clean_value, &*value, sizeof(double)))
            << std::hexfloat << *clean_value << " " << *value;
      }
      EXPECT_EQ(0, std::memcmp(&clean_double, &rounded, sizeof(double)))
          << std::hexfloat << clean_double << " " << rounded;
      const double round_trip = static_cast<double>(back);
      EXPECT_EQ(0, std::memcmp(&clean_double, &round_trip, sizeof(double)))
          << std::hexfloat << clean_double << " " << round_trip;
      EXPECT_EQ(before, after);
    }
  }
}

}  // namespace
