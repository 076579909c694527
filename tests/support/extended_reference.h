// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The references of the tests and fuzzers, apart from the core's own code: an MPFR operation
// rounded to the 80-bit extended format.

#include <mpfr.h>

#include "plot/extended.h"

namespace plot_test {

// Runs operation(target), an MPFR call that writes target and returns its ternary value, with
// the extended format's exponent range set, then rounds target once more to the subnormals
// the format has: the value nearest to the exact result, ties to even, an infinity beyond the
// largest value. target must have the format's 64 bits. The caller's exponent range comes back.
//   in_extended_format(x, [&](mpfr_ptr r) { return mpfr_set(r, exact, MPFR_RNDN); });
template <typename Operation>
void in_extended_format(mpfr_ptr target, Operation operation) {
  const mpfr_exp_t saved_min = mpfr_get_emin();
  const mpfr_exp_t saved_max = mpfr_get_emax();
  mpfr_set_emin(plot::extended::min_exponent);
  mpfr_set_emax(plot::extended::max_exponent);
  const int ternary = operation(target);
  mpfr_subnormalize(target, ternary, MPFR_RNDN);
  mpfr_set_emin(saved_min);
  mpfr_set_emax(saved_max);
}

}  // namespace plot_test
