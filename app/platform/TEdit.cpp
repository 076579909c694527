// SPDX-FileCopyrightText: 2026 passplot maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/TEdit.h"

#include <limits>

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGestureEvent>
#include <QTapAndHoldGesture>

// The constructor subscribes the field to two touch gestures; event() handles those itself,
// turning a long tap into a context menu event, and leaves every other event to QLineEdit.
static_assert(TEdit::MaxLength == std::numeric_limits<int>::max());

TEdit::TEdit(QWidget* parent, const QString& name) : QLineEdit(parent) {
  setObjectName(name);
  setMaxLength(MaxLength);
  grabGesture(Qt::TapAndHoldGesture);
  grabGesture(Qt::TapGesture);
}

bool TEdit::event(QEvent* event) {
  if (event->type() != QEvent::Gesture) {
    return QLineEdit::event(event);
  }
  auto* gestures = static_cast<QGestureEvent*>(event);
  if (auto* hold = static_cast<QTapAndHoldGesture*>(gestures->gesture(Qt::TapAndHoldGesture))) {
    gestures->accept(hold);
    // A gesture arrives in several states; acting on the finished one alone opens one menu per
    // hold.
    if (hold->state() == Qt::GestureFinished) {
      const QPoint global = hold->position().toPoint();
      QContextMenuEvent menu(QContextMenuEvent::Other, mapFromGlobal(global), global);
      QCoreApplication::sendEvent(this, &menu);
    }
  }
  // Both gestures can come in one event, so this is no else branch.
  if (QGesture* tap = gestures->gesture(Qt::TapGesture)) {
    gestures->accept(tap);
  }
  return true;
}
