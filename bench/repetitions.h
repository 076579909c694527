// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// How many times each benchmark repeats: many when a person runs it, for its medians; once
// under ctest, which sets PASSPLOT_BENCH_ONCE, so that every benchmark's result check runs
// in the release stage without its figures becoming a timed test.
#pragma once

#include <cstdlib>

namespace passplot_bench {

// by_hand, or 1 when PASSPLOT_BENCH_ONCE is set and not empty.
//   Repetitions(15) == 15 run by hand, == 1 under ctest
inline int Repetitions(int by_hand) {
  const char* once = std::getenv("PASSPLOT_BENCH_ONCE");
  return once != nullptr && *once != '\0' ? 1 : by_hand;
}

}  // namespace passplot_bench
