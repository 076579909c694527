// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/round.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>

#include "tests/plot/extended_values.h"

namespace {

using namespace extended_values;

struct round_case {
  plot::extended x;
  std::int64_t expected;
};

const plot::extended two_63 = decimal("9223372036854775808");

const round_case cases[] = {
    {0.0, 0},
    {-0.0, 0},
    {-0.4, 0},
    {0.5, 0},  // halves go to the even neighbour
    {1.5, 2},
    {2.5, 2},
    {-2.5, -2},
    {12.5, 12},
    {13.5, 14},
    {decimal("12.5000000000000001"), 13},  // just above the half, in extended
    {decimal("12.4999999999999999"), 12},  // just below it
    {-36.6, -37},
    {decimal("4503599627370497.5"), 4503599627370498},  // halves above 2^52, where double has
                                                        // none
    {decimal("0.0000000000000000001"), 0},
    {two_63 - 1.0, INT64_MAX},
    {two_63 - 0.5, plot::round_overflow},  // a half that rounds up to 2^63
    {two_63, plot::round_overflow},
    {-two_63, INT64_MIN},
    {-two_63 - 0.5, INT64_MIN},  // rounds to even: -2^63
    {-two_63 - 1.0, plot::round_overflow},
    {1e300, plot::round_overflow},
    {decimal("1e4000"), plot::round_overflow},
    {infinity, plot::round_overflow},
    {-infinity, plot::round_overflow},
    {not_a_number, plot::round_overflow},
};

TEST(Round, HalvesToEvenAndOutOfRangeToTheMostNegative) {
  for (const round_case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.x);
    EXPECT_EQ(row.expected, plot::round(row.x));
  }
}

TEST(Round, IgnoresTheRoundingMode) {
  const int saved = std::fegetround();
  for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    std::fesetround(mode);
    for (const round_case& row : cases) {
      SCOPED_TRACE(testing::Message() << row.x);
      EXPECT_EQ(row.expected, plot::round(row.x));
    }
  }
  std::fesetround(saved);
}

}  // namespace
