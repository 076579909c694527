// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// A text of 1,000,000 characters in each field, of every kind a user may paste: the click
// reads it or reports it in the error box with the whole text, within seconds, and the window
// is as usable afterwards as before.

#include <QElapsedTimer>
#include <QTest>

#include "huge_texts.h"
#include "window_support.h"

using namespace passplot_hardening;
using namespace passplot_test;

Q_DECLARE_METATYPE(passplot_hardening::HugeKind)

namespace {

// Empty when equal, else where the two first differ, with the UTF-16 units there.
QString FirstDifference(const QString& expected, const QString& actual) {
  qsizetype i = 0;
  while (i < expected.size() && i < actual.size() && expected[i] == actual[i]) {
    ++i;
  }
  if (i == expected.size() && i == actual.size()) {
    return {};
  }
  const auto units = [i](const QString& s) {
    QString hex;
    for (qsizetype k = i; k < s.size() && k < i + 4; ++k) {
      hex += QString::number(s[k].unicode(), 16).rightJustified(4, u'0') + u' ';
    }
    return hex;
  };
  return QStringLiteral("sizes %1 and %2, first difference at %3: expected %4, got %5")
      .arg(expected.size())
      .arg(actual.size())
      .arg(i)
      .arg(units(expected), units(actual));
}

// The message as the box's details give it back: Qt's text widget holds every line break
// ("\r", U+2028, U+2029 as well) as a paragraph break, which reads back as "\n".
QString WithDetailsLineBreaks(QString message) {
  for (const QChar c :
       {QChar(u'\r'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)}) {
    message.replace(c, u'\n');
  }
  return message;
}

constexpr qsizetype kLength = 1'000'000;

// A click that takes longer than this hangs, for this test; bench/hardening measures the time
// (the reading and the error box take milliseconds).
constexpr qint64 kClickLimitMs = 120'000;

}  // namespace

class HugeInputTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    form_ = MakeShownForm();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }

  // Every field with its default value, as it is typed again and the window's defaults.
  void init() { SetDefaults(*form_); }

  // The texts that are read, in every field; those rejected each in one field, all fields
  // taken (each costs seconds, for the error box with its million characters).
  void huge_text_is_read_or_reported_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<HugeKind>("kind");
    for (int field = 0; field < 7; ++field) {
      QTest::addRow("Edit%d, zeros then the value", field + 1) << field << HugeKind::ZerosThenValue;
      QTest::addRow("Edit%d, spaces around the value", field + 1)
          << field << HugeKind::SpacesAround;
    }
    QTest::addRow("Edit1, digits beyond the range") << 0 << HugeKind::DigitsBeyondRange;
    QTest::addRow("Edit2, letters") << 1 << HugeKind::Letters;
    QTest::addRow("Edit3, mixed scripts") << 2 << HugeKind::MixedScripts;
    QTest::addRow("Edit4, control characters") << 3 << HugeKind::ControlCharacters;
    QTest::addRow("Edit5, NUL characters") << 4 << HugeKind::NulCharacters;
    QTest::addRow("Edit6, unpaired surrogates") << 5 << HugeKind::UnpairedSurrogates;
    QTest::addRow("Edit7, letters") << 6 << HugeKind::Letters;
  }

  void huge_text_is_read_or_reported() {
    QFETCH(int, field);
    QFETCH(HugeKind, kind);
    TEdit* const edit = EditField(*form_, field);
    const QString text = HugeText(kind, DefaultTexts()[field], kLength);
    QCOMPARE(text.size(), kLength);
    edit->setText(text);
    QCOMPARE(edit->text().size(), kLength);  // the field keeps it all

    QElapsedTimer timer;
    timer.start();
    const ErrorBoxSeen result = ClickAndCloseBox(*form_);
    const qint64 elapsed = timer.elapsed();
    qInfo("click with %lld characters in Edit%d: %lld ms; error box %dx%d on a screen of %dx%d",
          static_cast<long long>(kLength), field + 1, static_cast<long long>(elapsed),
          result.frame_size.width(), result.frame_size.height(), result.screen_size.width(),
          result.screen_size.height());
    QVERIFY2(elapsed < kClickLimitMs, qPrintable(QString::number(elapsed) + " ms"));

    if (IsRead(kind)) {
      QVERIFY2(!result.shown, qPrintable(result.Message().left(200)));
      QCOMPARE(ResultTexts(*form_), DefaultResults());
    } else {
      QVERIFY(result.shown);
      // The box fits the screen, and the whole message, exact to the last UTF-16 unit (U+0000
      // and unpaired surrogates included), is in it.
      const bool box_fits = result.frame_size.width() <= result.screen_size.width() &&
                            result.frame_size.height() <= result.screen_size.height();
      QVERIFY2(box_fits, qPrintable(QStringLiteral("box %1x%2, screen %3x%4")
                                        .arg(result.frame_size.width())
                                        .arg(result.frame_size.height())
                                        .arg(result.screen_size.width())
                                        .arg(result.screen_size.height())));
      const QString difference =
          FirstDifference(WithDetailsLineBreaks(ConversionMessage(text)), result.Message());
      QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Usable as before: the field's own text back, and the click gives the defaults again.
    edit->setText(DefaultTexts()[field]);
    const ErrorBoxSeen again = ClickAndCloseBox(*form_);
    QVERIFY2(!again.shown, qPrintable(again.Message().left(200)));
    QCOMPARE(ResultTexts(*form_), DefaultResults());
  }

  void cleanupTestCase() { form_.reset(); }

 private:
  std::unique_ptr<TForm1> form_;
};

PASSPLOT_TEST_MAIN(HugeInputTest)

#include "huge_input_test.moc"
