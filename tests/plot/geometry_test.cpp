// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/geometry.h"

#include <gtest/gtest.h>

#include "tests/plot/extended_values.h"

namespace {

using namespace extended_values;
using plot::extended;

TEST(Geometry, ConversionFactorsAreTheNearestExtendedValues) {
  EXPECT_TRUE(same_bits(bits(0x8efa351294e9c8ae, -69), plot::deg_to_rad));
  EXPECT_TRUE(same_bits(bits(0xe52ee0d31e0fbdc3, -58), plot::rad_to_deg));
  // Their 20-digit decimal forms read as the same values.
  EXPECT_TRUE(same_bits(decimal("0.017453292519943295769"), plot::deg_to_rad));
  EXPECT_TRUE(same_bits(decimal("57.295779513082320877"), plot::rad_to_deg));
}

// The references are the exact values rounded to extended, computed apart from this code with
// 400-bit arithmetic. The formulas round a few times on the way: two ulps are allowed there.
struct norm_case {
  extended a, b, expected;
  int max_ulps = 0;
};

TEST(Geometry, NormIsTheLengthWithoutOverflow) {
  const norm_case cases[] = {
      {3.0, -4.0, 5.0},
      {-4.0, 3.0, 5.0},
      {0.0, 0.0, 0.0},
      {0.0, -7.0, 7.0},
      {decimal("1e4000"), decimal("1e4000"),
       decimal("1e4000") * plot::sqrt(2.0)},  // the
                                              // squares would overflow
      {infinity, 1.0, infinity},
      // The ratio and its square stay in extended: in double, norm(1, 3) is 41 ulps off.
      {1.0, 3.0, bits(0xca62c1d6d2da9490, -62), 2},  // sqrt(10)
      {3.0, -1.0, bits(0xca62c1d6d2da9490, -62), 2},
      {2.0, 7.0, bits(0xe8f6a903b7df49f5, -61), 2},  // sqrt(53)
      {5.0, 12.0, 13.0, 2},
  };
  for (const norm_case& row : cases) {
    SCOPED_TRACE(testing::Message() << "norm(" << row.a << ", " << row.b << ")");
    if (row.max_ulps == 0) {
      EXPECT_TRUE(same_bits(row.expected, plot::norm(row.a, row.b))) << plot::norm(row.a, row.b);
    } else {
      EXPECT_LE(ulps_between(row.expected, plot::norm(row.a, row.b)), row.max_ulps);
    }
  }
  EXPECT_TRUE(isnan(plot::norm(not_a_number, 1.0)));
  EXPECT_TRUE(isnan(plot::norm(1.0, not_a_number)));
  EXPECT_TRUE(isnan(plot::norm(infinity, infinity)));  // infinity/infinity inside: invalid
}

TEST(Geometry, ArccosIsAnAngleFromZeroToPi) {
  const extended pi = bits(0xc90fdaa22168c235, -62);  // rounded to extended
  EXPECT_TRUE(same_bits(0.0, plot::arccos(1.0)));
  EXPECT_TRUE(same_bits(pi, plot::arccos(-1.0)));
  EXPECT_TRUE(same_bits(bits(0xc90fdaa22168c235, -63), plot::arccos(0.0)));
  EXPECT_NEAR(81.15, static_cast<double>(plot::arccos(2.0 / extended(13.0)) * plot::rad_to_deg),
              0.005);
  EXPECT_TRUE(isnan(plot::arccos(1.5)));
  EXPECT_TRUE(isnan(plot::arccos(-infinity)));
  EXPECT_TRUE(isnan(plot::arccos(not_a_number)));
}

struct arccos_case {
  extended x, expected;  // arccos(x) rounded to extended
};

// Near 1, 1 - x * x loses the digits of x that (1 + x)(1 - x) keeps: at 0.99999 the result
// would be some 5300 ulps off.
TEST(Geometry, ArccosKeepsItsDigitsNearOne) {
  const arccos_case cases[] = {
      {decimal("0.99999"), bits(0x928b06d695078cde, -71)},
      {decimal("0.9999999999"), bits(0xed44028ef6271f73, -80)},
      {decimal("-0.99999"), bits(0xc8c6951eb61e3e6e, -62)},
      {0.5, bits(0x860a91c16b9b2c23, -63)},   // pi/3
      {-0.5, bits(0x860a91c16b9b2c23, -62)},  // 2pi/3
  };
  for (const arccos_case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.x);
    EXPECT_LE(ulps_between(row.expected, plot::arccos(row.x)), 2);
  }
}

}  // namespace
