// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/fp_environment.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "plot/x87_control.h"

namespace {

// 1 + 2^-63 is a long double only with the full 64-bit mantissa; at 53 bits the sum is 1.
bool carries_64_bits() {
  volatile long double one = 1.0L;
  volatile long double tiny = 0x1p-63L;
  const long double sum = one + tiny;
  return sum != one;
}

// The x87 unit as the run-time library left it when the program started: the reading of
// numbers and the tables computed before main rely on it. (MinGW-w64's start-up code sets
// 64 bits; a 64-bit Windows thread that no such code ran on starts at 53.)
TEST(FpEnvironment, StartsWithTheFullMantissa) {
  EXPECT_TRUE(carries_64_bits());
}

#if PLOT_HAS_X87
using plot::detail::set_x87_control_word;
using plot::detail::x87_control_word;

TEST(FpEnvironment, SetsTheFullMantissaAndGivesTheCallersBack) {
  const unsigned short saved = x87_control_word();
  // Precision control (bits 8-9) at 10: the 53-bit mantissa.
  const unsigned short double_precision =
      (saved & ~plot::detail::x87_precision_mask) | plot::detail::x87_precision_53;
  set_x87_control_word(double_precision);
  {
    plot::fp_environment environment;
    EXPECT_TRUE(carries_64_bits());
  }
  EXPECT_EQ(double_precision, x87_control_word());
  EXPECT_FALSE(carries_64_bits());
  set_x87_control_word(saved);
}
#endif

}  // namespace

namespace {

// 1 + 2^-60 and 1 - 2^-60 in double, 1 + 2^-70 and 1 - 2^-70 in long double: each is 1 when
// rounded to nearest, and a neighbour of 1 in the directed modes.
bool rounds_to_nearest() {
  volatile double one = 1.0;
  volatile double tiny = 0x1p-60;
  volatile long double one_long = 1.0L;
  volatile long double tiny_long = 0x1p-70L;
  const double sse_up = one + tiny;
  const double sse_down = one - tiny;
  const long double x87_up = one_long + tiny_long;
  const long double x87_down = one_long - tiny_long;
  return sse_up == 1.0 && sse_down == 1.0 && x87_up == 1.0L && x87_down == 1.0L;
}

TEST(FpEnvironment, RoundsToNearestWhateverTheCallersMode) {
  const int saved = std::fegetround();
  for (const int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    SCOPED_TRACE(mode);
    std::fesetround(mode);
    bool nearest = false;
    {
      plot::fp_environment environment;
      nearest = rounds_to_nearest();
    }
    const int after = std::fegetround();
    std::fesetround(saved);
    EXPECT_TRUE(nearest);
    EXPECT_EQ(mode, after);
  }
}

#if defined(__GLIBC__)
// A caller that traps invalid operations (glibc's feenableexcept) gets NaN inside, not SIGFPE,
// in long double (x87) and in double (SSE); its traps are on again after.
TEST(FpEnvironment, MasksTheCallersTraps) {
  std::feclearexcept(FE_ALL_EXCEPT);
  feenableexcept(FE_INVALID | FE_DIVBYZERO);
  bool nan_long = false;
  bool nan = false;
  {
    plot::fp_environment environment;
    volatile long double zero_long = 0.0L;
    volatile double zero = 0.0;
    volatile long double quotient_long = zero_long / zero_long;
    volatile double quotient = zero / zero;
    nan_long = std::isnan(quotient_long);
    nan = std::isnan(quotient);
  }
  const int traps = fegetexcept();
  fedisableexcept(FE_ALL_EXCEPT);
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_TRUE(nan_long);
  EXPECT_TRUE(nan);
  EXPECT_EQ(FE_INVALID | FE_DIVBYZERO, traps);
}
#endif

// Raised flags of the caller stay raised, and those raised inside go: here an invalid
// operation, 0 * infinity, in long double (x87) and in double (SSE).
TEST(FpEnvironment, GivesTheCallersFlagsBackExactly) {
  for (const int caller_flags : {0, FE_OVERFLOW, FE_INEXACT | FE_DIVBYZERO}) {
    SCOPED_TRACE(caller_flags);
    std::feclearexcept(FE_ALL_EXCEPT);
    if (caller_flags != 0) {
      std::feraiseexcept(caller_flags);
    }
    {
      plot::fp_environment environment;
      volatile long double zero_long = 0.0L;
      volatile double zero = 0.0;
      volatile long double invalid_long = zero_long * HUGE_VALL;
      volatile double invalid = zero * HUGE_VAL;
      EXPECT_TRUE(std::isnan(invalid_long));
      EXPECT_TRUE(std::isnan(invalid));
    }
    EXPECT_EQ(caller_flags, std::fetestexcept(FE_ALL_EXCEPT));
  }
  std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
