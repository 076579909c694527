// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// 20,000 clicks (10,000 in the sanitizer build) in one window with random field texts and times
// (a fixed seed): every click either writes the labels or shows the conversion message of a
// field's text, the window gives the defaults afterwards, and the process's resident memory
// levels off: the last quarter of the clicks adds next to nothing.

#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <random>
#include <string>

#include <QTest>

#include "address_sanitizer.h"
#include "window_support.h"

using namespace passplot_test;

namespace {

// AddressSanitizer keeps freed blocks in quarantine (up to 256 MB), so resident memory grows
// there by design; LeakSanitizer checks for leaks in that build instead.
constexpr bool kResidentMemoryIsMeaningful = !plot_test::address_sanitizer;

// 20,000 clicks where resident memory is measured; in the sanitizer build, which checks leaks
// its own way and runs each click many times slower, the 10,000 that the other checks need.
constexpr int kClicks = kResidentMemoryIsMeaningful ? 20'000 : 10'000;
constexpr int kQuarter = kClicks / 4;

// What Qt keeps for reuse grows over the first clicks and then stays: above all the error box's
// icon, which Qt 6.8 scales anew for each box and keeps in its caches, bounded: some 16 MB,
// reached within about 2,500 clicks (Qt 6.4 keeps next to nothing). So the first three quarters
// may grow by what the caches hold, and the last quarter, 5,000 clicks with some 2,000 error
// boxes, must add less than this: a leak of 50 bytes a click would add 250 KB there, a leaked
// QObject about 850 KB, while resident memory moves by a few KB with the allocator's own
// bookkeeping (Qt 6.4 and 6.8 alike: +0 and +8 KB).
constexpr long kAllowedLastQuarterGrowthKb = 200;

long ResidentKb() {
  long pages_total = 0;
  long pages_resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages_total, &pages_resident) != 2) {
      pages_resident = 0;
    }
    std::fclose(statm);
  }
  return pages_resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A field text: mostly a number as a user types one, sometimes something else.
QString RandomText(std::mt19937& random) {
  std::uniform_int_distribution<int> percent(0, 99);
  const int choice = percent(random);
  if (choice < 60) {
    return QString::number(std::uniform_int_distribution<int>(-400, 400)(random));
  }
  if (choice < 92) {
    return QString::number(std::uniform_real_distribution<double>(-1e3, 1e3)(random), 'g',
                           std::uniform_int_distribution<int>(1, 17)(random));
  }
  // Whole characters: the emoji is two UTF-16 units.
  static const QStringList alphabet =
      QString::fromUtf8(" |+|-|.|,|e|E|0|1|2|5|9|x|Я|٫|٣|中|😀|\t").split(u'|');
  QString text;
  const int length = std::uniform_int_distribution<int>(0, 40)(random);
  for (int i = 0; i < length; ++i) {
    text += alphabet[std::uniform_int_distribution<qsizetype>(0, alphabet.size() - 1)(random)];
  }
  return text;
}

}  // namespace

class ManyClicksTest : public QObject {
  Q_OBJECT

 private slots:
  void random_clicks_level_off_in_memory() {
    auto form = MakeShownForm();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> minute(0, 1439);

    // Resident memory after each quarter of the clicks.
    std::array<long, 4> resident_after{};
    int boxes = 0;
    for (int click = 0; click < kClicks; ++click) {
      if (click > 0 && click % kQuarter == 0) {
        resident_after.at(static_cast<std::size_t>(click / kQuarter - 1)) = ResidentKb();
      }
      QStringList texts;
      for (int field = 0; field < 7; ++field) {
        texts << RandomText(random);
        EditField(*form, field)->setText(texts.back());
      }
      const int first = minute(random);
      const int second = minute(random);
      form->TimeEdit1->SetTime(EncodeTime(first / 60, first % 60));
      form->TimeEdit2->SetTime(EncodeTime(second / 60, second % 60));

      const ErrorBoxSeen result = ClickAndCloseBox(*form);
      if (result.shown) {
        ++boxes;
        // The message names one of the fields as typed (these texts are plain UTF-16).
        bool names_a_field = false;
        for (const QString& text : texts) {
          names_a_field = names_a_field || result.Message() == ConversionMessage(text);
        }
        QVERIFY2(names_a_field, qPrintable(result.Message()));
      } else {
        for (const QString& label : ResultTexts(*form)) {
          QVERIFY2(!label.isEmpty(), qPrintable(texts.join(u'|')));
        }
      }
    }
    resident_after.back() = ResidentKb();
    const long last_quarter_growth = resident_after[3] - resident_after[2];
    // Printed, not logged: Qt Test stops logging after the offscreen platform's many warnings.
    std::printf(
        "%d clicks, %d error boxes; resident memory after each %d: %ld, %ld, %ld, %ld KB "
        "(last %d: %+ld KB)\n",
        kClicks, boxes, kQuarter, resident_after[0], resident_after[1], resident_after[2],
        resident_after[3], kQuarter, last_quarter_growth);
    QVERIFY(boxes > 0 && boxes < kClicks);  // both paths were taken
    QVERIFY2(!kResidentMemoryIsMeaningful || last_quarter_growth < kAllowedLastQuarterGrowthKb,
             qPrintable(QString::number(last_quarter_growth) + " KB over the last " +
                        QString::number(kQuarter) + " clicks"));

    // The window is as it was: its defaults give the defaults.
    SetDefaults(*form);
    const ErrorBoxSeen last = ClickAndCloseBox(*form);
    QVERIFY2(!last.shown, qPrintable(last.Message()));
    QCOMPARE(ResultTexts(*form), DefaultResults());
  }
};

PASSPLOT_TEST_MAIN(ManyClicksTest)

#include "many_clicks_test.moc"
