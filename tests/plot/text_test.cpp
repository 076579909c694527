// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "plot/round.h"

namespace {

// Checks how plot::text writes a 64-bit integer: plain digits up to fifteen of them, exponent form
// from sixteen on. Each table row is written once with a point and once with a comma, and a
// separate test passes a longer separator.
struct text_case {
  std::int64_t n;
  const char* dot;    // with separator "."
  const char* comma;  // with separator ","
};

TEST(Text, WritesFifteenSignificantDigitsThenExponentForm) {
  // Zeros at the end of the fraction are dropped, and the separator with them when none is left:
  // 9,999,999,999,999,995 rounds to 1000000000000000 tens, hence 1E16. The round_overflow row is
  // -2^63, whose magnitude std::int64_t cannot hold.
  const text_case cases[] = {
      {0, "0", "0"},
      {9, "9", "9"},
      {-36, "-36", "-36"},
      {126, "126", "126"},
      {999'999'999'999'999, "999999999999999", "999999999999999"},
      {-999'999'999'999'999, "-999999999999999", "-999999999999999"},
      {1'000'000'000'000'000, "1E15", "1E15"},
      {-1'000'000'000'000'000, "-1E15", "-1E15"},
      {1'234'567'890'123'456, "1.23456789012346E15", "1,23456789012346E15"},  // 6 rounds up
      {1'234'567'890'123'449, "1.23456789012345E15", "1,23456789012345E15"},  // 49 rounds down
      {1'000'000'000'000'005, "1.00000000000001E15", "1,00000000000001E15"},  // a half goes up
      {1'000'000'000'000'004, "1E15", "1E15"},
      {1'200'000'000'000'000, "1.2E15", "1,2E15"},
      {9'999'999'999'999'995, "1E16", "1E16"},  // the carry reaches the first digit
      {999'999'999'999'999'999, "1E18", "1E18"},
      {INT64_MAX, "9.22337203685478E18", "9,22337203685478E18"},
      {plot::round_overflow, "-9.22337203685478E18", "-9,22337203685478E18"},
  };
  for (const text_case& row : cases) {
    SCOPED_TRACE(row.n);
    EXPECT_EQ(row.dot, plot::text(row.n, {"."}));
    EXPECT_EQ(row.comma, plot::text(row.n, {","}));
  }
}

TEST(Text, UsesAnySeparatorText) {
  // U+066B takes two bytes in UTF-8, so a separator handled as one char would fail here.
  EXPECT_EQ("1\u066B5E15", plot::text(1'500'000'000'000'000, {"\u066B"}));
}

}  // namespace
