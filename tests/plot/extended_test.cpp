// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/extended.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#define MPFR_USE_INTMAX_T 1
#include <mpfr.h>

#include "extended_reference.h"
#include "tests/plot/extended_values.h"

namespace {

using namespace extended_values;
using plot::extended;

// The reference: an operation carried out at 256 bits, then rounded to the extended format
// (64 bits, its exponent range, subnormals), apart from the core's own code. Rounding twice
// this way can differ from rounding once only where the exact value lies within 2^-190 of an
// ulp of a halfway point; the cases below are far from that.
class reference_number {
 public:
  explicit reference_number(mpfr_prec_t precision = 256) { mpfr_init2(value_, precision); }
  explicit reference_number(const extended& x) : reference_number() {
    const extended::parts p = x.parts_of();
    switch (p.type) {
      case extended::kind::zero:
        mpfr_set_zero(value_, p.negative ? -1 : 1);
        break;
      case extended::kind::infinity:
        mpfr_set_inf(value_, p.negative ? -1 : 1);
        break;
      case extended::kind::nan:
        mpfr_set_nan(value_);
        break;
      case extended::kind::finite:
        mpfr_set_uj_2exp(value_, p.significand, p.exponent - 64, MPFR_RNDN);
        if (p.negative) {
          mpfr_neg(value_, value_, MPFR_RNDN);
        }
        break;
    }
  }
  reference_number(const reference_number&) = delete;
  reference_number& operator=(const reference_number&) = delete;
  ~reference_number() { mpfr_clear(value_); }

  mpfr_ptr get() { return value_; }

  // The value, which must lie in the extended format.
  extended exactly() const { return to_extended(); }

  // The value rounded to the extended format.
  extended rounded() const {
    reference_number result(64);
    plot_test::in_extended_format(result.value_,
                                  [&](mpfr_ptr r) { return mpfr_set(r, value_, MPFR_RNDN); });
    return result.to_extended();
  }

 private:
  extended to_extended() const {
    if (mpfr_nan_p(value_)) {
      return not_a_number;
    }
    const bool negative = mpfr_signbit(value_) != 0;
    if (mpfr_inf_p(value_)) {
      return negative ? -infinity : infinity;
    }
    if (mpfr_zero_p(value_)) {
      return negative ? -extended(0.0) : extended(0.0);
    }
    // value = 0.1xxx * 2^exponent, so its 64 bits as an integer are value * 2^(64 - exponent).
    reference_number scaled(64);
    const mpfr_exp_t exponent = mpfr_get_exp(value_);
    mpfr_mul_2si(scaled.value_, value_, 64 - exponent, MPFR_RNDN);
    mpfr_abs(scaled.value_, scaled.value_, MPFR_RNDN);
    const std::uint64_t significand = mpfr_get_uj(scaled.value_, MPFR_RNDN);
    return bits(significand, static_cast<int>(exponent) - 64, negative);
  }

  mpfr_t value_;
};

enum class function { sin, cos, atan2, sqrt };

const char* name_of(function f) {
  switch (f) {
    case function::sin:
      return "sin";
    case function::cos:
      return "cos";
    case function::atan2:
      return "atan2";
    case function::sqrt:
      return "sqrt";
  }
  return "?";
}

extended computed(function f, const extended& a, const extended& b) {
  switch (f) {
    case function::sin:
      return plot::sin(a);
    case function::cos:
      return plot::cos(a);
    case function::atan2:
      return plot::atan2(a, b);
    case function::sqrt:
      return plot::sqrt(a);
  }
  return not_a_number;
}

extended expected(function f, const extended& a, const extended& b) {
  reference_number x(a);
  reference_number y(b);
  reference_number result;
  switch (f) {
    case function::sin:
      mpfr_sin(result.get(), x.get(), MPFR_RNDN);
      break;
    case function::cos:
      mpfr_cos(result.get(), x.get(), MPFR_RNDN);
      break;
    case function::atan2:
      mpfr_atan2(result.get(), x.get(), y.get(), MPFR_RNDN);
      break;
    case function::sqrt:
      mpfr_sqrt(result.get(), x.get(), MPFR_RNDN);
      break;
  }
  return result.rounded();
}

struct hard_case {
  function f;
  extended a;
  extended b = 1.0;  // atan2's x
  const char* why;
};

const extended pi = bits(0xc90fdaa22168c235, -62);  // pi rounded up to extended

const hard_case hard_cases[] = {
    // Huge arguments, whose reduction by 2 pi needs thousands of bits of pi.
    {function::sin, 1e18, 1.0, "10^18"},
    {function::cos, 1e18, 1.0, "10^18"},
    {function::sin, 1e22, 1.0, "10^22"},
    {function::sin, 1e300, 1.0, "10^300"},
    {function::cos, 1e300, 1.0, "10^300"},
    {function::sin, DBL_MAX, 1.0, "the largest double"},
    {function::cos, -DBL_MAX, 1.0, "the most negative double"},
    {function::sin, 12345678.9, 1.0, "a bearing of many turns"},
    {function::sin, decimal("1e4000"), 1.0, "beyond the double range"},
    {function::cos, decimal("-7e4931"), 1.0, "near the largest extended value"},
    // The doubles nearest to multiples of pi/2, where the result cancels to a few bits.
    {function::cos, 0x1.921fb54442d18p+0, 1.0, "pi/2 as a double"},
    {function::sin, 0x1.921fb54442d18p+1, 1.0, "pi as a double"},
    {function::cos, 0x1.2d97c7f3321d2p+2, 1.0, "3 pi/2 as a double"},
    {function::sin, 0x1.921fb54442d18p+2, 1.0, "2 pi as a double"},
    {function::sin, 0x1.6ac5b262ca1ffp+849, 1.0, "the double nearest to a multiple of pi/2"},
    {function::cos, 0x1.6ac5b262ca1ffp+849, 1.0, "the double nearest to a multiple of pi/2"},
    {function::sin, pi, 1.0, "pi as an extended value: sin is about -5e-20"},
    {function::cos, pi / 2.0, 1.0, "pi/2 as an extended value"},
    // Tiny arguments and subnormal results.
    {function::sin, 0x1p-1074, 1.0, "the smallest subnormal double"},
    {function::cos, 0x1p-1074, 1.0, "the smallest subnormal double: 1"},
    {function::sin, two_to(-16445), 1.0, "the smallest subnormal"},
    {function::sin, decimal("-3e-4935"), 1.0, "a subnormal"},
    {function::atan2, decimal("1e-4940"), 1.0, "a subnormal result, 10 bits left"},
    {function::atan2, decimal("1e-4940"), 3.0, "a subnormal quotient"},
    {function::atan2, 1e-300, 1e300, "below the smallest subnormal: zero"},
    {function::atan2, 0.0, -1.0, "+0 against a negative x: pi"},
    {function::atan2, -0.0, -1.0, "-0 against a negative x: -pi"},
    {function::sqrt, two_to(-16445), 1.0, "root of the smallest subnormal"},
    {function::sqrt, decimal("3e-4940"), 1.0, "root of a subnormal"},
    {function::sqrt, decimal("1.1e4932"), 1.0, "root of a huge value"},
    {function::sqrt, -0.0, 1.0, "-0"},
    // Results within 2^-20 of an ulp of a tie: the last bit is decided far below it.
    {function::sin, -0x1.512fb11e1de24p+2, 1.0, "near a tie"},
    {function::sin, 0x1.6e259855d168p-4, 1.0, "near a tie"},
    {function::sin, 0x1.25744196cc7bp+3, 1.0, "near a tie"},
    {function::cos, 0x1.c68131bbb6428p+1, 1.0, "near a tie"},
    {function::cos, -0x1.d508ec58a4d88p+1, 1.0, "near a tie"},
    {function::cos, 0x1.0affa63c344d2p+2, 1.0, "near a tie"},
    {function::atan2, -0x1.1b5f3ea9e976ap+3, 0x1.2d6d083dc10b4p+3, "near a tie"},
    {function::atan2, -0x1.ea2f04bdfb806p+2, 0x1.55c4e6107aa8p+2, "near a tie"},
    {function::atan2, -0x1.1008bdbc685dep+3, 0x1.395cc0d2e5f28p+3, "near a tie"},
    {function::sqrt, 0x1.bcb23c16779b5p+4, 1.0, "near a tie"},
    {function::sqrt, 0x1.2ab710bf6614dp+6, 1.0, "near a tie"},
    {function::sqrt, 0x1.285318a0dc975p+5, 1.0, "near a tie"},
};

TEST(Extended, FunctionsAreCorrectlyRoundedOnHardCases) {
  for (const hard_case& row : hard_cases) {
    SCOPED_TRACE(testing::Message()
                 << name_of(row.f) << "(" << row.a << ", " << row.b << "): " << row.why);
    const extended want = expected(row.f, row.a, row.b);
    const extended got = computed(row.f, row.a, row.b);
    EXPECT_TRUE(same_bits(want, got)) << "expected " << want << ", got " << got;
  }
}

// The arithmetic's edges: overflow to infinity, underflow through the subnormals to zero with
// ties to even, and the invalid operations.
struct operation_case {
  extended result, expected;
  const char* why;
};

TEST(Extended, OperationsRoundAtTheEdgesOfTheFormat) {
  const extended largest = bits(~std::uint64_t{0}, 16384 - 64);
  const extended smallest = two_to(-16445);
  const operation_case cases[] = {
      {largest * 2.0, infinity, "beyond the largest value: infinity"},
      {-largest * 2.0, -infinity, "and of the sign"},
      {largest + two_to(16319), infinity, "half an ulp above it: a tie, to even"},
      {largest + two_to(16318), largest, "below the tie it stays"},
      {smallest / 2.0, 0.0, "half of it is a tie: to even, zero"},
      {smallest * 0.75, smallest, "above the tie: the smallest"},
      {-smallest / 2.0, -extended(0.0), "a zero of the sign"},
      {smallest * 1.5, smallest * 2.0, "1.5 times it: a tie, to even (2)"},
      {smallest * 2.5, smallest * 2.0, "2.5 times it: a tie, to even (2)"},
      {smallest * 2.0 * two_to(16381), two_to(-63), "back from the subnormals exactly"},
      {smallest * 3.0, smallest + smallest + smallest, "subnormals add exactly"},
      {extended(0.0) / 0.0, not_a_number, "0/0"},
      {infinity - infinity, not_a_number, "infinity - infinity"},
      {plot::sqrt(-1.0), not_a_number, "sqrt(-1)"},
      {plot::sin(infinity), not_a_number, "sin(infinity)"},
      {1.0 / extended(0.0), infinity, "1/0"},
      {1.0 / -extended(0.0), -infinity, "1/-0"},
      {extended(0.1) * 3.0, bits(0x9999999999999c00, -65), "0.1 as a double, times 3: exact"},
  };
  for (const operation_case& row : cases) {
    SCOPED_TRACE(row.why);
    EXPECT_TRUE(same_bits(row.expected, row.result))
        << "expected " << row.expected << ", got " << row.result;
  }
}

TEST(Extended, ConvertsToAndFromDoubleAsTheFormatsRound) {
  struct conversion_case {
    extended x;
    double expected;
  };
  const conversion_case cases[] = {
      {1.0 + two_to(-53), 1.0},                                // a tie between doubles: to even
      {1.0 + 3.0 * two_to(-53), 0x1.0000000000002p0},          // 1.5 ulps: up, to even
      {1.0 + two_to(-53) + two_to(-63), 0x1.0000000000001p0},  // just above the tie
      {decimal("1.8e308"), HUGE_VAL},
      {-decimal("1.8e308"), -HUGE_VAL},
      {decimal("4e-324"), 0x1p-1074},  // a subnormal double
      {decimal("2e-324"), 0.0},        // below half of it
      {decimal("1e-4940"), 0.0},
      {-decimal("1e-4940"), -0.0},
  };
  for (const conversion_case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.x);
    const double got = static_cast<double>(row.x);
    EXPECT_EQ(0, std::memcmp(&row.expected, &got, sizeof got)) << std::hexfloat << got;
  }
  EXPECT_TRUE(std::isnan(static_cast<double>(not_a_number)));
  // Every double is an extended value: the round trip keeps each one, subnormals and -0 too.
  for (const double x : {0.1, -0.0, 0x1p-1074, 0x1.fffffffffffffp+1023, -3.0, 1e-310}) {
    const double back = static_cast<double>(extended(x));
    EXPECT_EQ(0, std::memcmp(&x, &back, sizeof x)) << std::hexfloat << x;
  }
}

// Random doubles of every class and exponent: each comes back from extended bit for bit, and
// extended compares them as the double arithmetic does.
TEST(Extended, HoldsEveryDoubleAndComparesAsDoubles) {
  std::mt19937_64 random(20261218);
  const auto random_double = [&] {
    std::uint64_t bits = random();
    switch (random() % 4) {
      case 0:
        bits &= 0x800FFFFFFFFFFFFF;  // a subnormal or a zero
        break;
      case 1:
        bits &= ~(std::uint64_t{0x7FF} << 52) | (std::uint64_t{0x3FF} << 52);  // near 1
        break;
      case 2:
        bits &= 0x800000000000000F | (std::uint64_t{0x7FF} << 52);  // few bits, any exponent
        break;
      default:
        break;
    }
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
  };
  for (int i = 0; i < 200000; ++i) {
    const double a = random_double();
    const double b = random() % 8 == 0 ? a : random_double();
    SCOPED_TRACE(testing::Message() << std::hexfloat << a << " " << b);
    const double back = static_cast<double>(extended(a));
    if (std::isnan(a)) {
      ASSERT_TRUE(std::isnan(back));
    } else {
      ASSERT_EQ(0, std::memcmp(&a, &back, sizeof a));
    }
    ASSERT_EQ(a == b, extended(a) == extended(b));
    ASSERT_EQ(a < b, extended(a) < extended(b));
    ASSERT_EQ(a <= b, extended(a) <= extended(b));
  }
}

TEST(Extended, ComparesAsIeeeDoes) {
  EXPECT_TRUE(extended(0.0) == -extended(0.0));
  EXPECT_FALSE(not_a_number == not_a_number);
  EXPECT_FALSE(not_a_number < 1.0);
  EXPECT_FALSE(not_a_number >= 1.0);
  EXPECT_TRUE(-infinity < decimal("-1e4000"));
  EXPECT_TRUE(1.0 < 1.0 + two_to(-63));   // one ulp above 1
  EXPECT_FALSE(1.0 + two_to(-64) > 1.0);  // half an ulp: 1, to even
}

// The examples of plot/extended.h, as written there.
TEST(Extended, TheHeadersExamplesHold) {
  using namespace plot::literals;
  const extended pi_rounded = bits(0xc90fdaa22168c235, -62);
  const extended product = extended(1e308) * 1e308;
  const operation_case cases[] = {
      {extended(0.1) * 3.0, decimal("0.3000000000000000166533453693773481063544750213623046875"),
       "extended(0.1) * 3.0"},
      {plot::sin(extended(1e22)), decimal("-0.8522008497671888017727"), "sin(extended(1e22))"},
      {static_cast<double>(1_x / 3.0),
       decimal("0.333333333333333314829616256247390992939472198486328125"),
       "static_cast<double>(1_x / 3.0)"},
      {plot::atan2(1.0, 0.0), pi_rounded / 2.0, "atan2(1, 0)"},
      {plot::atan2(0.0, -1.0), pi_rounded, "atan2(+0, -1)"},
      {plot::atan2(-0.0, -1.0), -pi_rounded, "atan2(-0, -1)"},
      {plot::atan2(0.0, 0.0), 0.0, "atan2(0, 0)"},
      {plot::nearest_integer(2.5), 2.0, "nearest_integer(2.5)"},
      {plot::nearest_integer(-3.5), -4.0, "nearest_integer(-3.5)"},
      {plot::sqrt(-0.0), -0.0, "sqrt(-0)"},
      {plot::sqrt(-1.0), not_a_number, "sqrt(-1)"},
      {extended(0.0) / 0.0, not_a_number, "0/0"},
      {infinity - infinity, not_a_number, "inf - inf"},
      {plot::sin(infinity), not_a_number, "sin(inf)"},
      {decimal("12.5"), 12.5, "\"12.5\""},
      {decimal("125e-1"), 12.5, "\"125e-1\""},
      {decimal("4e-4951"), two_to(-16445), "\"4e-4951\": the smallest subnormal"},
      {decimal("1e-4951"), 0.0, "\"1e-4951\": below half the smallest subnormal, +0"},
      {decimal("1e5000"), infinity, "\"1e5000\""},
      {10_x, 10.0, "10_x"},
      {180_x, 180.0, "180_x"},
  };
  for (const operation_case& row : cases) {
    SCOPED_TRACE(row.why);
    EXPECT_TRUE(same_bits(row.expected, row.result))
        << "expected " << row.expected << ", got " << row.result;
  }
  // extended(1e308) * 1e308: about 1e616, finite, where a double would overflow.
  EXPECT_TRUE(isfinite(product));
  EXPECT_TRUE(decimal("0.999e616") < product && product < decimal("1.001e616")) << product;
  EXPECT_EQ(HUGE_VAL, static_cast<double>(product));
  // The parts of the format's ends.
  EXPECT_EQ(extended::min_exponent, two_to(-16445).parts_of().exponent);
  EXPECT_EQ(extended::max_exponent, bits(~std::uint64_t{0}, 16384 - 64).parts_of().exponent);
}

// The reference reading of a decimal text: MPFR's own, at the format's 64 bits in its
// exponent range, then rounded to its subnormals with the direction MPFR rounded in.
extended mpfr_reading(const char* text) {
  reference_number result(64);
  plot_test::in_extended_format(
      result.get(), [&](mpfr_ptr r) { return mpfr_strtofr(r, text, nullptr, 10, MPFR_RNDN); });
  return result.exactly();
}

struct decimal_case {
  const char* text;
  extended expected;
  const char* why;
};

TEST(Extended, FromDecimalRoundsOnce) {
  const extended smallest = two_to(-16445);
  const decimal_case cases[] = {
      {"5.46779929782371190379260890042e-4951", smallest,
       "just below 1.5 times the smallest subnormal: 64 bits would round it onto the tie"},
      {"5.46779929782371190379260890043e-4951", smallest * 2.0, "just above that tie"},
      // Half the smallest subnormal is 1.82259976594123730126420296680970990...e-4951.
      {"1.822599765941237301264202966810e-4951", smallest, "just above half the smallest"},
      {"1.822599765941237301264202966809e-4951", 0.0, "just below it: +0"},
      {"3.6451995318824746025284059336194e-4951", smallest, "the smallest itself"},
      {"1e-4951", 0.0, "below half the smallest"},
      {"3.3621031431120935063e-4932", two_to(-16382), "the smallest normal, to 20 digits"},
      {"1.18973149535723176502e4932", bits(~std::uint64_t{0}, 16384 - 64),
       "the largest value, to 21 digits"},
      {"1.18973149535723176509e4932", infinity, "beyond its halfway point"},
      {"1e-5000", 0.0, "far below the subnormals"},
      {"0.1", bits(0xcccccccccccccccd, -67), "0.1"},
  };
  for (const decimal_case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.text << ": " << row.why);
    const extended got = plot::from_decimal(row.text);
    EXPECT_TRUE(same_bits(row.expected, got)) << "expected " << row.expected << ", got " << got;
    EXPECT_TRUE(same_bits(mpfr_reading(row.text), got));
  }
}

// Texts at every decimal exponent of the format, subnormals included: random digits, and
// texts within a few digits' distance of a halfway point between two neighbours, which a
// second rounding would send to the even one.
TEST(Extended, FromDecimalIsMpfrsReadingAtEveryExponent) {
  std::mt19937_64 random(20261217);
  char text[96];
  int checked = 0;
  for (int exponent = -4970; exponent <= 4940; ++exponent) {
    const int digits = 1 + static_cast<int>(random() % 30);
    int length =
        std::snprintf(text, sizeof text, "%llu", static_cast<unsigned long long>(random() >> 1));
    while (length < digits) {
      text[length++] = static_cast<char>('0' + random() % 10);
    }
    std::snprintf(text + digits, sizeof text - static_cast<std::size_t>(digits), "e%d",
                  exponent - digits + 1);
    SCOPED_TRACE(text);
    ASSERT_TRUE(same_bits(mpfr_reading(text), plot::from_decimal(text)));
    ++checked;
  }
  // Halfway points: an extended value with one more bit set below its last, printed to 17
  // to 45 significant digits, so a little above or below the tie.
  reference_number halfway(80);
  for (int i = 0; i < 20000; ++i) {
    const int exponent =
        extended::min_exponent +
        static_cast<int>(random() % (extended::max_exponent - extended::min_exponent));
    const int bits_kept = std::min(64, exponent + 16445);
    const std::uint64_t significand =
        (random() | (std::uint64_t{1} << 63)) >> (64 - bits_kept) << (64 - bits_kept);
    mpfr_set_uj_2exp(halfway.get(), significand, exponent - 64, MPFR_RNDN);
    mpfr_t half_ulp;
    mpfr_init2(half_ulp, 8);
    mpfr_set_ui_2exp(half_ulp, 1, exponent - bits_kept - 1, MPFR_RNDN);
    mpfr_add(halfway.get(), halfway.get(), half_ulp, MPFR_RNDN);
    mpfr_clear(half_ulp);
    const int digits = 17 + static_cast<int>(random() % 29);
    mpfr_snprintf(text, sizeof text, "%.*Re", digits - 1, halfway.get());
    SCOPED_TRACE(text);
    ASSERT_TRUE(same_bits(mpfr_reading(text), plot::from_decimal(text)));
    ++checked;
  }
  EXPECT_EQ(9911 + 20000, checked);
}

#if LDBL_MANT_DIG == 64 && defined(__x86_64__)
// On x86-64 the x87 unit computes + - * / and sqrt in this very format, correctly rounded: an
// independent implementation, in hardware, to hold the MPFR one against bit for bit.

long double to_long_double(const extended& x) {
  const extended::parts p = x.parts_of();
  long double value = 0.0L;
  switch (p.type) {
    case extended::kind::zero:
      value = 0.0L;
      break;
    case extended::kind::infinity:
      value = __builtin_infl();
      break;
    case extended::kind::nan:
      return __builtin_nanl("");
    case extended::kind::finite:
      value = __builtin_ldexpl(static_cast<long double>(p.significand), p.exponent - 64);
      break;
  }
  return p.negative ? -value : value;
}

bool same_as_x87(const extended& x, long double y) {
  if (isnan(x) || y != y) {
    return isnan(x) && y != y;
  }
  const long double z = to_long_double(x);
  return std::memcmp(&z, &y, 10) == 0;
}

// Random values over the whole format: every exponent, subnormals, both signs.
extended random_value(std::mt19937_64& random) {
  // significand * 2^power is normal for power from -16445 to 16320.
  const int power = static_cast<int>(random() % (16320 + 16445 + 1)) - 16445;
  std::uint64_t significand = random() | (std::uint64_t{1} << 63);
  // Short significands make exact results, ties and cancellations far more frequent.
  if (random() % 4 == 0) {
    significand &= ~std::uint64_t{0} << (random() % 64);
  }
  extended x = bits(significand, power, random() % 2 == 0);
  // Values near 1 and near each other, where sums cancel.
  if (random() % 3 == 0) {
    x = bits(significand, -63 + static_cast<int>(random() % 8), random() % 2 == 0);
  }
  // A subnormal: a value below 2^-16382 rounded as the format does, by halving a normal one.
  if (random() % 8 == 0) {
    x = bits(significand, -16382 - 63, false) * two_to(-static_cast<int>(random() % 70));
  }
  return x;
}

TEST(Extended, OperationsGiveTheX87sBits) {
  std::mt19937_64 random(20261217);
  for (int i = 0; i < 200000; ++i) {
    const extended a = random_value(random);
    const extended b = random_value(random);
    const volatile long double x = to_long_double(a);
    const volatile long double y = to_long_double(b);
    SCOPED_TRACE(testing::Message() << a << ", " << b);
    ASSERT_TRUE(same_as_x87(a + b, x + y));
    ASSERT_TRUE(same_as_x87(a - b, x - y));
    ASSERT_TRUE(same_as_x87(a * b, x * y));
    ASSERT_TRUE(same_as_x87(a / b, x / y));
    ASSERT_TRUE(same_as_x87(plot::sqrt(abs(a)), __builtin_sqrtl(x < 0 ? -x : x)));
    const double d = static_cast<double>(x);
    const double e = static_cast<double>(a);
    ASSERT_EQ(0, std::memcmp(&d, &e, sizeof d));
  }
}
#endif

}  // namespace
