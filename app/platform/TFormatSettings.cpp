// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TFormatSettings.h"

// Copies what the program needs out of a QLocale; until assigned, FormatSettings holds its
// defaults, "." and "HH:mm".
TFormatSettings FormatSettings;

TFormatSettings ReadFormatSettings(const QLocale& locale) {
  TFormatSettings settings;
  settings.DecimalSeparator = locale.decimalPoint();
  settings.ShortTimeFormat = locale.timeFormat(QLocale::ShortFormat);
  settings.Locale = locale;
  return settings;
}
