// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TTimeEdit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QApplication>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTime>

#include "platform/TFittedText.h"
#include "platform/TFormatSettings.h"

namespace {

constexpr long long kMillisecondsPerDay = 86'400'000;
constexpr int kMinutesPerDay = 1440;
// What a line edit keeps free beside its text: a margin of 2 on each side, and the cursor.
constexpr int kLineEditMargins = 2 + 2 + 1;

// Whether a text width wide is drawn whole in room: a line edit scrolls its text only when its
// width, rounded to whole pixels, is more than the room.
bool FitsIn(qreal width, int room) {
  return std::lround(width) <= room;
}

// One piece of a time format: a run of one field letter ("HH", "ss"), or literal text, quoted
// ("'h'") or not (":", " ").
struct FormatToken {
  QString text;
  QChar field;  // the field letter, or null for literal text
  bool quoted = false;
};

std::vector<FormatToken> Tokenize(const QString& format) {
  std::vector<FormatToken> tokens;
  qsizetype i = 0;
  while (i < format.size()) {
    const QChar c = format[i];
    qsizetype end = i + 1;
    if (c == u'\'') {
      // A quoted text runs to the next lone quote; '' inside it is a quote character.
      while (end < format.size()) {
        if (format[end] == u'\'') {
          if (end + 1 < format.size() && format[end + 1] == u'\'') {
            end += 2;
            continue;
          }
          ++end;
          break;
        }
        ++end;
      }
      tokens.push_back({format.mid(i, end - i), QChar(), true});
    } else if (c.isLetter()) {
      while (end < format.size() && format[end] == c) {
        ++end;
      }
      tokens.push_back({format.mid(i, end - i), c, false});
    } else {
      while (end < format.size() && format[end] != u'\'' && !format[end].isLetter()) {
        ++end;
      }
      tokens.push_back({format.mid(i, end - i), QChar(), false});
    }
    i = end;
  }
  return tokens;
}

bool IsSecondsField(const FormatToken& token) {
  return token.field == u's' || token.field == u'z';
}

bool IsSeparator(const FormatToken& token) {
  return token.field.isNull() && !token.quoted;
}

}  // namespace

TTimeEdit::TTimeEdit(QWidget* parent, const QString& name) : QTimeEdit(parent) {
  setObjectName(name);
  setLocale(FormatSettings.Locale);
  setDisplayFormat(HoursAndMinutesFormat(FormatSettings.ShortTimeFormat));
  setWrapping(true);
  SetTime(0.0);
}

double TTimeEdit::Time() const {
  const QTime value = time();
  return (value.hour() * 60 + value.minute()) / static_cast<double>(kMinutesPerDay);
}

void TTimeEdit::SetTime(double time) {
  const double fraction = std::isfinite(time) ? time - std::floor(time) : 0.0;
  // Rounded to milliseconds first, as a clock time is: a sum of minutes that falls a rounding
  // error short of a whole minute (1438/1440 + 2/1440) is that minute. A fraction a hair below
  // 1 rounds up to a whole day, which is midnight.
  const long long milliseconds =
      std::llround(fraction * static_cast<double>(kMillisecondsPerDay)) % kMillisecondsPerDay;
  const int minutes = static_cast<int>(milliseconds / 60'000);
  QTimeEdit::setTime(QTime(minutes / 60, minutes % 60));
}

int TTimeEdit::MinuteOfDay() const {
  const QTime value = time();
  return value.hour() * 60 + value.minute();
}

void TTimeEdit::SetMinuteOfDay(int minute) {
  // The same wrapping into the day as any other time written.
  SetTime(minute / static_cast<double>(kMinutesPerDay));
}

bool TTimeEdit::focusNextPrevChild(bool next) {
  // QDateTimeEdit moves between its sections here; go past them to the next control.
  return QWidget::focusNextPrevChild(next);
}

void TTimeEdit::resizeEvent(QResizeEvent* event) {
  QTimeEdit::resizeEvent(event);
  FitFont();
}

void TTimeEdit::changeEvent(QEvent* event) {
  QTimeEdit::changeEvent(event);
  if (event->type() == QEvent::StyleChange) {
    FitFont();
  }
}

bool TTimeEdit::TimeFitsBesideButtons() const {
  return FittingFont(QAbstractSpinBox::UpDownArrows).has_value();
}

void TTimeEdit::SetButtons(bool shown) {
  setButtonSymbols(shown ? QAbstractSpinBox::UpDownArrows : QAbstractSpinBox::NoButtons);
  FitFont();
}

void TTimeEdit::FitFont() {
  // Where no size fits, the smallest: the text scrolls, and the cursor shows the part edited.
  const QFont font = FittingFont(buttonSymbols()).value_or(TFittedText::Sizes(UsualFont()).back());
  if (font != this->font()) {
    setFont(font);
  }
}

QFont TTimeEdit::UsualFont() const {
  return parentWidget() != nullptr ? parentWidget()->font() : QApplication::font();
}

std::optional<QFont> TTimeEdit::FittingFont(QAbstractSpinBox::ButtonSymbols buttons) const {
  // The line edit's part of the field as the style lays it out with these buttons, whether the
  // field is laid out yet or not.
  QStyleOptionSpinBox option;
  initStyleOption(&option);
  option.rect = rect();
  option.buttonSymbols = buttons;
  option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField;
  if (buttons != QAbstractSpinBox::NoButtons) {
    option.subControls |= QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
  }
  const int room =
      style()
          ->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, this)
          .width() -
      kLineEditMargins;

  for (const QFont& font : TFittedText::Sizes(UsualFont())) {
    // The widest hour at a wide minute, then the widest minute in that hour: 84 texts
    // measured, not all 1440, for digits and AM/PM markers of differing widths.
    const QFontMetricsF metrics(font);
    const auto width = [&](int hour, int minute) {
      return metrics.horizontalAdvance(locale().toString(QTime(hour, minute), displayFormat()));
    };
    int widest_hour = 0;
    qreal widest = width(0, 58);
    for (int hour = 1; hour < 24; ++hour) {
      if (const qreal at_58 = width(hour, 58); at_58 > widest) {
        widest = at_58;
        widest_hour = hour;
      }
    }
    for (int minute = 0; minute < 60; ++minute) {
      widest = std::max(widest, width(widest_hour, minute));
    }
    if (FitsIn(widest, room)) {
      return font;
    }
  }
  return std::nullopt;
}

double EncodeTime(int hour, int minute) {
  return (hour * 60 + minute) / static_cast<double>(kMinutesPerDay);
}

double TimeOfDay(const QTime& time) {
  return time.msecsSinceStartOfDay() / static_cast<double>(kMillisecondsPerDay);
}

QString HoursAndMinutesFormat(const QString& time_format) {
  std::vector<FormatToken> kept;
  bool drop_next_separator = false;
  for (const FormatToken& token : Tokenize(time_format)) {
    if (IsSecondsField(token)) {
      const bool field_before = kept.size() >= 2 && !kept[kept.size() - 2].field.isNull();
      if (!kept.empty() && IsSeparator(kept.back()) && field_before) {
        kept.pop_back();  // the ":" before "ss"
      } else if (kept.empty() || !IsSeparator(kept.back())) {
        drop_next_separator = true;  // seconds first: the separator after them goes
      }
      continue;
    }
    if (drop_next_separator && IsSeparator(token)) {
      drop_next_separator = false;
      continue;
    }
    drop_next_separator = false;
    kept.push_back(token);
  }
  QString format;
  for (const FormatToken& token : kept) {
    format += token.text;
  }
  return format.trimmed();
}
