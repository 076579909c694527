// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The regional settings as a process reads them from its environment at start. Each test
// function is run by ctest in its own process with the environment named on it; run by hand
// without that environment it is skipped.

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTest>

#include "platform/TFormatSettings.h"
#include "time_text.h"
#include "window_support.h"

using passplot_test::ClickWith;
using passplot_test::MakeForm1;
using passplot_test::SpacedAsLocale;

namespace {

bool EnvironmentIs(const char* name, const char* value) {
  return qgetenv(name) == value;
}

}  // namespace

class LocaleTest : public QObject {
  Q_OBJECT

 private slots:
  // LC_ALL=ru_RU.UTF-8: a decimal comma, 24-hour times.
  void comma_locale() {
    if (!EnvironmentIs("LC_ALL", "ru_RU.UTF-8")) {
      QSKIP("run with LC_ALL=ru_RU.UTF-8");
    }
    QCOMPARE(FormatSettings.DecimalSeparator, QString(","));
    auto form = MakeForm1();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(form->TimeEdit1->text(), QString("16:39"));

    QCOMPARE(ClickWith(*form, form->Edit6, "12,5"), QString());
    QCOMPARE(form->Label20->text(), QString("10"));  // 12.5 - 2 rounds half to even
    QCOMPARE(form->Label21->text(), QString("14"));  // 12.5 + 2 = 14.5, to even
    QCOMPARE(ClickWith(*form, form->Edit6, "12.5"),
             QString("'12.5' is not a valid floating point value."));
    QCOMPARE(form->Label20->text(), QString("10"));
  }

  // LC_NUMERIC=ru_RU.UTF-8, LC_TIME=en_US.UTF-8, LANG=C: each setting from its own variable.
  void numbers_and_times_apart() {
    if (!EnvironmentIs("LC_NUMERIC", "ru_RU.UTF-8") || !EnvironmentIs("LC_TIME", "en_US.UTF-8")) {
      QSKIP("run with LC_NUMERIC=ru_RU.UTF-8 and LC_TIME=en_US.UTF-8, LC_ALL empty");
    }
    QCOMPARE(FormatSettings.DecimalSeparator, QString(","));
    auto form = MakeForm1();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    const QLocale times("en_US");
    QCOMPARE(form->TimeEdit1->text(), SpacedAsLocale(times, "4:39 PM"));
    QCOMPARE(form->TimeEdit2->text(), SpacedAsLocale(times, "4:41 PM"));
    QCOMPARE(ClickWith(*form, form->Edit7, "20,0"), QString());
    QCOMPARE(form->Label17->text(), QString("-36"));
  }
};

PASSPLOT_TEST_MAIN(LocaleTest)
#include "locale_test.moc"
