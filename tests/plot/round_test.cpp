// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/round.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <limits>

namespace {

struct round_case {
  long double x;
  std::int64_t expected;
};

constexpr long double two_63 = 9223372036854775808.0L;

const round_case cases[] = {
    {0.0L, 0},
    {-0.4L, 0},
    {0.5L, 0},  // halves go to the even neighbour
    {1.5L, 2},
    {2.5L, 2},
    {-2.5L, -2},
    {12.5L, 12},
    {13.5L, 14},
    {12.5000000000000001L, 13},  // just above the half, in long double
    {12.4999999999999999L, 12},  // just below it
    {-36.6L, -37},
    {4503599627370497.5L, 4503599627370498},  // halves above 2^52, where double has none
    {two_63 - 1.0L, INT64_MAX},
    {two_63 - 0.5L, plot::round_overflow},  // a half that rounds up to 2^63
    {two_63, plot::round_overflow},
    {-two_63, INT64_MIN},
    {-two_63 - 0.5L, INT64_MIN},  // rounds to even: -2^63
    {-two_63 - 1.0L, plot::round_overflow},
    {1e300L, plot::round_overflow},
    {std::numeric_limits<long double>::infinity(), plot::round_overflow},
    {-std::numeric_limits<long double>::infinity(), plot::round_overflow},
    {std::numeric_limits<long double>::quiet_NaN(), plot::round_overflow},
};

TEST(Round, HalvesToEvenAndOutOfRangeToTheMostNegative) {
  for (const round_case& row : cases) {
    SCOPED_TRACE(static_cast<double>(row.x));
    EXPECT_EQ(row.expected, plot::round(row.x));
  }
}

TEST(Round, IgnoresTheRoundingMode) {
  const int saved = std::fegetround();
  for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    std::fesetround(mode);
    for (const round_case& row : cases) {
      SCOPED_TRACE(static_cast<double>(row.x));
      EXPECT_EQ(row.expected, plot::round(row.x));
    }
  }
  std::fesetround(saved);
}

}  // namespace
