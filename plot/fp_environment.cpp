// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/fp_environment.h"

#include <cfloat>

#include "plot/x87_control.h"

static_assert(LDBL_MANT_DIG == 64,
              "long double must be the 80-bit extended type with a 64-bit mantissa");

namespace plot {

#if PLOT_HAS_X87

fp_environment::fp_environment() noexcept
    : saved_x87_control_(detail::x87_control_word()),
      saved_x87_flags_(detail::x87_status_word() & detail::x87_exception_masks),
      saved_sse_(detail::sse_control_status()) {
  const unsigned short x87 =
      static_cast<unsigned short>((saved_x87_control_ & ~detail::x87_rounding_mask) |
                                  detail::x87_precision_64 | detail::x87_exception_masks);
  if (x87 != saved_x87_control_) {
    detail::set_x87_control_word(x87);
  }
  const unsigned int sse =
      (saved_sse_ & ~(detail::sse_rounding_mask | detail::sse_denormals_to_zero)) |
      detail::sse_exception_masks;
  if (sse != saved_sse_) {
    detail::set_sse_control_status(sse);
  }
}

fp_environment::~fp_environment() {
  // The SSE register holds its flags: loading it back drops those raised meanwhile.
  detail::set_sse_control_status(saved_sse_);
  // The x87 flags are set back through its whole environment, which is slow; the caller's
  // are nearly always none, and clearing is quick.
  if (saved_x87_flags_ == 0) {
    detail::clear_x87_exceptions();
  } else {
    detail::set_x87_exceptions(saved_x87_flags_);
  }
  if (detail::x87_control_word() != saved_x87_control_) {
    detail::set_x87_control_word(saved_x87_control_);
  }
}

#else

fp_environment::fp_environment() noexcept {
  // Saves everything, clears the flags and masks every exception.
  std::feholdexcept(&saved_);
  std::fesetround(FE_TONEAREST);
}

fp_environment::~fp_environment() {
  std::fesetenv(&saved_);
}

#endif

}  // namespace plot
