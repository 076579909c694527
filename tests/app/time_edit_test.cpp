// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The time fields and the observation times FormCreate writes into them. Run in the C locale
// (24-hour "HH:mm" once the seconds are gone) unless a row sets its own.

#include <cmath>
#include <limits>

#include <QDateTimeEdit>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QLocale>
#include <QString>
#include <QStyle>
#include <QTest>
#include <QTime>

#include "platform/TFormatSettings.h"
#include "platform/TTimeEdit.h"
#include "time_text.h"
#include "window_support.h"

using passplot_test::MakeForm1;
using passplot_test::ScriptedClock;
using passplot_test::SpacedAsLocale;
using passplot_test::SpinBoxPart;

// Tests the time field as text, as a fraction of a day and through real key and mouse input. Each
// slot ending in _data fills a table, and the slot of the same name without that ending runs once
// per row. Value and format tests use a bare TTimeEdit or call HoursAndMinutesFormat directly,
// while stepping tests build the whole form and wait for it to be active before sending input.
// Expected numbers are whole minutes divided by 1440. The global FormatSettings is shared by all
// rows, so a row that needs another locale swaps it in through SettingsOf.
Q_DECLARE_METATYPE(QDateTimeEdit::Section)
Q_DECLARE_METATYPE(QStyle::SubControl)

namespace {

// Puts other regional settings in force while alive, as if they had been read at start.
class SettingsOf {
 public:
  // Copies the settings in force before the body overwrites the global, so that the destructor has
  // something to put back.
  explicit SettingsOf(const QString& locale)
      : saved_(FormatSettings), settings_(ReadFormatSettings(QLocale(locale))) {
    FormatSettings = settings_;
  }
  // Runs on early exits too: a failed QCOMPARE returns from the test function, and without this
  // the row's locale would leak into the rows after it.
  ~SettingsOf() { FormatSettings = saved_; }
  // A copy would restore the settings a second time, at the end of its own life.
  SettingsOf(const SettingsOf&) = delete;
  SettingsOf& operator=(const SettingsOf&) = delete;

 private:
  TFormatSettings saved_;
  TFormatSettings settings_;
};

// One minute as a fraction of a day. It has no exact binary form, so sums of its multiples carry
// rounding errors.
constexpr double kMinute = 1.0 / 1440.0;

}  // namespace

// Q_OBJECT in a source file needs moc's output included after the class, which is why the file
// ends with an include.
class TimeEditTest : public QObject {
  Q_OBJECT

 private slots:
  // "written" is in days, "minutes" is the expected minute of the day from 0 to 1439. For example
  // 0.69375 * 1440 = 999 = 16 * 60 + 39.
  void set_time_data() {
    QTest::addColumn<double>("written");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("16:39, as 0.69375 of a day") << 0.69375 << 999 << "16:39";
    // Seconds are cut, not rounded: rounding 16:39:59.999 would give minute 1000.
    QTest::newRow("seconds and milliseconds dropped")
        << TimeOfDay(QTime(16, 39, 59, 999)) << 999 << "16:39";
    QTest::newRow("one millisecond") << TimeOfDay(QTime(16, 39, 0, 1)) << 999 << "16:39";
    QTest::newRow("midnight") << 0.0 << 0 << "00:00";
    // One millisecond short of midnight, about 1.2e-8 of a day, and still 23:59. Any allowance for
    // rounding errors has to stay below that, yet cover the error in the next row.
    QTest::newRow("last minute of the day") << TimeOfDay(QTime(23, 59, 59, 999)) << 1439 << "23:59";
    // 1438/1440 + 2/1440 falls a rounding error short of 1; it is midnight, not 23:59.
    QTest::newRow("23:58 + 2 minutes") << 1438 * kMinute + 2 * kMinute << 0 << "00:00";
    // 1441 minutes in all: the whole day is dropped and one minute is left.
    QTest::newRow("23:59 + 2 minutes") << 1439 * kMinute + 2 * kMinute << 1 << "00:01";
    QTest::newRow("one day") << 1.0 << 0 << "00:00";
    QTest::newRow("a day and a half") << 1.5 << 720 << "12:00";
    // Only the fraction counts: 0.25 * 1440 = 360, whatever the day number before it.
    QTest::newRow("a date and time") << 45000.25 << 360 << "06:00";
    // Negative values count back from midnight, so -1 minute becomes 1439 and not 1.
    QTest::newRow("a minute before midnight, negative") << -kMinute << 1439 << "23:59";
    // Neither this nor infinity has a fraction to take, so both end as midnight.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0 << "00:00";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 0 << "00:00";
  }

  void set_time() {
    QFETCH(double, written);
    QFETCH(int, minutes);
    QFETCH(QString, shown);
    TTimeEdit field(nullptr, "TimeEdit1");
    field.SetTime(written);
    // QCOMPARE allows doubles a relative difference, which shrinks to nothing against 0, so the
    // midnight rows need exactly 0.
    QCOMPARE(field.Time(), minutes / 1440.0);
    // The QTime held by the Qt base must lose its seconds as well, not just the displayed text.
    QCOMPARE(field.time().second(), 0);
    QCOMPARE(field.time().msec(), 0);
    QCOMPARE(field.text(), shown);
  }

  void steps_wrap_data() {
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QDateTimeEdit::Section>("section");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shown");
    QTest::newRow("hour 23 up") << QTime(23, 30) << QDateTimeEdit::HourSection << int(Qt::Key_Up)
                                << "00:30";
    QTest::newRow("hour 0 down") << QTime(0, 30) << QDateTimeEdit::HourSection << int(Qt::Key_Down)
                                 << "23:30";
    // Only the hour wraps; the minute at its own limit is left alone.
    QTest::newRow("hour 23 up, minute 59 kept")
        << QTime(23, 59) << QDateTimeEdit::HourSection << int(Qt::Key_Up) << "00:59";
    QTest::newRow("minute 59 up, no carry")
        << QTime(16, 59) << QDateTimeEdit::MinuteSection << int(Qt::Key_Up) << "16:00";
    QTest::newRow("minute 0 down, no borrow")
        << QTime(16, 0) << QDateTimeEdit::MinuteSection << int(Qt::Key_Down) << "16:59";
    // The last minute of the day is no stop: the minute wraps to 00 and the hour stays 23.
    QTest::newRow("minute 23:59 up")
        << QTime(23, 59) << QDateTimeEdit::MinuteSection << int(Qt::Key_Up) << "23:00";
    QTest::newRow("minute within range")
        << QTime(9, 5) << QDateTimeEdit::MinuteSection << int(Qt::Key_Up) << "09:06";
  }

  // The user steps one part of the time with the arrow keys.
  void steps_wrap() {
    QFETCH(QTime, start);
    QFETCH(QDateTimeEdit::Section, section);
    QFETCH(int, key);
    QFETCH(QString, shown);
    auto form = MakeForm1();
    form->show();
    // Keyboard focus takes effect only in an active window, so a key sent earlier could miss the
    // field.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    TTimeEdit* field = form->TimeEdit1;
    field->SetTime(TimeOfDay(start));
    field->setFocus();
    // Set after the focus, because QDateTimeEdit can select a section itself when it gains focus.
    field->setCurrentSection(section);
    QTest::keyClick(field, static_cast<Qt::Key>(key));
    QCOMPARE(field->text(), shown);
    // The expected value is worked out from the expected text, so display and value must agree:
    // "00:59" gives 59 / 1440.
    const QTime now = QTime::fromString(shown, "HH:mm");
    QCOMPARE(field->Time(), (now.hour() * 60 + now.minute()) / 1440.0);
  }

  void buttons_step_and_wrap_data() {
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QDateTimeEdit::Section>("clicked_into");  // NoSection: not clicked into
    QTest::addColumn<QStyle::SubControl>("button");
    QTest::addColumn<QString>("shown");
    const auto up = QStyle::SC_SpinBoxUp;
    const auto down = QStyle::SC_SpinBoxDown;
    const auto none = QDateTimeEdit::NoSection;
    const auto hour = QDateTimeEdit::HourSection;
    const auto minute = QDateTimeEdit::MinuteSection;
    // With no part chosen by the mouse, the buttons act on the hour: the result is 00:59, where a
    // minute step would give 23:00.
    QTest::newRow("23:59, not clicked into: the hour up") << QTime(23, 59) << none << up << "00:59";
    QTest::newRow("23:59, not clicked into: the hour down")
        << QTime(23, 59) << none << down << "22:59";
    QTest::newRow("23:59, hour up, minute kept") << QTime(23, 59) << hour << up << "00:59";
    QTest::newRow("23:59, hour down") << QTime(23, 59) << hour << down << "22:59";
    QTest::newRow("23:59, minute up, no carry") << QTime(23, 59) << minute << up << "23:00";
    QTest::newRow("23:59, minute down") << QTime(23, 59) << minute << down << "23:58";
    QTest::newRow("00:00, hour down") << QTime(0, 0) << hour << down << "23:00";
    QTest::newRow("00:00, minute down, no borrow") << QTime(0, 0) << minute << down << "00:59";
  }

  // The user steps one part of the time with the mouse: puts the cursor into the hour or the
  // minute (or not), then clicks the middle of the up or the down button.
  void buttons_step_and_wrap() {
    QFETCH(QTime, start);
    QFETCH(QDateTimeEdit::Section, clicked_into);
    QFETCH(QStyle::SubControl, button);
    QFETCH(QString, shown);
    auto form = MakeForm1();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    TTimeEdit* field = form->TimeEdit1;
    QCOMPARE(field->buttonSymbols(), QAbstractSpinBox::UpDownArrows);
    field->SetTime(TimeOfDay(start));
    if (clicked_into != QDateTimeEdit::NoSection) {
      // Between the two digits of the part: "2|3:59", "23:5|9".
      auto* edit = field->findChild<QLineEdit*>();
      // Counts the characters left of the click: "2" for the hour, "23:5" for the minute. This
      // holds only while the hour has two digits, as in the C locale.
      const int before = clicked_into == QDateTimeEdit::HourSection ? 1 : 4;
      const qreal x = 2 + QFontMetricsF(edit->font()).horizontalAdvance(field->text().left(before));
      QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(qRound(x), edit->height() / 2));
      // Confirms that the click landed in the intended part; otherwise a wrong step below could
      // not be told from a missed click.
      QCOMPARE(field->currentSection(), clicked_into);
    }
    const QRect area = SpinBoxPart(*field, button);
    // An empty rectangle still has a centre, so without this check the click would go to a
    // meaningless point.
    QVERIFY(!area.isEmpty());
    QTest::mouseClick(field, Qt::LeftButton, {}, area.center());
    QCOMPARE(field->text(), shown);
    const QTime now = QTime::fromString(shown, "HH:mm");
    QCOMPARE(field->Time(), (now.hour() * 60 + now.minute()) / 1440.0);
  }

  void shows_hours_and_minutes_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("shown");
    QTest::newRow("C, whose short format has seconds") << "C" << QTime(16, 39) << "16:39";
    QTest::newRow("ru_RU") << "ru_RU" << QTime(9, 5) << "09:05";
    QTest::newRow("ja_JP, one-digit hour") << "ja_JP" << QTime(9, 5) << "9:05";
    QTest::newRow("fi_FI, dot") << "fi_FI" << QTime(16, 39) << "16.39";
    QTest::newRow("en_US, PM") << "en_US" << QTime(16, 39) << "4:39 PM";
    QTest::newRow("en_US, AM") << "en_US" << QTime(9, 5) << "9:05 AM";
    QTest::newRow("fr_CA, quoted text") << "fr_CA" << QTime(16, 39) << "16 h 39";
  }

  void shows_hours_and_minutes() {
    QFETCH(QString, locale);
    QFETCH(QTime, time);
    QFETCH(QString, shown);
    // Declared before the field, so the field is built, set and destroyed while the row's locale
    // is in force.
    SettingsOf settings(locale);
    TTimeEdit field(nullptr, "TimeEdit1");
    // The extra 59 seconds must vanish from both text and value: 16:39:59 still reads as minute
    // 999.
    field.SetTime(TimeOfDay(time.addSecs(59)));
    QCOMPARE(field.text(), SpacedAsLocale(QLocale(locale), shown));
    QCOMPARE(field.Time(), (time.hour() * 60 + time.minute()) / 1440.0);
  }

  void hours_and_minutes_format_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("without_seconds");
    QTest::newRow("24-hour with seconds") << "HH:mm:ss"
                                          << "HH:mm";
    QTest::newRow("12-hour with seconds") << "h:mm:ss AP"
                                          << "h:mm AP";
    QTest::newRow("marker first") << "AP h:mm:ss"
                                  << "AP h:mm";
    // The milliseconds go together with the dot before them, as the seconds go with their colon.
    QTest::newRow("milliseconds") << "HH:mm:ss.zzz"
                                  << "HH:mm";
    QTest::newRow("no seconds") << "HH:mm"
                                << "HH:mm";
    QTest::newRow("dot separator") << "H.mm.ss"
                                   << "H.mm";
    QTest::newRow("quoted text kept") << "HH 'h' mm"
                                      << "HH 'h' mm";
    // An s inside quotes is literal text, not a seconds field.
    QTest::newRow("quoted s kept") << "H:mm 's'"
                                   << "H:mm 's'";
    // A doubled quote inside quoted text is a literal quote and does not end it, so the ":ss"
    // further on is still recognised and dropped.
    QTest::newRow("quoted quote") << "H 'o''clock' mm:ss"
                                  << "H 'o''clock' mm";
    // Nothing precedes the seconds here, so the separator after them is removed instead.
    QTest::newRow("seconds first") << "ss:HH:mm"
                                   << "HH:mm";
  }

  void hours_and_minutes_format() {
    QFETCH(QString, format);
    QFETCH(QString, without_seconds);
    QCOMPARE(HoursAndMinutesFormat(format), without_seconds);
  }

  void form_create_data() {
    QTest::addColumn<QTime>("first_reading");
    QTest::addColumn<QTime>("second_reading");
    QTest::addColumn<QString>("time1");
    QTest::addColumn<QString>("time2");
    QTest::newRow("same minute") << QTime(16, 39, 10) << QTime(16, 39, 20, 500) << "16:39"
                                 << "16:41";
    // Shows that the second field uses its own reading: 16:40 + 2 gives 16:42, while the first
    // reading would lead to 16:41.
    QTest::newRow("minute turns between the readings")
        << QTime(16, 39, 59, 999) << QTime(16, 40) << "16:39"
        << "16:42";
    // 23:58:30 + 2 minutes is 00:00:30, shown without its seconds.
    QTest::newRow("23:58, past midnight") << QTime(23, 58, 30) << QTime(23, 58, 30) << "23:58"
                                          << "00:00";
    QTest::newRow("23:59, past midnight") << QTime(23, 59) << QTime(23, 59, 1) << "23:59"
                                          << "00:01";
    QTest::newRow("midnight between the readings")
        << QTime(23, 59, 59, 999) << QTime(0, 0) << "23:59"
        << "00:02";
  }

  // The clock is read twice: once for each field; the second field then moves on 2 minutes.
  void form_create() {
    QFETCH(QTime, first_reading);
    QFETCH(QTime, second_reading);
    QFETCH(QString, time1);
    QFETCH(QString, time2);
    ScriptedClock clock{{first_reading, second_reading}};
    auto form = MakeForm1(clock);
    // Checked apart from the texts, because in rows where both readings fall in the same minute a
    // single shared reading would show the same times.
    QCOMPARE(*clock.readings, 2);
    QCOMPARE(form->TimeEdit1->text(), time1);
    QCOMPARE(form->TimeEdit2->text(), time2);
    const QTime shown1 = QTime::fromString(time1, "HH:mm");
    const QTime shown2 = QTime::fromString(time2, "HH:mm");
    QCOMPARE(form->TimeEdit1->Time(), (shown1.hour() * 60 + shown1.minute()) / 1440.0);
    QCOMPARE(form->TimeEdit2->Time(), (shown2.hour() * 60 + shown2.minute()) / 1440.0);
  }
};

PASSPLOT_TEST_MAIN(TimeEditTest)
#include "time_edit_test.moc"
