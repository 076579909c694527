// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The regional settings as Windows gives them: the user's locale is Windows' own (under wine,
// the one wine takes from LANG/LC_ALL as it starts), not an environment variable Qt reads. One
// row per locale; ctest runs each row in its own process with that locale selected
// ("regional_settings:ru-RU"), and the row first checks that Windows reports it.

#include <windows.h>

#include <QString>
#include <QTest>

#include "platform/TFormatSettings.h"
#include "window_support.h"

using passplot_test::ClickWith;
using passplot_test::MakeForm1;

namespace {

QString WindowsUserLocale() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  if (GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) == 0) {
    return QString();
  }
  return QString::fromWCharArray(name);
}

}  // namespace

class WindowsLocaleTest : public QObject {
  Q_OBJECT

 private slots:
  void regional_settings_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("time1");
    QTest::addColumn<QString>("time2");
    QTest::addColumn<QString>("own_text");      // 12.5 in this locale
    QTest::addColumn<QString>("foreign_text");  // 12.5 with the other separator
    QTest::newRow("ru-RU") << ","
                           << "16:39"
                           << "16:41"
                           << "12,5"
                           << "12.5";
    QTest::newRow("de-DE") << ","
                           << "16:39"
                           << "16:41"
                           << "12,5"
                           << "12.5";
    QTest::newRow("en-GB") << "."
                           << "16:39"
                           << "16:41"
                           << "12.5"
                           << "12,5";
    QTest::newRow("en-US") << "."
                           << "4:39 PM"
                           << "4:41 PM"
                           << "12.5"
                           << "12,5";
  }

  // The separator and the time format reach the window: the time fields show the clock in the
  // locale's short time format, the field takes the locale's separator and rejects the other.
  void regional_settings() {
    QFETCH(QString, separator);
    QFETCH(QString, time1);
    QFETCH(QString, time2);
    QFETCH(QString, own_text);
    QFETCH(QString, foreign_text);
    QCOMPARE(WindowsUserLocale(), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(FormatSettings.DecimalSeparator, separator);

    auto form = MakeForm1();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(form->TimeEdit1->text(), time1);
    QCOMPARE(form->TimeEdit2->text(), time2);

    QCOMPARE(ClickWith(*form, form->Edit6, own_text), QString());
    QCOMPARE(form->Label20->text(), QString("10"));  // 12.5 - 2 rounds half to even
    QCOMPARE(form->Label21->text(), QString("14"));  // 12.5 + 2 = 14.5, to even
    QCOMPARE(ClickWith(*form, form->Edit6, foreign_text),
             QString("'%1' is not a valid floating point value.").arg(foreign_text));
    QCOMPARE(form->Label20->text(), QString("10"));
  }
};

PASSPLOT_TEST_MAIN(WindowsLocaleTest)
#include "windows_locale_test.moc"
