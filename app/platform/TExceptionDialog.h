#pragma once

#include <QString>

class QWidget;

// The error box: title "Error", the critical icon, one OK button, and the message with a full
// stop added (MessageWithFullStop), shown as plain text so that markup typed into a field is
// shown as typed. Modal; returns once the user has closed it with OK, Enter, Space or Escape.
// owner may be null.
void ShowException(QWidget* owner, const QString& message);

// message with "." appended when the code of its last character is above that of ".":
//   "'' is not a valid floating point value" -> "'' is not a valid floating point value."
//   "Done." -> "Done."   "Stop!" -> "Stop!"   "Why?" -> "Why?."   "'x'" -> "'x'"   "" -> ""
QString MessageWithFullStop(const QString& message);
