// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/fp_environment.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>

#include "fp_registers.h"

namespace {

// WebAssembly's floating point has one rounding mode and no flags: none of these exists there.
#if !defined(__EMSCRIPTEN__)

// 1 + 2^-60 and 1 - 2^-60 in double: each is 1 when rounded to nearest, and a neighbour of 1
// in the directed modes.
bool rounds_to_nearest() {
  volatile double one = 1.0;
  volatile double tiny = 0x1p-60;
  const double up = one + tiny;
  const double down = one - tiny;
  return up == 1.0 && down == 1.0;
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
// A caller that traps invalid operations (glibc's feenableexcept) gets NaN inside, not SIGFPE;
// its traps are on again after.
TEST(FpEnvironment, MasksTheCallersTraps) {
  std::feclearexcept(FE_ALL_EXCEPT);
  // Most ARM processors cannot trap on floating-point exceptions at all.
  if (feenableexcept(FE_INVALID | FE_DIVBYZERO) == -1) {
    GTEST_SKIP() << "this machine's floating point does not trap";
  }
  bool nan = false;
  {
    plot::fp_environment environment;
    volatile double zero = 0.0;
    volatile double quotient = zero / zero;
    nan = std::isnan(quotient);
  }
  const int traps = fegetexcept();
  fedisableexcept(FE_ALL_EXCEPT);
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_TRUE(nan);
  EXPECT_EQ(FE_INVALID | FE_DIVBYZERO, traps);
}
#endif

// Raised flags of the caller stay raised, and those raised inside go: here an invalid
// operation, 0 * infinity.
TEST(FpEnvironment, GivesTheCallersFlagsBackExactly) {
  for (const int caller_flags : {0, FE_OVERFLOW, FE_INEXACT | FE_DIVBYZERO}) {
    SCOPED_TRACE(caller_flags);
    std::feclearexcept(FE_ALL_EXCEPT);
    if (caller_flags != 0) {
      std::feraiseexcept(caller_flags);
    }
    // Raising a flag may raise others with it (on AArch64 an overflow is also inexact).
    const int raised = std::fetestexcept(FE_ALL_EXCEPT);
    {
      plot::fp_environment environment;
      volatile double zero = 0.0;
      volatile double invalid = zero * HUGE_VAL;
      EXPECT_TRUE(std::isnan(invalid));
    }
    EXPECT_EQ(raised, std::fetestexcept(FE_ALL_EXCEPT));
  }
  std::feclearexcept(FE_ALL_EXCEPT);
}

#if defined(__x86_64__)
// Inside, MXCSR itself (read directly) has neither flush-to-zero nor denormals-are-zero nor
// the caller's rounding; after, the caller's word is back whole.
TEST(FpEnvironment, ClearsTheCallersFlushingInMxcsr) {
  const std::uint32_t caller = plot_test::mxcsr();
  const std::uint32_t hostile = caller | 0x8040 | 0x6000;
  plot_test::set_mxcsr(hostile);
  std::uint32_t inside = 0;
  {
    plot::fp_environment environment;
    inside = plot_test::mxcsr();
  }
  const std::uint32_t after = plot_test::mxcsr();
  plot_test::set_mxcsr(caller);
  EXPECT_EQ(0U, inside & 0xE040) << std::hex << inside;
  EXPECT_EQ(hostile, after) << std::hex << after;
}
#endif

#endif  // !defined(__EMSCRIPTEN__)

}  // namespace
