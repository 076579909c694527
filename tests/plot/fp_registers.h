// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The processor's floating-point control and status registers, read and written directly,
// for the tests that check what plot::fp_environment and the click leave in them: the x87's
// control and status words and SSE's MXCSR on x86-64, FPCR and FPSR on AArch64.

#include <cstdint>

namespace plot_test {

#if defined(__x86_64__)
inline std::uint16_t x87_control() {
  std::uint16_t word = 0;
  __asm__ volatile("fnstcw %0" : "=m"(word));
  return word;
}
inline void set_x87_control(std::uint16_t word) {
  __asm__ volatile("fldcw %0" ::"m"(word));
}
inline std::uint16_t x87_status() {
  std::uint16_t word = 0;
  __asm__ volatile("fnstsw %0" : "=m"(word));
  return word;
}
inline std::uint32_t mxcsr() {
  std::uint32_t word = 0;
  __asm__ volatile("stmxcsr %0" : "=m"(word));
  return word;
}
inline void set_mxcsr(std::uint32_t word) {
  __asm__ volatile("ldmxcsr %0" ::"m"(word));
}
#elif defined(__aarch64__)
inline std::uint64_t fpcr() {
  std::uint64_t word = 0;
  __asm__ volatile("mrs %0, fpcr" : "=r"(word));
  return word;
}
inline void set_fpcr(std::uint64_t word) {
  __asm__ volatile("msr fpcr, %0" ::"r"(word));
}
inline std::uint64_t fpsr() {
  std::uint64_t word = 0;
  __asm__ volatile("mrs %0, fpsr" : "=r"(word));
  return word;
}
inline void set_fpsr(std::uint64_t word) {
  __asm__ volatile("msr fpsr, %0" ::"r"(word));
}
#endif

}  // namespace plot_test
