// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QFont>
#include <QString>
#include <QTimeEdit>

class QResizeEvent;

// A time-of-day field. Its value is a fraction of a day, 0 <= t < 1, in whole minutes: a value
// written loses its seconds and milliseconds, and a value of a day or more (or below zero)
// keeps only its place in the day. It shows hours and minutes in the short time format of the
// regional settings, without seconds. The user steps the hour or the minute (the part the
// cursor is in; at first the format's first part, the hour in "HH:mm") with the up and down
// buttons, the arrow keys or the mouse wheel; each wraps within its own range (23 -> 0, 59 -> 0)
// without carrying into the other. Tab moves the focus to the next control, as for any other
// control, not to the next part of the time. Its text is drawn smaller where the locale's widest
// time ("오전 12:58", "10:58 PM") would not fit at the window's size, down to the smallest a label
// is drawn at; a field whose widest time cannot fit beside the buttons even then goes without them.
class TTimeEdit : public QTimeEdit {
  Q_OBJECT
  // What assistive technology reads as a spin box's value and range: the minute of the day.
  Q_PROPERTY(int value READ MinuteOfDay WRITE SetMinuteOfDay)
  Q_PROPERTY(int minimum READ FirstMinute CONSTANT)
  Q_PROPERTY(int maximum READ LastMinute CONSTANT)
  Q_PROPERTY(int stepSize READ OneMinute CONSTANT)

 public:
  TTimeEdit(QWidget* parent, const QString& name);

  // (hours * 60 + minutes) / 1440: 16:39 -> 999 / 1440.0.
  double Time() const;

  // Writes time, a number of days; the whole days go, the milliseconds are rounded, then the
  // seconds and milliseconds dropped. A value that is not finite gives 0:00.
  //   999 / 1440.0 -> 16:39    16:39:59.999 -> 16:39    1438 / 1440.0 + 2 / 1440.0 -> 0:00
  //   2.5 -> 12:00             -1 / 1440.0 -> 23:59
  void SetTime(double time);

  // The time as the minute of the day: 16:39 -> 999. Written, it keeps only its place in the
  // day, as SetTime does: 1440 -> 0:00, -1 -> 23:59.
  int MinuteOfDay() const;
  void SetMinuteOfDay(int minute);

  // Whether every time of the day fits beside the up and down buttons, in a field of this
  // one's size and style, at one of the sizes of font the text may be drawn at. In a 57 x 48
  // field at 12 px: "HH:mm" (C, ru_RU, de_DE) and "h:mm AP" of ar_EG yes, "h:mm AP" of en_US
  // and "AP h:mm" of ko_KR no.
  bool TimeFitsBesideButtons() const;

  // Shows the up and down buttons, or takes them away; the text is fitted again to the room
  // the buttons leave.
  void SetButtons(bool shown);

 protected:
  bool focusNextPrevChild(bool next) override;
  void resizeEvent(QResizeEvent* event) override;
  // A new style (another palette's) may leave the text another room: it is fitted again.
  void changeEvent(QEvent* event) override;

 private:
  // SetTime is the one way to set the time, so that it always holds whole minutes.
  using QTimeEdit::setTime;

  // Sets the largest font, up to the parent's, in which every time of the day fits the field.
  void FitFont();
  // The largest of the fonts a text may be drawn at in which every time of the day fits the
  // field's text with the buttons shown or not; null when none does.
  std::optional<QFont> FittingFont(QAbstractSpinBox::ButtonSymbols buttons) const;
  // The font the field's text has where it fits: the window's.
  QFont UsualFont() const;

  static int FirstMinute() { return 0; }
  static int LastMinute() { return 24 * 60 - 1; }
  static int OneMinute() { return 1; }
};

// The fraction of a day of hour:minute: EncodeTime(0, 2) == 2 / 1440.0.
double EncodeTime(int hour, int minute);

// The fraction of a day of a clock time, to the millisecond.
double TimeOfDay(const QTime& time);

// time_format (Qt's notation) without its seconds and fractions of a second, nor the separator
// that leads into them; quoted text is kept as it is.
//   "HH:mm:ss" -> "HH:mm"   "h:mm:ss AP" -> "h:mm AP"   "HH:mm:ss.zzz" -> "HH:mm"
//   "HH:mm" -> "HH:mm"      "H 'h' mm" -> "H 'h' mm"
QString HoursAndMinutesFormat(const QString& time_format);
