#include "plot/fp_environment.h"

#include <cfloat>

static_assert(LDBL_MANT_DIG == 64,
              "long double must be the 80-bit extended type with a 64-bit mantissa");

namespace plot {

namespace {

#if defined(__x86_64__) || defined(__i386__)
unsigned short x87_control_word() noexcept {
  unsigned short word = 0;
  __asm__ volatile("fnstcw %0" : "=m"(word));
  return word;
}

void set_x87_control_word(unsigned short word) noexcept {
  __asm__ volatile("fldcw %0" ::"m"(word));
}

// Precision control, bits 8-9 of the control word: 11 is the 64-bit mantissa.
constexpr unsigned short x87_precision_mask = 0x0300;
#endif

}  // namespace

fp_environment::fp_environment() noexcept {
  // Saves everything, clears the flags and masks every exception.
  std::feholdexcept(&saved_);
  std::fesetround(FE_TONEAREST);
#if defined(__x86_64__) || defined(__i386__)
  saved_x87_control_ = x87_control_word();
  set_x87_control_word(saved_x87_control_ | x87_precision_mask | 0x003F);
#endif
}

fp_environment::~fp_environment() {
#if defined(__x86_64__) || defined(__i386__)
  set_x87_control_word(saved_x87_control_);
#endif
  std::fesetenv(&saved_);
}

}  // namespace plot
