// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>
#include <QString>

#include "platform/TNotifyEvent.h"

class QKeyEvent;

// A push button. A click (mouse, Space, Return or keypad Enter while it has the focus, or
// click()) runs OnClick with the button as sender; an exception escaping OnClick goes to the
// application's error handler.
class TButton : public QPushButton {
  Q_OBJECT

 public:
  TButton(QWidget* parent, const QString& name);

  TNotifyEvent OnClick;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
