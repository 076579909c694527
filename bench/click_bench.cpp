// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole click on the window's defaults, against the same click computed in the x87's own
// long double arithmetic (the way it was before the portable arithmetic), measured in the same
// run; and the click on huge angles.
#include <benchmark/benchmark.h>

#include <cfloat>

#include "memory_form.h"
#include "plot/click.h"
#include "repetitions.h"
#include "x87_click.h"

namespace {

void BM_click_defaults(benchmark::State& state) {
  plot_test::memory_form form(plot_test::memory_form::record::latest_texts);
  for (auto _ : state) {
    plot::click(form, {"."});
    benchmark::ClobberMemory();
  }
  if (form.results() != plot_test::default_results) {
    state.SkipWithError("wrong result");
  }
}
BENCHMARK(BM_click_defaults)
    ->Repetitions(passplot_bench::Repetitions(15))
    ->ReportAggregatesOnly(true);

#if LDBL_MANT_DIG == 64
// The baseline: the same click in the x87's own arithmetic and the C library's functions.
void BM_click_defaults_x87(benchmark::State& state) {
  plot_test::memory_form form(plot_test::memory_form::record::latest_texts);
  for (auto _ : state) {
    plot_bench::x87_click(form);
    benchmark::ClobberMemory();
  }
  if (form.results() != plot_test::default_results) {
    state.SkipWithError("wrong result");
  }
}
BENCHMARK(BM_click_defaults_x87)
    ->Repetitions(passplot_bench::Repetitions(15))
    ->ReportAggregatesOnly(true);
#endif

// Huge angles, whose reduction needs many bits of pi: the slowest realistic input.
void BM_click_huge_angles(benchmark::State& state) {
  plot_test::memory_form form(plot_test::memory_form::record::latest_texts);
  form[plot::edit::edit1] = "1e300";
  form[plot::edit::edit3] = "-1.7e308";
  form[plot::edit::edit5] = "123456789012345";
  for (auto _ : state) {
    plot::click(form, {"."});
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_click_huge_angles)
    ->Repetitions(passplot_bench::Repetitions(15))
    ->ReportAggregatesOnly(true);

}  // namespace
