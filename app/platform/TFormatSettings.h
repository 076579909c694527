// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

// The user's regional settings, as far as the program uses them.
struct TFormatSettings {
  // What reads and writes numbers: "." or "," (or any other text the locale gives).
  QString DecimalSeparator = QStringLiteral(".");
  // The locale's short time format in Qt's notation, as the locale gives it: "HH:mm",
  // "h:mm AP", or "HH:mm:ss" (the C locale).
  QString ShortTimeFormat = QStringLiteral("HH:mm");
  // The locale the settings come from, for the names of AM and PM.
  QLocale Locale = QLocale::c();
};

// The settings read from locale.
//   ru_RU: "," and "HH:mm"   en_US: "." and "h:mm AP"
TFormatSettings ReadFormatSettings(const QLocale& locale);

// The settings in force: read once from the system locale by Application->Initialize, then
// never again. Qt's system locale follows LC_ALL, else LC_NUMERIC (numbers) and LC_TIME
// (times), else LANG; the C library's locale plays no part.
extern TFormatSettings FormatSettings;
