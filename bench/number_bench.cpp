// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading numbers against the C library's strtold on the same texts, and on very long texts.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "plot/number.h"
#include "repetitions.h"

namespace {

const std::vector<std::string> short_texts = {
    "30", "100", "28", "98", "45", "13", "20", "12.5", "-0.001", "  7  ", "1e10", "359.99",
};

void BM_number_short(benchmark::State& state) {
  const plot::number_format format{"."};
  double sum = 0;
  for (auto _ : state) {
    for (const std::string& text : short_texts) {
      sum += plot::number(text, format);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(short_texts.size()));
}
BENCHMARK(BM_number_short)
    ->Repetitions(passplot_bench::Repetitions(15))
    ->ReportAggregatesOnly(true);

void BM_strtold_short(benchmark::State& state) {
  double sum = 0;
  for (auto _ : state) {
    for (const std::string& text : short_texts) {
      sum += static_cast<double>(std::strtold(text.c_str(), nullptr));
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(short_texts.size()));
}
BENCHMARK(BM_strtold_short)
    ->Repetitions(passplot_bench::Repetitions(15))
    ->ReportAggregatesOnly(true);

// "1.000...0001" of n characters: every digit must be looked at, and the last one decides
// nothing, so the time is the scan.
void BM_number_long(benchmark::State& state) {
  const auto length = static_cast<std::size_t>(state.range(0));
  const std::string text = "1." + std::string(length - 3, '0') + "1";
  const plot::number_format format{"."};
  for (auto _ : state) {
    benchmark::DoNotOptimize(plot::number(text, format));
  }
  if (plot::number(text, format) != 1.0) {
    state.SkipWithError("wrong result");
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_number_long)
    ->RangeMultiplier(10)
    ->Range(10'000, 10'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
