// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace {

constexpr long double inf = std::numeric_limits<long double>::infinity();
constexpr long double nan = std::numeric_limits<long double>::quiet_NaN();

TEST(Geometry, ConversionFactorsAreTheNearestLongDoubles) {
  EXPECT_EQ(0x8.efa351294e9c8aep-9L, plot::deg_to_rad);
  EXPECT_EQ(0xe.52ee0d31e0fbdc3p+2L, plot::rad_to_deg);
  // Their 20-digit decimal forms read as the same long doubles.
  EXPECT_EQ(0.017453292519943295769L, plot::deg_to_rad);
  EXPECT_EQ(57.295779513082320877L, plot::rad_to_deg);
}

// How many steps from one long double to the next lead from a to b; 1000 for 1000 or more,
// and for a NaN.
int ulps_between(long double a, long double b) {
  if (std::isnan(a) || std::isnan(b)) {
    return 1000;
  }
  if (a > b) {
    std::swap(a, b);
  }
  int steps = 0;
  for (; a < b && steps < 1000; ++steps) {
    a = std::nextafter(a, b);
  }
  return steps;
}

// The references are the exact values rounded to extended, computed apart from this code with
// 400-bit arithmetic. The formulas round a few times on the way: two ulps are allowed there.
struct norm_case {
  long double a, b, expected;
  int max_ulps = 0;
};

TEST(Geometry, NormIsTheLengthWithoutOverflow) {
  const norm_case cases[] = {
      {3, -4, 5},
      {-4, 3, 5},
      {0, 0, 0},
      {0, -7, 7},
      {1e4000L, 1e4000L, 1e4000L * std::sqrt(2.0L)},  // the squares would overflow
      {inf, 1, inf},
      // The ratio and its square stay in long double: in double, norm(1, 3) is 41 ulps off.
      {1, 3, 0xca62c1d6d2da9490p-62L, 2},  // sqrt(10)
      {3, -1, 0xca62c1d6d2da9490p-62L, 2},
      {2, 7, 0xe8f6a903b7df49f5p-61L, 2},  // sqrt(53)
      {5, 12, 13, 2},
  };
  for (const norm_case& row : cases) {
    SCOPED_TRACE(testing::Message() << "norm(" << static_cast<double>(row.a) << ", "
                                    << static_cast<double>(row.b) << ")");
    if (row.max_ulps == 0) {
      EXPECT_EQ(row.expected, plot::norm(row.a, row.b));
    } else {
      EXPECT_LE(ulps_between(row.expected, plot::norm(row.a, row.b)), row.max_ulps);
    }
  }
  EXPECT_TRUE(std::isnan(plot::norm(nan, 1)));
  EXPECT_TRUE(std::isnan(plot::norm(1, nan)));
  EXPECT_TRUE(std::isnan(plot::norm(inf, inf)));  // inf/inf inside: invalid
}

TEST(Geometry, ArccosIsAnAngleFromZeroToPi) {
  EXPECT_EQ(0.0L, plot::arccos(1.0L));
  EXPECT_EQ(std::numbers::pi_v<long double>, plot::arccos(-1.0L));
  EXPECT_EQ(std::numbers::pi_v<long double> / 2, plot::arccos(0.0L));
  EXPECT_NEAR(81.15, static_cast<double>(plot::arccos(2.0L / 13) * plot::rad_to_deg), 0.005);
  EXPECT_TRUE(std::isnan(plot::arccos(1.5L)));
  EXPECT_TRUE(std::isnan(plot::arccos(-inf)));
  EXPECT_TRUE(std::isnan(plot::arccos(nan)));
}

struct arccos_case {
  long double x, expected;  // arccos(x) rounded to extended
};

// Near 1, 1 - x * x loses the digits of x that (1 + x)(1 - x) keeps: at 0.99999 the result
// would be some 5300 ulps off.
TEST(Geometry, ArccosKeepsItsDigitsNearOne) {
  const arccos_case cases[] = {
      {0.99999L, 0x928b06d695078cdep-71L},  {0.9999999999L, 0xed44028ef6271f73p-80L},
      {-0.99999L, 0xc8c6951eb61e3e6ep-62L}, {0.5L, 0x860a91c16b9b2c23p-63L},  // pi/3
      {-0.5L, 0x860a91c16b9b2c23p-62L},                                       // 2pi/3
  };
  for (const arccos_case& row : cases) {
    SCOPED_TRACE(static_cast<double>(row.x));
    EXPECT_LE(ulps_between(row.expected, plot::arccos(row.x)), 2);
  }
}

}  // namespace
