// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a 1,000,000-character field text costs, each against a baseline in the same run:
// - reading it: number() against the C library's strtold on the same text;
// - a click with it through the window, when it is read (no error box) and when it is
//   rejected, up to the message the error box would show (QString to UTF-8, number(), the
//   message back to a QString) against the click on the window's defaults;
// - the error box itself: as the window shows it (the whole message laid out), against the
//   same box with the message shortened in the middle and the whole message in its details.
// Run on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <QMessageBox>
#include <QTimer>

#include "huge_texts.h"
#include "plot/conversion_error.h"
#include "plot/number.h"
#include "window_support.h"

using namespace passplot_hardening;
using namespace passplot_test;

namespace {

constexpr qsizetype kLength = 1'000'000;

const plot::number_format kPoint{"."};

std::string Utf8(HugeKind kind) {
  return HugeText(kind, QStringLiteral("30"), kLength).toStdString();
}

// Reading: args are the kind; the label says whether number() reads or rejects the text.
void BM_number(benchmark::State& state) {
  const auto kind = static_cast<HugeKind>(state.range(0));
  const std::string text = Utf8(kind);
  bool read = false;
  for (auto _ : state) {
    // Not const: Google Benchmark 1.9 (Debian 13) deprecates DoNotOptimize of a const value.
    std::optional<double> value = plot::try_number(text, kPoint);
    benchmark::DoNotOptimize(value);
    read = value.has_value();
  }
  if (read != IsRead(kind)) {
    state.SkipWithError("read or rejected against expectation");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void BM_strtold_baseline(benchmark::State& state) {
  const std::string text = Utf8(static_cast<HugeKind>(state.range(0)));
  for (auto _ : state) {
    char* end = nullptr;
    benchmark::DoNotOptimize(std::strtold(text.c_str(), &end));
    benchmark::DoNotOptimize(end);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void ReadKinds(benchmark::internal::Benchmark* b) {
  b->ArgName("kind");
  for (HugeKind kind : {HugeKind::ZerosThenValue, HugeKind::SpacesAround,
                        HugeKind::DigitsBeyondRange, HugeKind::Letters}) {
    b->Arg(static_cast<int>(kind));
  }
  b->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_number)->Apply(ReadKinds);
BENCHMARK(BM_strtold_baseline)->Apply(ReadKinds);

// The window the benchmarks click, made at its first use; main() ends it while the application
// still runs (a window that outlived it would be destroyed after Qt, and crash the exit).
std::unique_ptr<TForm1> g_window;

TForm1& Window() {
  if (!g_window) {
    g_window = MakeShownForm();
  }
  return *g_window;
}

void BM_click_defaults_baseline(benchmark::State& state) {
  SetDefaults(Window());
  for (auto _ : state) {
    Window().Button1->click();
  }
  if (ResultTexts(Window()) != DefaultResults()) {
    state.SkipWithError("wrong labels");
  }
}
BENCHMARK(BM_click_defaults_baseline)->Unit(benchmark::kMicrosecond);

// Edit1 holds 1,000,000 zeros then 30: read, the labels are the defaults'.
void BM_click_million_read(benchmark::State& state) {
  SetDefaults(Window());
  Window().Edit1->setText(HugeText(HugeKind::ZerosThenValue, QStringLiteral("30"), kLength));
  for (auto _ : state) {
    Window().Button1->click();
  }
  if (ResultTexts(Window()) != DefaultResults()) {
    state.SkipWithError("wrong labels");
  }
  SetDefaults(Window());
}
BENCHMARK(BM_click_million_read)->Unit(benchmark::kMillisecond);

// A rejected text up to the error box: what the window does before the box is shown.
void BM_reject_million_up_to_box(benchmark::State& state) {
  const auto kind = static_cast<HugeKind>(state.range(0));
  const QString field = HugeText(kind, QStringLiteral("30"), kLength);
  qsizetype message_size = 0;
  for (auto _ : state) {
    try {
      plot::number(field.toStdString(), kPoint);
    } catch (const plot::conversion_error& error) {
      message_size = QString::fromUtf8(error.what()).size();
    }
  }
  if (message_size < kLength) {
    state.SkipWithError("no message of the whole text");
  }
}
BENCHMARK(BM_reject_million_up_to_box)
    ->ArgName("kind")
    ->Arg(static_cast<int>(HugeKind::Letters))
    ->Arg(static_cast<int>(HugeKind::MixedScripts))
    ->Unit(benchmark::kMillisecond);

// Shows box, modal, and closes it as soon as its event loop runs.
void ShowAndClose(QMessageBox& box) {
  QTimer::singleShot(0, &box, [&box] { box.done(QMessageBox::Ok); });
  box.exec();
}

// The error box as the window shows it, through a real click on a rejected text (seconds).
void BM_error_box_as_shown(benchmark::State& state) {
  const auto kind = static_cast<HugeKind>(state.range(0));
  SetDefaults(Window());
  Window().Edit2->setText(HugeText(kind, QStringLiteral("100"), kLength));
  bool shown = true;
  for (auto _ : state) {
    shown = ClickAndCloseBox(Window()).shown && shown;
  }
  if (!shown) {
    state.SkipWithError("no error box");
  }
  SetDefaults(Window());
}
BENCHMARK(BM_error_box_as_shown)
    ->ArgName("kind")
    ->Arg(static_cast<int>(HugeKind::Letters))
    ->Arg(static_cast<int>(HugeKind::MixedScripts))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The alternative: the first and last 200 characters of the message around "…", and the
// whole message, exact, in the box's details (shown on request).
void BM_error_box_shortened_with_details(benchmark::State& state) {
  const auto kind = static_cast<HugeKind>(state.range(0));
  const QString message = ConversionMessage(HugeText(kind, QStringLiteral("100"), kLength));
  for (auto _ : state) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"),
                    message.left(200) + QChar(u'\u2026') + message.right(200), QMessageBox::Ok,
                    &Window());
    box.setTextFormat(Qt::PlainText);
    box.setDetailedText(message);
    ShowAndClose(box);
  }
}
BENCHMARK(BM_error_box_shortened_with_details)
    ->ArgName("kind")
    ->Arg(static_cast<int>(HugeKind::Letters))
    ->Arg(static_cast<int>(HugeKind::MixedScripts))
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  const TestApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_window.reset();
  return 0;
}
