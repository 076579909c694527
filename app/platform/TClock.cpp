#include "platform/TClock.h"

#include <QTime>

#include "platform/TTimeEdit.h"

double CurrentTime() {
  return TimeOfDay(QTime::currentTime());
}
