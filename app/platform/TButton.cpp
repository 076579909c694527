#include "platform/TButton.h"

#include "platform/TApplication.h"

TButton::TButton(QWidget* parent, const QString& name) : QPushButton(parent) {
  setObjectName(name);
  connect(this, &QAbstractButton::clicked, this, [this] { Application->Invoke(OnClick, this); });
}
