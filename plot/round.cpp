#include "plot/round.h"

#include <cmath>

namespace plot {

std::int64_t round(long double x) noexcept {
  // 2^63 is exact in long double; every finite value below it in magnitude is tested before
  // the cast, which is undefined (and folded differently by the compiler) out of range.
  constexpr long double two_63 = 9223372036854775808.0L;
  if (!std::isfinite(x)) {
    return round_overflow;
  }
  // floor() is exact in any rounding mode, and so is x - floor(x) for a long double x.
  long double whole = std::floor(x);
  const long double fraction = x - whole;
  if (fraction > 0.5L || (fraction == 0.5L && std::fmod(whole, 2.0L) != 0.0L)) {
    whole += 1.0L;
  }
  if (!(whole >= -two_63 && whole < two_63)) {
    return round_overflow;
  }
  return static_cast<std::int64_t>(whole);
}

}  // namespace plot
