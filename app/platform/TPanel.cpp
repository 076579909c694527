#include "platform/TPanel.h"

TPanel::TPanel(QWidget* parent, const QString& name) : QFrame(parent) {
  setObjectName(name);
}

void TPanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  AlignControls(*this);
}
