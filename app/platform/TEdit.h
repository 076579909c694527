// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <QString>

// A one-line text field that takes any text: no character filter, no input mask, and no length
// limit short of the largest one Qt accepts (MaxLength). It takes the touch gestures: a long tap
// opens the context menu at the finger, as a right click would; a double tap selects the word,
// from the double click that Qt makes of it.
class TEdit : public QLineEdit {
  Q_OBJECT

 public:
  // QLineEdit counts its limit in an int; by default it is 32767.
  static constexpr int MaxLength = 2147483647;

  TEdit(QWidget* parent, const QString& name);

 protected:
  bool event(QEvent* event) override;
};
