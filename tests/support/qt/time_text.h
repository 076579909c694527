// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Times as a locale writes them, for tests whose tables hold the hours, minutes and markers.

#include <QLocale>
#include <QRegularExpression>
#include <QString>

namespace passplot_test {

// text, a time written with a plain space before the locale's AM or PM marker ("4:39 PM"),
// with that space as the locale's own short time format has it between the minutes and the
// marker: a space in Qt 6.4's locale data, a narrow no-break space (U+202F) in Qt 6.5's and
// later (CLDR 42). Times without a marker, and formats with nothing there, are returned as
// they are.
inline QString SpacedAsLocale(const QLocale& locale, QString text) {
  static const QRegularExpression gap_after_minutes(QStringLiteral("m([^'A-Za-z]*)[Aa]"));
  const QRegularExpressionMatch gap =
      gap_after_minutes.match(locale.timeFormat(QLocale::ShortFormat));
  if (gap.hasMatch()) {
    for (const QString& marker : {locale.amText(), locale.pmText()}) {
      text.replace(u' ' + marker, gap.captured(1) + marker);
    }
  }
  return text;
}

}  // namespace passplot_test
