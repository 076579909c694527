#include "plot/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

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

struct norm_case {
  long double a, b, expected;
};

TEST(Geometry, NormIsTheLengthWithoutOverflow) {
  const norm_case cases[] = {
      {3, -4, 5},
      {-4, 3, 5},
      {0, 0, 0},
      {0, -7, 7},
      {1e4000L, 1e4000L, 1e4000L * std::sqrt(2.0L)},  // the squares would overflow
      {inf, 1, inf},
  };
  for (const norm_case& row : cases) {
    SCOPED_TRACE(static_cast<double>(row.a));
    EXPECT_EQ(row.expected, plot::norm(row.a, row.b));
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

}  // namespace
