#pragma once

#include <cfenv>

namespace plot {

// While alive: every floating-point exception masked (invalid operations give NaN, divisions
// by zero and overflows give infinities), rounding to nearest, and the x87 unit carrying the
// full 64-bit mantissa (some run-time libraries start it at 53 bits). The caller's environment
// comes back, flags included, when it goes.
class fp_environment {
 public:
  fp_environment() noexcept;
  ~fp_environment();
  fp_environment(const fp_environment&) = delete;
  fp_environment& operator=(const fp_environment&) = delete;

 private:
  std::fenv_t saved_;
  unsigned short saved_x87_control_ = 0;
};

}  // namespace plot
