// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own costs, each against a baseline measured in the same run:
// - a click through the window (nine fields read, computed, eight labels written) against the
//   same click on an in-memory form, which is the core's work alone;
// - the start of the program to its window on the screen, time and peak memory, against a bare
//   Qt program with the same 39 widgets. Run on a private Xvfb; the median of each, and the
//   ratios, are printed at the end.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "plot/click.h"
#include "startup.h"
#include "window_support.h"

namespace {

constexpr int kRepetitions = 15;
// Starts vary more (the machine's load, the X server), so they get more repetitions.
constexpr int kStartRepetitions = 41;

// Per call of a click benchmark: its iteration count and nanoseconds per click. The library
// also calls with small counts while it works out how many iterations a repetition needs; the
// summary keeps only the calls with the final count.
std::map<std::string, std::vector<std::pair<benchmark::IterationCount, double>>> g_clicks;

// Runs the state's loop around click, timing it for the summary beside the library's figures.
template <class Click>
void TimeClicks(benchmark::State& state, const std::string& label, Click click) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    click();
  }
  const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
  g_clicks[label].emplace_back(state.iterations(),
                               elapsed.count() / static_cast<double>(state.iterations()));
}

void BM_click_through_window(benchmark::State& state) {
  const auto form = passplot_test::MakeShownForm();
  TimeClicks(state, "window", [&] { form->Button1->click(); });
  if (passplot_test::ResultTexts(*form) != passplot_test::DefaultResults()) {
    state.SkipWithError("wrong label text");
  }
}
BENCHMARK(BM_click_through_window)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

// The same defaults in plain strings: what the click costs without the widgets.
void BM_click_core_only(benchmark::State& state) {
  plot_test::memory_form form(plot_test::memory_form::record::latest_texts);
  const plot::number_format format;
  TimeClicks(state, "core", [&] {
    plot::click(form, format);
    benchmark::ClobberMemory();
  });
  if (form.results() != plot_test::default_results) {
    state.SkipWithError("wrong label text");
  }
}
BENCHMARK(BM_click_core_only)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

// Start-up samples per program, for the summary.
std::map<std::string, std::vector<StartupSample>> g_startups;
XServer* g_server = nullptr;

void BM_startup(benchmark::State& state, const std::string& label, const std::string& program) {
  if (g_server == nullptr) {
    state.SkipWithError("no Xvfb: start-up not measured");
    return;
  }
  for (auto _ : state) {
    try {
      const StartupSample sample = StartUntilMapped(program, *g_server);
      state.SetIterationTime(sample.seconds);
      state.counters["peak_rss_KiB"] = static_cast<double>(sample.peak_rss_kib);
      g_startups[label].push_back(sample);
    } catch (const std::exception& error) {
      state.SkipWithError(error.what());
      return;
    }
  }
}

template <class T>
double Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

void PrintClickSummary() {
  const auto window = g_clicks.find("window");
  const auto core = g_clicks.find("core");
  if (window == g_clicks.end() || core == g_clicks.end()) {
    return;
  }
  const auto repetitions = [](const auto& calls) {
    benchmark::IterationCount final_count = 0;
    for (const auto& [count, ns] : calls) {
      final_count = std::max(final_count, count);
    }
    std::vector<double> times;
    for (const auto& [count, ns] : calls) {
      if (count == final_count) {
        times.push_back(ns);
      }
    }
    return times;
  };
  const std::vector<double> window_times = repetitions(window->second);
  const std::vector<double> core_times = repetitions(core->second);
  const double window_ns = Median(window_times);
  const double core_ns = Median(core_times);
  std::printf("\nA click, medians of %zu and %zu repetitions:\n", window_times.size(),
              core_times.size());
  std::printf("  through the window  %8.0f ns\n", window_ns);
  std::printf("  core only           %8.0f ns\n", core_ns);
  std::printf("  ratio               %8.3f\n", window_ns / core_ns);
}

void PrintStartupSummary() {
  const auto program = g_startups.find("passplot");
  const auto bare = g_startups.find("bare");
  if (program == g_startups.end() || bare == g_startups.end()) {
    return;
  }
  const auto medians = [](const std::vector<StartupSample>& samples) {
    std::vector<double> seconds;
    std::vector<double> memory;
    for (const StartupSample& sample : samples) {
      seconds.push_back(sample.seconds);
      memory.push_back(static_cast<double>(sample.peak_rss_kib));
    }
    return std::pair{Median(seconds), Median(memory)};
  };
  const auto [program_seconds, program_memory] = medians(program->second);
  const auto [bare_seconds, bare_memory] = medians(bare->second);
  std::printf("\nStart-up to the window mapped, medians of %zu and %zu starts:\n",
              program->second.size(), bare->second.size());
  std::printf("  passplot     %8.2f ms  %8.0f KiB peak\n", program_seconds * 1e3, program_memory);
  std::printf("  bare window  %8.2f ms  %8.0f KiB peak\n", bare_seconds * 1e3, bare_memory);
  std::printf("  ratio        %8.3f     %8.3f\n", program_seconds / bare_seconds,
              program_memory / bare_memory);
}

}  // namespace

int main(int argc, char* argv[]) {
  // The options are read first: --help and a bad option end the program inside Initialize,
  // with exit(), before there is a Qt application or an X server that nothing would then
  // stop. The two programs' starts take turns, so that a change in the machine's load falls
  // on both.
  std::vector<char*> arguments(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  arguments.insert(arguments.begin() + 1, interleave.data());
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());

  // The click benchmarks need widgets but no screen; the programs started get the X server.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const passplot_test::TestApplication application(count, arguments.data());

  std::unique_ptr<XServer> server;
  try {
    server = std::make_unique<XServer>(PASSPLOT_XVFB);
    g_server = server.get();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "start-up not measured: %s\n", error.what());
  }
  benchmark::RegisterBenchmark("BM_startup/passplot", BM_startup, "passplot", PASSPLOT_PROGRAM)
      ->Repetitions(kStartRepetitions)
      ->Iterations(1)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->ReportAggregatesOnly(true);
  benchmark::RegisterBenchmark("BM_startup/bare_window", BM_startup, "bare", PASSPLOT_BARE_WINDOW)
      ->Repetitions(kStartRepetitions)
      ->Iterations(1)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->ReportAggregatesOnly(true);

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintClickSummary();
  PrintStartupSummary();

  g_server = nullptr;
  return 0;
}
