// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/fp_environment.h"

namespace plot {

#if defined(__x86_64__)

namespace {

// The SSE control and status register: exception flags (bits 0-5), denormals-are-zero (6),
// exception masks (7-12), rounding (13-14, 00 to nearest), flush-to-zero (15).
constexpr unsigned int sse_exception_masks = 0x1F80;
constexpr unsigned int sse_rounding_mask = 0x6000;
constexpr unsigned int sse_denormals_to_zero = 0x8040;

unsigned int sse_control_status() noexcept {
  unsigned int word = 0;
  __asm__ volatile("stmxcsr %0" : "=m"(word));
  return word;
}

void set_sse_control_status(unsigned int word) noexcept {
  __asm__ volatile("ldmxcsr %0" ::"m"(word));
}

}  // namespace

fp_environment::fp_environment() noexcept : saved_sse_(sse_control_status()) {
  const unsigned int sse =
      (saved_sse_ & ~(sse_rounding_mask | sse_denormals_to_zero)) | sse_exception_masks;
  if (sse != saved_sse_) {
    set_sse_control_status(sse);
  }
}

fp_environment::~fp_environment() {
  // The register holds its flags: loading it back drops those raised meanwhile.
  set_sse_control_status(saved_sse_);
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
