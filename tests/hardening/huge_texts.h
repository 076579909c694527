// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Texts of a given length for the fields: what a user may paste, made deterministically.

#include <QString>
#include <QStringList>

namespace passplot_hardening {

enum class HugeKind {
  ZerosThenValue,     // "000…030": the value, read
  SpacesAround,       // "   …30   …": the value, read
  DigitsBeyondRange,  // "111…1": beyond the extended range, rejected
  Letters,
  MixedScripts,        // Latin, Cyrillic, Arabic-Indic digits, CJK, emoji (surrogate pairs), a
                       // combining accent, and the other separators
  ControlCharacters,   // C0 and C1 controls, tab, line breaks, zero-width and byte-order marks
  NulCharacters,       // a value, then U+0000 and digits
  UnpairedSurrogates,  // lone high and low surrogates among digits
};

// A text of exactly length UTF-16 code units; value is the field's own text (such as "30"),
// which the kinds that are read keep as their value.
inline QString HugeText(HugeKind kind, const QString& value, qsizetype length) {
  const auto cycle = [length](const QString& unit) {
    QString text;
    text.reserve(length);
    while (text.size() + unit.size() <= length) {
      text += unit;
    }
    while (text.size() < length) {
      text += QChar(u'x');
    }
    return text;
  };
  switch (kind) {
    case HugeKind::ZerosThenValue:
      return QString(length - value.size(), u'0') + value;
    case HugeKind::SpacesAround: {
      const qsizetype before = (length - value.size()) / 2;
      return QString(before, u' ') + value + QString(length - value.size() - before, u' ');
    }
    case HugeKind::DigitsBeyondRange:
      return QString(length, u'1');
    case HugeKind::Letters:
      return cycle(QStringLiteral("abcdefXYZ"));
    case HugeKind::MixedScripts:
      return cycle(QString::fromUtf8("1Я٣中😀e\u0301٫,"));
    case HugeKind::ControlCharacters: {
      QString unit;
      for (char16_t c = 1; c < 0x20; ++c) {
        unit += QChar(c);
      }
      unit += QChar(u'\u007F');
      unit += QChar(u'\u0085');
      unit += QChar(u'\u2028');
      unit += QChar(u'\u200B');
      unit += QChar(u'\uFEFF');
      return cycle(unit);
    }
    case HugeKind::NulCharacters: {
      QString text = value;
      text += QChar(u'\0');
      return text + cycle(QStringLiteral("0\u0000")).left(length - text.size());
    }
    case HugeKind::UnpairedSurrogates: {
      QString unit;
      unit += QChar(char16_t{0xD800});
      unit += QChar(u'1');
      unit += QChar(char16_t{0xDC00});
      unit += QChar(char16_t{0xDBFF});
      unit += QChar(u'2');
      return cycle(unit);
    }
  }
  return {};
}

// Whether number() reads the kind (as the field's value) or rejects it.
inline bool IsRead(HugeKind kind) {
  return kind == HugeKind::ZerosThenValue || kind == HugeKind::SpacesAround;
}

}  // namespace passplot_hardening
