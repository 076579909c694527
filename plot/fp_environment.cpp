// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/fp_environment.h"

namespace plot {

#if defined(__x86_64__)

namespace {

// The SSE control and status register: exception flags (bits 0-5), denormals-are-zero (6),
// exception masks (7-12), rounding (13-14, 00 to nearest), flush-to-zero (15).
constexpr std::uint32_t sse_exception_masks = 0x1F80;
constexpr std::uint32_t sse_rounding_mask = 0x6000;
constexpr std::uint32_t sse_flush_to_zero = 0x8000;
constexpr std::uint32_t sse_denormals_are_zero = 0x0040;

std::uint32_t sse_control_status() noexcept {
  std::uint32_t word = 0;
  __asm__ volatile("stmxcsr %0" : "=m"(word));
  return word;
}

void set_sse_control_status(std::uint32_t word) noexcept {
  __asm__ volatile("ldmxcsr %0" ::"m"(word));
}

}  // namespace

fp_environment::fp_environment() noexcept : saved_sse_(sse_control_status()) {
  const std::uint32_t sse =
      (saved_sse_ & ~(sse_rounding_mask | sse_flush_to_zero | sse_denormals_are_zero)) |
      sse_exception_masks;
  if (sse != saved_sse_) {
    set_sse_control_status(sse);
  }
}

fp_environment::~fp_environment() {
  // The register holds its flags: loading it back drops those raised meanwhile.
  set_sse_control_status(saved_sse_);
}

#elif defined(__aarch64__)

namespace {

// FPCR: flush-inputs-to-zero (bit 0) and alternate handling (1) where the processor has them,
// the exception trap enables (8-12, 15), rounding (22-23, 00 to nearest) and flush-to-zero
// (24). Every other bit is kept. FPSR holds the cumulative flags.
constexpr std::uint64_t fpcr_flush_inputs = 0x3;
constexpr std::uint64_t fpcr_trap_enables = 0x9F00;
constexpr std::uint64_t fpcr_rounding_mask = 0xC00000;
constexpr std::uint64_t fpcr_flush_to_zero = 0x1000000;

std::uint64_t control_register() noexcept {
  std::uint64_t word = 0;
  __asm__ volatile("mrs %0, fpcr" : "=r"(word));
  return word;
}

void set_control_register(std::uint64_t word) noexcept {
  __asm__ volatile("msr fpcr, %0" ::"r"(word));
}

std::uint64_t status_register() noexcept {
  std::uint64_t word = 0;
  __asm__ volatile("mrs %0, fpsr" : "=r"(word));
  return word;
}

void set_status_register(std::uint64_t word) noexcept {
  __asm__ volatile("msr fpsr, %0" ::"r"(word));
}

}  // namespace

fp_environment::fp_environment() noexcept
    : saved_control_(control_register()), saved_status_(status_register()) {
  const std::uint64_t control = saved_control_ & ~(fpcr_flush_inputs | fpcr_trap_enables |
                                                   fpcr_rounding_mask | fpcr_flush_to_zero);
  if (control != saved_control_) {
    set_control_register(control);
  }
}

fp_environment::~fp_environment() {
  set_control_register(saved_control_);
  set_status_register(saved_status_);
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
