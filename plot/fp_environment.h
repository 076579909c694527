// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cfenv>

namespace plot {

// While alive: every floating-point exception of the machine's double arithmetic masked
// (invalid operations give NaN, divisions by zero and overflows give infinities), rounding to
// nearest, and no flushing of subnormals. The extended arithmetic does not depend on any of
// this; the few steps carried in double (a difference of two times of day) and the conversions
// between double and extended do. The caller's environment comes back, flags included, when
// it goes.
class fp_environment {
 public:
  fp_environment() noexcept;
  ~fp_environment();
  fp_environment(const fp_environment&) = delete;
  fp_environment& operator=(const fp_environment&) = delete;

 private:
#if defined(__x86_64__)
  // x86-64's double arithmetic follows the SSE control and status register alone, read and
  // written directly.
  unsigned int saved_sse_ = 0;
#else
  std::fenv_t saved_;
#endif
};

}  // namespace plot
