// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TExceptionDialog.h"

#include <algorithm>

#include <QMessageBox>

namespace {

// How much of a long message the box shows: its start and its end, each at most this many
// characters and up to the nearest line break, so that the box stays small and quick to lay
// out whatever was typed. The whole message is in the box's details.
constexpr qsizetype kShownEnd = 50;
// Up to this length a message is shown whole: its shortened form would save too little to be
// worth the " … " (the conversion message around a field text of about 100 characters).
constexpr qsizetype kShownWhole = 2 * kShownEnd + 40;
constexpr qsizetype kMostLineBreaks = 4;

bool IsLineBreak(QChar c) {
  return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar::LineSeparator ||
         c == QChar::ParagraphSeparator;
}

qsizetype LineBreaks(const QString& text) {
  qsizetype count = 0;
  for (const QChar c : text) {
    count += IsLineBreak(c) ? 1 : 0;
  }
  return count;
}

// Moves a cut off the middle of a surrogate pair.
qsizetype KeepPairs(const QString& text, qsizetype cut) {
  if (cut > 0 && cut < text.size() && text[cut - 1].isHighSurrogate() &&
      text[cut].isLowSurrogate()) {
    return cut - 1;
  }
  return cut;
}

}  // namespace

QString ShownMessage(const QString& message) {
  if (message.size() <= kShownWhole && LineBreaks(message) <= kMostLineBreaks) {
    return message;
  }
  // Short messages come here for their line breaks, so both ends stay inside the message.
  qsizetype head = KeepPairs(message, std::min(kShownEnd, message.size()));
  for (qsizetype i = 0; i < head; ++i) {
    if (IsLineBreak(message[i])) {
      head = i;
      break;
    }
  }
  qsizetype tail = std::max(KeepPairs(message, message.size() - kShownEnd), head);
  for (qsizetype i = message.size() - 1; i >= tail; --i) {
    if (IsLineBreak(message[i])) {
      tail = i + 1;
      break;
    }
  }
  return message.left(head) + QStringLiteral(" … ") + message.mid(tail);
}

void ShowException(QWidget* owner, const QString& message) {
  const QString whole = MessageWithFullStop(message);
  const QString shown = ShownMessage(whole);
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), shown, QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  if (shown != whole) {
    box.setDetailedText(whole);
  }
  box.exec();
}

QString MessageWithFullStop(const QString& message) {
  if (!message.isEmpty() && message.back() > u'.') {
    return message + u'.';
  }
  return message;
}
