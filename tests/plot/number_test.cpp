// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/number.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "plot/conversion_error.h"

#if defined(__EMSCRIPTEN__) && !defined(__cpp_lib_bit_cast)
// The C++ library of Debian's emscripten (3.1.6) predates std::bit_cast; the compiler has it.
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

// Equal to the last bit, so that -0 differs from 0.
::testing::AssertionResult same_bits(double expected, double actual) {
  if (std::bit_cast<std::uint64_t>(expected) == std::bit_cast<std::uint64_t>(actual)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << std::hexfloat << "expected " << expected << ", got " << actual;
}

struct accepted_case {
  const char* separator;
  std::string text;
  double value;
};

TEST(Number, AcceptsTheGrammarWithTheGivenSeparator) {
  const accepted_case cases[] = {
      {".", "30", 30.0},
      {".", "   30   ", 30.0},
      {".", "+12.5", 12.5},
      {".", "-12.5", -12.5},
      {".", "0012", 12.0},
      {".", ".5", 0.5},
      {".", "5.", 5.0},
      {".", ".", 0.0},  // a lone separator reads as 0
      {".", "-.", -0.0},
      {".", "-0", -0.0},
      {".", "1e3", 1000.0},
      {".", "1E-3", 0.001},
      {".", "2.5e+1", 25.0},
      {".", ".e5", 0.0},
      {".", "0.1", 0.1},
      {".", "123456789012345678901234567890", 1.2345678901234568e29},
      {".", "1e499", inf},  // beyond double, within extended
      {".", "-1e4000", -inf},
      {".", "1e0000000000000000499", inf},  // leading zeros of the exponent are no digits past 500
      {".", "1e-400", 0.0},
      {".", "-1e-4999", -0.0},                    // below the extended range
      {".", "1.18973149535723176502e4932", inf},  // just below the largest extended value
      // Rounded to extended first: 1 + 2^-53 + 2^-66 becomes 1 + 2^-53, a tie that goes to even.
      {".", "1.000000000000000111035854989671722847788259969092905521392822265625", 1.0},
      // Likewise 2^53 + 1 + 0.0001, which rounds straight to double as 2^53 + 2.
      {".", "9007199254740993.0001", 9007199254740992.0},
      // 2905 * 10^28 lies 0.716 of an extended ulp above an extended value and just below a
      // halfway point between doubles: rounded up to extended it reaches that halfway point,
      // a tie that goes to the even double (once rounded it would be 0x1.6ea99ccb6f31fp+104).
      // 10^28 is no longer exact in extended: the exact fast path must stop at 10^27.
      {".", "2905e28", 0x1.6ea99ccb6f32p+104},
      // Above the largest double yet below the halfway point to 2^1024: the largest double.
      {".", "1.7976931348623158e308", std::numeric_limits<double>::max()},
      {".", "-1.7976931348623158e308", -std::numeric_limits<double>::max()},
      // The halfway point itself, max + 2^970, is a tie to the even neighbour, 2^1024: infinity.
      {".",
       "179769313486231580793728971405303415079934132710037826936173778980444968292764"
       "750946649017977587207096330286416692887910946555547851940402630657488671505820"
       "681908902000708383676273854845817711531764475730270069855571366959622842914819"
       "860834936475292719074168444365510704342711559699508093042880177904174497792",
       inf},
      // Below the halfway point by less than half an extended ulp (2^959): extended rounds it
      // to the halfway point, and then it is the same tie.
      {".", "1.7976931348623158079e308", inf},
      {",", "12,5", 12.5},
      {",", " -30 ", -30.0},
      {",", ",", 0.0},
      {",", "-,5e1", -5.0},
      {"\u066B", "12\u066B5", 12.5},  // Arabic decimal separator, two bytes in UTF-8
      {"\u066B", "\u066B25", 0.25},
  };
  for (const accepted_case& row : cases) {
    SCOPED_TRACE("separator \"" + std::string(row.separator) + "\", text \"" + row.text + "\"");
    const std::optional<double> value = plot::try_number(row.text, {row.separator});
    ASSERT_TRUE(value.has_value());
    EXPECT_TRUE(same_bits(row.value, *value));
    EXPECT_TRUE(same_bits(row.value, plot::number(row.text, {row.separator})));
  }
}

struct rejected_case {
  const char* separator;
  std::string text;
};

TEST(Number, RejectsEverythingElse) {
  const rejected_case cases[] = {
      {".", ""},
      {".", "   "},
      {".", "+"},
      {".", "-"},
      {".", "+-1"},
      {".", "- 1"},
      {".", "1 000"},
      {".", "1.2.3"},
      {".", "12,5"},
      {".", "e5"},
      {".", "1e"},
      {".", "1e+"},
      {".", "1e2.5"},
      {".", "1 e2"},
      {".", "INF"},
      {".", "inf"},
      {".", "NAN"},
      {".", "0x10"},
      {".", "\t1"},
      {".", "1\t"},
      {".", "1\n"},
      {".", "\u0661\u0662"},  // Arabic-Indic digits
      {".", "1e4999"},        // beyond the extended range
      {".", "-1e4933"},
      {".", "1e5000"},  // a digit after the exponent has reached 500
      {".", "1e-5000"},
      {".", "1e-00005000"},
      {",", "12.5"},
      {",", "1,2,3"},
      {"\u066B", "12.5"},
      {"\u066B", "12,5"},
      {"\u066B", "12\xD9"},  // the first byte of the separator only
      // U+0661 and U+0660 (Arabic-Indic one and zero) start with the separator's first byte.
      {"\u066B", "\u0661"},
      {"\u066B", "1\u0660"},
      {"\u066B", "\u0661\u066B5"},
  };
  for (const rejected_case& row : cases) {
    SCOPED_TRACE("separator \"" + std::string(row.separator) + "\", text \"" + row.text + "\"");
    EXPECT_FALSE(plot::try_number(row.text, {row.separator}).has_value());
    EXPECT_THROW(plot::number(row.text, {row.separator}), plot::conversion_error);
  }
}

TEST(Number, ErrorNamesTheTextExactlyAsTyped) {
  const std::string cases[] = {"", "12.5", " x ", "'", "\xD0\x9F\xD1\x80\xD0\xB8", "\xFF\xFE"};
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    try {
      plot::number(text, {","});
      ADD_FAILURE() << "accepted";
    } catch (const plot::conversion_error& error) {
      EXPECT_EQ("'" + text + "' is not a valid floating point value", error.what());
      EXPECT_EQ(text, error.text());
    }
  }
}

TEST(Number, LongTextsAreCutWithoutLosingTheRounding) {
  // Ten million characters each; the value depends on the last digit.
  const std::size_t length = 10'000'000;
  std::string above_half = "1." + std::string(length, '0') + "1";
  EXPECT_TRUE(same_bits(1.0, plot::number(above_half, {"."})));
  std::string huge = "1" + std::string(length, '0');
  EXPECT_FALSE(plot::try_number(huge, {"."}).has_value());
  std::string tiny = "0." + std::string(length, '0') + "1";
  EXPECT_TRUE(same_bits(0.0, plot::number(tiny, {"."})));
  std::string spaces = std::string(length, ' ') + "7" + std::string(length, ' ');
  EXPECT_TRUE(same_bits(7.0, plot::number(spaces, {"."})));
  // 1 + 2^-53 + 2^-64 is a tie between two extended values; it goes to the even one, 1 + 2^-53,
  // and then to 1 as a tie between two doubles. A digit far beyond the 12000 kept breaks the
  // first tie upwards, and the value then rounds up to the next double.
  const std::string tie = "1.0000000000000001110765125711399292640635394491255283355712890625";
  EXPECT_TRUE(same_bits(1.0, plot::number(tie, {"."})));
  EXPECT_TRUE(
      same_bits(0x1.0000000000001p0, plot::number(tie + std::string(20000, '0') + "1", {"."})));
  // Any cut digit that is not zero breaks it, not only the last one.
  EXPECT_TRUE(
      same_bits(0x1.0000000000001p0, plot::number(tie + std::string(12000, '0') + "10", {"."})));
  EXPECT_TRUE(same_bits(
      0x1.0000000000001p0,
      plot::number(tie + std::string(12000, '0') + "1" + std::string(20000, '0'), {"."})));
}

#if LDBL_MANT_DIG == 64
// Where long double is the x87's extended type, the C library's strtold (in the C locale this
// test runs in) is an independent reading of the same texts into the same format.
TEST(Number, AgreesWithTheCLibrarysExtendedReadingOnRandomTexts) {
  std::mt19937_64 random(20261216);
  const auto digits = [&](int count) {
    std::string result;
    for (int i = 0; i < count; ++i) {
      result += static_cast<char>('0' + random() % 10);
    }
    return result;
  };
  for (int i = 0; i < 200000; ++i) {
    std::string text = digits(1 + static_cast<int>(random() % 20));
    if (random() % 2) {
      text += '.';
      text += digits(static_cast<int>(random() % 20));
    }
    text += 'e';
    text += std::to_string(static_cast<int>(random() % 700) - 350);
    SCOPED_TRACE(text);
    const long double expected = std::strtold(text.c_str(), nullptr);
    const std::optional<double> value = plot::try_number(text, {"."});
    ASSERT_TRUE(value.has_value());
    ASSERT_TRUE(same_bits(static_cast<double>(expected), *value));
  }
}
#endif

}  // namespace
