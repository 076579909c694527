// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TClock.h"

#include <QTime>

#include "platform/TTimeEdit.h"

double CurrentTime() {
  return TimeOfDay(QTime::currentTime());
}
