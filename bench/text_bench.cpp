// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing label texts against snprintf("%.15Lg") of the same integers.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "plot/round.h"
#include "plot/text.h"
#include "repetitions.h"

namespace {

// Mostly small results, as labels show, and a few in exponent form.
std::vector<std::int64_t> label_values() {
  // The fixed seed gives both benchmarks the same 1051 values in every run, so their times
  // compare.
  std::mt19937_64 random(20261216);
  std::vector<std::int64_t> values;
  for (int i = 0; i < 1000; ++i) {
    // The remainder is 0 to 720 and is made signed before the subtraction, so the values run from
    // -360 to 360.
    values.push_back(static_cast<std::int64_t>(random() % 721) - 360);
  }
  for (int i = 0; i < 50; ++i) {
    // The shift clears the top bit, so the cast to a signed integer cannot turn negative.
    values.push_back(static_cast<std::int64_t>(random() >> 1));
  }
  values.push_back(plot::round_overflow);
  return values;
}

void BM_text(benchmark::State& state) {
  const std::vector<std::int64_t> values = label_values();
  const plot::number_format format{"."};
  std::size_t length = 0;
  for (auto _ : state) {
    for (const std::int64_t n : values) {
      length += plot::text(n, format).size();
    }
    benchmark::DoNotOptimize(length);
  }
  // Checked once, after the timed loop, so the comparison adds nothing to the figures.
  if (plot::text(plot::round_overflow, format) != "-9.22337203685478E18") {
    state.SkipWithError("wrong result");
  }
  // Counts texts, not passes over the list, so the rate is per number written.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_text)->Repetitions(passplot_bench::Repetitions(15))->ReportAggregatesOnly(true);

void BM_snprintf_15Lg(benchmark::State& state) {
  const std::vector<std::int64_t> values = label_values();
  std::size_t length = 0;
  for (auto _ : state) {
    for (const std::int64_t n : values) {
      // Fifteen digits, a sign, a point, an exponent such as e+18 and the terminator take 22 bytes
      // at most.
      char buffer[32];
      length += static_cast<std::size_t>(
          std::snprintf(buffer, sizeof buffer, "%.15Lg", static_cast<long double>(n)));
    }
    benchmark::DoNotOptimize(length);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_snprintf_15Lg)
    ->Repetitions(passplot_bench::Repetitions(15))
    ->ReportAggregatesOnly(true);

}  // namespace
