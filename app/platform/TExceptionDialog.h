// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// The error box: title "Error", the critical icon, one OK button, and the message with a full
// stop added (MessageWithFullStop), shown as plain text so that markup typed into a field is
// shown as typed. Modal; returns once the user has closed it with OK, Enter, Space or Escape.
// owner may be null. A long message is shortened in the middle (ShownMessage) and given whole
// in the box's details.
void ShowException(QWidget* owner, const QString& message);

// What the box shows of message: all of it when it is at most 140 characters with at most 4
// line breaks; else its first and last 50 characters around " … ", each cut at the line break
// nearest the middle, never inside a surrogate pair:
//   "'" + 1,000,000 x "x" + "' is not a valid floating point value."
//     -> "'xxx…x … xxx' is not a valid floating point value." (50 characters each side)
QString ShownMessage(const QString& message);

// message with "." appended when the code of its last character is above that of ".":
//   "'' is not a valid floating point value" -> "'' is not a valid floating point value."
//   "Done." -> "Done."   "Stop!" -> "Stop!"   "Why?" -> "Why?."   "'x'" -> "'x'"   "" -> ""
QString MessageWithFullStop(const QString& message);
