// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own costs, each against a baseline measured in the same run:
// - a click through the window (nine fields read, computed, eight labels written) against the
//   same click on an in-memory form, which is the core's work alone;
// - the start of the program to its window on the screen, time and peak memory, against a bare
//   Qt program with the same 39 widgets; and the start in the night palette (--palette=night),
//   against the same. Run on a private Xvfb; the median of each, and the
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
#include "repetitions.h"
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
BENCHMARK(BM_click_through_window)
    ->Repetitions(passplot_bench::Repetitions(kRepetitions))
    ->ReportAggregatesOnly(true);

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
BENCHMARK(BM_click_core_only)
    ->Repetitions(passplot_bench::Repetitions(kRepetitions))
    ->ReportAggregatesOnly(true);

// Start-up samples per program, for the summary.
std::map<std::string, std::vector<StartupSample>> g_startups;
XServer* g_server = nullptr;

void BM_startup(benchmark::State& state, const std::string& label,
                const std::vector<std::string>& command) {
  if (g_server == nullptr) {
    state.SkipWithError("no Xvfb: start-up not measured");
    return;
  }
  for (auto _ : state) {
    try {
      const StartupSample sample = StartUntilMapped(command, *g_server);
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
  const auto bare = g_startups.find("bare");
  if (bare == g_startups.end()) {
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
  const auto [bare_seconds, bare_memory] = medians(bare->second);
  std::printf("\nStart-up to the window mapped, medians of %zu starts each:\n",
              bare->second.size());
  std::printf("                     time         peak memory   ratio to the bare window\n");
  for (const auto& [label, name] :
       {std::pair{"passplot", "passplot"}, {"passplot_night", "passplot, night"}}) {
    const auto program = g_startups.find(label);
    if (program == g_startups.end()) {
      continue;
    }
    const auto [seconds, memory] = medians(program->second);
    std::printf("  %-16s %8.2f ms  %8.0f KiB  %6.3f  %6.3f\n", name, seconds * 1e3, memory,
                seconds / bare_seconds, memory / bare_memory);
  }
  std::printf("  %-16s %8.2f ms  %8.0f KiB\n", "bare window", bare_seconds * 1e3, bare_memory);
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
  const std::vector<std::pair<std::string, std::vector<std::string>>> programs = {
      {"passplot", {PASSPLOT_PROGRAM}},
      {"passplot_night", {PASSPLOT_PROGRAM, "--palette=night"}},
      {"bare", {PASSPLOT_BARE_WINDOW}},
  };
  for (const auto& [label, command] : programs) {
    benchmark::RegisterBenchmark(("BM_startup/" + label).c_str(), BM_startup, label, command)
        ->Repetitions(passplot_bench::Repetitions(kStartRepetitions))
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->ReportAggregatesOnly(true);
  }

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintClickSummary();
  PrintStartupSummary();

  g_server = nullptr;
  return 0;
}
