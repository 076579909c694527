#include "plot/round.h"

#include <cmath>

#include "plot/x87_control.h"

namespace plot {

std::int64_t round(long double x) noexcept {
  // 2^63 is exact in long double. The conversion below only sees whole numbers in
  // [-2^63, 2^63): a cast out of range is undefined, and the compiler folds it differently
  // from the hardware.
  constexpr long double two_63 = 9223372036854775808.0L;
  if (!std::isfinite(x)) {
    return round_overflow;
  }
  // rint() gives an integer next to x in whatever rounding mode is set (one x87 instruction,
  // where floor() switches the mode twice); one step down from above makes it the floor. Both
  // the floor and x - floor(x) are exact.
  long double whole = std::rint(x);
  if (whole > x) {
    whole -= 1.0L;
  }
  const long double fraction = x - whole;
  // Below -2^63 only -2^63 - 1 can round back in, to -2^63: the overflow value itself.
  if (!(whole >= -two_63 && whole < two_63)) {
    return round_overflow;
  }
#if PLOT_HAS_X87
  std::int64_t n = detail::x87_whole_to_integer(whole);
#else
  std::int64_t n = static_cast<std::int64_t>(whole);
#endif
  if (fraction > 0.5L || (fraction == 0.5L && (n & 1) != 0)) {
    if (n == INT64_MAX) {
      return round_overflow;  // 2^63 - 0.5 rounds to 2^63
    }
    ++n;
  }
  return n;
}

}  // namespace plot
