// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TButton.h"

#include <QKeyEvent>

TButton::TButton(QWidget* parent, const QString& name) : QPushButton(parent) {
  setObjectName(name);
  connect(this, &QAbstractButton::clicked, this, [this] { Invoke(OnClick, this); });
}

void TButton::keyPressEvent(QKeyEvent* event) {
  // Qt presses a button with Return only in a dialog, as its default button; on the desktops
  // our users come from, Return presses whichever button has the focus. A held key clicks once.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (!event->isAutoRepeat()) {
      click();
    }
    event->accept();
    return;
  }
  QPushButton::keyPressEvent(event);
}
