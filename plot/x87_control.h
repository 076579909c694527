// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The x87 unit's control word, which long double arithmetic follows on x86: its precision
// control (bits 8-9; 11 is the 64-bit mantissa, 10 the 53-bit one), rounding control (bits
// 10-11; 00 is to nearest) and exception masks (bits 0-5); and the SSE unit's counterpart.
// Only for x86 targets (x86-64 has SSE).
#if defined(__x86_64__)
#define PLOT_HAS_X87 1

namespace plot::detail {

inline constexpr unsigned short x87_precision_mask = 0x0300;
inline constexpr unsigned short x87_precision_64 = 0x0300;
inline constexpr unsigned short x87_precision_53 = 0x0200;
inline constexpr unsigned short x87_exception_masks = 0x003F;
inline constexpr unsigned short x87_rounding_mask = 0x0C00;
inline constexpr unsigned int sse_exception_masks = 0x1F80;
inline constexpr unsigned int sse_rounding_mask = 0x6000;
inline constexpr unsigned int sse_denormals_to_zero = 0x8040;

inline unsigned short x87_control_word() noexcept {
  unsigned short word = 0;
  __asm__ volatile("fnstcw %0" : "=m"(word));
  return word;
}

inline void set_x87_control_word(unsigned short word) noexcept {
  __asm__ volatile("fldcw %0" ::"m"(word));
}

// The x87 status word: its low six bits are the exception flags raised so far.
inline unsigned short x87_status_word() noexcept {
  unsigned short word = 0;
  __asm__ volatile("fnstsw %0" : "=m"(word));
  return word;
}

// Clears the x87 exception flags.
inline void clear_x87_exceptions() noexcept {
  __asm__ volatile("fnclex");
}

// Sets the x87 exception flags to exactly these (the low six bits), through the whole x87
// environment: slow, for the rare caller that has flags raised.
inline void set_x87_exceptions(unsigned short flags) noexcept {
  struct {
    unsigned short control, unused1, status, unused2;
    unsigned int rest[5];
  } environment;
  __asm__ volatile("fnstenv %0" : "=m"(environment));
  environment.status =
      static_cast<unsigned short>((environment.status & ~0x003F) | (flags & 0x003F));
  __asm__ volatile("fldenv %0" ::"m"(environment));
}

// The SSE control and status register, which double arithmetic follows on x86-64: exception
// flags (bits 0-5), denormals-are-zero (6), exception masks (7-12), rounding (13-14),
// flush-to-zero (15).
inline unsigned int sse_control_status() noexcept {
  unsigned int word = 0;
  __asm__ volatile("stmxcsr %0" : "=m"(word));
  return word;
}

inline void set_sse_control_status(unsigned int word) noexcept {
  __asm__ volatile("ldmxcsr %0" ::"m"(word));
}

// x as an integer, rounded in the current rounding mode (the language's cast truncates, and
// switches the rounding mode twice to do so). Only for |x| < 2^63.
inline long long x87_to_integer(long double x) noexcept {
  long long n = 0;
  __asm__("fistpll %0" : "=m"(n) : "t"(x) : "st");
  return n;
}

}  // namespace plot::detail

#endif
