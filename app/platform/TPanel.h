#pragma once

#include <QFrame>
#include <QString>

#include "platform/TControl.h"

// A plain container. Its aligned controls are placed again whenever it is resized.
class TPanel : public QFrame, public TControl {
  Q_OBJECT

 public:
  TPanel(QWidget* parent, const QString& name);

 protected:
  void resizeEvent(QResizeEvent* event) override;
};
