// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole click on the window's defaults, against the bare cost of the same sine, cosine,
// arc tangent and square-root calls at long double: the floor under any implementation.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "memory_form.h"
#include "plot/click.h"
#include "plot/geometry.h"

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
BENCHMARK(BM_click_defaults)->Repetitions(15)->ReportAggregatesOnly(true);

// The same five sines, four cosines, four arc tangents and six square roots on the same
// arguments, without reading fields or writing labels.
void BM_click_floor_trigonometry(benchmark::State& state) {
  double P1 = 30, D1 = 100, P2 = 28, D2 = 98, own_course = 45, own_speed = 13, d_zad = 2;
  const auto sin_deg = [](double degrees) {
    return std::sin(static_cast<long double>(static_cast<double>(degrees * plot::deg_to_rad)));
  };
  const auto cos_deg = [](double degrees) {
    return std::cos(static_cast<long double>(static_cast<double>(degrees * plot::deg_to_rad)));
  };
  const auto arccos = [](long double x) {
    return std::atan2(std::sqrt((1.0L + x) * (1.0L - x)), x);
  };
  long double sum = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(P1);
    benchmark::DoNotOptimize(D1);
    benchmark::DoNotOptimize(P2);
    benchmark::DoNotOptimize(D2);
    benchmark::DoNotOptimize(own_course);
    benchmark::DoNotOptimize(own_speed);
    benchmark::DoNotOptimize(d_zad);
    const double dx = static_cast<double>(sin_deg(P2) * D2 - sin_deg(P1) * D1);
    const double dy = static_cast<double>(cos_deg(P2) * D2 - cos_deg(P1) * D1);
    const double s = static_cast<double>(std::sqrt(static_cast<long double>(dx) * dx + dy * dy));
    const double u = static_cast<double>(arccos(dx / s));
    const double v = static_cast<double>(s / 10.0L * 30.0L);
    const double x2 = static_cast<double>(std::sin(static_cast<long double>(u)) * v +
                                          sin_deg(own_course) * own_speed);
    const double y2 = static_cast<double>(std::cos(static_cast<long double>(u)) * v +
                                          cos_deg(own_course) * own_speed);
    const double v_cel =
        static_cast<double>(std::sqrt(static_cast<long double>(x2) * x2 + y2 * y2));
    sum += arccos(x2 / v_cel);
    sum += sin_deg(static_cast<double>(180.0L - (u * plot::rad_to_deg - own_course)));
    // Two arc cosines of the same quotient, as the last two labels take them.
    sum += arccos(d_zad / own_speed) + arccos(d_zad / own_speed + sum * 1e-30L);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_click_floor_trigonometry)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace
