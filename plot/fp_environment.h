// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cfenv>

namespace plot {

// While alive: every floating-point exception masked (invalid operations give NaN, divisions
// by zero and overflows give infinities), rounding to nearest, no flushing of subnormals, and
// the x87 unit carrying the full 64-bit mantissa (some run-time libraries start it at 53
// bits). The caller's environment comes back, flags included, when it goes.
class fp_environment {
 public:
  fp_environment() noexcept;
  ~fp_environment();
  fp_environment(const fp_environment&) = delete;
  fp_environment& operator=(const fp_environment&) = delete;

 private:
#if defined(__x86_64__)
  // The control words are read and written directly: the <cfenv> calls save and load the
  // whole x87 environment, which costs more than the rest of a click's bookkeeping.
  unsigned short saved_x87_control_ = 0;
  unsigned short saved_x87_flags_ = 0;
  unsigned int saved_sse_ = 0;
#else
  std::fenv_t saved_;
#endif
};

}  // namespace plot
