// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cfenv>
#include <cstdint>

namespace plot {

// While alive: every floating-point exception of the machine's double arithmetic masked
// (invalid operations give NaN, divisions by zero and overflows give infinities), rounding to
// nearest, and subnormals neither flushed to zero as results nor read as zero as operands.
// The extended arithmetic and its conversions from and to double, which work on the bits, do
// not depend on any of this; the few steps carried in double (a difference of two times of
// day) do. When it goes, the caller's environment comes back whole: its control bits, and its
// flags exactly as they were (those raised meanwhile are dropped).
//
// The registers are read and written directly: on x86-64 SSE's control and status register
// (the x87 unit, which no code of the core uses, is left as it is), on arm64 FPCR and FPSR.
class fp_environment {
 public:
  fp_environment() noexcept;
  ~fp_environment();
  fp_environment(const fp_environment&) = delete;
  fp_environment& operator=(const fp_environment&) = delete;

 private:
#if defined(__x86_64__)
  std::uint32_t saved_sse_ = 0;
#elif defined(__aarch64__)
  std::uint64_t saved_control_ = 0;
  std::uint64_t saved_status_ = 0;
#else
  std::fenv_t saved_;
#endif
};

}  // namespace plot
