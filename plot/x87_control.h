#pragma once

// The x87 unit's control word, which long double arithmetic follows on x86: its precision
// control (bits 8-9; 11 is the 64-bit mantissa, 10 the 53-bit one), rounding control and
// exception masks. Only for x86 targets.
#if defined(__x86_64__) || defined(__i386__)
#define PLOT_HAS_X87 1

namespace plot::detail {

inline constexpr unsigned short x87_precision_mask = 0x0300;
inline constexpr unsigned short x87_precision_64 = 0x0300;
inline constexpr unsigned short x87_precision_53 = 0x0200;
inline constexpr unsigned short x87_exception_masks = 0x003F;

inline unsigned short x87_control_word() noexcept {
  unsigned short word = 0;
  __asm__ volatile("fnstcw %0" : "=m"(word));
  return word;
}

inline void set_x87_control_word(unsigned short word) noexcept {
  __asm__ volatile("fldcw %0" ::"m"(word));
}

}  // namespace plot::detail

#endif
