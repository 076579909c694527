// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/interval.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

double at(int hours, int minutes) {
  return (hours * 60 + minutes) / 1440.0;
}

struct interval_case {
  double first, second;
  int minutes;
};

TEST(Interval, CountsWholeMinutesEitherWay) {
  const interval_case cases[] = {
      {at(16, 39), at(16, 41), 2},
      {at(16, 39), at(16, 42), 3},
      {at(10, 0), at(10, 12), 12},
      {at(10, 0), at(11, 5), 65},
      {at(10, 3), at(10, 0), 3},     // the second earlier than the first
      {at(23, 58), at(0, 0), 1438},  // not joined across midnight
      {at(0, 0), at(23, 59), 1439},
      {at(12, 0), at(12, 0), 0},
      {0.0, 119.999 / 86400.0, 1},  // seconds of the difference are dropped
      // The milliseconds are the difference times 86,400,000 rounded once, in extended: here
      // 59,999.4999999... giving 0 minutes. Rounded to double first, the product is the tie
      // 59,999.5, which goes to 60,000: a minute.
      {0.0, 0x1.6c15fa94c5d57p-11, 0},
      // The difference is stored to double before the product: that lifts it from just below
      // 917 minutes less half a millisecond onto 917 minutes; kept in extended it gives 916.
      {0x1.2364fdc205937p-2, 0x1.d7bddf6558563p-1, 917},
      {std::numeric_limits<double>::quiet_NaN(), 0.5, 0},
  };
  for (const interval_case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.first << " -> " << row.second);
    EXPECT_EQ(row.minutes, plot::observation_minutes(row.first, row.second));
  }
}

TEST(Interval, EveryPairOfMinutesIsExact) {
  for (int first = 0; first < 1440; first += 7) {
    for (int second = 0; second < 1440; ++second) {
      ASSERT_EQ(second > first ? second - first : first - second,
                plot::observation_minutes(first / 1440.0, second / 1440.0))
          << first << " " << second;
    }
  }
}

}  // namespace
