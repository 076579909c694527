#pragma once

#include <QPushButton>
#include <QString>

#include "platform/TControl.h"
#include "platform/TNotifyEvent.h"

// A push button. A click (mouse, Space, or click()) runs OnClick with the button as sender;
// an exception escaping OnClick goes to the application's error handler.
class TButton : public QPushButton, public TControl {
  Q_OBJECT

 public:
  TButton(QWidget* parent, const QString& name);

  TNotifyEvent OnClick;
};
