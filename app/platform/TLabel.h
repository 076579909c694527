#pragma once

#include <QLabel>
#include <QString>

#include "platform/TControl.h"

// A caption or a result. It keeps the size it is given (no sizing to its text), shows its text
// left-aligned and centred vertically, wraps long text inside its bounds, and shows the text as
// plain text: markup in it is shown, never interpreted.
class TLabel : public QLabel, public TControl {
  Q_OBJECT

 public:
  TLabel(QWidget* parent, const QString& name);
};
