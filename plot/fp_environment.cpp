#include "plot/fp_environment.h"

#include <cfloat>

#include "plot/x87_control.h"

static_assert(LDBL_MANT_DIG == 64,
              "long double must be the 80-bit extended type with a 64-bit mantissa");

namespace plot {

fp_environment::fp_environment() noexcept {
  // Saves everything, clears the flags and masks every exception.
  std::feholdexcept(&saved_);
  std::fesetround(FE_TONEAREST);
#if PLOT_HAS_X87
  saved_x87_control_ = detail::x87_control_word();
  detail::set_x87_control_word(saved_x87_control_ | detail::x87_precision_64 |
                               detail::x87_exception_masks);
#endif
}

fp_environment::~fp_environment() {
#if PLOT_HAS_X87
  detail::set_x87_control_word(saved_x87_control_);
#endif
  std::fesetenv(&saved_);
}

}  // namespace plot
